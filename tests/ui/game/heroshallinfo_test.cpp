/*
 * Checks the panel of a heroes' hall: one row per requirement, marked met or unmet, and a button
 * to call the hero once all are met. The fixture places Jason's hall in a small board; each test
 * sets the city's stock or meets all requirements and then opens the panel, which builds its rows
 * and button from that state. Clicking the button changes the hall itself, and the button is
 * removed later by the window's deferred calls.
 */
#include <gtest/gtest.h>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "buildings/ebuildingtype.h"
#include "buildings/military/eheroshall.h"
#include "characters/heroes/eherotype.h"
#include "gamemenutestutil.h"
#include "infopaneltestutil.h"
#include "support/herorequirementstestutil.h"
#include "textures/egametextures.h"
#include "ui/eframedbutton.h"
#include "ui/game/eheroshallinfowidget.h"

namespace {

// Jason's hall (2 horsemen banners, 8 horses, 64 food, 16 wine) placed in
// city 0, with the met and unmet marks as pictures of 12 x 12 and 14 x 14.
class HerosHallInfo : public eInfoPanelTest {
protected:
    HerosHallInfo() {
        for(const int g : {51, 64, 98, 163, 185}) labelGroup(g, 0, 120);
        makeBoard(30, 30);
        makeView();
        // May be null, so every use of the pictures is guarded and the width of the marks is only
        // checked when they exist.
        mUi = interfaceTexturesOfSize(1);
        if(mUi) {
            // The collection is replaced, not added to, so index 0 is the met mark of 12 and index
            // 1 the unmet one of 14. The different widths let a test tell which was used.
            mUi->panelingButton407 = eTextureCollection(nullptr);
            mUi->panelingButton407.addTexture() = sizedPicture(12, 12);
            mUi->panelingButton407.addTexture() = sizedPicture(14, 14);
        }
        mHall = place(make<eHerosHall>(eHeroType::jason, 0), 12, 4, 4, 4);
        mCity = mBoard->boardCity(0);
    }
    ~HerosHallInfo() override {
        // The textures are not owned by the fixture, so its two pictures are taken out again for
        // later tests.
        if(mUi) mUi->panelingButton407 = eTextureCollection(nullptr);
    }
    void meetAll() { meetJasonsRequirements(*mBoard, *mCity, mKeep); }
    eHerosHallInfoWidget* open() {
        mPanel = std::make_unique<eHerosHallInfoWidget>(&mWindow, mView, false, false);
        mPanel->initialize(mHall.get());
        return mPanel.get();
    }
    // The requirement frame's rows.
    std::vector<eWidget*> rows() const {
        // Takes the first content widget whose first child has children of its own: frame, inner
        // widget, rows. The result is empty if there is none.
        for(eWidget* const w : mPanel->contentWidgets()) {
            if(!w->children().empty() && !w->children()[0]->children().empty()) {
                return w->children()[0]->children();
            }
        }
        return {};
    }

