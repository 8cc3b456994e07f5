// A new user makes a campaign in the scenario editor and plays it: from the
// main menu into the editor, a new campaign typed and opened, the player's
// city made and put on the board, the board painted with the terrain menu's
// brushes, a goal and an event given to the episode, saved, and then "Play
// a campaign" on it for a month of game time. Everything through the
// window's events and the main loop's frames, on the program's own packs,
// texts and data.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/egamedirectory.h"
#include "app/egameviewsettings.h"
#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/markers/ebanner.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldcity.h"
#include "events/egameevent.h"
#include "events/emarketchangeevents.h"
#include "support/playerinput.h"
#include "support/sdltestutil.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/ebutton.h"
#include "ui/echeckablebutton.h"
#include "ui/echoosebutton.h"
#include "ui/edialogs.h"
#include "ui/editor/eboardsettingsmenu.h"
#include "ui/editor/echoosegameeditmenu.h"
#include "ui/editor/ecityonboardselectionwidget.h"
#include "ui/editor/ecitysettingswidget.h"
#include "ui/editor/eeditormainmenu.h"
#include "ui/editor/eeditorsettingsmenu.h"
#include "ui/editor/eepisodegoalselectionwidget.h"
#include "ui/editor/eepisodegoalwidget.h"
#include "ui/editor/eepisodeswidget.h"
#include "ui/editor/eepisodewidget.h"
#include "ui/editor/eeventselectionwidget.h"
#include "ui/editor/eeventwidgetbase.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eepisodeintroductionwidget.h"
#include "ui/eflatbutton.h"
#include "ui/eframedbutton.h"
#include "ui/elabeledwidget.h"
#include "ui/elineedit.h"
#include "ui/emainmenu.h"
#include "ui/emessagebox.h"
#include "ui/enamewidget.h"
#include "ui/enumlineedit.h"
#include "ui/epainter.h"
#include "ui/escrollwidget.h"
#include "ui/evaluewidgets.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eminimap.h"
#include "ui/game/etopbarwidget.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"
#include "ui/game/eworldwidget.h"
#include "ui/textfit.h"
#include "ui/widgetsearch.h"
#include "ui/widgettestutil.h"
#include "../campaign/worldtestbytes.h"
#include "firstrunfolder.h"
#include "programondisplay.h"
#include "waterpixels.h"

namespace fs = std::filesystem;

namespace {

class WholeEditorOnDisplay : public eProgramOnDisplayTest {
protected:
    // The player clicks the framed button reading text in the top dialog.
    void clickInTop(const std::string& text) {
        eFramedButton* const b = buttonWithText(topDialog(), text);
        ASSERT_NE(b, nullptr) << text;
        mInput->click(b);
    }
    // A right click where no dialog is: the top one closes.
    void closeTop() {
        mInput->click(3, 3, SDL_BUTTON_RIGHT);
        mInput->frames(1);
    }
    // The player types a number into the number dialog open on top and
    // accepts it.
    void enterNumber(const std::string& digits) {
        auto* const edit = dynamic_cast<eNumLineEdit*>(eWidget::sKeyboardGrabber);
        ASSERT_NE(edit, nullptr);
        const size_t n = edit->text().size() + 1;
        for(size_t i = 0; i < n; i++) mInput->key(SDL_SCANCODE_BACKSPACE);
        typeKeys(digits);
        mInput->click(findFirstWidget<eOkButton>(edit->parent()));
        mInput->frames(1);
    }

    // The controls of type T of the panel's row captioned caption.
    template <typename T>
    static std::vector<T*> rowControls(eWidget* root, const std::string& caption) {
        for(eLabeledWidget* const row : findWidgets<eLabeledWidget>(root)) {
            const auto* const label = dynamic_cast<const eLabel*>(row->children().at(0));
            if(label && label->text() == caption) return findWidgets<T>(row->children().at(1));
        }
        return {};
    }

    // ---- the steps of the editor ----

