#pragma once

#include <functional>
#include <memory>

#include "campaign/eaicityplan.h"
#include "ui/eframedwidget.h"

class eConditionTypeButton;
class eGodButton;
class eResourceButton;
class eValueButton;

// The settings of one ready condition of a district: its kind, god,
// resource and value, one button each in a column. Every change goes to
// the change action at once with the whole condition as edited so far.
class eConditionSettingsWidget : public eFramedWidget {
public:
    using eChangeAction = std::function<void(const eDistrictReadyCondition&)>;

    explicit eConditionSettingsWidget(eMainWindow* window) : eFramedWidget(window) {}

    // Builds the column for a copy of condition; an empty action is never
    // called.
    void initialize(const eDistrictReadyCondition& condition, const eChangeAction& changeAction);

    // The smallest and largest value the value button takes.
    static constexpr int sMaxValue = 99999;
    // The goods and drachmas the resource button offers, any food after
    // them.
    static constexpr int sResourceMask = 0x8fffff;

    // Opens the chooser of the five kinds; choosing one shows it and
    // reports the condition.
    void openTypeChooser();
    // The condition as edited so far.
    const eDistrictReadyCondition& condition() const { return *mCondition; }

    eConditionTypeButton* typeButton() const { return mTypeButton; }
    eGodButton* godButton() const { return mGodButton; }
    eResourceButton* resourceButton() const { return mResourceButton; }
    eValueButton* valueButton() const { return mValueButton; }

private:
    // Reports the shared copy to the change action.
    void report();
    // Sizes the column and the dialog to the buttons, keeping the centre.
    void fitColumn();

    std::shared_ptr<eDistrictReadyCondition> mCondition = std::make_shared<eDistrictReadyCondition>();
    eChangeAction mChangeAction;
    eWidget* mColumn = nullptr;
    eConditionTypeButton* mTypeButton = nullptr;
    eGodButton* mGodButton = nullptr;
    eResourceButton* mResourceButton = nullptr;
    eValueButton* mValueButton = nullptr;
};
