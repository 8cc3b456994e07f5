// The build tool and the board's messages on the virtual display, driven
// by the pointer and buttons through the main loop: the palace preview
// green on free ground and red once the city has one, an erase drag over
// the palace with its question, a fire's message box with an urgent
// message waiting behind it, and the marks of several tools gone once the
// pointer leaves the board for the side menu.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/eevent.h"
#include "text/eeventmessages.h"
#include "ui/ebutton.h"
#include "ui/edialogs.h"
#include "ui/elabel.h"
#include "ui/emessagebox.h"
#include "gameviewdisplay.h"

namespace {

class BuildToolOnDisplay : public eGameViewOnDisplayTest {
protected:
    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        // The palace's sprites of zoom 1, cut from the packs.
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        eGameTextures::buildingTextures[1].loadPalace();
        setProgramFolderOverride(mDisplay.folder().bin());
        mSavedMessages = eventMessages;

        eGameBoard& board = makeBoard(40, 80);
        board.assignAllTilesToCity(0);
        board.boardPlayer(0)->setTreasury(100000);
        showView();
        mView->viewTile(at(kX, kY));
        mLoop->runFrame();
    }
    void TearDown() override {
        eventMessages = mSavedMessages;
        eGameViewOnDisplayTest::TearDown();
    }

    eTile* at(int x, int y) const { return tileAtXY(mBoard.get(), x, y); }
    // Points the pointer at the middle of the tile.
    void hover(int x, int y) {
        const SDL_Point p = tileCentre(at(x, y));
        mInput->moveTo(p.x, p.y);
        ASSERT_EQ(std::make_pair(mView->hoverX(), mView->hoverY()), std::make_pair(x, y));
    }

    // The images 60-340 of "paneling" (buttons among them) shown inside the
    // widget's rectangle.
    static std::set<int> panelingIn(const std::vector<uint32_t>& px, const eWidget* w) {
        const SDL_Point p = positionIn(w, nullptr);
        const SDL_Point c{p.x + w->width() / 2, p.y + w->height() / 2};
        return marksNear(px, c, w->width() / 2, w->height() / 2, "paneling", panelingFrames, 1, 60, 340);
    }
    // The title of the message box on show.
    std::string boxTitle() const {
        eMessageBox* const box = mView->messageBox();
        if(!box) return "";
        for(eLabel* const l : findWidgets<eLabel>(box)) {
            if(!l->text().empty()) return l->text();
        }
        return "";
    }

    static constexpr int kX = 30;
    static constexpr int kY = 0;
    eEventMessages mSavedMessages;
};

TEST_F(BuildToolOnDisplay, ThePalaceShowsGreenOnFreeGroundAndRedOnceBuilt) {
    ASSERT_NO_FATAL_FAILURE(hover(kX, kY));
    const SDL_Point at0 = tileCentre(at(kX, kY));
    auto px = shot("buildtool_no_tool");
    EXPECT_LT(tinted(px, at0, 200, 150, true), 20);
    EXPECT_LT(tinted(px, at0, 200, 150, false), 20);

    mView->gameMenu()->setBuildMode(eBuildingMode::palace, 0);
    mInput->frames(1);
    px = shot("buildtool_palace_green");
    EXPECT_GT(tinted(px, at0, 200, 150, true), 1000);
    EXPECT_LT(tinted(px, at0, 200, 150, false), 20);

    // A click builds it; the next site is red, palace tiles and all.
    mInput->click(at0.x, at0.y);
    ASSERT_TRUE(mBoard->cityHasPalace(0));
    mView->gameMenu()->setBuildMode(eBuildingMode::palace, 0);
    const int farX = kX - 4;
    const int farY = kY + 4;
    ASSERT_NO_FATAL_FAILURE(hover(farX, farY));
    const SDL_Point at1 = tileCentre(at(farX, farY));
    ASSERT_TRUE(onBoardArea(at1, 150));
    px = shot("buildtool_palace_red");
    EXPECT_GT(tinted(px, at1, 200, 150, false), 1000);
    EXPECT_LT(tinted(px, at1, 200, 150, true), 20);
}

