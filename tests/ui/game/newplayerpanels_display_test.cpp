#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "advisorpanelsdisplay.h"
#include "tilerightclick.h"

#include "board/eboardcity.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/services/ehospital.h"
#include "buildings/services/epalace.h"
#include "ui/emicrobutton.h"
#include "ui/game/egamemenu.h"
#include "ui/game/einfowidget.h"
#include "ui/game/emilitarydatawidget.h"
#include "ui/game/eoverviewdatawidget.h"
#include "ui/game/etilepainter.h"
#include "ui/game/eviewmode.h"

// What a new player reads first, with the shipped game texts, on a game
// view of the virtual display driven by the player's clicks: the panels of
// the first buildings and the advisors' lines.

namespace {

class NewPlayerPanelsOnDisplay : public eAdvisorPanelsOnDisplayTest {
protected:
    void SetUp() override {
        eAdvisorPanelsOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        eGameBoard& board = cityBoard(16, 36);
        territory();
        mCity = board.boardCity(0);
    }

    template <typename T, typename... A>
    T* build(int x, int y, int w, int h, A... args) {
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        const bool placed = mBoard->placeBuildingAt(x, y, w, h, 0, 0, true, [this, args...]() {
            return std::shared_ptr<eBuilding>(makeSelfRef<T>(mBoard.get(), args...));
        });
        setProgramFolderOverride(mDisplay.folder().bin());
        EXPECT_TRUE(placed) << x << " " << y;
        eTile* const t = tileAtXY(mBoard.get(), x, y);
        return t ? dynamic_cast<T*>(t->building().get()) : nullptr;
    }
    // The panel a right click on the building opens (a right click first
    // closes the one open).
    eInfoWidget* open(eBuilding* b) {
        if(!b) return nullptr;
        if(mView->infoWidget()) rightClickTile(mView, *mLoop, *mInput, b->centreTile());
        return dynamic_cast<eInfoWidget*>(rightClickTile(mView, *mLoop, *mInput, b->centreTile()));
    }
    // The texts the panel shows, top to bottom.
    static std::vector<std::string> texts(eWidget* w) {
        std::vector<std::string> result;
        for(eLabel* const l : findWidgets<eLabel>(w)) {
            if(!l->text().empty() && l->isVisible()) result.push_back(l->text());
        }
        return result;
    }
    bool openTab(int page) {
        mInput->click(mView->gameMenu()->tabOfPage(page));
        return mView->gameMenu()->pages()[static_cast<size_t>(page)].widget->isVisible();
    }

