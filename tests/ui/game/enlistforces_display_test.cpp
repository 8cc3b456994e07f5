#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/soldiers/esoldierbanner.h"
#include "gameviewdisplay.h"
#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "ui/echoosebutton.h"
#include "ui/edialogs.h"
#include "ui/eframedbutton.h"
#include "ui/eframedlabel.h"
#include "ui/escrollwidget.h"
#include "ui/game/eenlistarea.h"
#include "ui/game/eenlistbutton.h"
#include "ui/game/eenlistforcesdialog.h"
#include "ui/game/eenlistwidget.h"

// The forces dialog as the board opens it over the game view, driven by a
// player's clicks and keys through the main loop.

namespace {

class EnlistForcesOnDisplay : public eGameViewOnDisplayTest {
protected:
    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        // Athens and Sparta lie on the board; Corinth, an ally away from
        // it, and Pylos, whose army is away.
        mWorld.city(0)->setIsOnBoard(true);
        mWorld.city(1)->setIsOnBoard(true);
        for(int i = 2; i <= 3; i++) {
            auto c = std::make_shared<eWorldCity>(i);
            c->setName(i == 2 ? "Corinth" : "Pylos");
            c->setType(eWorldCityType::foreignCity);
            c->setRelationship(eWorldCityRelationship::ally);
            c->setArmyAway(i == 3);
            mWorld.addCity(c);
        }
        makeBoard(20, 20);
        mView = showView();
        // Athens: two hoplite banners (one abroad) and horsemen; Sparta:
        // hoplites and amazons.
        mHoplites = banner(eSoldierBannerType::hoplite, 0, 12, false);
        mAbroad = banner(eSoldierBannerType::hoplite, 0, 8, true);
        mHorsemen = banner(eSoldierBannerType::horseman, 0, 6, false);
        banner(eSoldierBannerType::hoplite, 1, 10, false);
        banner(eSoldierBannerType::amazon, 1, 5, false);
    }
    void TearDown() override {
        mBanners.clear();
        eGameViewOnDisplayTest::TearDown();
    }

    std::shared_ptr<eSoldierBanner> banner(eSoldierBannerType type, eCityId city, int count, bool abroad) {
        auto b = makeSelfRef<eSoldierBanner>(type, mBoard.get());
        b->setCityId(city);
        b->setCurrentCityId(city);
        b->setCount(count);
        b->setAbroad(abroad);
        mBoard->boardCity(city)->registerBanner(b);
        mBanners.push_back(b);
        return b;
    }

    // What the world screen's raid asks: the forces dialog over the view.
    eEnlistForcesDialog* raid() {
        mBoard->requestEnlistForces(
            [this](eEnlistedForces& f, eResourceType r) {
                mSent.push_back(f);
                mGoods.push_back(r);
            },
            {eResourceType::none, eResourceType::drachmas, eResourceType::wine}, {}, false);
        mLoop->runFrame();
        const auto found = findWidgets<eEnlistForcesDialog>(mView);
        return found.empty() ? nullptr : found.front();
    }
    static eEnlistButton* row(eEnlistForcesDialog* d, eEnlistForcesDialog::eList l, size_t i) {
        return d->list(l)->currentArea()->buttons().at(i);
    }
    // Clicks a row where its list shows it.
    void clickRow(eEnlistForcesDialog* d, eEnlistForcesDialog::eList l, size_t i) {
        mInput->click(d->list(l)->scroll(), row(d, l, i));
    }
    // The window point of the middle of a part of a row.
    SDL_Point inRow(eEnlistForcesDialog* d, eEnlistForcesDialog::eList l, const eWidget* part) {
        return ePlayerInput::centreIn(d->list(l)->scroll(), part);
    }
    bool open() const { return !findWidgets<eEnlistForcesDialog>(mView).empty(); }

    eShippedTexts mShipped;
    std::vector<std::shared_ptr<eSoldierBanner>> mBanners;
    std::shared_ptr<eSoldierBanner> mHoplites;
    std::shared_ptr<eSoldierBanner> mAbroad;
    std::shared_ptr<eSoldierBanner> mHorsemen;
    std::vector<eEnlistedForces> mSent;
    std::vector<eResourceType> mGoods;
};

