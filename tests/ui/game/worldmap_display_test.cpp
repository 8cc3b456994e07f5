#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>

#include "app/egamedirectory.h"
#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "campaign/ecampaign.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eplayerraidevent.h"
#include "samplecampaign.h"
#include "support/gametextsfill.h"
#include "support/playerinput.h"
#include "support/screenmarks.h"
#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "textures/tables/tables.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/game/eworldgoodswidget.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"
#include "../uitestutil.h"
#include "../widgettestutil.h"

// The world map and the world menu in a real window: what they draw, read
// back by the sprites' hidden marks, and what a player's clicks do.

namespace {

using eMarks = std::set<int>;

// The map of the sample campaign's world with the world menu on its right,
// as the world screen will show them: the map's select action shows the
// city in the menu, its info action the army's text.
struct eWorldTestScreen {
    eWidget* root = nullptr;
    eWorldMapWidget* map = nullptr;
    eWorldMenu* menu = nullptr;

    eWorldTestScreen(eMainWindow& window, eWorldBoard& world, eGameBoard* board) {
        root = new eWidget(&window);
        root->resize(1280, 720);
        map = new eWorldMapWidget(&window);
        map->setBoard(board);
        map->setWorldBoard(&world);
        map->setMap(world.mapImageId());
        root->addWidget(map);
        menu = new eWorldMenu(&window);
        menu->setWorldBoard(&world);
        menu->initialize({}, {}, {}, {}, {}, true);
        root->addWidget(menu);
        menu->align(eAlignment::right | eAlignment::top);
        map->move((1280 - menu->width() - map->width()) / 2, (720 - map->height()) / 2);
        eWorldMenu* const m = menu;
        map->setSelectCityAction([m](const std::shared_ptr<eWorldCity>& c) { m->setCity(c); });
        map->setInfoAction([m](const std::string& text) {
            m->setCity(nullptr);
            m->infoLabel()->setText(text);
            m->infoLabel()->show();
        });
        map->updateWidgets();
        window.setCurrentWidget(root);
    }
    // Where a point of the map (fractions of it) lies in the window.
    SDL_Point at(double x, double y) const {
        return {map->x() + static_cast<int>(map->width() * x), map->y() + static_cast<int>(map->height() * y)};
    }
    SDL_Point at(const eWorldCity& c) const { return at(c.x(), c.y()); }
};

class WorldMapOnDisplay : public ePlayedOnDisplayTest {
protected:
    void SetUp() override {
        ePlayedOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        // The map pictures are read from this build's packs on first use.
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        auto& ui = eGameTextures::interfaceTextures[1];
        ui.loadTeskWorldMap8();
        setProgramFolderOverride(mDisplay.folder().bin());
    }

    // The window painted afresh over black, saved under the name.
    void shot(const std::string& name) {
        paintAlone(*mDisplay.window().currentWidget());
        saveScreenshot(mDisplay.renderer(), name);
        expectTextsFitWindow(*mDisplay.window().currentWidget(), name);
        SDL_RenderPresent(mDisplay.renderer());
        mDisplay.window().runDeferredCalls();
    }
    // Paints the widget alone at the window's origin over black and reads
    // the window back.
    void paintAlone(eWidget& w) {
        SDL_Renderer* const r = mDisplay.renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        ePainter painter(r);
        w.paintTree(painter);
        mPixels.assign(1280 * 720, 0);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, mPixels.data(), 1280 * 4);
    }
    // The images from to to of a sheet whose marks show in the last shot
    // within the box of half sizes (hw, hh) around p.
    eMarks marksNear(SDL_Point p, int hw, int hh, std::string_view sheet, const eFrameTables& tables,
                     int from, int to) const {
        return marksInBox(mPixels.data(), 1280, 720, p.x, p.y, hw, hh, sheet, tables, 30, 1, from, to);
    }
    eMarks bitsNear(SDL_Point p) const { return marksNear(p, 45, 45, "empireBits", empireBitsFrames, 1, 48); }
    // The pixels of a colour in the box.
    int colourNear(SDL_Point p, int hw, int hh, SDL_Color c) const {
        int n = 0;
        const uint32_t want = 0xff000000u | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
        for(int y = std::max(0, p.y - hh); y < std::min(720, p.y + hh); y++) {
            for(int x = std::max(0, p.x - hw); x < std::min(1280, p.x + hw); x++) {
                if((mPixels[static_cast<size_t>(y) * 1280 + x] | 0xff000000u) == want) n++;
            }
        }
        return n;
    }

