#include <gtest/gtest.h>

#include "board/eboardcity.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/military/eheroshall.h"
#include "buildings/military/etriremewharf.h"
#include "characters/heroes/eherotype.h"
#include "gameviewdisplay.h"
#include "support/herorequirementstestutil.h"
#include "tilerightclick.h"
#include "ui/eframedbutton.h"
#include "ui/evaluewidgets.h"
#include "ui/game/eagorainfowidget.h"
#include "ui/game/ebuildtools.h"
#include "ui/game/eheroshallinfowidget.h"
#include "ui/game/ehippodromeinfowidget.h"
#include "ui/game/etriremewharfinfowidget.h"

namespace {

// A board of the player's city on the virtual display, the game view
// paused over it; each panel is opened by a right click on its building's
// tile, used with the mouse and photographed.
class BuildingPanelsOnDisplay : public eGameViewOnDisplayTest {
protected:
    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        for(const int g : {8, 28, 29, 51, 64, 69, 97, 98, 163, 167, 175, 185}) {
            for(int i = 0; i < 140; i++) mTexts.set(g, i, std::to_string(g) + ":" + std::to_string(i));
        }
        eGameBoard& board = makeBoard(40, 100);
        for(int c = 0; c < board.width(); c++) {
            for(int r = 0; r < board.height(); r++) board.tileAtCell(c, r)->setCityId(0);
        }
        territory();
    }

    eTile* at(int x, int y) const { return tileAtXY(mBoard.get(), x, y); }
    template <typename T>
    std::shared_ptr<T> place(const std::shared_ptr<T>& b, int x, int y, int size) {
        EXPECT_TRUE(mBoard->placeBuildingAt(x, y, size, size, 0, 0, true, [b]() {
            return std::static_pointer_cast<eBuilding>(b);
        }));
        return b;
    }

    // A right click on the tile, as a player makes it.
    eWidget* rightClick(eTile* tile) { return rightClickTile(mView, *mLoop, *mInput, tile); }
    static SDL_Rect rectOf(const eWidget* w) {
        const SDL_Point p = positionIn(w, nullptr);
        return {p.x, p.y, w->width(), w->height()};
    }
    // The pixels of the panel that differ between two shots, inside the
    // rectangle and outside it.
    static std::pair<int, int> differences(const std::vector<uint32_t>& a,
                                           const std::vector<uint32_t>& b, SDL_Rect panel,
                                           SDL_Rect r) {
        int in = 0;
        int out = 0;
        for(int y = panel.y; y < panel.y + panel.h; y++) {
            for(int x = panel.x; x < panel.x + panel.w; x++) {
                const size_t i = static_cast<size_t>(y) * kWidth + x;
                if(a[i] == b[i]) continue;
                const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                (inside ? in : out)++;
            }
        }
        return {in, out};
    }
    // The met (407) and unmet (408) marks of the hero's requirements, and
    // the two other pictures of their set, inside the rectangle.
    static std::set<int> panelingMarksIn(const std::vector<uint32_t>& px, SDL_Rect r) {
        return marksIn(px, r, "paneling", panelingFrames, 1, 407, 410);
    }
    // The marks of the images from to to of a sheet inside a window
    // rectangle.
    static std::set<int> marksIn(const std::vector<uint32_t>& px, SDL_Rect r, std::string_view sheet,
                                 const eFrameTables& tables, int first, int from, int to) {
        return marksNear(px, {r.x + r.w / 2, r.y + r.h / 2}, r.w / 2, r.h / 2, sheet, tables, first,
                         from, to);
    }
};

TEST_F(BuildingPanelsOnDisplay, AnAgoraThenItsWineButton) {
    for(int y = 0; y <= 5; y++) road(20, y, 0);
    showView();
    mView->setHoverTile(21, 2);
    mView->setPressTile(21, 2);
    mView->gameMenu()->setBuildMode(static_cast<eBuildingMode>(56));
    ASSERT_TRUE(mView->handleBuildRelease());
    mView->gameMenu()->setBuildMode(static_cast<eBuildingMode>(0));
    auto* const road = dynamic_cast<eRoad*>(at(20, 2)->building().get());
    ASSERT_NE(road, nullptr);
    auto* const agora = dynamic_cast<eAgoraBase*>(road->agora());
    ASSERT_NE(agora, nullptr);
    eTile* const space = agora->spaces().at(0)->centreTile();
    ASSERT_TRUE(placeAgoraVendor<eWineVendor>(*mBoard, space->x(), space->y(), eResourceType::wine, 0));
    eVendor* const wine = agora->vendor(eResourceType::wine);
    ASSERT_NE(wine, nullptr);
    wine->setUnits(6);

    auto* const panel = dynamic_cast<eAgoraInfoWidget*>(rightClick(wine->centreTile()));
    ASSERT_NE(panel, nullptr);
    eAgoraButton* button = nullptr;
    for(eAgoraButton* const b : findWidgets<eAgoraButton>(panel)) {
        if(b->statusLabel()->text() == "97:17") button = b;
    }
    ASSERT_NE(button, nullptr);
    mInput->moveOnto(button);
    const auto before = shot("infopanel_agora_open");
    // Food, fleece, oil, wine, armour and horses: their icons, one a button.
    EXPECT_EQ(marksIn(before, rectOf(panel), "interface_stor_bays", interface_stor_baysFrames, 117,
                      117, 186),
              (std::set<int>{129, 130, 131, 133, 134, 135}));
    EXPECT_EQ(marksIn(before, rectOf(button), "interface_stor_bays", interface_stor_baysFrames, 117,
                      117, 186),
              (std::set<int>{134}));

    mInput->click(button);
    EXPECT_FALSE(wine->acceptingDeliveries());
    EXPECT_EQ(button->statusLabel()->text(), "97:11");
    EXPECT_EQ(mView->infoWidget(), panel);
    const auto after = shot("infopanel_agora_wine_off");
    // Only the wine button's status line is drawn anew.
    const auto [in, out] = differences(before, after, rectOf(panel), rectOf(button->statusLabel()));
    EXPECT_GT(in, 20);
    EXPECT_EQ(out, 0);
    mInput->click(button);
    EXPECT_TRUE(wine->acceptingDeliveries());
    EXPECT_EQ(button->statusLabel()->text(), "97:17");
}