    // From the main menu into the editor: a new campaign typed and opened.
    eEditorMainMenu* newCampaignInEditor(const std::string& name) {
        window().showMenuLoading();
        EXPECT_NE(waitForScreen<eMainMenu>(), nullptr);
        eFramedButton* const editorEntry = buttonWithText(screen(), gameText(287, 3));
        EXPECT_NE(editorEntry, nullptr);
        if(!editorEntry) return nullptr;
        mInput->click(editorEntry);
        auto* chooser = screenAs<eChooseGameEditMenu>();
        EXPECT_NE(chooser, nullptr);
        if(!chooser) return nullptr;
        mInput->click(buttonWithText(chooser, gameText(287, 0)));
        auto* const nameEdit = dynamic_cast<eLineEdit*>(eWidget::sKeyboardGrabber);
        EXPECT_NE(nameEdit, nullptr);
        if(!nameEdit) return nullptr;
        typeKeys(name);
        EXPECT_EQ(nameEdit->text(), name);
        mInput->click(findFirstWidget<eProceedButton>(nameEdit->parent()));
        EXPECT_TRUE(mDisplay.folder().exists("Adventures/" + name + "/" + name + ".epak"));

        // The list again, now with the new campaign; it is chosen and opened.
        chooser = screenAs<eChooseGameEditMenu>();
        EXPECT_NE(chooser, nullptr);
        if(!chooser) return nullptr;
        eScrollWidget* const list = findFirstWidget<eScrollWidgetComplete>(chooser)->scrollWidget();
        eButtonBase* const entry = buttonWithText<eButtonBase>(list->content(), name);
        EXPECT_NE(entry, nullptr);
        if(!entry) return nullptr;
        mInput->click(list, entry);
        EXPECT_EQ(chooser->name(), name);
        mInput->click(findFirstWidget<eProceedButton>(chooser));
        return screenAs<eEditorMainMenu>();
    }

    // The world screen: a new city, chosen on the map, named and made the
    // parent city; back to the campaign's screen.
    std::shared_ptr<eWorldCity> addParentCity(eEditorMainMenu* editorMenu, const std::string& name) {
        const std::shared_ptr<eCampaign> campaign = editorMenu->campaign();
        mInput->click(buttonWithText(editorMenu->topRow(), gameText(195, 4)));
        auto* const world = screenAs<eWorldWidget>();
        EXPECT_NE(world, nullptr);
        if(!world) return nullptr;
        mInput->frames(1);
        EXPECT_TRUE(world->addCityButton()->isVisible());
        const size_t before = campaign->worldBoard.cities().size();
        mInput->click(world->addCityButton());
        EXPECT_EQ(campaign->worldBoard.cities().size(), before + 1);
        if(campaign->worldBoard.cities().size() != before + 1) return nullptr;
        const std::shared_ptr<eWorldCity> city = campaign->worldBoard.cities().back();
        // The new city stands in the middle of the map: a click chooses it.
        mInput->frames(1);
        eWorldMapWidget* const map = world->mapWidget();
        mInput->click(map->x() + map->width() / 2, map->y() + map->height() / 2);
        EXPECT_EQ(world->selectedCity(), city);
        EXPECT_TRUE(world->settingsButton()->isVisible());
        mInput->click(world->settingsButton());
        auto* const settings = top<eCitySettingsWidget>();
        EXPECT_NE(settings, nullptr);
        if(!settings) return nullptr;
        const auto settingsRow = [settings](size_t column, size_t row) {
            return dynamic_cast<eFramedButton*>(settings->children().at(column)->children().at(row));
        };
        mInput->click(settingsRow(0, 0));
        EXPECT_NE(top<eNameWidget>(), nullptr);
        typeKeys(name);
        closeTop();
        EXPECT_EQ(city->name(), name);
        mInput->click(settingsRow(0, 2));
        EXPECT_NE(top<eChooseButton>(), nullptr);
        clickInTop(gameText(39, 0));
        if(HasFatalFailure()) return nullptr;
        EXPECT_EQ(city->type(), eWorldCityType::parentCity);
        closeTop();
        EXPECT_TRUE(dialogs().empty());
        EXPECT_EQ(world->worldMenu()->city(), city);
        mInput->click(buttonWithText(world, languageText("return")));
        EXPECT_EQ(screen(), editorMenu);
        return city;
    }