    // The sample campaign with a raid of three of the parent city's
    // banners half way to the rival.
    void sampleWorldWithARaid() {
        mCampaign = std::make_shared<eCampaign>();
        buildSampleCampaign(*mCampaign);
        eGameBoard* const board = mCampaign->parentBoard.get();
        mRaid = makeSelfRef<ePlayerRaidEvent>(0, 0, board);
        eDate due = board->date();
        due.addDays(eNumbers::army_travel_time_i / 2);
        mRaid->setDate(due);
        eEnlistedForces forces;
        for(int i = 0; i < 3; i++) {
            auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board);
            b->setCityId(0);
            forces.banners.push_back(b);
        }
        mRaid->setForcesAndCity(due, forces, mCampaign->worldBoard.city(2));
    }
    eWorldBoard& world() { return mCampaign->worldBoard; }

    eGameTextsFill mTexts;
    eWidgetPointersReset mReset;
    std::vector<uint32_t> mPixels;
    std::shared_ptr<eCampaign> mCampaign;
    std::shared_ptr<ePlayerRaidEvent> mRaid;
};

TEST_F(WorldMapOnDisplay, TheSampleWorldItsRaidAndTheMenuAnswerThePlayer) {
    for(const int i : {1, 2, 5, 6, 7, 8}) mTexts.set(47, i, "47:" + std::to_string(i));
    mTexts.set(47, 13, "47:13 [city_name]").set(253, 0, "253:0").set(44, 328, "44:328");
    sampleWorldWithARaid();
    eWorldTestScreen screen(mDisplay.window(), world(), mCampaign->parentBoard.get());
    mInput->frames(2);
    EXPECT_EQ(screen.map->texture(), eGameTextures::interfaceTextures[1].teskWorldMap8);
    shot("worldmap_1_sample");

    // The parent city with its banner; Corinth, an ally of nationality 0,
    // with its banner's frame, its strength (military 1) and economy (3);
    // the rival without a banner; the vassal with its banner. The inactive
    // colony is not shown.
    const eMarks parent = bitsNear(screen.at(*world().city(0)));
    EXPECT_TRUE(parent.count(1) && parent.count(9)) << ::testing::PrintToString(parent);
    const eMarks corinth = bitsNear(screen.at(*world().city(1)));
    EXPECT_TRUE(corinth.count(4) && corinth.count(33) && corinth.count(40)) << ::testing::PrintToString(corinth);
    int allyFrames = 0;
    for(int i = 11; i <= 16; i++) allyFrames += static_cast<int>(corinth.count(i));
    EXPECT_EQ(allyFrames, 1);
    const eMarks sparta = bitsNear(screen.at(*world().city(2)));
    EXPECT_TRUE(sparta.count(4) && !sparta.count(9) && !sparta.count(10)) << ::testing::PrintToString(sparta);
    EXPECT_TRUE(bitsNear(screen.at(*world().city(3))).count(10));
    const eMarks naxos = bitsNear(screen.at(*world().city(4)));
    EXPECT_FALSE(naxos.count(2) || naxos.count(3));
    // The place name, in the brown of its colour style, right of its point.
    SDL_Color brown;
    SDL_Color shadow;
    textStyleColours(3, brown, shadow);
    ASSERT_FALSE(world().labels().empty());
    const eWorldMapLabel& place = world().labels().front();
    const SDL_Point sea = screen.at(place.x, place.y);
    EXPECT_GT(colourNear({sea.x + 60, sea.y}, 60, 10, brown), 20);
    // The raid's army of three banners (size 2) half way to the rival.
    const SDL_Point raid = screen.at((world().city(0)->x() + world().city(2)->x()) / 2,
                                     (world().city(0)->y() + world().city(2)->y()) / 2);
    EXPECT_EQ(marksNear(raid, 14, 14, "empireFigures", empireFiguresFrames, 1, 30), eMarks{2});

    // A click on Corinth shows it with its goods.
    const SDL_Point c = screen.at(*world().city(1));
    mInput->click(c.x, c.y);
    ASSERT_EQ(screen.menu->city(), world().city(1));
    EXPECT_EQ(screen.menu->nameLabel()->text(), "Corinth");
    EXPECT_EQ(screen.menu->relationshipLabel()->text(), "253:0");
    eWorldGoodsWidget* const goods = screen.menu->goodsWidget();
    ASSERT_EQ(goods->buysList()->rowsBox()->children().size(), 2u);
    ASSERT_EQ(goods->sellsList()->rowsBox()->children().size(), 2u);
    const auto amount = [](eWidget* row) { return dynamic_cast<eLabel*>(row->children()[2])->text(); };
    EXPECT_EQ(amount(goods->buysList()->rowsBox()->children()[0]), "0/24");
    EXPECT_EQ(amount(goods->sellsList()->rowsBox()->children()[1]), "0/16");
    EXPECT_TRUE(goods->buysList()->isVisible());
    EXPECT_FALSE(screen.menu->infoLabel()->isVisible());
    EXPECT_TRUE(screen.menu->raidButton()->isEnabled());
    shot("worldmap_2_corinth");

    // A click on the army tells where it marches.
    mInput->click(raid.x, raid.y);
    EXPECT_EQ(screen.menu->city(), nullptr);
    EXPECT_TRUE(screen.menu->infoLabel()->isVisible());
    EXPECT_EQ(screen.menu->infoLabel()->text(), "47:13 Sparta");
    shot("worldmap_3_army");

    // A right click on the open sea: no city, the prompt.
    mInput->click(c.x, c.y);
    ASSERT_NE(screen.menu->city(), nullptr);
    const SDL_Point open = screen.at(0.05, 0.1);
    mInput->click(open.x, open.y, SDL_BUTTON_RIGHT);
    EXPECT_EQ(screen.menu->city(), nullptr);
    EXPECT_EQ(screen.menu->infoLabel()->text(), "47:5");
    EXPECT_TRUE(screen.menu->infoLabel()->isVisible());
    EXPECT_FALSE(screen.menu->requestButton()->isEnabled());
    shot("worldmap_4_prompt");
}

