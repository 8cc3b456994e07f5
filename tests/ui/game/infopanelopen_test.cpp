/*
 * Checks which info panel a building opens, what it shows, where it stands and how it closes. The
 * fixture builds a board and a view; most tests then pass a building to the view's
 * openBuildingInfo and examine the widget it returns. A closed panel is marked for deletion and
 * stays readable until the window runs its deferred calls, so checks on a closed panel must come
 * before that call. The last test steps through trade posts with the arrows and depends on the
 * live list kept by the board's city.
 */
#include <gtest/gtest.h>

#include "board/eboardcity.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/eagoraspace.h"
#include "buildings/agoras/evendor.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/eroad.h"
#include "buildings/eruins.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/production/etimbermill.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/etemplebuilding.h"
#include "buildings/services/epalace.h"
#include "buildings/storage/egranary.h"
#include "buildings/storage/etradepost.h"
#include "infopaneltestutil.h"
#include "ui/ebutton.h"
#include "ui/eframedwidget.h"
#include "ui/game/eagorainfowidget.h"
#include "ui/game/ecommonhouseinfowidget.h"
#include "ui/game/eemployingbuildinginfowidget.h"
#include "ui/game/egamemenu.h"
#include "ui/game/esanctuaryinfowidget.h"
#include "ui/game/estorageinfowidget.h"
#include "ui/game/etradepostinfowidget.h"