TEST_F(EnlistForcesOnDisplay, APlayerChoosesBannersAndAGoodAndSendsThem) {
    eEnlistForcesDialog* const d = raid();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->titleLabel()->text(), gameText(283, 0));
    ASSERT_NE(d->citySwitch(), nullptr);
    EXPECT_EQ(d->citySwitch()->text(), "Athens");
    ASSERT_NE(d->resourceButton(), nullptr);

    const auto px = shot("enlistforces_1_opened");
    // Each hoplite row shows its banner's flag (image 147 + id mod 20 of
    // the banner sheet) and the hoplite icon (image 168).
    eEnlistButton* const first = row(d, eEnlistForcesDialog::hoplites, 0);
    const SDL_Point flag = inRow(d, eEnlistForcesDialog::hoplites, first->bannerPicture());
    EXPECT_TRUE(marksNear(px, flag, 20, 20, "interfaceBanners", interfaceBannersFrames, 147, 147, 166)
                    .count(147 + mHoplites->id() % 20));
    const SDL_Point icon = inRow(d, eEnlistForcesDialog::hoplites, first->unitIcon());
    EXPECT_TRUE(marksNear(px, icon, 20, 20, "interfaceBanners", interfaceBannersFrames, 147, 167, 183).count(168));
    // The count in the middle of the row's second third, the state at its
    // right end; the abroad banner shows "unavailable".
    const int W = first->width();
    eLabel* const count = first->labels().at(1);
    EXPECT_EQ(count->text(), "12");
    EXPECT_EQ(count->x(), 2 * W / 3 + 8 - count->width() / 2);
    eEnlistButton* const abroad = row(d, eEnlistForcesDialog::hoplites, 1);
    EXPECT_TRUE(abroad->stateLabel()->isVisible());
    EXPECT_EQ(abroad->stateLabel()->text(), gameText(283, 16));
    EXPECT_EQ(abroad->stateLabel()->x(), W - 10 - abroad->stateLabel()->width());
    EXPECT_GT(abroad->stateLabel()->width(), 0);

    // The abroad banner cannot be chosen; the first can.
    clickRow(d, eEnlistForcesDialog::hoplites, 1);
    clickRow(d, eEnlistForcesDialog::hoplites, 0);
    EXPECT_TRUE(first->selected());
    EXPECT_TRUE(first->stateLabel()->isVisible());
    EXPECT_EQ(first->stateLabel()->text(), gameText(283, 13));
    // Sparta's amazons too.
    mInput->click(d->citySwitch());
    EXPECT_EQ(d->citySwitch()->text(), "Sparta");
    clickRow(d, eEnlistForcesDialog::sacred, 0);
    // Pylos's army is away: only Corinth can come.
    clickRow(d, eEnlistForcesDialog::allies, 1);
    clickRow(d, eEnlistForcesDialog::allies, 0);
    EXPECT_TRUE(row(d, eEnlistForcesDialog::allies, 0)->selected());
    EXPECT_EQ(d->selection().allies.size(), 1u);

    // The good: wine from the chooser.
    mInput->click(d->resourceButton());
    const auto choosers = findWidgets<eChooseButton>(mDisplay.window().currentWidget());
    ASSERT_EQ(choosers.size(), 1u);
    eFramedButton* const wine =
        findWithText<eFramedButton>(choosers[0], eResourceType::name(eResourceType::wine));
    ASSERT_NE(wine, nullptr);
    mInput->click(wine);
    EXPECT_EQ(d->resourceButton()->text(), eResourceType::name(eResourceType::wine));
    shot("enlistforces_2_chosen");

    mInput->click(d->confirmButton());
    EXPECT_FALSE(open());
    ASSERT_EQ(mSent.size(), 1u);
    ASSERT_EQ(mSent[0].banners.size(), 2u);
    EXPECT_EQ(mSent[0].banners[0], mHoplites);
    EXPECT_EQ(mSent[0].allies, (std::vector<std::shared_ptr<eWorldCity>>{mWorld.city(2)}));
    EXPECT_EQ(mGoods[0], eResourceType::wine);
}

