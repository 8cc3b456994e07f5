#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/egamedirectory.h"
#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/ebuildingmode.h"
#include "buildings/eroad.h"
#include "campaign/ecampaign.h"
#include "support/playerinput.h"
#include "support/screenmarks.h"
#include "support/sdltestutil.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "textures/etexture.h"
#include "textures/tables/tables.h"
#include "ui/ebitmapwidget.h"
#include "ui/ebutton.h"
#include "ui/editor/echoosegameeditmenu.h"
#include "ui/eepisodeintroductionwidget.h"
#include "ui/eframedbutton.h"
#include "ui/eloadingwidget.h"
#include "ui/emainmenu.h"
#include "ui/epainter.h"
#include "ui/escrollwidget.h"
#include "ui/game/egamewidget.h"
#include "ui/textfit.h"
#include "firstrunfolder.h"
#include "programondisplay.h"

namespace {

// The pixels within 12 on each channel of the generated terrain sprites'
// grass, scrub, forest, water or beach colour.
int terrainPixels(const std::vector<uint32_t>& pixels) {
    const uint32_t colours[] = {0x6FA048, 0x8FA85A, 0x2E6B2E, 0x3A6EA5, 0xD8C58A};
    const auto near = [](uint32_t a, uint32_t b) {
        for(int shift = 0; shift <= 16; shift += 8) {
            const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
            if(d < -12 || d > 12) return false;
        }
        return true;
    };
    int n = 0;
    for(const uint32_t p : pixels) {
        for(const uint32_t c : colours) {
            if(near(p, c)) {
                n++;
                break;
            }
        }
    }
    return n;
}

// A new player's first game on the program's own data: the packs and the
// sample campaign this build made, the program's own data files and an older
// game's folder holding only DATA, played through the window.
class NewPlayerOnDisplay : public eProgramOnDisplayTest {
protected:
    // The pixels of rect when only the texture is drawn into it.
    std::vector<uint32_t> drawnAlone(const std::shared_ptr<eTexture>& t, const SDL_Rect& rect) {
        SDL_Renderer* const r = mDisplay.renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        const SDL_Rect src{0, 0, t->width(), t->height()};
        renderRootTexture(t.get(), r, &src, &rect, false);
        return cut(readTargetPixels(r, nullptr, 1280, 720), rect);
    }
    static std::vector<uint32_t> cut(const std::vector<uint32_t>& pixels, const SDL_Rect& rect) {
        std::vector<uint32_t> part;
        for(int y = rect.y; y < rect.y + rect.h; y++) {
            for(int x = rect.x; x < rect.x + rect.w; x++) {
                part.push_back(pixels[static_cast<size_t>(y * 1280 + x)]);
            }
        }
        return part;
    }
};

TEST_F(NewPlayerOnDisplay, PlaysTheSampleCampaignFromTheMainMenu) {
    eMainWindow& window = mDisplay.window();
    ePlayerInput& input = *mInput;

    // The start-up loading, then the main menu of the one leader.
    window.showMenuLoading();
    ASSERT_TRUE(input.framesUntil(
            [&]() { return dynamic_cast<eMainMenu*>(window.currentWidget()) != nullptr; }, 120));
    screenshot("new_player_1_main_menu");
    auto* const play = findFirstWidget<eFramedButton>(window.currentWidget(), [](eFramedButton* b) {
        return b->text() == "Play a campaign";
    });
    ASSERT_NE(play, nullptr);
    input.click(play);

    // The campaign list holds the sample campaign, selected.
    auto* const chooser = dynamic_cast<eChooseGameEditMenu*>(window.currentWidget());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->name(), "Eleusa");
    eScrollWidget* const list = findFirstWidget<eScrollWidgetComplete>(chooser)->scrollWidget();
    eButtonBase* sample = nullptr;
    for(eWidget* const w : list->content()->children()) {
        auto* const b = dynamic_cast<eButtonBase*>(w);
        if(b && b->text() == "The Shores of Eleusa") sample = b;
    }
    ASSERT_NE(sample, nullptr);
    input.click(list, sample);
    EXPECT_EQ(sample->colourStyle(), 2);
    EXPECT_EQ(chooser->titleLabel()->text(), "The Shores of Eleusa");
    EXPECT_NE(chooser->introductionLabel()->text().find("quiet bay"), std::string::npos);
    const std::vector<uint32_t> listed = screenshot("new_player_2_campaign_list");
    // The campaign's picture is the third loading picture, drawn whole into
    // the picture widget.
    EXPECT_EQ(chooser->picture()->pictureType(), 2);
    const SDL_Point centre = ePlayerInput::centreOf(chooser->picture());
    const SDL_Rect pictureRect{centre.x - chooser->picture()->width() / 2,
                               centre.y - chooser->picture()->height() / 2,
                               chooser->picture()->width(), chooser->picture()->height()};
    const eInterfaceTextures* const ui = interfaceTexturesOfSize(1);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->loadingPicture03, nullptr);
    const std::vector<uint32_t> shown = cut(listed, pictureRect);
    EXPECT_TRUE(shown == drawnAlone(ui->loadingPicture03, pictureRect));
    EXPECT_FALSE(shown == drawnAlone(ui->loadingPicture01, pictureRect));

    // Proceed: the introduction of the campaign's first episode.
    input.click(findFirstWidget<eProceedButton>(chooser));
    auto* const intro = dynamic_cast<eEpisodeIntroductionWidget*>(window.currentWidget());
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(window.campaign(), nullptr);
    EXPECT_EQ(window.campaign()->name, "Eleusa");
    EXPECT_NE(findFirstWidget<eLabel>(intro, [](eLabel* l) { return l->text() == "The Shores of Eleusa"; }),
              nullptr);
    screenshot("new_player_3_episode_introduction");

    // Proceed again: the game loading screen, then the game view on the
    // parent city's board, paused.
    input.click(findFirstWidget<eProceedButton>(intro));
    ASSERT_TRUE(input.framesUntil(
            [&]() { return dynamic_cast<eGameWidget*>(window.currentWidget()) != nullptr; }, 300));
    auto* const view = dynamic_cast<eGameWidget*>(window.currentWidget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->board(), window.campaign()->parentBoard.get());
    EXPECT_EQ(view->board()->width(), 120);
    EXPECT_TRUE(view->paused());
    EXPECT_TRUE(mDisplay.folder().exists("Save/Kyra/autosave replay.et"));
    input.frames(3);
    const std::vector<uint32_t> game = screenshot("new_player_4_game_view");
    // The board's ground sprites fill much of the picture.
    EXPECT_GT(terrainPixels(game), 1280 * 720 / 4);

    // An agora, as How to play suggests, beside a straight stretch of the
    // coast road: the tile nearest the middle of the view where the view's
    // site test finds room for one, brought into view with the arrow keys,
    // the build menu's entry, a click there.
    eGameBoard& board = *view->board();
    const eCityId home = view->viewedCity();
    const int player = board.activePlayerId();
    const eTile* const middle = view->centreTileOfView();
    ASSERT_NE(middle, nullptr);
    eTile* beside = nullptr;
    std::vector<eTile*> site;
    for(int d = 0; d <= 40 && !beside; d++) {
        for(int dx = -d; dx <= d && !beside; dx++) {
            for(int dy = -d; dy <= d && !beside; dy++) {
                if(std::max(std::abs(dx), std::abs(dy)) != d) continue;
                eTile* const t = tileAtXY(&board, middle->x() + dx, middle->y() + dy);
                if(!t || t->building()) continue;
                int o = -1;
                view->findAgoraSite(site, t, false, o, home, player);
                if(!site.empty()) beside = t;
            }
        }
    }
    ASSERT_NE(beside, nullptr) << "no room for an agora beside the coast road";
    ASSERT_NO_FATAL_FAILURE(bringIntoView(*view, beside));
    const auto agoraMarks = [](const std::vector<uint32_t>& px, int from, int to) {
        return marksInPicture(px.data(), 1280, 720, "agora", agoraFrames, 30, 1, from, to);
    };
    EXPECT_TRUE(agoraMarks(screenshot("new_player_5_coast_road"), 13, 18).empty());
    ASSERT_NO_FATAL_FAILURE(chooseTool(*view, eBuildingMode::commonAgora));
    const int treasury = board.boardPlayer(player)->treasury();
    const SDL_Point at = pointOfTile(*view, beside);
    input.moveTo(at.x, at.y);
    input.click(at.x, at.y);
    // The six road tiles of the site carry the agora now, and its stalls
    // stand beside them; it was paid for.
    const auto* const first = dynamic_cast<const eRoad*>(site.front()->building().get());
    ASSERT_NE(first, nullptr);
    const eBuilding* const agora = first->agora();
    ASSERT_NE(agora, nullptr);
    EXPECT_EQ(agora->type(), eBuildingType::commonAgora);
    for(size_t i = 0; i < 6; i++) {
        const auto* const road = dynamic_cast<const eRoad*>(site[i]->building().get());
        ASSERT_NE(road, nullptr) << i;
        EXPECT_EQ(road->agora(), agora) << i;
    }
    for(size_t i = 6; i < site.size(); i++) {
        ASSERT_NE(site[i]->building(), nullptr) << i;
        EXPECT_EQ(site[i]->building()->type(), eBuildingType::agoraSpace) << i;
    }
    EXPECT_LT(board.boardPlayer(player)->treasury(), treasury);
    // The tool put down (a right click), the pointer off the board: the
    // agora's paving and its empty stalls are drawn.
    input.click(at.x, at.y, SDL_BUTTON_RIGHT);
    input.moveTo(view->areaWidth() + 20, 400);
    const std::vector<uint32_t> placed = screenshot("new_player_6_agora");
    EXPECT_FALSE(agoraMarks(placed, 13, 15).empty());
    EXPECT_FALSE(agoraMarks(placed, 16, 18).empty());
}

} // namespace
