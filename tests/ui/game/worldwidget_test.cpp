/*
 * Exercises the world screen without a display: the fixture builds a four-city world and makes an
 * eWorldWidget the window's current widget. Tests hand a board to the screen with setWorldBoard,
 * act by clicks, key events or direct calls, and compare what the screen, its map, its menu and
 * the board then hold. The screen points at the board instead of copying it, so it has to let go
 * of a board before that board is destroyed. Closing a dialog finishes only in
 * window.runDeferredCalls(), which tests run before they check that the dialog has gone.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_scancode.h>

#include "app/emainwindow.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/ecampaign.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "support/gametextsfill.h"
#include "support/sdltestutil.h"
#include "support/texturetestutil.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/editor/ecitysettingswidget.h"
#include "ui/eeventbackground.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"
#include "ui/game/eworldwidget.h"
#include "ui/widgetsearch.h"
#include "../../campaign/worldtestbytes.h"
#include "../widgettestutil.h"

// The world screen without a display: its layout, the editor's buttons,
// the selection it keeps, its dialogs and its keys.

namespace {

// Four cities of ids 0-3 owned by players 0-3; the human player 0 is on
// team 3. Map pictures 0 (800 x 500) and 1 (1600 x 900) are test pictures;
// the others are marked loaded without one.
class WorldScreenWidget : public testing::Test {
protected:
    WorldScreenWidget() {
        // The table is global: it is copied before the three keys are overwritten, so that the
        // destructor can put it back for later tests.
        mSavedKeys = languageTexts;
        languageTexts["map"] = "Next map";
        languageTexts["add_city"] = "Add a city";
        languageTexts["settings"] = "Settings";
        // The menu's relationship label shows these: "ally" at first, "colony" once a city's type
        // is changed to colony.
        mTexts.set(253, 0, "ally").set(253, 3, "colony");
        auto& ui = eGameTextures::interfaceTextures[1];
        const auto white = [](int, int) { return 0xffffffffu; };
        ui.teskWorldMap1 = makeTestTexture(mCanvas.renderer(), 800, 500, white);
        ui.teskWorldMap2 = makeTestTexture(mCanvas.renderer(), 1600, 900, white);
        // Twelve flags, as many as the picture ids 0 to 11 that the map button steps through.
        for(bool* loaded : {&ui.teskWorldMap1Loaded, &ui.teskWorldMap2Loaded, &ui.teskWorldMap3Loaded,
                            &ui.teskWorldMap4Loaded, &ui.teskWorldMap5Loaded, &ui.teskWorldMap6Loaded,
                            &ui.teskWorldMap7Loaded, &ui.teskWorldMap8Loaded, &ui.koralithWorldMap1Loaded,
                            &ui.koralithWorldMap2Loaded, &ui.koralithWorldMap3Loaded,
                            &ui.koralithWorldMap4Loaded}) {
            *loaded = true;
        }
        // Id, index and player are the same number here, so world.city(2) is City2 of player 2.
        // setCityPlayer names the city by its id, so the id is set and the city added first.
        for(int i = 0; i < 4; i++) {
            auto c = createWorldCity();
            c->setCityId(i);
            c->setName("City" + std::to_string(i));
            world.addCity(c);
            world.setCityPlayer(i, i);
        }
        world.setActivePlayerId(0);
        world.setPlayerTeam(0, 3);
        world.setMapImageId(0);
        screen = new eWorldWidget(&window);
        screen->resize(1280, 720);
        screen->initialize();
        // The fixture keeps a plain pointer and never deletes the screen; teardown has the window
        // let go of it.
        window.setCurrentWidget(screen);
    }
    // Members are destroyed after this body in reverse order, world before window. The screen
    // points at world, so it is released here while both still exist, and the deferred calls are
    // run to finish that.
    ~WorldScreenWidget() override {
        window.setCurrentWidget(nullptr);
        window.dropKeptWidgets();
        window.runDeferredCalls();
        languageTexts = mSavedKeys;
    }

    void edit() {
        // The mode comes before setWorldBoard, because the buttons are shown or hidden for the
        // board as it is when handed over.
        world.setEditorMode(true);
        screen->setWorldBoard(&world);
    }
    // The dialogs shown over the screen.
    std::vector<eWidget*> dialogs() const { return dialogsOver(screen); }

    // Declared first and so destroyed last: the map pictures are made with its renderer.
    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eGameTextsFill mTexts;
    std::map<std::string, std::string> mSavedKeys;
    eMainWindow window;
    eWorldBoard world;
    eWorldWidget* screen = nullptr;
};

TEST_F(WorldScreenWidget, TheMapLeftOfTheMenuAndTheEditorButtonsInAColumn) {
    const auto& children = screen->children();
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children[0], screen->mapWidget());
    EXPECT_EQ(children[1], screen->worldMenu());
    EXPECT_EQ(children[2], screen->mapButton());
    EXPECT_EQ(children[3], screen->addCityButton());
    EXPECT_EQ(children[4], screen->settingsButton());
    eWorldMenu* const menu = screen->worldMenu();
    EXPECT_EQ(menu->x(), 1280 - menu->width());
    EXPECT_EQ(menu->y(), 0);

    const int p = screen->padding();
    const int right = 1280 - menu->width() - p;
    const std::vector<std::pair<eFramedButton*, std::string>> buttons{
            {screen->mapButton(), "Next map"},
            {screen->addCityButton(), "Add a city"},
            {screen->settingsButton(), "Settings"}};
    // The first button is one padding below the top, each further one a padding below the one
    // before: for equal heights h the tops are p, 2p + h and 3p + 2h.
    int y = p;
    for(const auto& [b, text] : buttons) {
        EXPECT_EQ(b->text(), text);
        EXPECT_EQ(b->x() + b->width(), right) << text;
        EXPECT_EQ(b->y(), y) << text;
        EXPECT_TRUE(b->renderBackground());
        EXPECT_FALSE(b->underlineOnHover());
        y += b->height() + p;
    }

    // In play the buttons stay hidden; the map is centred left of the menu,
    // a larger one cut on both sides.
    screen->setWorldBoard(&world);
    for(const auto& [b, text] : buttons) EXPECT_FALSE(b->isVisible()) << text;
    eWorldMapWidget* const map = screen->mapWidget();
    EXPECT_EQ(map->worldBoard(), &world);
    EXPECT_EQ(menu->worldBoard(), &world);
    // The widget is its picture plus a padding on each side, centred in what the menu leaves of
    // the 1280 pixels.
    const int mw = 800 + 2 * map->padding();
    EXPECT_EQ(map->width(), mw);
    EXPECT_EQ(map->x(), (1280 - menu->width() - mw) / 2);
    EXPECT_EQ(map->y(), (720 - (500 + 2 * map->padding())) / 2);
    // Picture 1 is 1600 x 900. Even without menu and padding its corner would be at (1280 - 1600)
    // / 2 = -160 and (720 - 900) / 2 = -90, so both coordinates must be negative.
    screen->setMap(1);
    EXPECT_LT(map->x(), 0);
    EXPECT_LT(map->y(), 0);
    EXPECT_EQ(map->x(), (1280 - menu->width() - map->width()) / 2);

    // The editor shows the map and add-city buttons; the settings button
    // waits for a selection.
    edit();
    EXPECT_TRUE(screen->mapButton()->isVisible());
    EXPECT_TRUE(screen->addCityButton()->isVisible());
    EXPECT_FALSE(screen->settingsButton()->isVisible());
    // A null board is accepted and hides the editor's buttons again.
    screen->setWorldBoard(nullptr);
    for(const auto& [b, text] : buttons) EXPECT_FALSE(b->isVisible()) << text;
}

TEST_F(WorldScreenWidget, TheSettingsButtonFollowsTheSelectionInTheEditorOnly) {
    screen->setWorldBoard(&world);
    // In play the selection reaches the menu too, but the settings button stays hidden: it needs
    // both the editor and a selection.
    screen->selectCity(world.city(2));
    EXPECT_EQ(screen->selectedCity(), world.city(2));
    EXPECT_EQ(screen->worldMenu()->city(), world.city(2));
    EXPECT_FALSE(screen->settingsButton()->isVisible());

    edit();
    EXPECT_TRUE(screen->settingsButton()->isVisible()) << "the selection stays with a new world";
    screen->selectCity(nullptr);
    EXPECT_EQ(screen->selectedCity(), nullptr);
    EXPECT_FALSE(screen->settingsButton()->isVisible());
    screen->openCitySettings();
    EXPECT_TRUE(dialogs().empty()) << "nothing without a selection";

    // A press on the button opens the chosen city's settings, centred.
    screen->selectCity(world.city(1));
    ASSERT_TRUE(screen->settingsButton()->isVisible());
    clickLeft(screen->settingsButton());
    const auto shown = dialogs();
    ASSERT_EQ(shown.size(), 1u);
    auto* const settings = dynamic_cast<eCitySettingsWidget*>(shown[0]);
    ASSERT_NE(settings, nullptr);
    // Centred on the whole screen, menu included, whereas openDialog centres a dialog on the map.
    EXPECT_EQ(settings->x(), (1280 - settings->width()) / 2);
    EXPECT_EQ(settings->y(), (720 - settings->height()) / 2);

    // An edit made there shows in the menu once the settings close.
    eWorldMenu* const menu = screen->worldMenu();
    EXPECT_EQ(menu->relationshipLabel()->text(), "ally");
    // The type is changed on the city itself, not through the dialog's controls, so the new text
    // shows that the menu reads the city again on closing.
    world.city(1)->setType(eWorldCityType::colony);
    EXPECT_TRUE(eWidget::dispatchKeyPress(screen, keyAt(5, 5, SDL_SCANCODE_ESCAPE)));
    // The menu is up to date before the deferred calls run; the dialog is expected to be gone only
    // after them.
    EXPECT_EQ(menu->relationshipLabel()->text(), "colony");
    EXPECT_EQ(menu->city(), world.city(1));
    window.runDeferredCalls();
    EXPECT_TRUE(dialogs().empty());
}

// The menu's city and the screen's selection are kept apart: showInfo empties the first in favour
// of the text and leaves the second, while selecting a city sets both.
TEST_F(WorldScreenWidget, AnArmysTextClearsTheMenusCityNotTheScreens) {
    screen->setWorldBoard(&world);
    eWorldMenu* const menu = screen->worldMenu();
    screen->selectCity(world.city(1));
    screen->showInfo("An army marches");
    EXPECT_EQ(menu->city(), nullptr);
    EXPECT_TRUE(menu->infoLabel()->isVisible());
    EXPECT_EQ(menu->infoLabel()->text(), "An army marches");
    EXPECT_EQ(screen->selectedCity(), world.city(1));
    // The map's actions are the screen's.
    screen->mapWidget()->pressCity(world.city(3));
    EXPECT_EQ(screen->selectedCity(), world.city(3));
    EXPECT_EQ(menu->city(), world.city(3));
}

TEST_F(WorldScreenWidget, TheMapButtonCyclesTheTwelvePictures) {
    edit();
    const struct {
        int from;
        int to;
    } cases[] = {{0, 1}, {1, 2}, {10, 11}, {11, 0}};
    for(const auto& c : cases) {
        // The id changes on the board alone, so the step has to start from the board and not from
        // the picture on show: after {1, 2} the widget shows 2, yet 10 on the board must give 11.
        // From 11 it wraps to 0.
        world.setMapImageId(c.from);
        clickLeft(screen->mapButton());
        EXPECT_EQ(world.mapImageId(), c.to) << c.from;
        EXPECT_EQ(screen->mapWidget()->mapId(), c.to) << c.from;
    }
    // Back on picture 1, centred again.
    world.setMapImageId(0);
    screen->nextMap();
    eWorldMapWidget* const map = screen->mapWidget();
    EXPECT_EQ(map->x(), (1280 - screen->worldMenu()->width() - map->width()) / 2);

    // Without a board both calls do nothing: the world keeps picture 1 and its four cities.
    screen->setWorldBoard(nullptr);
    screen->nextMap();
    screen->addCity();
    EXPECT_EQ(world.mapImageId(), 1);
    EXPECT_EQ(world.cities().size(), 4u);
}

TEST_F(WorldScreenWidget, ANewCityTakesTheFirstFreeIdAndPlayerAtItsIdsPlace) {
    // The last three fields are the expected results. In the first case ids 0, 1, 3 and players 0,
    // 1, 5 both leave 2 as the lowest free number, and the new player joins team 4 of the human
    // player 0. A human player without a team gives -1. A human id of -2 becomes the team itself,
    // although -2 is mapped to team 5.
    const struct {
        const char* what;
        std::vector<int> ids;
        std::vector<int> players;
        int human;
        std::map<int, int> teams;
        int id;
        int player;
        int team;
    } cases[] = {
            {"a gap in the ids and the players", {0, 1, 3}, {0, 1, 5}, 0, {{0, 4}}, 2, 2, 4},
            {"an empty world", {}, {}, 0, {}, 0, 0, -1},
            {"ids from 1: the new city first", {1, 2}, {3, 4}, 3, {{3, 1}}, 0, 0, 1},
            {"no gap: at the end", {0, 1}, {0, 0}, 0, {}, 2, 1, -1},
            {"the human player neutral", {0}, {0}, -2, {{-2, 5}}, 1, 1, -2},
            {"the human player -1", {0}, {0}, -1, {}, 1, 1, -1},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eWorldBoard w;
        for(size_t i = 0; i < c.ids.size(); i++) {
            auto city = createWorldCity();
            city->setCityId(c.ids[i]);
            w.addCity(city);
            w.setCityPlayer(c.ids[i], c.players[i]);
        }
        w.setActivePlayerId(c.human);
        for(const auto& [player, team] : c.teams) w.setPlayerTeam(player, team);
        // Set before the board is handed over, as in edit(), so that the add-city button is
        // visible for the click.
        w.setEditorMode(true);
        screen->setWorldBoard(&w);
        clickLeft(screen->addCityButton());
        ASSERT_EQ(w.cities().size(), c.ids.size() + 1);
        const auto added = w.city(c.id);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->cityId(), c.id);
        EXPECT_EQ(w.cityPlayer(c.id), c.player);
        EXPECT_EQ(added->playerId(), c.player);
        EXPECT_EQ(added->capitalOf(), c.player);
        // at() throws if the new player got no entry, which fails the test as well.
        EXPECT_EQ(w.playerToTeam().at(c.player), c.team);
        // A foreign ally at the map's centre, not selected.
        EXPECT_EQ(added->type(), eWorldCityType::foreignCity);
        EXPECT_EQ(added->relationship(), eWorldCityRelationship::ally);
        // 0.5 has an exact binary form, so the doubles can be compared directly.
        EXPECT_EQ(added->x(), 0.5);
        EXPECT_EQ(added->y(), 0.5);
        EXPECT_EQ(screen->selectedCity(), nullptr);
        // Every city at its id's index: the world reads back.
        for(size_t i = 0; i < w.cities().size(); i++) {
            // With ids 1 and 2 present the new city 0 has to go in front of them; appended, it
            // would stand at index 2.
            EXPECT_EQ(w.cityAt(static_cast<int>(i))->cityId(), static_cast<int>(i));
        }
        const std::string bytes = worldBytes([&](eWriteStream& dst) { w.write(dst); });
        eWorldBoard read;
        eReadStream src = worldReader(bytes);
        read.read(src);
        EXPECT_FALSE(src.failed()) << src.error();
        EXPECT_EQ(read.cities().size(), w.cities().size());
        // w is destroyed at the end of this pass, so the screen lets go of it first.
        screen->setWorldBoard(nullptr);
    }
}

TEST_F(WorldScreenWidget, DialogsOpenOverTheMapOnAClosableBackground) {
    screen->setWorldBoard(&world);
    eWorldMapWidget* const map = screen->mapWidget();
    auto* const dialog = new eWidget(&window);
    dialog->resize(300, 200);
    screen->openDialog(dialog);
    auto* const background = dynamic_cast<eEventBackground*>(dialog->parent());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->parent(), screen);
    EXPECT_EQ(background->x(), 0);
    EXPECT_EQ(background->width(), 1280);
    // Sideways the dialog is centred on the map, downwards on the screen: (720 - 200) / 2 = 260.
    // With the background at x 0 the dialog's x is also the screen's.
    EXPECT_EQ(dialog->x(), map->x() + (map->width() - 300) / 2);
    EXPECT_EQ(dialog->y(), (720 - 200) / 2);
    // Escape closes it; the screen stays.
    EXPECT_TRUE(eWidget::dispatchKeyPress(screen, keyAt(dialog->x() + 5, dialog->y() + 5, SDL_SCANCODE_ESCAPE)));
    // Closing only marks the dialog. It can still be read until the deferred calls run, and must
    // not be used after them.
    EXPECT_TRUE(dialog->deletePending());
    EXPECT_EQ(window.currentWidget(), screen);
    window.runDeferredCalls();
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(WorldScreenWidget, EscapeInPlayShowsTheKeptViewAndEveryKeyIsTaken) {
    auto* const view = new eGameWidget(&window);
    // The window is given both widgets: the view is where Escape leads, and the screen, as its
    // world widget, outlives being replaced.
    window.setGameWidget(view);
    screen->setWorldBoard(&world);
    window.setWorldWidget(screen);
    EXPECT_TRUE(screen->keyPressEvent(keyAt(5, 5, SDL_SCANCODE_A)));
    EXPECT_EQ(window.currentWidget(), screen);

    // The editor takes Escape and stays.
    world.setEditorMode(true);
    EXPECT_TRUE(screen->keyPressEvent(keyAt(5, 5, SDL_SCANCODE_ESCAPE)));
    EXPECT_EQ(window.currentWidget(), screen);

    world.setEditorMode(false);
    screen->selectCity(world.city(2));
    EXPECT_TRUE(eWidget::dispatchKeyPress(screen, keyAt(5, 5, SDL_SCANCODE_ESCAPE)));
    EXPECT_EQ(window.currentWidget(), view);
    window.runDeferredCalls();
    EXPECT_FALSE(screen->deletePending()) << "the world screen is kept";
    EXPECT_EQ(screen->selectedCity(), world.city(2));
    window.setCurrentWidget(screen);
}

TEST_F(WorldScreenWidget, TheEditorOpensItsOwnScreenOnTheCampaignsWorld) {
    eCampaign campaign;
    auto c = createWorldCity();
    c->setCityId(0);
    campaign.worldBoard.addCity(c);
    campaign.worldBoard.setMapImageId(1);
    eWorldWidget* const opened = showWorldEditor(&window, campaign);
    ASSERT_NE(opened, nullptr);
    // Just the addresses are compared. The fixture's screen has been replaced and was not made the
    // window's world widget, so it is not used again here.
    EXPECT_NE(opened, screen);
    EXPECT_EQ(window.currentWidget(), opened);
    EXPECT_EQ(window.worldWidget(), nullptr) << "not kept: the editor's screen goes when replaced";
    EXPECT_EQ(opened->width(), 1280);
    EXPECT_EQ(opened->height(), 720);
    EXPECT_EQ(opened->worldBoard(), &campaign.worldBoard);
    EXPECT_EQ(opened->board(), nullptr);
    // The test never sets the mode: showWorldEditor turns it on for the campaign's world.
    EXPECT_TRUE(campaign.worldBoard.editorMode());
    EXPECT_EQ(opened->mapWidget()->mapId(), 1);
    EXPECT_TRUE(opened->addCityButton()->isVisible());
    EXPECT_EQ(showWorldEditor(nullptr, campaign), nullptr);
    // campaign is destroyed at the end of this body, before the fixture's teardown, so the screen
    // pointing at its world is released here.
    window.setCurrentWidget(nullptr);
    window.runDeferredCalls();
}

} // namespace