    // The board editor on the parent board with the terrain menu shown,
    // the view on the board's middle.
    void openParentBoardEditor(eEditorMainMenu* editorMenu) {
        mInput->click(buttonWithText(editorMenu->topRow(), gameText(195, 3)));
        mView = waitForScreen<eGameWidget>();
        ASSERT_NE(mView, nullptr);
        mBoardOfView = mView->board();
        ASSERT_EQ(mBoardOfView, editorMenu->campaign()->parentBoard.get());
        mInput->click(buttonWithText(mView, languageText("editor")));
        mMenu = mView->terrainEditMenu();
        ASSERT_TRUE(mMenu->isVisible());
        mView->viewTile(mBoardOfView->tileAtCell(mBoardOfView->width() / 2, mBoardOfView->height() / 2));
        mInput->frames(2);
        mMiddle = mView->centreTileOfView();
        ASSERT_NE(mMiddle, nullptr);
    }

    // The board settings' cities on the board: the world city of that name
    // added.
    void putCityOnBoard(const std::string& name) {
        mInput->click(buttonWithText(mView, languageText("settings")));
        auto* const boardSettings = top<eBoardSettingsMenu>();
        ASSERT_NE(boardSettings, nullptr);
        mInput->click(boardSettings->citiesButton());
        auto* const onBoard = top<eCityOnBoardSelectionWidget>();
        ASSERT_NE(onBoard, nullptr);
        mInput->click(onBoard->addRowButton());
        ASSERT_NE(top<eChooseButton>(), nullptr);
        ASSERT_NO_FATAL_FAILURE(clickInTop(name));
        closeTop();
        closeTop();
        EXPECT_TRUE(dialogs().empty());
    }

    // The first episode's settings: a goal of the kind requiring the
    // amount; the dialogs closed again.
    void addGoal(eEditorMainMenu* editorMenu, int kind, const std::string& amount) {
        ASSERT_EQ(editorMenu->parentList()->rows().size(), 1u);
        mInput->click(buttonWithText(editorMenu->parentList()->rows()[0], gameText(195, 13)));
        auto* const episodeSettings = top<eEditorSettingsMenu>();
        ASSERT_NE(episodeSettings, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickInTop(gameText(44, 45)));
        auto* const goals = top<eEpisodeGoalSelectionWidget>();
        ASSERT_NE(goals, nullptr);
        mInput->click(goals->addRowButton());
        ASSERT_NE(top<eChooseButton>(), nullptr);
        ASSERT_NO_FATAL_FAILURE(clickInTop(episodeGoalTypeName(kind)));
        auto* const goalEditor = top<eEpisodeGoalWidget>();
        ASSERT_NE(goalEditor, nullptr);
        mInput->click(findFirstWidget<eValueButton>(goalEditor));
        ASSERT_NO_FATAL_FAILURE(enterNumber(amount));
        closeTop();
        closeTop();
        ASSERT_EQ(top<eEditorSettingsMenu>(), episodeSettings);
    }

    // ---- the board view of the editor ----

