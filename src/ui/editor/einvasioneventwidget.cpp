/*
 * Switches an invasion between its own troop count and an automatic size, and keeps a copy of the
 * flag for hardcoded() to return.
 */
#include "ui/editor/einvasioneventwidget.h"

#include "events/einvasionevent.h"
#include "text/egametexts.h"
#include "ui/evaluewidgets.h"

void eInvasionEventWidget::initialize(eInvasionEvent* event) {
    auto* const force = new eSwitchButton(window());
    force->addValue(languageText("hardcoded"));
    force->addValue(languageText("automatic"));
    force->disableUnderline();
    // Sized on the first value, which it shows now.
    force->fitContent();
    mHardcoded = event->useCount();
    // Follows the order of the addValue calls: index 0 is "hardcoded", so a set flag gives 0 and a
    // cleared one 1. The switch action reads the index the same way, and all three must change
    // together.
    force->setValue(mHardcoded ? 0 : 1);
    force->setSwitchAction([this, event](int i) {
        mHardcoded = i == 0;
        event->setUseCount(mHardcoded);
    });
    addWidget(force);

    stackVertically(padding());
    fitContent();
}