namespace {

class InfoPanelOpen : public eInfoPanelTest {
protected:
    InfoPanelOpen() {
        makeBoard(60, 60);
        makeView();
    }
};

// The employment line is checked on a panel built directly, without going through the view, once
// for a mill at work and once for one shut down with nobody employed.
TEST_F(InfoPanelOpen, EmploymentLineShowsEmployeesAndTheMaximumWithoutClosingParenthesis) {
    const auto mill = make<eTimberMill>(0);
    mill->setMaxEmployees(12);
    for(const auto& [employees, shut] : {std::pair{6, false}, std::pair{0, true}}) {
        mill->setEmployees(employees);
        mill->setShutDown(shut);
        eEmployingBuildingInfoWidget panel(&mWindow, mView, true, true);
        panel.initialize("Title");
        // The title is set up first and the widgets are counted, so that the growth by one after
        // the second initialize can be put down to the employment frame alone.
        const int before = static_cast<int>(panel.contentWidgets().size());
        panel.initialize(mill.get());
        ASSERT_EQ(static_cast<int>(panel.contentWidgets().size()), before + 1);
        eWidget* const frame = panel.contentWidgets().back();
        EXPECT_EQ(frame->height(), 80);
        EXPECT_EQ(frame->width(), 480 - 40);
        const auto lines = texts(frame);
        ASSERT_EQ(lines.size(), 1u);
        // For the first case the line reads "6 8:13  (12 69:0": the employees, entry 13 of group
        // 8, then the maximum after an opening parenthesis that stays unclosed. The two spaces
        // before the parenthesis are part of the expected text.
        EXPECT_EQ(lines[0], std::to_string(employees) + " 8:13  (12 69:0");
    }
}

// The buildings are not placed on the board here; what decides the panel is their class and the
// links set by hand below.
TEST_F(InfoPanelOpen, EachBuildingClassGetsItsPanel) {
    const auto post = make<eTradePost>(mWorld.cities()[1].get(), 0, 0);
    const auto granary = make<eGranary>(0);
    const auto house = make<eSmallHouse>(0);
    // Vendor, space and road all lead to this one agora, so the three must open the agora's panel
    // although their classes differ. The road needs the link: without it, it would show a plain
    // panel, as the next test does.
    const auto agora = makeSelfRef<eCommonAgora>(0, mBoard.get(), 0);
    mKeep.push_back(agora);
    const auto vendor = make<eFoodVendor>(0);
    vendor->setAgora(agora);
    const auto space = makeSelfRef<eAgoraSpace>(agora, mBoard.get(), 0);
    mKeep.push_back(space);
    const auto agoraRoad = make<eRoad>(0);
    agoraRoad->setAgora(agora.get());
    const auto ranch = make<eHorseRanch>(0);
    const auto enclosure = make<eHorseRanchEnclosure>(0);
    enclosure->setRanch(ranch.get());
    // This enclosure has no ranch on purpose, to reach the branch in which there is no other
    // building to show.
    const auto lonelyEnclosure = make<eHorseRanchEnclosure>(0);
    const auto sanctuary = createSanctuary(eBuildingType::sanctuaryHera, 4, 4, mBoard.get(), 0);
    mKeep.push_back(sanctuary);
    // A part of a sanctuary finds its panel through its monument, so the link has to be set before
    // the panel is opened.
    const auto temple = make<eTempleBuilding>(0);
    temple->setMonument(sanctuary.get());
    const auto mill = make<eTimberMill>(0);

    // A row holds the building, a test for the panel's class and the expected size. The test is a
    // plain function pointer, to which a lambda converts as long as it captures nothing.
    struct Case {
        const char* name;
        eBuilding* building;
        bool (*isPanel)(eInfoWidget*);
        int width;
        int height;
    };
    // Rows with a panel class of their own use dynamic_cast. The plain ones compare typeid,
    // because a cast to eInfoWidget would succeed for any panel, and a class derived from the
    // employing panel would pass a cast to that one too.
    const Case cases[] = {
        {"trade post", post.get(), [](eInfoWidget* p) { return dynamic_cast<eTradePostInfoWidget*>(p) != nullptr; }, 660, 540},
        {"granary", granary.get(), [](eInfoWidget* p) { return dynamic_cast<eStorageInfoWidget*>(p) != nullptr; }, 480, 540},
        {"house", house.get(), [](eInfoWidget* p) { return dynamic_cast<eCommonHouseInfoWidget*>(p) != nullptr; }, 480, 400},
        {"agora", agora.get(), [](eInfoWidget* p) { return dynamic_cast<eAgoraInfoWidget*>(p) != nullptr; }, 480, 400},
        {"vendor", vendor.get(), [](eInfoWidget* p) { return dynamic_cast<eAgoraInfoWidget*>(p) != nullptr; }, 480, 400},
        {"space", space.get(), [](eInfoWidget* p) { return dynamic_cast<eAgoraInfoWidget*>(p) != nullptr; }, 480, 400},
        {"road in agora", agoraRoad.get(), [](eInfoWidget* p) { return dynamic_cast<eAgoraInfoWidget*>(p) != nullptr; }, 480, 400},
        {"sanctuary", sanctuary.get(), [](eInfoWidget* p) { return dynamic_cast<eSanctuaryInfoWidget*>(p) != nullptr; }, 660, 540},
        {"temple part", temple.get(), [](eInfoWidget* p) { return dynamic_cast<eSanctuaryInfoWidget*>(p) != nullptr; }, 660, 540},
        // The enclosure opens its ranch's plain employing panel; one
        // without ranch falls through to the plain panel of its name.
        {"enclosure", enclosure.get(), [](eInfoWidget* p) { return typeid(*p) == typeid(eEmployingBuildingInfoWidget); }, 480, 400},
        {"lonely enclosure", lonelyEnclosure.get(), [](eInfoWidget* p) { return typeid(*p) == typeid(eInfoWidget); }, 480, 400},
        {"mill", mill.get(), [](eInfoWidget* p) { return typeid(*p) == typeid(eEmployingBuildingInfoWidget); }, 480, 400},
    };
    for(const Case& c : cases) {
        // The trace adds the row's name to a failure message, since the assertions below are the
        // same for all rows.
        SCOPED_TRACE(c.name);
        eInfoWidget* const panel = mView->openBuildingInfo(c.building);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(c.isPanel(panel));
        EXPECT_EQ(panel->width(), c.width);
        EXPECT_EQ(panel->height(), c.height);
        EXPECT_EQ(panel->parent(), mView);
        mView->closeInfoWidget(panel);
        // Running the deferred calls completes the closing before the next row opens its panel.
        mWindow.runDeferredCalls();
    }
    // The enclosure's panel is the ranch's.
    eInfoWidget* const ranchPanel = mView->openBuildingInfo(enclosure.get());
    // The class alone would not tell whose panel it is, as the mill has the same one; the title
    // settles it.
    EXPECT_EQ(ranchPanel->titleLabel()->text(), eBuilding::infoTexts(ranch.get()).title);
    mView->closeInfoWidget(ranchPanel);
    // A hippodrome piece without its track opens nothing.
    const auto piece = make<eHippodromePiece>(0);
    // The result can be null, so a caller must test it before using the panel.
    EXPECT_EQ(mView->openBuildingInfo(piece.get()), nullptr);
    EXPECT_EQ(mView->infoWidget(), nullptr);
}

TEST_F(InfoPanelOpen, PlainPanelsShowTheirTexts) {
    // A road outside an agora: its name only; with a roadblock the two
    // texts of the roadblock.
    const auto road = make<eRoad>(0);
    eInfoWidget* panel = mView->openBuildingInfo(road.get());
    // Comparing the whole list also rules out extra texts: the road must show its name and nothing
    // beside it.
    EXPECT_EQ(texts(panel), std::vector<std::string>{buildingName(road.get())});
    mView->closeInfoWidget(panel);
    // The same road is used again, which shows that the texts are chosen at the time of opening.
    road->setRoadblock(true);
    panel = mView->openBuildingInfo(road.get());
    EXPECT_EQ(texts(panel), (std::vector<std::string>{t(155, 0), t(155, 1)}));
    mView->closeInfoWidget(panel);

    // Ruins without a former building: the title and the second text.
    const auto ruins = make<eRuins>(0);
    const eBuilding::eInfoTexts ruinTexts = eBuilding::infoTexts(ruins.get());
    panel = mView->openBuildingInfo(ruins.get());
    EXPECT_EQ(panel->titleLabel()->text(), ruinTexts.title);
    // The title is not among the content widgets, so a single one here means the second text
    // alone.
    EXPECT_EQ(panel->contentWidgets().size(), 1u);
    mView->closeInfoWidget(panel);
    // A known former type adds one widget, from one to two, and its name must be among the texts.
    ruins->setFormerType(eBuildingType::commonHouse);
    panel = mView->openBuildingInfo(ruins.get());
    ASSERT_EQ(panel->contentWidgets().size(), 2u);
    EXPECT_TRUE(shows(panel, buildingTypeName(eBuildingType::commonHouse)));
    mView->closeInfoWidget(panel);

    // An employing building: title, the non-empty texts, the frame, then
    // the extra text when there is one.
    const auto mill = make<eTimberMill>(0);
    const eBuilding::eInfoTexts millTexts = eBuilding::infoTexts(mill.get());
    panel = mView->openBuildingInfo(mill.get());
    // The count starts at 1 for the employment frame and grows by one for each text that is not
    // empty. With a description and a state but no extra text it is 3.
    size_t expected = 1;
    for(const std::string* s : {&millTexts.description, &millTexts.state, &millTexts.extra}) {
        if(!s->empty()) expected++;
    }
    ASSERT_EQ(panel->contentWidgets().size(), expected);
    // The frame is last, or last but one when an extra text follows it. With four widgets and an
    // extra text its index is 4 - 1 - 1 = 2; with three and none it is 3 - 1 = 2.
    EXPECT_NE(dynamic_cast<eFramedWidget*>(panel->contentWidgets()[expected - 1 -
                                           (millTexts.extra.empty() ? 0 : 1)]),
              nullptr);
    mView->closeInfoWidget(panel);
    mWindow.runDeferredCalls();
}

TEST_F(InfoPanelOpen, PanelIsCentredLeftOfTheGameMenuAndItsOkButtonClosesIt) {
    const auto house = make<eSmallHouse>(0);
    eInfoWidget* const panel = mView->openBuildingInfo(house.get());
    mView->setInfoWidget(panel);
    const int menu = mView->gameMenu()->width();
    // The menu's width is taken off the window's before centring: with a menu of 200 the panel
    // starts at (1280 - 480 - 200) / 2 = 300.
    EXPECT_EQ(panel->x(), (1280 - 480 - menu) / 2);
    // The plain number is checked just for a menu of that width; otherwise the formula above is
    // the whole test.
    if(menu == 200) {
        EXPECT_EQ(panel->x(), 300);
    }
    // The height of the menu plays no part: (720 - 400) / 2 = 160.
    EXPECT_EQ(panel->y(), (720 - 400) / 2);
    clickLeft(panel->okButton());
    EXPECT_EQ(mView->infoWidget(), nullptr);
    // The click detaches the panel from the view at once but leaves the object alive, which is why
    // its state can still be read here.
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_TRUE(panel->deletePending());
    mWindow.runDeferredCalls();
}

TEST_F(InfoPanelOpen, TradePostArrowsStepThroughThePlayersPostsAndCentreTheView) {
    eWorldCity* const partner = mWorld.cities()[1].get();
    std::vector<std::shared_ptr<eTradePost>> posts;
    for(int i = 0; i < 3; i++) {
        // The posts stand 15 tiles apart, at x 20, 35 and 50, so that centring on another one
        // moves the view.
        posts.push_back(place(make<eTradePost>(partner, 0, 0), 20 + 15 * i, 4, 4, 4));
    }
    // This is a reference to the city's own list, not a copy: it shrinks when posts are erased
    // further down. The steps follow the order of this list.
    const auto& listed = mBoard->boardCity(0)->tradePosts();
    ASSERT_EQ(listed.size(), 3u);
    auto openOf = [&](eTradePost* p) {
        auto* const panel = dynamic_cast<eTradePostInfoWidget*>(mView->openBuildingInfo(p));
        mView->setInfoWidget(panel);
        return panel;
    };
    // The ASSERT macros return from the function they stand in, so the lambda returns nothing and
    // its callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    auto arrow = [&](eWidget* panel, bool next) {
        const auto right = findWidgets<eRightButton>(panel);
        const auto left = findWidgets<eLeftButton>(panel);
        ASSERT_EQ(right.size(), 1u);
        ASSERT_EQ(left.size(), 1u);
        clickLeft(next ? static_cast<eWidget*>(right[0]) : left[0]);
    };
    // Next from the last opens the first and centres the view on it.
    eTradePostInfoWidget* const last = openOf(listed[2]);
    ASSERT_NO_FATAL_FAILURE(arrow(last, true));
    EXPECT_TRUE(last->deletePending());
    eWidget* const first = mView->infoWidget();
    ASSERT_NE(first, nullptr);
    // The old panel is not deleted yet, so its address cannot have been given to the new one and
    // the comparison is meaningful.
    EXPECT_NE(first, last);
    const int dx = mView->dx();
    const int dy = mView->dy();
    // Rather than computing the offsets, the test centres the view on the expected tile again: if
    // it was there already, nothing moves.
    mView->viewTile(listed[0]->centreTile());
    EXPECT_EQ(mView->dx(), dx);
    EXPECT_EQ(mView->dy(), dy);
    // Previous from the first opens the last.
    ASSERT_NO_FATAL_FAILURE(arrow(first, false));
    eWidget* const back = mView->infoWidget();
    ASSERT_NE(back, nullptr);
    const int backDx = mView->dx();
    const int backDy = mView->dy();
    // Had the view stayed at the first post, the step would have changed the panel alone; the
    // offsets must differ in at least one direction.
    EXPECT_TRUE(backDx != dx || backDy != dy);
    mView->viewTile(listed[2]->centreTile());
    EXPECT_EQ(mView->dx(), backDx);
    EXPECT_EQ(mView->dy(), backDy);
    mWindow.runDeferredCalls();
    // Once the replaced panels are gone, the current one must be the last of the view's children.
    EXPECT_EQ(mView->children().back(), back);

    // With a single post of the player, the arrows do nothing.
    mView->closeInfoWidget(back);
    // Erasing comes before the references are dropped, so the objects are alive while the board
    // removes them. The first post stays owned by the vector after mKeep is cleared.
    for(int i = 1; i < 3; i++) posts[static_cast<size_t>(i)]->erase();
    mBoard->clearPendingDeletes();
    posts.resize(1);
    mKeep.clear();
    mWindow.runDeferredCalls();
    ASSERT_EQ(listed.size(), 1u);
    eTradePostInfoWidget* const only = openOf(listed[0]);
    ASSERT_NO_FATAL_FAILURE(arrow(only, true));
    // With one post the next one is the same, and the panel must be kept and not closed and opened
    // anew.
    EXPECT_EQ(mView->infoWidget(), only);
    EXPECT_FALSE(only->deletePending());
}

}  // namespace