TEST_F(WorldMapOnDisplay, ThePictureOfTheReadme) {
    // The program's own texts, as a player reads them.
    ASSERT_TRUE(readTextXml(gameTexts, shippedDataDir() + "Tesk_Text.xml"));
    sampleWorldWithARaid();
    eWorldTestScreen screen(mDisplay.window(), world(), mCampaign->parentBoard.get());
    screen.menu->setCity(world().city(1));
    mInput->frames(2);
    shot("worldmap");
    EXPECT_EQ(screen.menu->nameLabel()->text(), "Corinth");
    EXPECT_EQ(screen.menu->relationshipLabel()->text(), gameText(253, 0));
    EXPECT_FALSE(screen.menu->relationshipLabel()->text().empty());
    // Every city of the world names its ruler, the player's own too.
    for(const auto& city : world().cities()) {
        SCOPED_TRACE(city->name());
        screen.menu->setCity(city);
        const std::string ruler = screen.menu->leaderLabel()->text();
        ASSERT_EQ(ruler.rfind(gameText(44, 328) + " ", 0), 0u) << ruler;
        EXPECT_GT(ruler.size(), gameText(44, 328).size() + 2) << ruler;
    }
}

// The map picture of an interface size read back as the world map widget
// draws it alone (no world board: the picture only), at the widget's size.
std::vector<uint32_t> mapPicturePixels(eMainWindow& window, int mapId, int& width, int& height) {
    eWorldMapWidget map(&window);
    map.setMap(mapId);
    width = map.width();
    height = map.height();
    SDL_Renderer* const r = window.renderer();
    SDL_Texture* const target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    ePainter painter(r);
    map.paintTree(painter);
    SDL_SetRenderTarget(r, nullptr);
    std::vector<uint32_t> px = readTargetPixels(r, target, width, height);
    SDL_DestroyTexture(target);
    return px;
}