    SDL_Point pointOf(const eTile* tile) { return pointOfTile(*mView, tile); }
    eTile* at(int dx, int dy) const {
        return tileAtXY(mBoardOfView, mMiddle->x() + dx, mMiddle->y() + dy);
    }
    void drag(const eTile* a, const eTile* b) { dragOnBoard(*mView, a, b); }
    // Opens page 1-14 of the terrain menu by its tab.
    void openPage(int page) {
        mInput->click(mMenu->tabOfPage(page));
        ASSERT_TRUE(mMenu->page(page)->isVisible()) << page;
    }
    // Clicks the button of a terrain page showing the text.
    void press(int page, const std::string& text) {
        auto* const b = buttonWithText<eStateCheckingFlatButton>(mMenu->page(page), text);
        ASSERT_NE(b, nullptr) << text;
        mInput->click(b);
    }
    // A hill south of the middle, and the city's entry and exit points, one
    // tile each, around the middle.
    void raiseHillAndMarkEntryAndExit() {
        ASSERT_NO_FATAL_FAILURE(openPage(9));
        ASSERT_NO_FATAL_FAILURE(press(9, gameText(48, 12)));
        drag(at(-3, 5), at(-1, 7));
        ASSERT_NO_FATAL_FAILURE(openPage(13));
        ASSERT_NO_FATAL_FAILURE(press(13, gameText(48, 10)));
        drag(at(0, -2), at(0, -2));
        ASSERT_NO_FATAL_FAILURE(press(13, gameText(48, 11)));
        drag(at(1, 2), at(1, 2));
        mInput->frames(2);
    }
    std::vector<eTile*> area(int x0, int y0, int x1, int y1) const {
        std::vector<eTile*> tiles;
        for(int x = x0; x <= x1; x++) {
            for(int y = y0; y <= y1; y++) tiles.push_back(at(x, y));
        }
        return tiles;
    }
    static bool hasMarker(const eTile* tile, int type) {
        for(const auto& m : tile->banners()) {
            if(m && m->type() == type) return true;
        }
        return false;
    }

    eGameWidget* mView = nullptr;
    eGameBoard* mBoardOfView = nullptr;
    eTerrainEditMenu* mMenu = nullptr;
    eTile* mMiddle = nullptr;
};

TEST_F(WholeEditorOnDisplay, ANewCampaignMadePaintedSavedAndPlayedForAMonth) {
    eMainWindow& w = window();
    const std::string name = "harbor";

    // ---- 1. The main menu, the editor's campaign list, a new campaign ----
    auto* const editorMenu = newCampaignInEditor(name);
    ASSERT_NE(editorMenu, nullptr);
    const std::shared_ptr<eCampaign> campaign = editorMenu->campaign();
    ASSERT_NE(campaign, nullptr);
    ASSERT_NE(campaign->parentBoard, nullptr);
    ASSERT_EQ(campaign->parentEpisodes.size(), 1u);
    eGameBoard* const board = campaign->parentBoard.get();
    EXPECT_TRUE(board->editorMode());

    // ---- 2. The player's city in the world ----
    const std::shared_ptr<eWorldCity> home = addParentCity(editorMenu, "nea");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->cityId(), 0);

    // ---- 3. The board editor, the city put on the board ----
    ASSERT_NO_FATAL_FAILURE(openParentBoardEditor(editorMenu));
    EXPECT_TRUE(mMenu->territoryButtons().empty());
    ASSERT_NO_FATAL_FAILURE(putCityOnBoard("nea"));
    EXPECT_EQ(board->cityIds(), std::vector<eCityId>{0});

    // ---- 4. The board painted with the terrain menu ----
    // The whole board given to the city: its territory button, then
    // "Assign All". The city came onto the board with all of it: a patch
    // in the middle is made nobody's first, so that the button has tiles
    // to give.
    ASSERT_NO_FATAL_FAILURE(openPage(13));
    ASSERT_EQ(mMenu->territoryButtons().size(), 1u);
    EXPECT_EQ(mMenu->territoryButtons().at(0)->text(), "nea Territory");
    ASSERT_NO_FATAL_FAILURE(press(13, languageText("terrain_neutral")));
    drag(at(-2, -2), at(2, 2));
    const std::vector<eTile*> patch = area(-2, -2, 2, 2);
    for(eTile* const t : patch) ASSERT_EQ(t->cityId(), -1);
    mInput->click(mMenu->territoryButtons().at(0));
    ASSERT_NO_FATAL_FAILURE(press(13, languageText("terrain_assign_all")));
    for(eTile* const t : patch) EXPECT_EQ(t->cityId(), 0);
    for(eTile* const t : {board->tileAtCell(0, 0), board->tileAtCell(board->width() - 1, board->height() - 1)}) {
        EXPECT_EQ(t->cityId(), 0);
    }
    mInput->frames(2);

