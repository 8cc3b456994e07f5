// The world screen of the scenario editor on a real window, played as the
// editor's user plays it, down to the campaign's saved pack.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <SDL2/SDL_scancode.h>

#include "app/egamedirectory.h"
#include "campaign/ecampaign.h"
#include "textures/egametextures.h"
#include "ui/editor/ecitysettingswidget.h"
#include "ui/editor/etradeeditwidget.h"
#include "ui/editor/ewatertradewidget.h"
#include "ui/evaluewidgets.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"
#include "ui/game/eworldwidget.h"
#include "../../campaign/worldtestbytes.h"
#include "../editor/editordialogdisplay.h"

namespace {

class WorldEditorOnDisplay : public eEditorDialogOnDisplayTest {
protected:
    // A row of a column of the open city settings.
    eFramedButton* settingsRow(eCitySettingsWidget* s, int column, int row) const {
        return dynamic_cast<eFramedButton*>(
                s->children().at(static_cast<size_t>(column))->children().at(static_cast<size_t>(row)));
    }
    // Opens a row's chooser and picks the entry that reads text.
    void chooseIn(eFramedButton* row, const std::string& text) {
        ASSERT_NE(row, nullptr) << text;
        mInput->click(row);
        ASSERT_NE(top<eChooseButton>(), nullptr) << text;
        ASSERT_NO_FATAL_FAILURE(clickText(text));
    }
    void closeTop() {
        mInput->click(5, 5, SDL_BUTTON_RIGHT);
        mInput->frames(1);
    }
};

TEST_F(WorldEditorOnDisplay, MapPictureNewCityDragAndSettingsSurviveThePack) {
    eCampaign campaign;
    campaign.create("WorldEdit");
    eWorldBoard& world = campaign.worldBoard;
    const struct {
        const char* name;
        double x;
        double y;
    } cities[] = {{"Corinth", 0.55, 0.38}, {"Argos", 0.3, 0.6}, {"Thebes", 0.6, 0.2}};
    for(const auto& c : cities) {
        auto city = createWorldCity();
        const int id = static_cast<int>(world.cities().size());
        city->setCityId(id);
        city->setName(c.name);
        city->setPosition(c.x, c.y);
        world.addCity(city);
        world.setCityPlayer(id, id);
    }
    world.setActivePlayerId(0);
    world.setPlayerTeam(0, 2);
    world.setMapImageId(6);
    // The two map pictures it shows come from this build's packs.
    auto& ui = eGameTextures::interfaceTextures[1];
    setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
    ui.loadTeskWorldMap7();
    ui.loadTeskWorldMap8();
    setProgramFolderOverride(mDisplay.folder().bin());

    eWorldWidget* const screen = showWorldEditor(&window(), campaign);
    ASSERT_NE(screen, nullptr);
    // The editor's dialogs open over the world screen.
    mScreen = screen;
    mInput->frames(1);
    EXPECT_EQ(window().currentWidget(), screen);
    EXPECT_TRUE(screen->mapButton()->isVisible());
    EXPECT_TRUE(screen->addCityButton()->isVisible());
    EXPECT_FALSE(screen->settingsButton()->isVisible());
    eWorldMapWidget* const map = screen->mapWidget();
    EXPECT_EQ(map->texture(), ui.teskWorldMap7);

    // The next picture.
    mInput->click(screen->mapButton());
    EXPECT_EQ(world.mapImageId(), 7);
    EXPECT_EQ(map->texture(), ui.teskWorldMap8);
    const auto at = [map](double x, double y) {
        return SDL_Point{map->x() + static_cast<int>(map->width() * x),
                         map->y() + static_cast<int>(map->height() * y)};
    };

    // A new city at the centre of the map, dragged to its place: pressing
    // it chooses it too.
    mInput->click(screen->addCityButton());
    ASSERT_EQ(world.cities().size(), 4u);
    const auto added = world.city(3);
    EXPECT_EQ(added->capitalOf(), 3);
    EXPECT_EQ(world.cityPlayer(3), 3);
    EXPECT_EQ(world.playerTeam(3), 2);
    mInput->frames(1);
    const SDL_Point from = at(0.5, 0.5);
    const SDL_Point to = at(0.75, 0.65);
    mInput->moveTo(from.x, from.y);
    mInput->button(from.x, from.y, true);
    mInput->moveTo(to.x, to.y);
    mInput->button(to.x, to.y, false);
    EXPECT_NEAR(added->x(), 0.75, 0.01);
    EXPECT_NEAR(added->y(), 0.65, 0.01);
    EXPECT_EQ(screen->selectedCity(), added);
    EXPECT_EQ(screen->worldMenu()->city(), added);
    ASSERT_TRUE(screen->settingsButton()->isVisible());

    // Its settings: a colony of team 4 that pays 77 in tribute, buys a
    // good and trades by sea with Corinth.
    mInput->click(screen->settingsButton());
    auto* const settings = top<eCitySettingsWidget>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(centredInParent(settings));
    ASSERT_NO_FATAL_FAILURE(chooseIn(settingsRow(settings, 0, 2), gameText(39, 1)));
    EXPECT_EQ(added->type(), eWorldCityType::colony);
    ASSERT_NO_FATAL_FAILURE(chooseIn(settingsRow(settings, 2, 1), "Team 4"));
    paintScreen("worldcitysettings");
    mInput->click(settingsRow(settings, 1, 2));
    mInput->click(findWidgets<eValueButton>(topDialog()).at(0));
    ASSERT_NO_FATAL_FAILURE(enterNumber({SDL_SCANCODE_7, SDL_SCANCODE_7}));
    closeTop();
    mInput->click(settingsRow(settings, 1, 0));
    mInput->click(top<eTradeEditWidget>()->addButton());
    closeTop();
    mInput->click(settingsRow(settings, 1, 4));
    mInput->click(top<eWaterTradeWidget>()->addRowButton());
    ASSERT_NO_FATAL_FAILURE(clickText("Corinth"));
    closeTop();
    EXPECT_EQ(top<eCitySettingsWidget>(), settings);
    EXPECT_EQ(world.playerTeam(3), 4);
    EXPECT_EQ(added->tributeCount(), 77);
    ASSERT_EQ(added->buys().size(), 1u);
    EXPECT_EQ(added->waterTrade(), std::set<int>{0});
    closeTop();
    EXPECT_TRUE(dialogs().empty());
    // The menu shows the city as the settings left it.
    EXPECT_EQ(screen->worldMenu()->relationshipLabel()->text(), gameText(253, 3));

    // Escape in the editor leaves the screen as it is.
    mInput->key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(window().currentWidget(), screen);

    // The pack written and read back holds every edit.
    const auto bytes = [](const eWorldBoard& w) {
        return worldBytes([&](eWriteStream& dst) { w.write(dst); });
    };
    const std::string edited = bytes(world);
    ASSERT_TRUE(campaign.writePack());
    eCampaign read;
    ASSERT_TRUE(read.readPack("WorldEdit"));
    EXPECT_EQ(bytes(read.worldBoard), edited);
    const eWorldBoard& r = read.worldBoard;
    EXPECT_EQ(r.mapImageId(), 7);
    ASSERT_EQ(r.cities().size(), 4u);
    const auto back = r.city(3);
    EXPECT_EQ(back->cityId(), 3);
    EXPECT_EQ(back->x(), added->x());
    EXPECT_EQ(back->y(), added->y());
    EXPECT_EQ(back->type(), eWorldCityType::colony);
    EXPECT_EQ(back->capitalOf(), 3);
    EXPECT_EQ(r.cityPlayer(3), 3);
    EXPECT_EQ(r.playerTeam(3), 4);
    EXPECT_EQ(back->tributeCount(), 77);
    ASSERT_EQ(back->buys().size(), 1u);
    EXPECT_EQ(back->buys()[0].type, added->buys()[0].type);
    EXPECT_EQ(back->waterTrade(), std::set<int>{0});
    EXPECT_FALSE(r.editorMode()) << "the editor flag is not saved";
    // The screen goes before the campaign whose world it shows.
    window().setCurrentWidget(nullptr);
    window().runDeferredCalls();
    mScreen = nullptr;
}

} // namespace
