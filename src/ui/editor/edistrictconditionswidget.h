#pragma once

#include <functional>
#include <vector>

#include "campaign/eaicityplan.h"
#include "ui/ebuttonslist.h"

class eConditionSettingsWidget;

// The scrolling list of the ready conditions of the district being edited,
// one row per condition by its text. A row opens the condition's settings,
// the add button adds a default condition and opens its settings, a row's
// remove button removes it. The list stores no conditions: four actions of
// the game view read and change the district's list.
class eDistrictConditionsWidget : public eScrollButtonsList {
public:
    using eGetter = std::function<std::vector<eDistrictReadyCondition>()>;
    using eAdder = std::function<void(const eDistrictReadyCondition&)>;
    using eSetter = std::function<void(int, const eDistrictReadyCondition&)>;
    using eRemover = std::function<void(int)>;

    using eScrollButtonsList::eScrollButtonsList;

    // Lists the getter's conditions by their text and wires the rows, the
    // add button and the remove buttons to the actions.
    void initialize(const eGetter& getter, const eAdder& adder, const eSetter& setter,
                    const eRemover& remover);

    // Opens the settings of condition index of the getter's list; null
    // (nothing opened) for an index outside it.
    eConditionSettingsWidget* editCondition(int index);
    // Adds the default condition, opens its settings and appends its row;
    // no row is added when the adder did not add one.
    void addCondition();

    // What a row's settings report to: the setter gets row index and the
    // edited condition, and row index of list shows the condition's text.
    // Nothing else of the list changes.
    static std::function<void(const eDistrictReadyCondition&)> changeAction(eScrollButtonsList* list,
                                                                             const eSetter& setter,
                                                                             int index);
    // The condition a new row starts with: goods in the district, any food,
    // god 13, value 16.
    static eDistrictReadyCondition defaultCondition();

    const eGetter& getter() const { return mGetter; }
    const eAdder& adder() const { return mAdder; }
    const eSetter& setter() const { return mSetter; }
    const eRemover& remover() const { return mRemover; }

private:
    // The number of the getter's conditions (0 without a getter).
    int conditionCount() const;

    eGetter mGetter;
    eAdder mAdder;
    eSetter mSetter;
    eRemover mRemover;
};