TEST_F(BuildToolOnDisplay, AnEraseDragOverThePalaceAsksBeforeItGoes) {
    mView->gameMenu()->setBuildMode(eBuildingMode::palace, 0);
    mView->setHoverTile(kX, kY);
    mView->setPressTile(kX, kY);
    ASSERT_TRUE(mView->handleBuildRelease());
    ASSERT_TRUE(mBoard->cityHasPalace(0));
    mView->gameMenu()->setBuildMode(eBuildingMode::erase, 0);
    mTexts.set(5, 104, "The palace").set(5, 105, "Erase the palace?");

    // A free tile inside the drag and one outside it; the drag runs from
    // (kX - 4, kY - 4) over the palace to (kX + 7, kY + 3).
    const SDL_Point inside = tileCentre(at(kX - 3, kY - 4));
    const SDL_Point outside = tileCentre(at(kX - 6, kY));
    const SDL_Point from = tileCentre(at(kX - 4, kY - 4));
    const SDL_Point to = tileCentre(at(kX + 7, kY + 3));
    mInput->moveTo(from.x, from.y);
    mInput->moveTo(from.x + 1, from.y);
    const auto before = shot("buildtool_erase_before");
    mInput->button(from.x, from.y, true);
    mInput->moveTo(to.x, to.y);
    ASSERT_EQ(std::make_pair(mView->hoverX(), mView->hoverY()), std::make_pair(kX + 7, kY + 3));
    const auto dragging = shot("buildtool_erase_drag");
    // The erase mark (255, 175, 175) dims green and blue inside the drag
    // only.
    const auto channels = [](uint32_t p) {
        return std::make_tuple((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
    };
    const auto [r0, g0, b0] = channels(pixel(before, inside));
    const auto [r1, g1, b1] = channels(pixel(dragging, inside));
    EXPECT_NEAR(static_cast<double>(r1), r0, 2);
    EXPECT_NEAR(static_cast<double>(g1), g0 * 175.0 / 255, 3);
    EXPECT_NEAR(static_cast<double>(b1), b0 * 175.0 / 255, 3);
    EXPECT_EQ(pixel(dragging, outside), pixel(before, outside));

    // The release asks first; the palace stands until the answer.
    mInput->button(to.x, to.y, false);
    const auto questions = findWidgets<eQuestionWidget>(mView);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(mView->dialogOpen());
    EXPECT_TRUE(mBoard->cityHasPalace(0));
    const auto asking = shot("buildtool_erase_question");
    // Its accept and cancel buttons (images 124 and 128).
    const std::set<int> marks = panelingIn(asking, questions[0]);
    EXPECT_TRUE(marks.count(124));
    EXPECT_TRUE(marks.count(128));
    EXPECT_FALSE(panelingIn(dragging, questions[0]).count(124));
    mInput->click(findWidgets<eAcceptButton>(questions[0]).at(0));
    mInput->frames(1);
    EXPECT_FALSE(mBoard->cityHasPalace(0));
    EXPECT_FALSE(mView->dialogOpen());
    EXPECT_EQ(at(kX, kY)->building(), nullptr);
}

TEST_F(BuildToolOnDisplay, AFireBoxAndTheUrgentMessageQueuedAheadOfTheRest) {
    const auto set = [](eMessageType& m, const char* title, const char* text) {
        m.title = title;
        m.text = text;
    };
    set(eventMessages.fire, "Fire in the city", "A building burns.");
    set(eventMessages.collapsedBuilding, "A collapse", "A building fell.");
    set(eventMessages.plague, "Plague", "The plague has come.");
    const auto before = shot("message_none");
    eEventData fire(0, -1);
    fire.tile = at(kX, kY);
    mView->handleBoardEvent(eEvent::fire, fire);
    eEventData collapse(0, -1);
    mView->handleBoardEvent(eEvent::collapse, collapse);
    eEventData plague(0, -1);
    mView->handleBoardEvent(eEvent::plague, plague);
    ASSERT_NE(mView->messageBox(), nullptr);
    EXPECT_EQ(boxTitle(), "Fire in the city");
    ASSERT_EQ(mView->messageQueue().size(), 2u);
    EXPECT_EQ(mView->messageQueue().front().title, "Plague");
    mInput->frames(1);

    auto px = shot("message_fire_box");
    eMessageBox* box = mView->messageBox();
    // The go-to button (image 64) and the OK button (337).
    std::set<int> marks = panelingIn(px, box);
    EXPECT_TRUE(marks.count(64));
    EXPECT_TRUE(marks.count(337));
    EXPECT_FALSE(panelingIn(before, box).count(337));

    // A right press closes it: the urgent message is next.
    const SDL_Point p = ePlayerInput::centreOf(box);
    mInput->click(p.x, p.y, SDL_BUTTON_RIGHT);
    mInput->frames(1);
    ASSERT_NE(mView->messageBox(), nullptr);
    EXPECT_EQ(boxTitle(), "Plague");
    px = shot("message_urgent_box");
    // Without a tile, no go-to button.
    marks = panelingIn(px, mView->messageBox());
    EXPECT_TRUE(marks.count(337));
    EXPECT_FALSE(marks.count(64));
    EXPECT_EQ(mView->messageQueue().size(), 1u);
}

TEST_F(BuildToolOnDisplay, EveryToolsMarksFollowThePointerOrGo) {
    // The house's and the bridge's sprites of zoom 1, cut from the packs.
    setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
    eGameTextures::buildingTextures[1].loadCommonHouse();
    eGameTextures::buildingTextures[1].loadBridge();
    setProgramFolderOverride(mDisplay.folder().bin());
    // A house for the erase tool to mark.
    const int houseX = kX + 2;
    const int houseY = kY + 2;
    mView->gameMenu()->setBuildMode(eBuildingMode::commonHousing, 0);
    mView->setHoverTile(houseX, houseY);
    mView->setPressTile(houseX, houseY);
    ASSERT_TRUE(mView->handleBuildRelease());
    ASSERT_NE(at(houseX, houseY)->building(), nullptr);
    mView->gameMenu()->setBuildMode(eBuildingMode::none, 0);

    const SDL_Point background = sideMenuBackground();
    ASSERT_GE(background.x, mView->areaWidth());
    const SDL_Point tab = ePlayerInput::centreOf(mView->gameMenu()->tabOfPage(2));
    mInput->moveTo(background.x, background.y);
    const auto plain = shot("buildtool_marks_none");

    struct eTool {
        const char* name;
        eBuildingMode mode;
        int x;
        int y;
    };
    // A house preview, a goat's pen outline, the red marks of an agora
    // without a road, a bridge that cannot be built and the erase tint of
    // the house.
    for(const eTool& tool : {eTool{"house", eBuildingMode::commonHousing, kX - 3, kY + 3},
                             eTool{"goat", eBuildingMode::goat, kX - 3, kY + 3},
                             eTool{"agora", eBuildingMode::commonAgora, kX - 3, kY + 3},
                             eTool{"bridge", eBuildingMode::bridge, kX - 3, kY + 3},
                             eTool{"erase", eBuildingMode::erase, houseX, houseY}}) {
        for(const auto& [place, to] : {std::pair{"menu", background}, std::pair{"tab", tab}}) {
            SCOPED_TRACE(std::string(tool.name) + " off to the " + place);
            mView->gameMenu()->setBuildMode(tool.mode, 0);
            ASSERT_NO_FATAL_FAILURE(hover(tool.x, tool.y));
            const auto over = shot(std::string("buildtool_marks_") + tool.name);
            EXPECT_GT(changedOnBoard(over, plain), 100);
            mInput->moveTo(to.x, to.y);
            const auto away = shot(std::string("buildtool_marks_") + tool.name + "_" + place);
            EXPECT_EQ(changedOnBoard(away, plain), 0);
            mView->gameMenu()->setBuildMode(eBuildingMode::none, 0);
        }
    }
}

} // namespace
