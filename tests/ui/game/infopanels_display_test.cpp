/*
 * Plays one session on a real renderer: a house, walkers, a granary, trade posts and a sanctuary
 * are right-clicked in turn, and the controls of their panels are used. Placing a building and
 * right-clicking its centre tile yields the panel; clicks on its widgets then change the game
 * objects, which are checked directly. The helper shot() paints the view and leaves the picture in
 * mPixels, where portraitMarks() searches it, so the first must run before the second. Between
 * steps closePanel() presses OK, so that the next right click starts with no panel open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/emainloop.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/storage/egranary.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "support/gametextsfill.h"
#include "support/playerinput.h"
#include "ui/ebutton.h"
#include "ui/eframedbutton.h"
#include "ui/evaluewidgets.h"
#include "ui/game/echaracterinfowidget.h"
#include "ui/game/ecommonhouseinfowidget.h"
#include "ui/game/egamewidget.h"
#include "ui/game/esanctuaryinfowidget.h"
#include "ui/game/estorageinfowidget.h"
#include "ui/game/etradepostinfowidget.h"
#include "tilerightclick.h"
#include "../uitestutil.h"
#include "../widgetsearch.h"
#include "../widgettestutil.h"

namespace {

// Opaque, in the ARGB order in which the pixels are read back, so that the two can be compared
// directly.
constexpr uint32_t kOk = 0xff40a040u;

// A game view on the virtual display's window over an 80 x 80 board of the
// player's city, driven through the main loop by SDL events; every panel
// is opened by a right click on its tile and photographed.
class InfoPanelsOnDisplay : public eOnDisplayTest {
protected:
    void SetUp() override {
        eOnDisplayTest::SetUp();
        // The base class may skip the test or fail; a return in its SetUp does not end this one,
        // and the lines below need its renderer.
        if(IsSkipped() || HasFatalFailure()) return;
        SDL_Renderer* const r = mDisplay.renderer();
        auto& ui = eGameTextures::interfaceTextures[1];
        fillFramePieces(ui, r);
        // A plain OK button in place of the cut one, to find it on screen.
        ui.okButton = eTextureCollection(r);
        fillSolid(ui.okButton, r, 30, 24, 3, kOk);
        // The arrows get colours other than the OK button's, so that they cannot be mistaken for
        // it in the picture.
        fillSolid(ui.leftButton, r, 20, 20, 3, 0xffa0a040u);
        fillSolid(ui.rightButton, r, 20, 20, 3, 0xff4040a0u);
        // Texts become their own address, such as "132:112" for entry 112 of group 132, which lets
        // the test find a button by its text. Entries 0 to 139 are filled.
        for(int g : {8, 28, 29, 64, 69, 127, 128, 129, 130, 132, 155, 156, 157, 178, 238, 242, 275}) {
            for(int i = 0; i < 140; i++) {
                mTexts.set(g, i, std::to_string(g) + ":" + std::to_string(i));
            }
        }
        const char* names[] = {"Athens", "Sparta"};
        for(int i = 0; i < 2; i++) {
            auto city = std::make_shared<eWorldCity>(i);
            city->setName(names[i]);
            mWorld.addCity(city);
        }
        mWorld.setActivePlayerId(0);
        // City 0 belongs to the player; city 1 serves as the trade posts' partner.
        mWorld.setCityPlayer(0, 0);
        mBoard = makeSelfRef<eGameBoard>(&mWorld);
        mBoard->threadPool().setHardwareConcurrency(2);
        mBoard->resize(80, 80);
        mBoard->addBoardCity(0);
        mBoard->assignAllTilesToCity(0);
        mBoard->syncPlayers();
        window().setLeaderName("Kyra");
        mView = new eGameWidget(&window());
        mView->setBoard(mBoard.get());
        mView->resize(1280, 720);
        mView->initialize();
        // The walkers here have no actions: no board time passes.
        mView->togglePause();
        window().setCurrentWidget(mView);
        mLoop = std::make_unique<eMainLoop>(window());
        mInput = std::make_unique<ePlayerInput>(window(), *mLoop);
        // Events left over from opening the window are dropped, so that the loop's first frame and
        // the clicks after it start from an empty queue.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        mLoop->runFrame();
    }
    void TearDown() override {
        // Without a display SetUp has built nothing, and there is no window to tidy.
        if(!eTestDisplay::available()) return;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The view leaves the window and the deferred calls run while the board and the world
        // still exist: the fixture's members are destroyed after TearDown.
        window().setCurrentWidget(nullptr);
        window().runDeferredCalls();
    }

    eMainWindow& window() { return mDisplay.window(); }

    // Puts the building on the board and keeps it alive in mKeep. A failed placement is reported
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    template <typename T>
    std::shared_ptr<T> place(const std::shared_ptr<T>& b, int x, int y, int size) {
        EXPECT_TRUE(mBoard->placeBuildingAt(x, y, size, size, 0, 0, true, [b]() {
            return std::static_pointer_cast<eBuilding>(b);
        }));
        mKeep.push_back(b);
        return b;
    }

    void click(eWidget* w) {
        ASSERT_NE(w, nullptr);
        mInput->click(w);
    }
    // A right click on the tile, as a player makes it.
    eWidget* rightClick(eTile* tile) { return rightClickTile(mView, *mLoop, *mInput, tile); }
    // Paints the window, saves it and checks that the panel's OK button is
    // drawn where it stands.
    void shot(const std::string& name, eWidget* panel) {
        SDL_Renderer* const r = mDisplay.renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        // Clearing to black keeps the previous picture from showing through where the view paints
        // nothing.
        SDL_RenderClear(r);
        ePainter painter(r);
        mView->paintTree(painter);
        std::vector<uint32_t>& px = mPixels;
        px.assign(1280 * 720, 0);
        // The pixels are read before SDL_RenderPresent, after which the contents of the back
        // buffer are no longer defined. A row is 1280 pixels of 4 bytes.
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 1280 * 4);
        saveScreenshot(r, name);
        expectTextsFitWindow(*mView, name);
        SDL_RenderPresent(r);
        // The panel is checked after the picture is saved, so a wrong panel still leaves a
        // screenshot to look at.
        auto* const info = dynamic_cast<eInfoWidget*>(panel);
        ASSERT_NE(info, nullptr);
        ASSERT_NE(info->okButton(), nullptr);
        const SDL_Point ok = positionIn(info->okButton(), nullptr);
        const int cx = ok.x + info->okButton()->width() / 2;
        const int cy = ok.y + info->okButton()->height() / 2;
        // The middle of the button is looked up row by row: x 640 and y 500 give 500 * 1280 + 640
        // = 640,640. The exact colour is required, so anything drawn over that point fails the
        // check.
        EXPECT_EQ(px[static_cast<size_t>(cy * 1280 + cx)], kOk) << name;
    }
    // The sprites of the first portrait sheet whose marks the last shot
    // shows.
    std::set<int> portraitMarks() {
#ifdef GAME_BUILD_DIR
        return marksInPicture(mPixels.data(), 1280, 720, "teskPortraits", teskPortraitsFrames, 30,
                              1, 1, 121);
#else
        return {};
#endif
    }
    void closePanel() {
        eWidget* const panel = mView->infoWidget();
        // With no panel open there is nothing to do, and this does not count as a failure.
        if(!panel) return;
        auto* const info = dynamic_cast<eInfoWidget*>(panel);
        ASSERT_NE(info, nullptr);
        ASSERT_NO_FATAL_FAILURE(click(info->okButton()));
        EXPECT_EQ(mView->infoWidget(), nullptr);
        mLoop->runFrame();
    }

    eGameTextsFill mTexts;
    eWidgetPointersReset mReset;
    // Members are destroyed in reverse order, so the world outlives the board that was given a
    // pointer to it, and the loop and the input go first.
    eWorldBoard mWorld;
    std::shared_ptr<eGameBoard> mBoard;
    // A shared_ptr<void> made from a typed one still runs the right destructor, so buildings of
    // different classes can share the list.
    std::vector<std::shared_ptr<void>> mKeep;
    // A plain pointer: the view is handed to the window in SetUp and is not deleted by the
    // fixture.
    eGameWidget* mView = nullptr;
    std::unique_ptr<eMainLoop> mLoop;
    std::unique_ptr<ePlayerInput> mInput;
    std::vector<uint32_t> mPixels;
};

// The steps share one board and one view and run in this order, so a fatal failure in an early
// step ends the later ones too.
TEST_F(InfoPanelsOnDisplay, EachPanelOpensOnItsTileAndItsControlsAct) {
    // A house.
    const auto house = place(makeSelfRef<eSmallHouse>(mBoard.get(), 0), 10, 10, 2);
    house->setPeople(6);
    eWidget* panel = rightClick(house->centreTile());
    ASSERT_NE(dynamic_cast<eCommonHouseInfoWidget*>(panel), nullptr);
    ASSERT_NO_FATAL_FAILURE(shot("infopanel_1_house", panel));
    ASSERT_NO_FATAL_FAILURE(closePanel());

    // Three walkers on one tile; the third portrait clicked.
    eTile* const square = tileAtXY(mBoard.get(), 14, 12);
    // The vector holds the walkers until the test ends; they stand on the same tile, so one right
    // click finds all three.
    std::vector<std::shared_ptr<eCharacter>> walkers;
    for(const int type : {37, 38, 39}) {
        auto c = createCharacter(static_cast<eCharacterType>(type), mBoard.get());
        c->setCityId(0);
        c->setBoardCityId(0);
        c->changeTile(square);
        walkers.push_back(c);
    }
    auto* const people = dynamic_cast<eCharacterInfoWidget*>(rightClick(square));
    ASSERT_NE(people, nullptr);
    ASSERT_NE(people->portraitRow(), nullptr);
    ASSERT_EQ(people->portraitRow()->children().size(), 3u);
    // The third portrait is clicked because another one could be the choice made on opening, or be
    // hit by a wrong offset; the kind text must then be the third walker's.
    ASSERT_NO_FATAL_FAILURE(click(people->portraitRow()->children()[2]));
    EXPECT_EQ(people->kindLabel()->text(), "64:60");
    ASSERT_NO_FATAL_FAILURE(shot("infopanel_2_walkers", people));
    // The portraits of the tax collector, the watchman and the water
    // carrier (pictures 7, 61 and 60: sprites 8, 62 and 61), the last also
    // beside the texts.
    EXPECT_EQ(portraitMarks(), (std::set<int>{8, 61, 62}));
    ASSERT_NO_FATAL_FAILURE(closePanel());

    // A granary: wheat fetched, then emptied, after which a cart's wheat
    // is refused.
    const auto granary = place(makeSelfRef<eGranary>(mBoard.get(), 0), 24, 8, 4);
    auto* const store = dynamic_cast<eStorageInfoWidget*>(rightClick(granary->centreTile()));
    ASSERT_NE(store, nullptr);
    eSwitchButton* const wheat = store->switches().at(eResourceType::wheat);
    // The switch starts at 1 and a click moves it one on: 2 fetches the wheat, 3 empties the store
    // of it.
    ASSERT_EQ(wheat->index(), 1);
    ASSERT_NO_FATAL_FAILURE(click(wheat));
    EXPECT_EQ(wheat->index(), 2);
    EXPECT_TRUE(granary->getMask() & eResourceType::wheat);
    ASSERT_NO_FATAL_FAILURE(shot("infopanel_3_granary", store));
    ASSERT_NO_FATAL_FAILURE(click(wheat));
    EXPECT_EQ(wheat->index(), 3);
    EXPECT_FALSE(granary->acceptMask() & eResourceType::wheat);
    // The return value is the amount taken in: none of the 4 units, since wheat has left the
    // accept mask.
    EXPECT_EQ(granary->add(eResourceType::wheat, 4), 0);
    ASSERT_NO_FATAL_FAILURE(closePanel());

    // Two trade posts: the arrow steps to the other.
    eWorldCity* const partner = mWorld.cities()[1].get();
    // The posts lie 42 tiles apart, so the step from one to the other has to move the view. With
    // two posts, next leads to the other one from either.
    const auto postA = place(makeSelfRef<eTradePost>(mBoard.get(), partner, 0, 0), 14, 4, 4);
    const auto postB = place(makeSelfRef<eTradePost>(mBoard.get(), partner, 0, 0), 56, 4, 4);
    auto* const trade = dynamic_cast<eTradePostInfoWidget*>(rightClick(postA->centreTile()));
    ASSERT_NE(trade, nullptr);
    const int dx = mView->dx();
    const int dy = mView->dy();
    ASSERT_NO_FATAL_FAILURE(click(findWidgets<eRightButton>(trade).at(0)));
    eWidget* const stepped = mView->infoWidget();
    ASSERT_NE(stepped, nullptr);
    EXPECT_NE(stepped, trade);
    EXPECT_TRUE(mView->dx() != dx || mView->dy() != dy);
    ASSERT_NO_FATAL_FAILURE(shot("infopanel_4_trade_post", stepped));
    ASSERT_NO_FATAL_FAILURE(closePanel());

    // A sanctuary under construction, halted by its button.
    const auto sanctuary = place(
        createSanctuary(eBuildingType::sanctuaryHera, 4, 4, mBoard.get(), 0), 20, 14, 4);
    // The part has four stages, one of which is done. The three left keep the sanctuary under
    // construction, which the halt button needs to mean anything.
    auto part = makeSelfRef<eSanctBuilding>(std::vector<eSanctCost>(4, eSanctCost{2, 1, 0, 0, 0}),
                                            mBoard.get(), eBuildingType::templeTile, 1, 1, 0);
    // The link is made in both directions: the part knows its monument, and the sanctuary lists
    // the part.
    part->setMonument(sanctuary.get());
    part->setStagesDone(1);
    sanctuary->addPart(part);
    mKeep.push_back(part);
    auto* const monument = dynamic_cast<eSanctuaryInfoWidget*>(rightClick(sanctuary->centreTile()));
    ASSERT_NE(monument, nullptr);
    eFramedButton* const halt = findWithText<eFramedButton>(monument, "132:112");
    ASSERT_NE(halt, nullptr);
    ASSERT_NO_FATAL_FAILURE(click(halt));
    EXPECT_TRUE(sanctuary->deliveriesStopped());
    // The click changes the text of the same button from 132:112 to 132:113, so the pointer found
    // before is still used.
    EXPECT_EQ(halt->text(), "132:113");
    // Three stages are still to be built, yet no cart may be asked for while deliveries are
    // stopped.
    EXPECT_TRUE(sanctuary->cartTasks().empty());
    ASSERT_NO_FATAL_FAILURE(shot("infopanel_5_sanctuary", monument));
    ASSERT_NO_FATAL_FAILURE(closePanel());
}

}  // namespace
