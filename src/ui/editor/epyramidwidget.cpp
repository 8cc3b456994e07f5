/*
 * Edits one shared pyramid record in place. The controls are built from the record's type and
 * levels, put in a column, and the column is centred once its size is known. Each control writes
 * to the record before reporting, so changed can read the new state. The actions hold the shared
 * pointer, which keeps the record alive as long as they exist.
 */
#include "ui/editor/epyramidwidget.h"

#include <string>

#include "buildings/pyramids/epyramid.h"
#include "text/egametexts.h"
#include "ui/editor/egodbutton.h"
#include "ui/evaluewidgets.h"

void ePyramidWidget::initialize(const std::shared_ptr<ePyramidSettings>& settings,
                                const std::function<void()>& changed) {
    const int p = padding();
    setType(1);
    auto* const column = new eWidget(window());
    column->setNoPadding();
    addWidget(column);

    const auto report = [changed]() {
        if(changed) changed();
    };
    // Types 134 to 175 are the ones that vary by god; for others, such as 133 or 176, no god
    // button appears.
    if(settings->type >= 134 && settings->type <= 175) {
        auto* const god = new eGodButton(window());
        god->initialize([settings, report](eGodType g) {
            // The type is read at each pick and not once at the start, because an earlier pick may
            // have changed it already.
            const auto family = static_cast<eBuildingType>(settings->type);
            if(settings->type >= 134 && settings->type <= 175) {
                settings->type = static_cast<int>(pyramidTypeForGod(family, g));
            }
            report();
        });
        // Replaces the Hephaestus that initialize puts on the button.
        god->setGod(pyramidGodType(static_cast<eBuildingType>(settings->type)));
        column->addWidget(god);
    }
    for(size_t k = 0; k < settings->levels.size(); k++) {
        auto* const level = new eSwitchButton(window());
        level->addValue(numberedLanguageText("pyramid_level_black", k));
        level->addValue(numberedLanguageText("pyramid_level_white", k));
        level->fitValues();
        // Black was added first, so true maps to index 0 and false to 1.
        level->setValue(settings->levels[k] ? 0 : 1);
        level->setSwitchAction([settings, report, k](int) {
            // With just two values every switch is a flip, so the index is not needed. The size
            // check covers a record whose levels have become fewer since the switch was built.
            if(k < settings->levels.size()) settings->levels[k] = !settings->levels[k];
            report();
        });
        column->addWidget(level);
    }
    column->stackVertically(p);
    column->fitContent();
    // Needs the width that fitContent has just set: in a column 200 wide, a control of 120 goes to
    // x = 40.
    for(eWidget* const c : column->children()) c->setX((column->width() - c->width()) / 2);
    column->move((width() - column->width()) / 2, (height() - column->height()) / 2);
}
