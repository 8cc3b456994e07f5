#pragma once

#include <memory>

#include "gamewidgettestutil.h"
#include "textures/etexture.h"
#include "textures/etexturecollection.h"
#include "ui/echeckablebutton.h"
#include "ui/eframedlabel.h"
#include "ui/game/eadvisorpanels.h"
#include "ui/game/ebuildmenu.h"
#include "ui/game/egamemenu.h"

// A picture of w x h that draws nothing: enough for widgets to size to.
inline std::shared_ptr<eTexture> sizedPicture(int w, int h) {
    auto t = std::make_shared<eTexture>();
    t->setParentTexture(nullptr, 0, 0, w, h);
    return t;
}

// count pictures of w x h.
inline void sizedPictures(eTextureCollection& c, int w, int h, int count) {
    for(int i = 0; i < count; i++) c.addTexture() = sizedPicture(w, h);
}

// The game view test with the interface pictures of the game menu in its
// interface size: tabs 20 x 16, build buttons 30 x 25, tools 18 x 14,
// icons 8 x 6, the background 186 x 720.
class eGameMenuTest : public eGameViewTest {
protected:
    void fillMenuPictures() {
        eInterfaceTextures& ui = eGameTextures::interfaceTextures[1];
        using T = eInterfaceTextures;
        ui.gameMenuBackground = sizedPicture(186, 720);
        for(auto set : {&T::gameMenuButton089, &T::gameMenuButton093, &T::gameMenuButton097,
                        &T::gameMenuButton101, &T::gameMenuButton105, &T::gameMenuButton109,
                        &T::gameMenuButton113, &T::gameMenuButton117, &T::gameMenuButton121,
                        &T::gameMenuButton125, &T::gameMenuButton129,
                        &T::gameMenuKoralithButton034}) {
            sizedPictures(ui.*set, 20, 16, 4);
        }
        for(const eBuildButtonRow& r : buildButtonRows()) {
            for(auto set : {r.greekPictures, r.atlanteanPictures}) {
                if(set && (ui.*set).size() == 0) sizedPictures(ui.*set, 30, 25, 3);
            }
        }
        for(auto set : {&T::gameMenuButton037, &T::gameMenuButton041, &T::gameMenuButton045,
                        &T::gameMenuButton049, &T::gameMenuButton053, &T::gameMenuButton057,
                        &T::gameMenuButton061, &T::gameMenuButton263, &T::gameMenuButton267}) {
            sizedPictures(ui.*set, 18, 14, 4);
        }
        ui.drachmasIcon = sizedPicture(8, 6);
        ui.marbleIcon = sizedPicture(8, 6);
    }

    eGameMenu* menu() const { return mView->gameMenu(); }
    // The multiplier of the menu's sizes.
    int m() const {
        int u = 0;
        int mm = 1;
        menu()->interfaceSizeIndices(u, mm);
        return mm;
    }
    // The visible pages, by page index.
    std::vector<int> visiblePages() const {
        std::vector<int> out;
        for(size_t i = 0; i < menu()->pages().size(); i++) {
            if(menu()->pages()[i].widget->isVisible()) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    std::vector<int> checkedPages() const {
        std::vector<int> out;
        for(int i = 0; i < 12; i++) {
            if(menu()->tabOfPage(i)->isChecked()) out.push_back(i);
        }
        return out;
    }
};