// The generated maps' land (0x6fa048) and sea (0x3a6ea5), give or take the
// picture's compression; the grid's lines are neither.
bool near(uint32_t p, uint32_t want, int by) {
    for(const int shift : {16, 8, 0}) {
        if(std::abs(static_cast<int>(p >> shift & 0xffu) - static_cast<int>(want >> shift & 0xffu)) > by) return false;
    }
    return true;
}
bool isLand(uint32_t p) { return near(p, 0x6fa048u, 24); }
bool isSea(uint32_t p) { return near(p, 0x3a6ea5u, 24); }

TEST_F(WorldMapOnDisplay, EveryCityOfTheSampleStandsOnLandAtEveryInterfaceSize) {
    sampleWorldWithARaid();
    eMainWindow& window = mDisplay.window();
    for(const eResolution& res : {eResolution(1280, 720), eResolution(1920, 1080), eResolution(2560, 1440)}) {
        SCOPED_TRACE(res.name());
        window.applyResolution(res);
        const int size = res.uiSize();
        eInterfaceTextures& ui = eGameTextures::interfaceTextures[static_cast<size_t>(size)];
        if(size != 1) {
            ui = eInterfaceTextures(ui.tileWidth, ui.tileHeight, mDisplay.renderer());
            setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
            ui.loadTeskWorldMap8();
            setProgramFolderOverride(mDisplay.folder().bin());
        }
        int w = 0;
        int h = 0;
        const std::vector<uint32_t> px = mapPicturePixels(window, world().mapImageId(), w, h);
        ASSERT_GT(w, 100);
        // The city icon's box, the parent city's at this size.
        const int iw = ui.worldCityPicture01 ? ui.worldCityPicture01->width() : 24 * (size + 1) / 2;
        const int ih = ui.worldCityPicture01 ? ui.worldCityPicture01->height() : 24 * (size + 1) / 2;
        for(const auto& city : world().cities()) {
            SCOPED_TRACE(city->name());
            // Where the map draws the city's icon, centred.
            const int d = static_cast<int>(w * city->x());
            const int e = static_cast<int>(h * city->y());
            int land = 0;
            int sea = 0;
            int all = 0;
            for(int y = e - ih / 2; y < e + ih / 2; y++) {
                for(int x = d - iw / 2; x < d + iw / 2; x++) {
                    if(x < 0 || y < 0 || x >= w || y >= h) continue;
                    const uint32_t p = px[static_cast<size_t>(y) * w + x];
                    land += isLand(p);
                    sea += isSea(p);
                    all++;
                }
            }
            EXPECT_EQ(all, iw * ih) << "the icon reaches out of the map";
            EXPECT_FALSE(isSea(px[static_cast<size_t>(e) * w + d])) << std::hex << px[static_cast<size_t>(e) * w + d];
            EXPECT_EQ(sea, 0) << "sea under the icon";
            EXPECT_GT(land, all * 2 / 3) << "land " << land << " of " << all;
        }
    }
    window.applyResolution(eResolution(1280, 720));
    for(const int size : {2, 3}) {
        auto& ui = eGameTextures::interfaceTextures[static_cast<size_t>(size)];
        ui = eInterfaceTextures(ui.tileWidth, ui.tileHeight, mDisplay.renderer());
    }
}

// One sprite painted alone over black: its pixels (0xRRGGBB, the hidden
// marks' two low bits of each colour cleared) and how many colours it has.
struct eSpritePicture {
    std::string what;
    std::vector<uint32_t> pixels;
    size_t colours = 0;
    eMarks marks;
};

eSpritePicture spritePicture(SDL_Renderer* r, const std::string& what, const std::shared_ptr<eTexture>& t,
                             std::string_view sheet, const eFrameTables& tables, int tileHeight, int first) {
    eSpritePicture s;
    s.what = what;
    if(!t || t->width() <= 0 || t->height() <= 0) return s;
    const int w = t->width();
    const int h = t->height();
    const std::vector<uint32_t> px = drawnTexturePixels(r, *t, 0xff000000u);
    if(px.empty()) return s;
    s.marks = marksInPicture(px.data(), w, h, sheet, tables, tileHeight, first, first, first + 99);
    std::set<uint32_t> colours;
    for(const uint32_t p : px) {
        const uint32_t c = p & 0xfcfcfcu;
        s.pixels.push_back(c);
        if(c != 0) colours.insert(c);
    }
    s.colours = colours.size();
    return s;
}