    eInterfaceTextures* mUi = nullptr;
    std::shared_ptr<eHerosHall> mHall;
    eBoardCity* mCity = nullptr;
    std::unique_ptr<eHerosHallInfoWidget> mPanel;
};

TEST_F(HerosHallInfo, RowsMarkMetAndUnmetRequirementsAndNoButtonUntilAllAreMet) {
    // Food and wine only: banners and horses unmet.
    mCity->stock() = {{eResourceType::wheat, 64}, {eResourceType::wine, 16}};
    open();
    EXPECT_EQ(mPanel->titleLabel()->text(), buildingName(mHall.get()));
    EXPECT_EQ(mPanel->width(), 660);
    EXPECT_EQ(mPanel->callButton(), nullptr);
    EXPECT_FALSE(shows(mPanel.get(), t(185, 62) + " " + t(163, 2)));
    const auto r = rows();
    const auto& req = mHall->requirements();
    ASSERT_EQ(r.size(), 4u);
    ASSERT_EQ(req.size(), 4u);
    const int p = mPanel->padding();
    // Order of the requirements: banners, horses, food, wine. 64 wheat and 16 wine meet the last
    // two exactly.
    const bool met[4] = {false, false, true, true};
    int sum = 0;
    for(size_t i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(req[i].met(), met[i]);
        ASSERT_EQ(r[i]->children().size(), 3u);
        auto* const mark = dynamic_cast<eLabel*>(r[i]->children()[0]);
        auto* const text = dynamic_cast<eLabel*>(r[i]->children()[1]);
        auto* const status = dynamic_cast<eLabel*>(r[i]->children()[2]);
        ASSERT_TRUE(mark && text && status);
        if(mUi) {
            EXPECT_EQ(mark->width(), met[i] ? 12 : 14);
        }
        EXPECT_EQ(text->text(), requirementText(req[i], mCity));
        EXPECT_EQ(status->text(), requirementStatusText(req[i], mCity));
        EXPECT_EQ(text->colourStyle(), met[i] ? 0 : 2);
        EXPECT_EQ(status->colourStyle(), met[i] ? 0 : 2);
        // The text follows its own mark, so it starts 2 further right in an unmet row than in a
        // met one.
        EXPECT_EQ(text->x(), mark->width() + p);
        // The status is aligned by its right edge, whatever the length of its text.
        EXPECT_EQ(status->x() + status->width(), mPanel->width() - 6 * p);
        EXPECT_EQ(r[i]->x(), 0);
        EXPECT_EQ(r[i]->y(), sum);
        // Rows are stacked with one padding between them: the second starts at the first one's
        // height plus p.
        sum += r[i]->height() + p;
    }
    // The frame: the rows' heights, p per row and p.
    EXPECT_EQ(r[0]->parent()->parent()->height(), sum + p);
}

TEST_F(HerosHallInfo, AllMetOffersTheCallWhichSummonsAndLeavesThePanel) {
    const int saved = eNumbers::heros_hall_arrival_period_i;
    // An unusual value, so a countdown of 777 can only come from this setting. It is shared by the
    // whole program and put back below.
    eNumbers::heros_hall_arrival_period_i = 777;
    meetAll();
    open();
    eFramedButton* const call = mPanel->callButton();
    ASSERT_NE(call, nullptr);
    // Jason's name is text 2 of the heroes, not his type's 4.
    EXPECT_EQ(call->text(), t(185, 62) + " " + t(163, 2));
    EXPECT_FALSE(call->underlineOnHover());
    eWidget* const box = call->parent();
    EXPECT_EQ(box, mPanel->contentWidgets().back());
    EXPECT_EQ(box->height(), call->height());
    EXPECT_EQ(call->x(), (box->width() - call->width()) / 2);
    // Remembered to show that the click empties the button's box but leaves the box in the panel.
    const size_t content = mPanel->contentWidgets().size();

    clickLeft(call);
    EXPECT_EQ(mHall->state(), 1);
    EXPECT_EQ(mHall->arrivalCountdown(), 777);
    EXPECT_TRUE(call->deletePending());
    // Here the button is really deleted, so call must not be used afterwards; box is still valid.
    mWindow.runDeferredCalls();
    EXPECT_TRUE(box->children().empty());
    EXPECT_EQ(mPanel->callButton(), nullptr);
    EXPECT_EQ(mPanel->contentWidgets().size(), content);
    eNumbers::heros_hall_arrival_period_i = saved;

    // Called already: the list and no button.
    open();
    EXPECT_EQ(mPanel->callButton(), nullptr);
    EXPECT_EQ(rows().size(), 4u);
}

TEST_F(HerosHallInfo, TheCallDoesNothingOnceTheHallIsGone) {
    meetAll();
    open();
    eFramedButton* const call = mPanel->callButton();
    ASSERT_NE(call, nullptr);
    // Erasing alone does not free the hall: the kept references, mHall and the board's pending
    // deletes are let go in turn, so the panel is left with a hall that no longer exists.
    mHall->erase();
    mKeep.clear();
    mHall.reset();
    mBoard->clearPendingDeletes();
    clickLeft(call);
    EXPECT_FALSE(call->deletePending());
    // The click was ignored: the button is neither removed nor replaced.
    EXPECT_EQ(mPanel->callButton(), call);
}

}  // namespace
