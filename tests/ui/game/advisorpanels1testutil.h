#pragma once

#include <string>

#include "advisortestutil.h"
#include "ui/epainter.h"
#include "ui/game/edatawidget.h"

// The game menu's employment, husbandry, hygiene, administration and
// mythology panels over the view of city 0 on a board of 80 x 400 tiles,
// larger than the view so that it can centre anywhere (paused, so that
// frames paint without moving time), with their texts as "group:index"
// and up and down buttons of 12 x 10.
class eAdvisorPanels1Test : public eAdvisorTest {
protected:
    eAdvisorPanels1Test() {
        fillGroupIndexTexts(mTexts, {6, 8, 50, 56, 57, 59, 60, 131, 190, 285, 286});
        eInterfaceTextures& ui = eGameTextures::interfaceTextures[1];
        sizedPictures(ui.upButton, 12, 10, 3);
        sizedPictures(ui.downButton, 12, 10, 3);
        // The view again, now that its panels find their texts.
        makeBoard(80, 400);
        makeView();
        mView->togglePause();
        mView->viewTile(mBoard->tileAtCell(40, 50));
        mView->updateViewedCity();
        city = mBoard->boardCity(0);
    }

    // The panel of the menu's page, as its class.
    template<class tPanel>
    tPanel* page(int index) const {
        return dynamic_cast<tPanel*>(menu()->pages()[index].panel);
    }
    // A refreshing paint of the panel.
    static void refresh(eDataWidget* panel) {
        panel->setPaintCount(0);
        ePainter painter(nullptr);
        panel->paintTree(painter);
    }
    // City 0's population such that its workers number n.
    void workers(int n) {
        for(int p = 0; p < 100000; p++) {
            city->changePopulation(p - city->population());
            if(city->workforce().workers() == n) return;
        }
        FAIL() << "no population gives " << n << " workers";
    }
    // The panels see no city: city 0 belongs to another player before any
    // of the human player's cities was shown.
    void noCity() { mWorld.setCityPlayer(0, 1); }

    static std::string t(int group, int index) { return std::to_string(group) + ":" + std::to_string(index); }

    eBoardCity* city = nullptr;
};