TEST_F(WorldMapOnDisplay, EverySpriteOfTheMapIsAPictureOfItsOwnAtEveryInterfaceSize) {
    // A player tells the kinds of cities, their banners, strength, wealth and
    // unrest, the armies and the heroes apart by their pictures alone: each
    // sprite the map chooses shows more than a glyph on a plate would (at
    // least five colours besides the black under it), and none of a group
    // looks like another, at every interface size.
    using T = eWorldCityType;
    using R = eWorldCityRelationship;
    struct eCityCase {
        const char* what;
        T type;
        int nationality;
        int direction;
        R relationship;
        bool active;
    };
    std::vector<eCityCase> cities{
            {"parent city", T::parentCity, 0, 0, R::ally, true},
            {"Atlantean parent city", T::parentCity, 9, 0, R::ally, true},
            {"colony", T::colony, 0, 0, R::ally, true},
            {"colony to found", T::colony, 0, 0, R::ally, false},
            {"Atlantean colony", T::colony, 9, 0, R::ally, true},
            {"Atlantean colony to found", T::colony, 9, 0, R::ally, false},
            {"city of type 4", T::enchantedPlace, 0, 0, R::ally, true},
            {"city of type 5", T::destroyedCity, 0, 0, R::ally, true},
    };
    for(int n = 0; n <= 9; n++) cities.push_back({"foreign city", T::foreignCity, n, 0, R::rival, true});
    for(int d = 0; d <= 8; d++) cities.push_back({"distant city", T::distantCity, 0, d, R::ally, true});

    eMainWindow& window = mDisplay.window();
    SDL_Renderer* const r = mDisplay.renderer();
    for(const eResolution& res : {eResolution(1280, 720), eResolution(1920, 1080), eResolution(2560, 1440)}) {
        SCOPED_TRACE(res.name());
        window.applyResolution(res);
        const int size = res.uiSize();
        if(size != 1) loadInterfaceFromPacks(size, r, mDisplay.folder());
        const eInterfaceTextures& t = eGameTextures::interfaceTextures[static_cast<size_t>(size)];
        const int th = t.tileHeight;
        const auto bits = [&](const std::string& what, const std::shared_ptr<eTexture>& tex) {
            return spritePicture(r, what, tex, "empireBits", empireBitsFrames, th, 1);
        };
        const auto figures = [&](const std::string& what, const std::shared_ptr<eTexture>& tex) {
            return spritePicture(r, what, tex, "empireFigures", empireFiguresFrames, th, 1);
        };
        const auto koralith = [&](const std::string& what, const std::shared_ptr<eTexture>& tex) {
            return spritePicture(r, what, tex, "koralithInterface", koralithInterfaceFrames, th, 1);
        };
        const auto index = [](const eTextureCollection& c, int i) {
            return i < c.size() ? c.getTexture(i) : nullptr;
        };
        std::vector<std::vector<eSpritePicture>> groups(7);
        // 0: the cities, by kind and state.
        for(const eCityCase& c : cities) {
            eWorldCity city(0);
            city.setType(c.type);
            city.setNationality(c.nationality);
            city.setDirection(c.direction);
            city.setRelationship(c.relationship);
            city.setInactive(c.active ? 0 : 1);
            const auto icon = eWorldMapWidget::cityIcon(t, city);
            const std::string what = std::string(c.what) + " " + std::to_string(c.nationality) + "/" +
                                     std::to_string(c.direction);
            const bool atlantean = c.nationality >= 5;
            groups[0].push_back(atlantean ? koralith(what, icon) : bits(what, icon));
        }
        // 1: the banners of the parent city, of a colony or vassal and the
        // ally's six frames.
        {
            eWorldCity parent(0);
            parent.setType(T::parentCity);
            groups[1].push_back(bits("parent city's banner", eWorldMapWidget::cityBanner(t, parent, 0)));
            eWorldCity vassal(0);
            vassal.setRelationship(R::vassal);
            groups[1].push_back(bits("vassal's banner", eWorldMapWidget::cityBanner(t, vassal, 0)));
            eWorldCity ally(0);
            for(int f = 0; f < 6; f++) {
                groups[1].push_back(bits("ally's banner " + std::to_string(f), eWorldMapWidget::cityBanner(t, ally, f)));
            }
        }
        // 2: military strength 1-5 and 3: wealth 1-5.
        for(int l = 0; l < 5; l++) {
            groups[2].push_back(bits("strength " + std::to_string(l + 1), index(t.worldCityLevelsA, l)));
            groups[3].push_back(bits("wealth " + std::to_string(l + 1), index(t.worldCityLevelsB, l)));
        }
        // 4: the six frames of unrest.
        for(int f = 0; f < 6; f++) {
            groups[4].push_back(bits("unrest " + std::to_string(f), index(t.worldCityFlagVariants, f)));
        }
        // 5: the armies, the player's (Greek and Atlantean) and of every
        // nationality, sizes 1-3.
        for(int n = -2; n <= 9; n++) {
            eWorldCity owner(0);
            owner.setNationality(n == -2 ? 9 : std::max(n, 0));
            const bool human = n < 0;
            for(int s = 1; s <= 3; s++) {
                const std::string what = "army " + std::to_string(n) + " of size " + std::to_string(s);
                const auto icon = eWorldMapWidget::armyIcon(t, owner, human, s);
                const bool atlantean = owner.nationality() >= 5;
                groups[5].push_back(atlantean ? koralith(what, icon) : figures(what, icon));
            }
        }
        // 6: the heroes.
        for(int hero = 0; hero <= 7; hero++) {
            const auto icon = eWorldMapWidget::heroIcon(t, hero);
            const std::string what = "hero " + std::to_string(hero);
            groups[6].push_back(hero == 1 || hero == 2 ? koralith(what, icon) : figures(what, icon));
        }
        for(const auto& group : groups) {
            for(size_t i = 0; i < group.size(); i++) {
                const eSpritePicture& a = group[i];
                SCOPED_TRACE(a.what);
                EXPECT_EQ(a.marks.size(), 1u) << "its own hidden mark";
                EXPECT_GE(a.colours, 5u) << "a plain glyph";
                for(size_t j = 0; j < i; j++) {
                    EXPECT_FALSE(a.pixels == group[j].pixels) << "looks like " << group[j].what;
                }
            }
        }
        if(size == 1) {
            // The map of the sample world at this size, for a person to look at.
            sampleWorldWithARaid();
            eWorldTestScreen screen(window, world(), mCampaign->parentBoard.get());
            shot("worldmap_sprites_" + std::to_string(size));
        }
    }
    window.applyResolution(eResolution(1280, 720));
    for(const int size : {2, 3}) {
        auto& ui = eGameTextures::interfaceTextures[static_cast<size_t>(size)];
        ui = eInterfaceTextures(ui.tileWidth, ui.tileHeight, r);
    }
}