    eBoardCity* mCity = nullptr;
};

// The panels of a hospital, the palace and an empty manor read whole: the
// staff line closes its parenthesis, the palace says what it does for the
// city, soldiers included; an empty manor shows its title alone.
TEST_F(NewPlayerPanelsOnDisplay, TheFirstBuildingsPanelsReadWhole) {
    eHospital* const hospital = build<eHospital>(12, 0, 3, 3, 0);
    ePalace* const palace = build<ePalace>(14, 7, 8, 4, false, 0);
    eEliteHousing* const manor = build<eEliteHousing>(19, -3, 4, 4, 0);
    ASSERT_TRUE(hospital && palace && manor);
    ASSERT_NO_FATAL_FAILURE(showCityAt(hospital->centreTile()));

    eInfoWidget* panel = open(hospital);
    ASSERT_NE(panel, nullptr);
    shot("new_player_hospital");
    const std::string staff = "0 employees  (" + std::to_string(hospital->maxEmployees()) + " needed)";
    EXPECT_EQ(texts(panel).back(), staff);

    panel = open(palace);
    ASSERT_NE(panel, nullptr);
    shot("new_player_palace");
    const std::vector<std::string> palaceTexts = texts(panel);
    ASSERT_EQ(palaceTexts.size(), 2u);
    EXPECT_EQ(palaceTexts[0], gameText(103, 0));
    EXPECT_NE(palaceTexts[1].find("soldiers"), std::string::npos) << palaceTexts[1];

    panel = open(manor);
    ASSERT_NE(panel, nullptr);
    shot("new_player_empty_manor");
    EXPECT_EQ(texts(panel), std::vector<std::string>{gameText(29, 7)});
}

// The supplies view: over each house its panel, and every indicator that
// lands on the panel sits in the place the panel outlines for it (the
// outline shows right around the indicator, in the panel's ink, not the
// panel's ground).
TEST_F(NewPlayerPanelsOnDisplay, TheSupplyIndicatorsSitInTheirPlaces) {
    eSmallHouse* const house = build<eSmallHouse>(12, 4, 2, 2, 0);
    eEliteHousing* const manor = build<eEliteHousing>(19, 3, 4, 4, 0);
    ASSERT_TRUE(house && manor);
    house->setPeople(8);
    house->setFood(12);
    manor->setPeople(6);
    ASSERT_NO_FATAL_FAILURE(showCityAt(house->centreTile()));
    mView->setViewMode(static_cast<eViewMode>(2));
    eTilePaintLog log;
    mView->setPaintLog(&log);
    const std::vector<uint32_t> px = shot("new_player_supplies");
    mView->setPaintLog(nullptr);

    const eBuildingTextures& tex = eGameTextures::buildingTextures[1];
    ASSERT_TRUE(tex.suppliesPanel1 && tex.suppliesPanel2);
    const auto at = [&px](int x, int y) { return px[static_cast<size_t>(y) * kWidth + x] | 0xff000000u; };
    const eTexture* panel = nullptr;
    SDL_Point corner{0, 0};
    int panels = 0;
    int placed = 0;
    for(const eTilePaintOp& op : log) {
        if(op.kind != eTilePaintOp::eKind::drawCorner || !op.texture) continue;
        if(op.texture == tex.suppliesPanel1.get() || op.texture == tex.suppliesPanel2.get()) {
            panel = op.texture;
            corner = {mView->dx() + op.x, mView->dy() + op.y};
            panels++;
            continue;
        }
        if(!panel) continue;
        // An indicator: its place's outline is the pixel ring around it.
        const int x = mView->dx() + op.x - corner.x;
        const int y = mView->dy() + op.y - corner.y;
        const int side = op.texture->width();
        if(x + side + 1 >= panel->width()) continue;
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        const uint32_t ground = at(corner.x + panel->width() / 2, corner.y + 2);
        const int middle = std::min(y + side / 2, panel->height() - 3);
        EXPECT_NE(at(corner.x + x - 1, corner.y + middle), ground);
        EXPECT_NE(at(corner.x + x + side, corner.y + middle), ground);
        EXPECT_NE(at(corner.x + x + side / 2, corner.y + y - 1), ground);
        placed++;
    }
    EXPECT_EQ(panels, 2);
    // Two on the common house's panel, four on the manor's.
    EXPECT_EQ(placed, 6);
}

// A city without soldiers: the military advisor's forces button says, when
// the pointer rests on it, how a city raises them.
TEST_F(NewPlayerPanelsOnDisplay, TheMilitaryAdvisorTellsHowSoldiersAreRaised) {
    ASSERT_NO_FATAL_FAILURE(showCityAt(tileAtXY(mBoard.get(), 12, 0)));
    ASSERT_TRUE(openTab(9));
    auto* const military = dynamic_cast<eMilitaryDataWidget*>(mView->gameMenu()->pages()[9].panel);
    ASSERT_NE(military, nullptr);
    eMicroButton* const forces = military->forcesButton();
    ASSERT_TRUE(mInput->framesUntil([forces]() { return forces->text() == gameText(51, 82); }, 5));
    mInput->moveOnto(forces);
    mLoop->runFrame();
    const std::string tip = mLoop->tooltip().text();
    EXPECT_EQ(tip, gameText(68, 37));
    for(const char* word : {"palace", "houses", "manors"}) {
        EXPECT_NE(tip.find(word), std::string::npos) << word << " in " << tip;
    }
    shot("new_player_military_tip");
}

// More jobs than workers: the overview's employment caption and its count
// stand side by side in their row, in the game view and at every
// interface size the settings offer.
TEST_F(NewPlayerPanelsOnDisplay, TheOverviewsOpenJobsLineKeepsCaptionAndCountApart) {
    mCity->workforce().setJobs(2000);
    ASSERT_NO_FATAL_FAILURE(showCityAt(tileAtXY(mBoard.get(), 12, 0)));
    eOverviewDataWidget* const overview = mView->gameMenu()->overviewDataWidget();
    eOverviewEntry* const row = overview->employmentEntry();
    ASSERT_TRUE(mInput->framesUntil([row]() { return row->valueLabel()->text() == "2000"; }, 5));
    shot("new_player_overview_open_jobs");
    const auto apart = [](eOverviewEntry* entry) {
        const eLabel* const caption = entry->titleLabel();
        const eLabel* const count = entry->valueLabel();
        EXPECT_EQ(caption->text(), gameText(61, 111));
        EXPECT_GE(caption->x(), 0);
        EXPECT_LE(caption->x() + caption->width(), count->x()) << caption->text() << " | " << count->text();
        EXPECT_LE(count->x() + count->width(), entry->width());
    };
    apart(row);

    eMainWindow& window = mDisplay.window();
    atResolutions(window, mDisplay.renderer(), mDisplay.folder(), displayResolutions, [&](const eResolution& res) {
        const int m = res.uiSize() + 1;
        eOverviewDataWidget panel(mBoard.get(), &window);
        panel.resize(65 * m, 119 * m);
        panel.initialize();
        eOverviewEntry* const entry = panel.employmentEntry();
        entry->setTitle(gameText(61, 111));
        entry->setValue("9999");
        apart(entry);
    });
}

} // namespace
