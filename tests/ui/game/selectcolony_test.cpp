/*
 * Drives the colony choice screen through its own widgets and checks what it shows, which city it
 * makes active and what it passes to its callback. The fixture holds a window, a world and two
 * episodes, and the screens it builds all report into one shared list. One test presses a city on
 * the map and then proceeds; the other proceeds with a single colony and then with none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/eepisode.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/game/eselectcolonywidget.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"
#include "../uitestutil.h"
#include "../widgettestutil.h"

// The colony choice without a display: what is chosen, shown and handed
// on.

namespace {

// World cities 1 ("Naxos") and 2 ("Thera") are the sites of two colony
// episodes, both inactive as the campaign keeps them until founded.
class SelectColony : public testing::Test {
protected:
    SelectColony() {
        for(int i = 0; i < 3; i++) {
            auto c = std::make_shared<eWorldCity>(i);
            c->setName(i == 1 ? "Naxos" : i == 2 ? "Thera" : "Home");
            c->setType(eWorldCityType::colony);
            // Home starts active and both sites inactive, so a site found active later was made so
            // by the screen.
            c->setInactive(i > 0 ? 1 : 0);
            mWorld.addCity(c);
        }
        for(int i = 1; i <= 2; i++) {
            auto e = std::make_unique<eColonyEpisode>();
            e->worldCity = mWorld.city(i);
            e->selection = "About " + mWorld.city(i)->name();
            // The episode of city i ends up at index i - 1.
            mEpisodes.push_back(std::move(e));
        }
    }

    eSelectColonyWidget* screen(std::vector<eColonyEpisode*> colonies) {
        auto* const s = new eSelectColonyWidget(&mWindow);
        s->resize(1280, 720);
        // mScreens owns the screen. The pointer returned is borrowed and holds until the fixture
        // ends.
        mScreens.emplace_back(s);
        s->initialize(colonies, [this](const std::shared_ptr<eWorldCity>& c) { mProceeded.push_back(c); },
                      &mWorld);
        return s;
    }
    std::vector<eColonyEpisode*> both() { return {mEpisodes[0].get(), mEpisodes[1].get()}; }

    // Members are destroyed from the last to the first, so the screens go before the episodes, the
    // world and the window they were given. Keep this order.
    eWidgetPointersReset mReset;
    eMainWindow mWindow;
    eWorldBoard mWorld;
    std::vector<std::unique_ptr<eColonyEpisode>> mEpisodes;
    std::vector<std::unique_ptr<eSelectColonyWidget>> mScreens;
    std::vector<std::shared_ptr<eWorldCity>> mProceeded;
};

TEST_F(SelectColony, TheFirstColonyIsChosenAndAClickOnAnotherChoosesIt) {
    eSelectColonyWidget* const s = screen(both());
    EXPECT_EQ(s->chosenCity(), mWorld.city(1));
    EXPECT_EQ(s->titleLabel()->text(), "Naxos");
    EXPECT_EQ(s->descriptionLabel()->text(), "About Naxos");
    EXPECT_TRUE(mWorld.city(1)->active());
    EXPECT_FALSE(mWorld.city(2)->active());
    // The map in selection mode with the two sites; the menu without
    // actions or back button, at the top right.
    eWorldMapWidget* const map = s->mapWidget();
    EXPECT_TRUE(map->selectionMode());
    EXPECT_EQ(map->selectableCities().size(), 2u);
    eWorldMenu* const menu = s->menu();
    EXPECT_FALSE(menu->interactive());
    EXPECT_EQ(menu->backButton(), nullptr);
    for(eButton* const b : {menu->requestButton(), menu->fulfilButton(), menu->giftButton(),
                            menu->raidButton(), menu->conquerButton()}) {
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_EQ(menu->x() + menu->width(), 1280);
    // With the menu against the right edge, this leaves the same gap on either side of the map, up
    // to rounding.
    EXPECT_EQ(map->x(), (1280 - map->width() - menu->width()) / 2);
    EXPECT_EQ(s->titleLabel()->x(), 18);
    EXPECT_EQ(s->titleLabel()->y(), 31);
    EXPECT_EQ(s->titleLabel()->width(), 155);
    EXPECT_EQ(s->descriptionLabel()->parent()->x(), 17);
    EXPECT_EQ(s->descriptionLabel()->parent()->y(), 178);

    map->pressCity(mWorld.city(2));
    EXPECT_EQ(s->titleLabel()->text(), "Thera");
    EXPECT_EQ(s->descriptionLabel()->text(), "About Thera");
    EXPECT_FALSE(mWorld.city(1)->active());
    EXPECT_TRUE(mWorld.city(2)->active());
    clickLeft(s->proceedButton());
    // Compares the whole list: neither the first choice nor the press on the map may have called
    // back, just the button.
    EXPECT_EQ(mProceeded, (std::vector<std::shared_ptr<eWorldCity>>{mWorld.city(2)}));
}

TEST_F(SelectColony, OneColonyIsChosenAtOnceAndNoneGivesAnEmptyChoice) {
    eSelectColonyWidget* const one = screen({mEpisodes[1].get()});
    clickLeft(one->proceedButton());
    EXPECT_EQ(mProceeded, (std::vector<std::shared_ptr<eWorldCity>>{mWorld.city(2)}));

    // The first screen stays alive and both report into mProceeded, so this one's result comes
    // second, at index 1.
    eSelectColonyWidget* const none = screen({});
    EXPECT_EQ(none->chosenCity(), nullptr);
    EXPECT_EQ(none->titleLabel()->text(), "");
    clickLeft(none->proceedButton());
    ASSERT_EQ(mProceeded.size(), 2u);
    // Proceeding without a colony still calls back, with a null city, so a receiver must expect
    // null.
    EXPECT_EQ(mProceeded[1], nullptr);
}

} // namespace
