#pragma once

#include <functional>
#include <vector>

#include "campaign/eaicityplan.h"
#include "ui/ebuttonslist.h"

// The scrolling list of the ready conditions of the district being edited,
// one row per condition. The list stores no conditions: four actions of
// the game view read and change the district's list.
//
// Built so far: the list of rows and the four actions. Editing a row,
// adding and removing are not yet available: wire in here.
class eDistrictConditionsWidget : public eScrollButtonsList {
public:
    using eGetter = std::function<std::vector<eDistrictReadyCondition>()>;
    using eAdder = std::function<void(const eDistrictReadyCondition&)>;
    using eSetter = std::function<void(int, const eDistrictReadyCondition&)>;
    using eRemover = std::function<void(int)>;

    using eScrollButtonsList::eScrollButtonsList;

    // Keeps the actions and lists the getter's conditions by their text.
    void initialize(const eGetter& getter, const eAdder& adder, const eSetter& setter,
                    const eRemover& remover);

    const eGetter& getter() const { return mGetter; }
    const eAdder& adder() const { return mAdder; }
    const eSetter& setter() const { return mSetter; }
    const eRemover& remover() const { return mRemover; }

private:
    eGetter mGetter;
    eAdder mAdder;
    eSetter mSetter;
    eRemover mRemover;
};
