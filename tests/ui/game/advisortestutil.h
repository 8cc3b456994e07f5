#pragma once

#include <initializer_list>
#include <string>

#include "gamemenutestutil.h"
#include "support/gametextsfill.h"

// Sets the game texts of the groups to "group:index" for indices 0-199.
inline void fillGroupIndexTexts(eGameTextsFill& texts, std::initializer_list<int> groups) {
    for(const int g : groups) {
        for(int i = 0; i < 200; i++) texts.set(g, i, std::to_string(g) + ":" + std::to_string(i));
    }
}

// The game view on a 40 x 80 board of the human player's city 0 with the
// menu's pictures (view-mode buttons 40 x 18, request marks 10 x 12, icons
// 8 x 6 and the like) and the texts of the advisors as "group:index".
class eAdvisorTest : public eGameMenuTest {
protected:
    eAdvisorTest() {
        fillMenuPictures();
        eInterfaceTextures& ui = eGameTextures::interfaceTextures[1];
        sizedPictures(ui.viewModeButton, 40, 18, 3);
        sizedPictures(ui.requestButton, 10, 12, 4);
        sizedPictures(ui.panelingButton419, 10, 12, 4);
        sizedPictures(ui.troopsIcon, 8, 6, 1);
        sizedPictures(ui.dataWidgetButton, 12, 12, 4);
        sizedPictures(ui.bannerPictures, 6, 8, 20);
        sizedPictures(ui.bannerPictures2, 9, 7, 17);
        sizedPictures(ui.koralithBannerPictures, 9, 7, 3);
        using T = eInterfaceTextures;
        for(eTextureCollection T::*const set : {&T::armyMenuButton1, &T::armyMenuButton2, &T::armyMenuButton3,
                                                &T::armyMenuButton4, &T::armyMenuButton5, &T::armyMenuButton6,
                                                &T::armyMenuButton7}) {
            sizedPictures(ui.*set, 60, 30, 4);
        }
        ui.wheatIcon = sizedPicture(8, 6);
        ui.heraIcon = sizedPicture(8, 6);
        ui.atlasIcon = sizedPicture(8, 6);
        fillGroupIndexTexts(mTexts, {5, 14, 51, 61, 68, 157, 163, 185, 283});
        makeBoard(40, 80);
        makeView();
        mView->viewTile(tileAtXY(mBoard.get(), 20, 10));
        mView->updateViewedCity();
    }
};
