/*
 * Fills the panel from top to bottom in the order of the calls, so moving a call moves its line.
 * The lines written here are fixed when the panel opens; afterwards the switch is the one part
 * that changes the wharf.
 */
#include "ui/game/etriremewharfinfowidget.h"

#include <string>

#include "board/egameboard.h"
#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "buildings/military/etriremewharf.h"
#include "text/egametexts.h"
#include "ui/evaluewidgets.h"

void eTriremeWharfInfoWidget::initialize(eTriremeWharf* wharf) {
    const eBuilding::eInfoTexts texts = eBuilding::infoTexts(wharf);
    eInfoWidget::initialize(texts.title);
    const eGameBoard* const board = wharf->getBoard();
    if(!board || !board->cityHasPalace(wharf->cityId())) addText(gameText(175, 18));
    const std::string units = " " + gameText(8, 55);
    addText(gameText(175, 12) + " " + std::to_string(wharf->count(eResourceType::wood)) + units +
            "  " + gameText(175, 13) + " " + std::to_string(wharf->count(eResourceType::armor)) +
            units);
    if(!wharf->hasRoadAccess()) addText(gameText(69, 4));
    addText(texts.description);
    addText(texts.state);
    eEmployingBuildingInfoWidget::initialize(wharf);
    addText(texts.extra);

    mSwitch = new eSwitchButton(window());
    mSwitch->disableUnderline();
    mSwitch->addValue(gameText(175, 19));
    mSwitch->addValue(gameText(175, 20));
    mSwitch->fitValues();
    // Value 0 is the first text added and stands for a closed wharf, value 1 for an open one. It
    // is set before the action is installed, so opening the panel cannot change the wharf.
    mSwitch->setValue(wharf->shutDown() ? 0 : 1);
    const eStdPointer<eTriremeWharf> weak(wharf);
    mSwitch->setSwitchAction([weak](int i) {
        eTriremeWharf* const w = weak.get();
        if(!w) return;
        w->setShutDown(i == 0);
        if(i == 0) {
            // Closing empties the wharf at once, while reopening only clears the flag and gives no
            // workers back here.
            w->setEmployees(0);
            w->setWorking(false);
        }
    });
    eWidget* const box = addEmptyWidget(mSwitch->height());
    box->addWidget(mSwitch);
    mSwitch->align(eAlignment::hcenter);
}
