#include "ui/editor/edistrictconditionswidget.h"

void eDistrictConditionsWidget::initialize(const eGetter& getter, const eAdder& adder,
                                           const eSetter& setter, const eRemover& remover) {
    mGetter = getter;
    mAdder = adder;
    mSetter = setter;
    mRemover = remover;
    eScrollButtonsList::initialize();
    if(mGetter) {
        for(const eDistrictReadyCondition& c : mGetter()) list()->addButton(c.text());
    }
    updateHeights();
    // Not yet available: wire in here (a row's settings dialog, adding and
    // removing rows).
}