TEST_F(WorldMapOnDisplay, PlaceNamesAndCityNamesShareTheirRenderedTexts) {
    mTexts.set(196, 20, "196:20");
    eWorldBoard world;
    world.addLabel("Delos", -1, 0.1, 0.2);
    world.addLabel("Own name", 21, 0.1, 0.5);
    world.addLabel("Replaced", 20, 0.1, 0.8);
    auto city = std::make_shared<eWorldCity>(0);
    city->setName("Delos");
    city->setType(eWorldCityType::distantCity);
    city->setPosition(0.7, 0.4);
    world.addCity(city);
    eWorldMapWidget map(&mDisplay.window());
    map.setWorldBoard(&world);
    map.setMap(-1);
    map.resize(400, 200);
    paintAlone(map);
    // Three texts: the place names (the one of text id 20 from the game
    // texts, the one of 21 its own) and the city's, the same as a label's.
    EXPECT_EQ(map.textTextureCount(), 3);
    SDL_Color brown;
    SDL_Color white;
    SDL_Color shadow;
    textStyleColours(3, brown, shadow);
    textStyleColours(0, white, shadow);
    // The label's left edge at its point, centred on its height.
    EXPECT_GT(colourNear({40 + 40, 40}, 40, 10, brown), 10);
    EXPECT_EQ(colourNear({40 - 20, 40}, 20, 20, brown), 0);
    // The city's name below its icon, in the colour of the label rendered
    // first.
    EXPECT_GT(colourNear({280, 104}, 40, 12, brown), 10);
    EXPECT_EQ(colourNear({280, 104}, 40, 12, white), 0);
    // Painted again, nothing more is rendered.
    paintAlone(map);
    EXPECT_EQ(map.textTextureCount(), 3);
    EXPECT_EQ(map.paintCount(), 2);
}

