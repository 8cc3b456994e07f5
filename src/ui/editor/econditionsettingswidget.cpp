/*
 * Builds a dialog of four buttons that edit one shared copy of a ready condition. Each button's
 * callback writes its own field of that copy and then calls report(), which passes the whole
 * condition on, so the receiver need not merge single fields. initialize() must run first, as the
 * chooser and the refitting use the buttons and the column it creates.
 */
#include "ui/editor/econditionsettingswidget.h"

#include <string>
#include <vector>

#include "ui/ecentreddialog.h"
#include "ui/editor/econditiontypebutton.h"
#include "ui/editor/egodbutton.h"
#include "ui/editor/eresourcebutton.h"
#include "ui/evaluewidgets.h"

namespace {
// The kinds of condition, 0 to 4.
constexpr int kConditionKinds = 5;
} // namespace

void eConditionSettingsWidget::initialize(const eDistrictReadyCondition& condition,
                                          const eChangeAction& changeAction) {
    *mCondition = condition;
    mChangeAction = changeAction;
    setType(1);
    const int p = padding();
    eMainWindow* const w = window();

    mColumn = new eWidget(w);
    eWidget* const column = mColumn;

    mTypeButton = new eConditionTypeButton(w);
    mTypeButton->setRenderBackground(false);
    mTypeButton->disableUnderline();
    mTypeButton->setPressAction([this]() { openTypeChooser(); });
    // Sized for the first kind's name, whichever kind it shows.
    mTypeButton->setType(0);
    mTypeButton->fitContent();
    mTypeButton->setType(static_cast<int>(condition.type));

    mGodButton = new eGodButton(w);
    mGodButton->initialize([this](eGodType god) {
        mCondition->id = static_cast<int>(god);
        report();
    });
    mGodButton->setGod(static_cast<eGodType>(condition.id));

    mResourceButton = new eResourceButton(w);
    mResourceButton->initialize(
        [this](eResourceType resource) {
            mCondition->resource = resource;
            // The button fits each name it shows: the dialog follows it.
            fitColumn();
            report();
        },
        sResourceMask, true, false);
    mResourceButton->setResource(condition.resource);

    mValueButton = new eValueButton(w);
    mValueButton->setRenderBackground(false);
    mValueButton->initialize(0, sMaxValue);
    // The value is set before the change action is attached, so showing the starting value is not
    // reported as an edit.
    mValueButton->setValue(condition.value);
    mValueButton->setValueChangeAction([this](int value) {
        mCondition->value = value;
        report();
    });

    // The casts give the braced list one element type; the four pointer types differ, so the loop
    // would not compile without them.
    for(eWidget* const b : {static_cast<eWidget*>(mTypeButton), static_cast<eWidget*>(mGodButton),
                            static_cast<eWidget*>(mResourceButton), static_cast<eWidget*>(mValueButton)}) {
        column->addWidget(b);
    }
    column->stackVertically(p);
    addWidget(column);
    column->fitContent();
    column->move(p, p);
    resize(column->width() + 2 * p, column->height() + 2 * p);
}

// Half of the growth is taken off the position, which keeps the centre in place: a dialog going
// from 200 to 230 wide moves 15 to the left. The old size has to be read before resize().
void eConditionSettingsWidget::fitColumn() {
    const int p = padding();
    mColumn->fitContent();
    const int oldWidth = width();
    const int oldHeight = height();
    resize(mColumn->width() + 2 * p, mColumn->height() + 2 * p);
    move(x() - (width() - oldWidth) / 2, y() - (height() - oldHeight) / 2);
}

void eConditionSettingsWidget::openTypeChooser() {
    std::vector<std::string> names;
    for(int i = 0; i < kConditionKinds; i++) {
        names.push_back(districtConditionTypeName(static_cast<eDistrictReadyCondition::eType>(i)));
    }
    openChooser(window(), 7, names, [this](int i) {
        // Checked before the cast, so an index outside 0 to 4 changes nothing and reports nothing.
        // A change of kind leaves the god, resource and value as they were.
        if(i < 0 || i >= kConditionKinds) return;
        mTypeButton->setType(i);
        mCondition->type = static_cast<eDistrictReadyCondition::eType>(i);
        report();
    });
}

void eConditionSettingsWidget::report() {
    if(mChangeAction) mChangeAction(*mCondition);
}