TEST_F(EnlistForcesOnDisplay, NothingChosenIsRefusedWithAMessageAndEscapeOrARightPressClose) {
    eEnlistForcesDialog* d = raid();
    ASSERT_NE(d, nullptr);
    mInput->click(d->confirmButton());
    ASSERT_EQ(d->messageCount(), 1u);
    EXPECT_EQ(d->message(0)->text(), gameText(5, 13));
    EXPECT_TRUE(open());
    // The message goes after a hundred paints.
    EXPECT_TRUE(mInput->framesUntil([d]() { return d->messageCount() == 0; }, 20));

    // Select all takes what can go: not the banner abroad.
    mInput->click(d->selectAllButton());
    EXPECT_EQ(d->selection().banners,
              (std::vector<std::shared_ptr<eSoldierBanner>>{mHorsemen, mHoplites}));
    mInput->key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(open());

    d = raid();
    ASSERT_NE(d, nullptr);
    // A right press on a row is the row's; on the frame it closes.
    clickRow(d, eEnlistForcesDialog::hoplites, 0);
    const SDL_Point onRow = ePlayerInput::centreIn(d->list(eEnlistForcesDialog::hoplites)->scroll(),
                                                   row(d, eEnlistForcesDialog::hoplites, 0));
    mInput->click(onRow.x, onRow.y, SDL_BUTTON_RIGHT);
    EXPECT_TRUE(open());
    const SDL_Point corner = positionIn(d, nullptr);
    mInput->click(corner.x + 4, corner.y + 4, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(open());
    EXPECT_TRUE(mSent.empty());
}

// The window coordinates of a widget's far corner, right and bottom.
SDL_Point farCorner(const eWidget* w) {
    const SDL_Point at = positionIn(w, nullptr);
    return {at.x + w->width(), at.y + w->height()};
}

// The bottom row's buttons, the two columns of lists and the rows of the
// inner widget end flush with their far edges at every resolution the
// display tests use, the dialog as the board opens it over the view at
// 1280 x 720, on its own at each resolution the settings offer.
TEST_F(EnlistForcesOnDisplay, TheRowsAndColumnsEndFlushAtEveryInterfaceSize) {
    eMainWindow& window = mDisplay.window();
    const auto check = [](eEnlistForcesDialog* d) {
        eWidget* const bottom = d->confirmButton()->parent();
        eWidget* const inner = bottom->parent();
        // Cancel at the left, confirm flush right.
        EXPECT_EQ(d->cancelButton()->x(), 0);
        EXPECT_EQ(d->confirmButton()->x() + d->confirmButton()->width(), bottom->width());
        EXPECT_EQ(bottom->width(), inner->width());
        EXPECT_EQ(farCorner(bottom).y, farCorner(inner).y);
        // The hoplites end the left column, the allies the right one;
        // the right column ends at the inner widget's right edge.
        const eWidget* const hoplites = d->list(eEnlistForcesDialog::hoplites);
        const eWidget* const allies = d->list(eEnlistForcesDialog::allies);
        EXPECT_EQ(hoplites->y() + hoplites->height(), hoplites->parent()->height());
        EXPECT_EQ(allies->y() + allies->height(), allies->parent()->height());
        EXPECT_EQ(farCorner(allies).x, farCorner(inner).x);
        EXPECT_EQ(farCorner(allies).y, farCorner(allies->parent()).y);
        // The gaps between the right column's four lists differ by a
        // pixel at most.
        const auto& lists = allies->parent()->children();
        ASSERT_EQ(lists.size(), 4u);
        int least = 1 << 20;
        int most = -(1 << 20);
        for(size_t i = 1; i < lists.size(); i++) {
            const int gap = lists[i]->y() - lists[i - 1]->y() - lists[i - 1]->height();
            least = std::min(least, gap);
            most = std::max(most, gap);
        }
        EXPECT_LE(most - least, 1);
    };

    eEnlistForcesDialog* const opened = raid();
    ASSERT_NE(opened, nullptr);
    {
        SCOPED_TRACE("1280 x 720 over the view");
        check(opened);
        shot("enlistforces_flush");
    }
    mInput->key(SDL_SCANCODE_ESCAPE);
    ASSERT_FALSE(open());

    // Every resolution the settings offer, at each interface size.
    eEnlistedForces forces;
    forces.banners = {mHoplites, mAbroad, mHorsemen};
    atResolutions(window, mDisplay.renderer(), mDisplay.folder(), displayResolutions, [&](const eResolution& res) {
        eEnlistForcesDialog d(&window);
        d.initialize(forces, {0, 1}, {"Athens", "Sparta"}, {}, [](eEnlistedForces&, eResourceType) {},
                     {eResourceType::none, eResourceType::wine});
        EXPECT_EQ(d.width(), static_cast<int>(660 * interfaceScale(res.uiSize())));
        check(&d);
    });
}

TEST_F(EnlistForcesOnDisplay, WithoutACityOfThePlayerNoDialogOpensAndAMessageSaysSo) {
    mWorld.setCityPlayer(0, 5);
    mWorld.setCityPlayer(1, 5);
    EXPECT_EQ(raid(), nullptr);
    const auto messages = findWidgets<eMessageWidget>(mView);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(findWithText<eLabel>(messages[0], gameText(5, 191)), nullptr);
    EXPECT_TRUE(mSent.empty());
}

} // namespace