// One world city drawn alone on a map without a picture: which sprites of
// its sheets show.
struct eCitySprites {
    const char* what;
    eWorldCityType type;
    int nationality;
    int direction;
    eWorldCityRelationship relationship;
    bool active;
    bool unrest;
    bool home;
    bool editor;
    eMarks bits;      // "empireBits"
    eMarks koralith;  // "koralithInterface"
};

TEST_F(WorldMapOnDisplay, EachCityKindDrawsItsSprites) {
    using T = eWorldCityType;
    using R = eWorldCityRelationship;
    const R ally = R::ally;
    // Images 33 and 38: military and economy level 1. The ally's banner
    // shows frame 1 of six at the first paint.
    const eCitySprites cases[] = {
            {"parent city", T::parentCity, 0, 0, ally, true, false, false, false, {1, 9, 33, 38}, {}},
            {"Atlantean parent city", T::parentCity, 9, 0, ally, true, false, false, false, {9, 33, 38}, {47}},
            {"the home city", T::parentCity, 0, 0, ally, true, false, true, false, {1, 9}, {}},
            {"colony", T::colony, 2, 0, ally, true, false, false, false, {2, 10, 33, 38}, {}},
            {"inactive colony", T::colony, 2, 0, ally, false, false, false, false, {3}, {}},
            {"Atlantean colony", T::colony, 9, 0, ally, true, false, false, false, {10, 33, 38}, {48}},
            {"inactive Atlantean colony", T::colony, 9, 0, ally, false, false, false, false, {}, {49}},
            {"rival of nationality 3", T::foreignCity, 3, 0, R::rival, true, false, false, false, {7, 33, 38}, {}},
            {"vassal of nationality 4", T::foreignCity, 4, 0, R::vassal, true, false, false, false, {8, 10, 33, 38}, {}},
            {"ally of nationality 7", T::foreignCity, 7, 0, ally, true, false, false, false, {12, 33, 38}, {52}},
            {"foreign city of nationality 9", T::foreignCity, 9, 0, R::rival, true, false, false, false, {33, 38}, {54}},
            {"distant city to the north", T::distantCity, 0, 1, ally, true, false, false, false, {20}, {}},
            {"distant city to the north-west", T::distantCity, 0, 8, ally, true, false, false, false, {27}, {}},
            {"city of type 4", T::enchantedPlace, 0, 0, ally, true, false, false, false, {17}, {}},
            {"city of type 5", T::destroyedCity, 0, 0, ally, true, false, false, false, {18}, {}},
            {"rebelling rival", T::foreignCity, 0, 0, R::rival, true, true, false, false, {4, 33, 38, 44}, {}},
            // The editor shows an inactive city with its military level.
            {"inactive rival in the editor", T::foreignCity, 0, 0, R::rival, false, false, false, true, {4, 37, 38}, {}},
            // Outside the tables: no icon, the rest is drawn.
            {"type 7", static_cast<T>(7), 0, 0, ally, true, true, false, false, {44}, {}},
            {"ally of nationality 12", T::foreignCity, 12, 0, ally, true, false, false, false, {12, 33, 38}, {}},
            {"distant city of direction 9", T::distantCity, 0, 9, ally, true, true, false, false, {44}, {}},
    };
    for(const eCitySprites& c : cases) {
        SCOPED_TRACE(c.what);
        eWorldBoard world;
        world.setEditorMode(c.editor);
        auto city = std::make_shared<eWorldCity>(0);
        city->setType(c.type);
        city->setNationality(c.nationality);
        city->setDirection(c.direction);
        city->setRelationship(c.relationship);
        city->setInactive(c.active ? 0 : 1);
        // Shown in play when inactive: on the board.
        city->setIsOnBoard(!c.active);
        city->setRebellion(c.unrest);
        city->setHome(c.home);
        city->setPosition(0.5, 0.5);
        city->setMilitaryLevel(8);
        world.addCity(city);
        eWorldMapWidget map(&mDisplay.window());
        map.setWorldBoard(&world);
        map.setMap(-1);
        map.resize(200, 200);
        paintAlone(map);
        EXPECT_EQ(marksNear({100, 100}, 100, 100, "empireBits", empireBitsFrames, 1, 48), c.bits);
        EXPECT_EQ(marksNear({100, 100}, 100, 100, "koralithInterface", koralithInterfaceFrames, 47, 80), c.koralith);
        EXPECT_EQ(city->x(), 0.5);
    }
}