    // Water with a beach beside it, a forest, marble and a hill.
    ASSERT_NO_FATAL_FAILURE(openPage(4));
    ASSERT_NO_FATAL_FAILURE(press(4, languageText("terrain_water")));
    drag(at(-8, -3), at(-5, 0));
    ASSERT_NO_FATAL_FAILURE(press(4, languageText("terrain_beach")));
    drag(at(-4, -3), at(-4, 0));
    ASSERT_NO_FATAL_FAILURE(openPage(3));
    ASSERT_NO_FATAL_FAILURE(press(3, languageText("terrain_forest")));
    drag(at(3, -6), at(6, -4));
    ASSERT_NO_FATAL_FAILURE(openPage(7));
    ASSERT_NO_FATAL_FAILURE(press(7, languageText("terrain_marble")));
    drag(at(3, 3), at(4, 4));
    ASSERT_NO_FATAL_FAILURE(raiseHillAndMarkEntryAndExit());

    for(eTile* const t : area(-8, -3, -5, 0)) EXPECT_EQ(t->terrain(), eTerrain::water);
    for(eTile* const t : area(-4, -3, -4, 0)) EXPECT_EQ(t->terrain(), eTerrain::beach);
    for(eTile* const t : area(3, -6, 6, -4)) EXPECT_EQ(t->terrain(), eTerrain::forest);
    for(eTile* const t : area(3, 3, 4, 4)) EXPECT_EQ(t->terrain(), eTerrain::marble);
    for(eTile* const t : area(-3, 5, -1, 7)) EXPECT_GT(t->altitude(), 0);
    EXPECT_TRUE(hasMarker(at(0, -2), 3));
    EXPECT_TRUE(hasMarker(at(1, 2), 4));
    screenshot("wholeeditor_terrain");

    // ---- 5. The episode's goal and event ----
    // Back on the campaign's screen, the episode's settings.
    mInput->click(buttonWithText(mView, languageText("return")));
    ASSERT_EQ(screen(), editorMenu);
    mView = nullptr;
    eEpisode* const episode = campaign->parentEpisodes.at(0).get();
    ASSERT_NO_FATAL_FAILURE(addGoal(editorMenu, 0, "750"));
    ASSERT_EQ(episode->goals.size(), 1u);
    EXPECT_EQ(episode->goals[0]->required, 750);
    auto* const episodeSettings = top<eEditorSettingsMenu>();

    // The events of the board's one city.
    ASSERT_NO_FATAL_FAILURE(clickInTop(gameText(44, 94)));
    ASSERT_NO_FATAL_FAILURE(clickInTop("nea"));
    auto* const events = top<eEventSelectionWidget>();
    ASSERT_NE(events, nullptr);
    mInput->click(events->addRowButton());
    ASSERT_NE(top<eChooseButton>(), nullptr);
    ASSERT_NO_FATAL_FAILURE(clickInTop(languageText("wage_change")));
    auto* const panel = top<eEventWidgetBase>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(episode->events[0].size(), 1u);
    auto* const wage = dynamic_cast<eWageChangeEvent*>(episode->events[0][0].get());
    ASSERT_NE(wage, nullptr);
    // Wages up by a fifth.
    const std::vector<eValueButton*> change = rowControls<eValueButton>(panel, gameText(44, 361));
    ASSERT_EQ(change.size(), 2u);
    mInput->click(change[1]);
    ASSERT_NO_FATAL_FAILURE(enterNumber("20"));
    mInput->click(change[0]);
    ASSERT_NO_FATAL_FAILURE(enterNumber("20"));
    EXPECT_EQ(change[0]->text(), "20");
    EXPECT_EQ(wage->minCount(), 20);
    EXPECT_EQ(wage->maxCount(), 20);
    closeTop();
    closeTop();
    closeTop();
    ASSERT_EQ(top<eEditorSettingsMenu>(), episodeSettings);
    closeTop();
    EXPECT_TRUE(dialogs().empty());