TEST_F(BuildingPanelsOnDisplay, AWharfThenItsSwitch) {
    const auto wharf = place(makeSelfRef<eTriremeWharf>(mBoard.get(), 1, 0), 30, 0, 3);
    wharf->setWood(3);
    wharf->setEmployees(60);
    wharf->setWorking(true);
    showView();
    auto* const panel = dynamic_cast<eTriremeWharfInfoWidget*>(rightClick(wharf->centreTile()));
    ASSERT_NE(panel, nullptr);
    eSwitchButton* const sw = panel->shutDownSwitch();
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->text(), "175:20");
    mInput->moveOnto(sw);
    const auto before = shot("infopanel_wharf_open");

    mInput->click(sw);
    EXPECT_TRUE(wharf->shutDown());
    EXPECT_EQ(wharf->employees(), 0);
    EXPECT_FALSE(wharf->working());
    EXPECT_EQ(sw->text(), "175:19");
    const auto after = shot("infopanel_wharf_shut_down");
    // The switch shows its other value; the rest of the panel, the
    // employment frame's 60 too, is drawn as before.
    const auto [in, out] = differences(before, after, rectOf(panel), rectOf(sw));
    EXPECT_GT(in, 20);
    EXPECT_EQ(out, 0);
    mInput->click(sw);
    EXPECT_FALSE(wharf->shutDown());
}

TEST_F(BuildingPanelsOnDisplay, AHallWithEveryRequirementMetThenTheCall) {
    const auto hall = place(makeSelfRef<eHerosHall>(mBoard.get(), eHeroType::jason, 0), 24, 12, 4);
    std::vector<std::shared_ptr<void>> keep;
    meetJasonsRequirements(*mBoard, *mBoard->boardCity(0), keep);
    showView();

    auto* const panel = dynamic_cast<eHerosHallInfoWidget*>(rightClick(hall->centreTile()));
    ASSERT_NE(panel, nullptr);
    eFramedButton* const call = panel->callButton();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->text(), "185:62 163:2");
    mInput->moveOnto(call);
    const auto open = shot("infopanel_heros_hall_open");
    // Four met marks (image 407), no unmet one.
    EXPECT_EQ(panelingMarksIn(open, rectOf(panel)), (std::set<int>{407}));
    const SDL_Rect callRect = rectOf(call);

    mInput->click(call);
    EXPECT_EQ(hall->state(), 1);
    EXPECT_EQ(mView->infoWidget(), panel);
    EXPECT_EQ(panel->callButton(), nullptr);
    EXPECT_TRUE(findWidgets<eFramedButton>(panel).empty());
    const auto called = shot("infopanel_heros_hall_called");
    const auto [in, out] = differences(open, called, rectOf(panel), callRect);
    EXPECT_GT(in, 20);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(panelingMarksIn(called, rectOf(panel)), (std::set<int>{407}));
}

TEST_F(BuildingPanelsOnDisplay, AHippodromePiece) {
    // Four curves closing a loop of 4 x 4 pieces, the start at the last.
    const int kinds[4] = {7, 1, 3, 5};
    const int xs[4] = {30, 34, 34, 30};
    const int ys[4] = {20, 20, 24, 24};
    std::vector<std::shared_ptr<eHippodromePiece>> pieces;
    for(int i = 0; i < 4; i++) {
        auto p = makeSelfRef<eHippodromePiece>(mBoard.get(), 0);
        p->setKind(kinds[i]);
        // The anchor of a 4 x 4 footprint lies 1 right and 2 down of its
        // corner.
        pieces.push_back(place(p, xs[i] + 1, ys[i] + 2, 4));
        ASSERT_EQ(p->tileRect().x, xs[i]);
    }
    mBoard->boardCity(0)->rebuildHippodromes();
    eHippodrome* const track = pieces[2]->hippodrome();
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(track->isComplete());
    track->setHorses(3);
    showView();

    auto* const panel = dynamic_cast<eHippodromeInfoWidget*>(rightClick(pieces[2]->centreTile()));
    ASSERT_NE(panel, nullptr);
    std::vector<eLabel*> lines;
    for(eWidget* const w : panel->contentWidgets()) lines.push_back(dynamic_cast<eLabel*>(w));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->text(), "167:12 4 167:13");
    EXPECT_EQ(lines[1]->text(), "167:18 4 167:19");
    EXPECT_EQ(lines[2]->text(), "3 167:20");
    const auto shown = shot("infopanel_hippodrome");
    // Each line is drawn in its place: hidden, only its rectangle changes.
    for(eLabel* const line : lines) {
        line->hide();
        const auto without = shot("infopanel_hippodrome_probe");
        line->show();
        const auto [in, out] = differences(shown, without, rectOf(panel), rectOf(line));
        EXPECT_GT(in, 20) << line->text();
        EXPECT_EQ(out, 0) << line->text();
    }
}

}  // namespace