// One army drawn half way across a map without a picture.
struct eArmySprites {
    const char* what;
    bool human;
    int nationality;
    int banners;
    std::vector<int> heroes;
    eMarks figures;   // "empireFigures"
    eMarks koralith;  // "koralithInterface"
};

TEST_F(WorldMapOnDisplay, EachArmyDrawsItsIconAndItsHeroes) {
    const eArmySprites cases[] = {
            {"the player's, 1 banner", true, 0, 1, {}, {1}, {}},
            {"the player's, 5 banners", true, 0, 5, {}, {2}, {}},
            {"the player's, 9 banners", true, 0, 9, {}, {3}, {}},
            {"the player's Atlanteans", true, 9, 3, {}, {}, {64}},
            {"nationality 0", false, 0, 1, {}, {4}, {}},
            {"nationality 4", false, 4, 6, {}, {18}, {}},
            {"nationality 9", false, 9, 1, {}, {}, {66}},
            {"nationality 5", false, 5, 1, {}, {}, {69}},
            {"nationality 8", false, 8, 6, {}, {}, {80}},
            {"heroes alone", true, 0, 0, {0, 3, 4, 5, 6, 7}, {25, 26, 27, 28, 29, 30}, {}},
            {"two more heroes", true, 0, 0, {1, 2}, {}, {55, 56}},
            // Outside the tables: no sprite for it, the rest is drawn.
            {"nationality 11 with a hero", false, 11, 3, {0}, {25}, {}},
            {"hero 9 and hero 3", true, 0, 0, {9, 3}, {26}, {}},
    };
    for(const eArmySprites& c : cases) {
        SCOPED_TRACE(c.what);
        eWorldBoard world;
        for(int i = 0; i < 2; i++) {
            auto city = std::make_shared<eWorldCity>(i);
            city->setPosition(i == 0 ? 0.1 : 0.9, 0.5);
            city->setType(eWorldCityType::distantCity);
            world.addCity(city);
        }
        world.city(0)->setNationality(c.nationality);
        world.setCityPlayer(0, c.human ? 0 : 1);
        world.setActivePlayerId(0);
        auto board = makeSelfRef<eGameBoard>(&world);
        {
            auto raid = makeSelfRef<ePlayerRaidEvent>(0, 0, board.get());
            eDate due = board->date();
            due.addDays(eNumbers::army_travel_time_i / 2);
            raid->setDate(due);
            eEnlistedForces forces;
            for(int i = 0; i < c.banners; i++) {
                auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
                b->setCityId(0);
                forces.banners.push_back(b);
            }
            for(const int h : c.heroes) forces.heroes.emplace_back(0, static_cast<eHeroType>(h));
            raid->setForcesAndCity(due, forces, world.city(1));
            eWorldMapWidget map(&mDisplay.window());
            map.setWorldBoard(&world);
            map.setBoard(board.get());
            map.setMap(-1);
            map.resize(400, 100);
            paintAlone(map);
        }
        EXPECT_EQ(marksNear({240, 50}, 60, 30, "empireFigures", empireFiguresFrames, 1, 30), c.figures);
        EXPECT_EQ(marksNear({240, 50}, 60, 30, "koralithInterface", koralithInterfaceFrames, 47, 80), c.koralith);
    }
}

} // namespace