    // ---- 6. Saved; back to the main menu ----
    const auto packTime = fs::last_write_time(mDisplay.folder().root() + "/Adventures/" + name + "/" + name + ".epak");
    mInput->click(buttonWithText(editorMenu->topRow(), gameText(44, 74)));
    EXPECT_NE(fs::last_write_time(mDisplay.folder().root() + "/Adventures/" + name + "/" + name + ".epak"), packTime);
    // The pack reads back to the same bytes.
    const std::string saved = worldBytes([&campaign](eWriteStream& dst) { campaign->write(dst); });
    {
        eCampaign reread;
        ASSERT_TRUE(reread.readPack(name));
        EXPECT_EQ(worldBytes([&reread](eWriteStream& dst) { reread.write(dst); }), saved);
    }
    // Quit, saving once more: the main menu.
    mInput->click(buttonWithText(editorMenu->topRow(), gameText(5, 0)));
    ASSERT_NE(top<eQuestionWidget>(), nullptr);
    mInput->click(findFirstWidget<eAcceptButton>(topDialog()));
    ASSERT_NE(screenAs<eMainMenu>(), nullptr);

    // ---- 7. "Play a campaign": the new campaign for a month ----
    auto* const view = playCampaign(name);
    ASSERT_NE(view, nullptr);
    const std::shared_ptr<eCampaign> played = w.campaign();
    ASSERT_NE(played, nullptr);
    ASSERT_NE(played.get(), campaign.get());
    eGameBoard* const playBoard = view->board();
    ASSERT_EQ(playBoard, played->parentBoard.get());
    EXPECT_FALSE(playBoard->editorMode());

    // What the editor made is in place.
    const auto tileOf = [playBoard](const eTile* t) { return tileAtXY(playBoard, t->x(), t->y()); };
    EXPECT_EQ(tileOf(at(-6, -1))->terrain(), eTerrain::water);
    EXPECT_EQ(tileOf(at(-4, -1))->terrain(), eTerrain::beach);
    EXPECT_EQ(tileOf(at(4, -5))->terrain(), eTerrain::forest);
    EXPECT_EQ(tileOf(at(3, 3))->terrain(), eTerrain::marble);
    EXPECT_GT(tileOf(at(-2, 6))->altitude(), 0);
    EXPECT_TRUE(hasMarker(tileOf(at(0, -2)), 3));
    EXPECT_TRUE(hasMarker(tileOf(at(1, 2)), 4));
    EXPECT_EQ(tileOf(at(0, 0))->cityId(), 0);

    // A month of game time: unpaused at the top speed. The wage event
    // comes at once: its message stops the time until the player answers
    // it.
    const eDate start = playBoard->date();
    setTopSpeed(view);
    const auto monthOn = [&]() {
        const eDate d = playBoard->date();
        return d.month != start.month && d.day >= start.day;
    };
    playUntil(monthOn, 180);
    ASSERT_TRUE(monthOn());
    EXPECT_EQ(screenAs<eGameWidget>(), view);

    // The goal and the event after the month.
    eEpisode* const playing = played->currentEpisode();
    ASSERT_NE(playing, nullptr);
    ASSERT_EQ(playing->goals.size(), 1u);
    EXPECT_EQ(playing->goals[0]->type, 0);
    EXPECT_EQ(playing->goals[0]->required, 750);
    // The event came on its day: its message (other messages of the month
    // may come before it), and the wages a fifth up.
    const std::vector<std::string>& messages = mAnswers->texts();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Wages rise"), messages.end());
    EXPECT_DOUBLE_EQ(playBoard->wageMultiplier(), 1.2);
    mView = nullptr;
}

// The new player's campaign, in the order they made it: the board painted
// and its entry and exit points put down while no city exists, the city
// made in the world and put on the board without the territory tools, a
// population goal. The city's land came with it: the editor's city plans
// show the board, the save asks for nothing more, and the episode plays on
// the drawn board with the city's name, its build tabs and its map.
TEST_F(WholeEditorOnDisplay, ACityPutOnThePaintedBoardIsPlayedOnItWithItsTabsAndMap) {
    const std::string name = "isle";
    auto* const editorMenu = newCampaignInEditor(name);
    ASSERT_NE(editorMenu, nullptr);
    const std::shared_ptr<eCampaign> campaign = editorMenu->campaign();
    eGameBoard* const board = campaign->parentBoard.get();

    // The board first: a lake, a hill, the entry and exit points.
    ASSERT_NO_FATAL_FAILURE(openParentBoardEditor(editorMenu));
    ASSERT_NO_FATAL_FAILURE(openPage(4));
    ASSERT_NO_FATAL_FAILURE(press(4, languageText("terrain_water")));
    drag(at(-8, -3), at(-5, 0));
    ASSERT_NO_FATAL_FAILURE(raiseHillAndMarkEntryAndExit());
    const eTile* const lake = at(-6, -1);
    ASSERT_EQ(lake->terrain(), eTerrain::water);
    const int lakeX = lake->x();
    const int lakeY = lake->y();
    EXPECT_TRUE(hasMarker(at(0, -2), 3));
    EXPECT_TRUE(hasMarker(at(1, 2), 4));
    mInput->click(buttonWithText(mView, languageText("return")));
    ASSERT_EQ(screen(), editorMenu);

    // The city in the world, then on the board: the board is its land.
    ASSERT_NE(addParentCity(editorMenu, "nea"), nullptr);
    ASSERT_NO_FATAL_FAILURE(openParentBoardEditor(editorMenu));
    ASSERT_NO_FATAL_FAILURE(putCityOnBoard("nea"));
    for(const eTile* const t : {at(0, 0), board->tileAtCell(0, 0),
                                board->tileAtCell(board->width() - 1, board->height() - 1)}) {
        EXPECT_EQ(t->cityId(), 0);
    }
    // The city plans (the terrain menu put away) show the lake: no fog
    // lies on the city's land.
    mView->viewTile(board->tileAtCell(lakeX, lakeY));
    mInput->click(buttonWithText(mView, languageText("editor")));
    ASSERT_FALSE(mMenu->isVisible());
    mInput->frames(2);
    EXPECT_GT(countWater(screenshot("wholeeditor_isle_city_plans"), mView->areaWidth()), 200);
    mInput->click(buttonWithText(mView, languageText("return")));
    ASSERT_EQ(screen(), editorMenu);
    mView = nullptr;

    ASSERT_NO_FATAL_FAILURE(addGoal(editorMenu, 0, "100"));
    closeTop();
    EXPECT_TRUE(dialogs().empty());
    ASSERT_EQ(campaign->parentEpisodes.at(0)->goals.size(), 1u);
    EXPECT_EQ(campaign->parentEpisodes.at(0)->goals[0]->required, 100);

    // Quit, saving: the campaign lacks nothing, no message follows.
    mInput->click(buttonWithText(editorMenu->topRow(), gameText(5, 0)));
    ASSERT_NE(top<eQuestionWidget>(), nullptr);
    mInput->click(findFirstWidget<eAcceptButton>(topDialog()));
    ASSERT_NE(screenAs<eMainMenu>(), nullptr);
    EXPECT_TRUE(dialogs().empty());

    // "Play a campaign": the view shows the city, its tabs serve it.
    eGameWidget* const view = playCampaign(name);
    ASSERT_NE(view, nullptr);
    mInput->frames(2);
    EXPECT_EQ(view->viewedCity(), 0);
    EXPECT_EQ(view->topBar()->cityLabel()->text(), "nea");
    for(int page = 0; page < 12; page++) {
        const eCheckableButton* const tab = view->gameMenu()->tabOfPage(page);
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->isEnabled()) << page;
    }
    // The drawn board: the lake in the view, and a map of colours.
    view->viewTile(tileAtXY(view->board(), lakeX, lakeY));
    mInput->frames(2);
    const std::vector<uint32_t> px = screenshot("wholeeditor_isle_played");
    EXPECT_GT(countWater(px, view->areaWidth()), 200);
    const eMiniMap* const map = view->gameMenu()->miniMap();
    ASSERT_TRUE(shownOnScreen(map));
    const SDL_Point at = positionIn(map, nullptr);
    int lit = 0;
    for(int y = at.y; y < at.y + map->height(); y++) {
        for(int x = at.x; x < at.x + map->width(); x++) {
            lit += (px[static_cast<size_t>(y * 1280 + x)] & 0xffffffu) != 0;
        }
    }
    EXPECT_GT(lit, map->width() * map->height() / 2);
}

} // namespace
