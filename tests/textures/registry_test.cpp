/*
 * Tests the static registry that holds one container per image size for six texture families.
 * Initialising it makes four containers per family and the lists of loading steps, provided a DATA
 * entry exists in the game's folder; after that, sheets arrive either through those steps or
 * through on-demand functions that go by the size switches in the current settings. Registry, data
 * folder and settings are all global, so the fixture empties or redirects them around each of its
 * tests. The last test leaves the registry aside and loads one interface container from test
 * pages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "app/esettings.h"
#include "support/sdltestutil.h"
#include "support/tempprogramfolder.h"
#include "support/texturetestutil.h"
#include "textures/echaractertextures.h"
#include "textures/egametextures.h"
#include "textures/etexture.h"

namespace {

// An empty registry pointed at a temporary older game's folder; the
// registry, the folder and the settings are put back afterwards.
class Registry : public testing::Test {
protected:
    void SetUp() override {
        // An initialised registry adds nothing on a further call, so containers left by earlier
        // code would keep a test from starting with empty arrays.
        eGameTextures::releaseTextures();
        mSavedDirectory = gameDataDirectory;
        mSavedSettings = currentSettings;
        // The folder is only named here: DATA does not exist under it until a test writes it, and
        // that decides whether initialize succeeds.
        gameDataDirectory = mFolder.root() + "older/";
    }
    void TearDown() override {
        eGameTextures::releaseTextures();
        gameDataDirectory = mSavedDirectory;
        currentSettings = mSavedSettings;
    }
    // The four flags match container indices 0 to 3, so enableSizes(false, true, false, true)
    // switches on 1 and 3. On-demand loads made after the call follow the new choice; sheets
    // loaded before it stay.
    static void enableSizes(bool tiny, bool small, bool medium, bool large) {
        currentSettings.tinyTextures = tiny;
        currentSettings.smallTextures = small;
        currentSettings.mediumTextures = medium;
        currentSettings.largeTextures = large;
    }
    // One count per family, so a single comparison shows that all six arrays grew together: 0 each
    // before initialisation, 4 each after.
    static std::vector<size_t> arraySizes() {
        using G = eGameTextures;
        return {G::terrainTextures.size(),   G::godTextures.size(),
                G::buildingTextures.size(),  G::characterTextures.size(),
                G::interfaceTextures.size(), G::effectTextures.size()};
    }

    eTempProgramFolder mFolder;
    std::string mSavedDirectory;
    eSettings mSavedSettings;
};

TEST_F(Registry, WithoutDataNothingIsMadeAndALaterCallTriesAgain) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(eGameTextures::initialize(nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "DATA folder missing from Tesk and Koralith directory.\nExpected to find " +
                  gameDataDirectory + "DATA\n");
    // The failed call must leave the registry untouched, steps included, since initialize is
    // called again below and has to start from nothing.
    EXPECT_EQ(arraySizes(), std::vector<size_t>(6, 0));
    EXPECT_TRUE(eGameTextures::gameLoadingSteps.empty());
    EXPECT_FALSE(eGameTextures::initialized());

    // An entry of any kind counts: here a file.
    mFolder.write("older/DATA", "");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(eGameTextures::initialize(nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(arraySizes(), std::vector<size_t>(6, 4));
    // A second call adds nothing.
    EXPECT_TRUE(eGameTextures::initialize(nullptr));
    EXPECT_EQ(arraySizes(), std::vector<size_t>(6, 4));
    // Eight game steps are two, terrain and building, for each of the four sizes; the menu list
    // has one interface step per size.
    EXPECT_EQ(eGameTextures::gameLoadingSteps.size(), 8u);
    EXPECT_EQ(eGameTextures::menuLoadingSteps.size(), 4u);
}

TEST_F(Registry, AFileSystemErrorCountsAsMissing) {
    // A path component that is a file: the check fails without throwing.
    mFolder.write("plain", "");
    // A name of 5000 characters is beyond the usual file system limits, so the lookup ends in an
    // error of its own rather than a plain "not there". The call must treat both alike and return
    // false.
    gameDataDirectory = mFolder.root() + "plain/" + std::string(5000, 'x') + "/";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(eGameTextures::initialize(nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("DATA folder missing", 0), 0u);
}

TEST_F(Registry, ContainersAndStepsBySize) {
    mFolder.write("older/DATA/x", "");
    ASSERT_TRUE(eGameTextures::initialize(nullptr));
    // Index i fixes the tile size in each family: the width is twice the height, from 30 by 15 up
    // to 120 by 60. Width is checked on three families and height on the other three.
    const int tiles[4][2] = {{30, 15}, {60, 30}, {90, 45}, {120, 60}};
    for(size_t i = 0; i < 4; i++) {
        EXPECT_EQ(eGameTextures::terrainTextures[i].tileWidth, tiles[i][0]);
        EXPECT_EQ(eGameTextures::godTextures[i].tileHeight, tiles[i][1]);
        EXPECT_EQ(eGameTextures::buildingTextures[i].tileWidth, tiles[i][0]);
        EXPECT_EQ(eGameTextures::characterTextures[i].tileHeight, tiles[i][1]);
        EXPECT_EQ(eGameTextures::interfaceTextures[i].tileWidth, tiles[i][0]);
        EXPECT_EQ(eGameTextures::effectTextures[i].tileHeight, tiles[i][1]);
    }

    const char* const words[] = {"tiny", "small", "medium", "large"};
    std::vector<std::string> expected;
    for(const char* w : words) {
        expected.push_back(std::string("Loading ") + w + " terrain textures...");
        expected.push_back(std::string("Loading ") + w + " building textures...");
    }
    std::vector<std::string> texts;
    // Whatever the loaders print while they run without image data is captured to keep it out of
    // the test's output, and is dropped at the end.
    testing::internal::CaptureStdout();
    for(size_t i = 0; i < 8; i++) {
        eLoadingStep& step = eGameTextures::gameLoadingSteps[i];
        // Steps come in pairs by size, so integer division gives the container: steps 4 and 5 both
        // belong to medium, index 2.
        EXPECT_EQ(step.sizeIndex, static_cast<int>(i / 2));
        EXPECT_FALSE(step.done);
        std::string text;
        step.step(text);
        texts.push_back(text);
    }
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(eGameTextures::buildingTextures[2].storageLoaded);
    for(size_t i = 0; i < 4; i++) {
        eLoadingStep& step = eGameTextures::menuLoadingSteps[i];
        EXPECT_EQ(step.sizeIndex, static_cast<int>(i));
        std::string text;
        step.step(text);
        EXPECT_EQ(text, std::string("Loading ") + words[i] + " interface textures...");
        EXPECT_TRUE(eGameTextures::interfaceTextures[i].loaded);
    }
    testing::internal::GetCapturedStdout();
}

TEST_F(Registry, OnDemandSheetsLoadInTheSizesEnabledAtTheCall) {
    mFolder.write("older/DATA/x", "");
    ASSERT_TRUE(eGameTextures::initialize(nullptr));
    enableSizes(false, true, false, true);
    // Reads the counts anew on each call, one number per size from tiny to large, so the same
    // check can follow each load.
    auto waves = [] {
        std::vector<int> n;
        for(const auto& e : eGameTextures::effectTextures) n.push_back(e.wave.size());
        return n;
    };
    eGameTextures::loadWave();
    EXPECT_EQ(waves(), (std::vector<int>{0, 26, 0, 26}));
    eGameTextures::loadWave();
    EXPECT_EQ(waves(), (std::vector<int>{0, 26, 0, 26}));
    // With medium switched on as well, only container 2 still lacks the sheet; small and large
    // stay at 26 instead of growing to 52.
    enableSizes(false, true, true, true);
    eGameTextures::loadWave();
    EXPECT_EQ(waves(), (std::vector<int>{0, 26, 26, 26}));

    // The other families of the registry's own functions, in one size.
    enableSizes(false, false, true, false);
    eGameTextures::loadLava();
    eGameTextures::loadDust();
    eGameTextures::loadEliteHouse();
    eGameTextures::loadSanctuary();
    eGameTextures::loadKoralithSanctuary();
    eGameTextures::loadKoralithTrees();
    eGameTextures::loadOrichalcTerrain();
    const auto& e = eGameTextures::effectTextures;
    EXPECT_EQ(e[2].lava.size(), 10u);
    EXPECT_EQ(e[2].dust.size(), 4u);
    EXPECT_TRUE(e[2].lavaLoaded);
    // Flags stay separate by size and by sheet: lava in medium leaves small alone, and further
    // down, loading the orichalc terrain leaves the black marble flag unset in the same container.
    EXPECT_FALSE(e[1].lavaLoaded);
    const auto& b = eGameTextures::buildingTextures;
    EXPECT_TRUE(b[2].eliteHouseLoaded && b[2].sanctuaryLoaded && b[2].koralithSanctuaryLoaded);
    EXPECT_FALSE(b[1].eliteHouseLoaded || b[3].sanctuaryLoaded);
    const auto& t = eGameTextures::terrainTextures;
    EXPECT_TRUE(t[2].koralithTreesLoaded && t[2].orichalcTerrainLoaded);
    EXPECT_FALSE(t[2].blackMarbleTerrainLoaded || t[0].koralithTreesLoaded);
}


// Each of the registry's 45 on-demand functions runs the loader of the same
// name on its own family's containers, in the enabled sizes only.
TEST_F(Registry, EveryOnDemandFunctionLoadsItsOwnSheetInTheEnabledSizes) {
    mFolder.write("older/DATA/x", "");
    ASSERT_TRUE(eGameTextures::initialize(nullptr));
    enableSizes(true, false, true, false);
    using G = eGameTextures;
    struct eCase {
        const char* name;
        void (*function)();
        std::function<bool(size_t)> loaded;  // the sheet's flag in size i
    };
    // Each of these helpers turns a pointer to a flag member into a function that reads the flag
    // in container i at the moment it is called, so one case serves the checks both before and
    // after the load. Each family needs its own helper because the member pointer's type names the
    // class.
    auto character = [](bool eCharacterTextures::*f) {
        return [f](size_t i) { return G::characterTextures[i].*f; };
    };
    auto building = [](bool eBuildingTextures::*f) {
        return [f](size_t i) { return G::buildingTextures[i].*f; };
    };
    auto effect = [](bool eEffectTextures::*f) {
        return [f](size_t i) { return G::effectTextures[i].*f; };
    };
    auto terrain = [](bool eTerrainTextures::*f) {
        return [f](size_t i) { return G::terrainTextures[i].*f; };
    };
    auto god = [](bool eGodTextures::*f) { return [f](size_t i) { return G::godTextures[i].*f; }; };
    using C = eCharacterTextures;
    using B = eBuildingTextures;
    using E = eEffectTextures;
    using T = eTerrainTextures;
    using D = eGodTextures;
    const eCase cases[] = {
        {"foodVendor", &G::loadFoodVendor, character(&C::foodVendorLoaded)},
        {"fleeceVendor", &G::loadFleeceVendor, character(&C::fleeceVendorLoaded)},
        {"oilVendor", &G::loadOilVendor, character(&C::oilVendorLoaded)},
        {"armsVendor", &G::loadArmsVendor, character(&C::armsVendorLoaded)},
        {"horseVendor", &G::loadHorseVendor, character(&C::horseVendorLoaded)},
        {"archer", &G::loadArcher, character(&C::archerLoaded)},
        {"koralithTowerArcher", &G::loadKoralithTowerArcher, character(&C::koralithTowerArcherLoaded)},
        {"transporter", &G::loadTransporter, character(&C::transporterLoaded)},
        {"cart", &G::loadCart, character(&C::cartLoaded)},
        {"cattle", &G::loadCattle, character(&C::cattle1Loaded)},
        {"godOrangeMissile", &G::loadGodOrangeMissile, effect(&E::godOrangeMissileLoaded)},
        {"godBlueArrow", &G::loadGodBlueArrow, effect(&E::godBlueArrowLoaded)},
        {"godBlueMissile", &G::loadGodBlueMissile, effect(&E::godBlueMissileLoaded)},
        {"godRedMissile", &G::loadGodRedMissile, effect(&E::godRedMissileLoaded)},
        {"wave", &G::loadWave, effect(&E::waveLoaded)},
        {"lava", &G::loadLava, effect(&E::lavaLoaded)},
        {"dust", &G::loadDust, effect(&E::dustLoaded)},
        {"eliteHouse", &G::loadEliteHouse, building(&B::eliteHouseLoaded)},
        {"gatehouseAndTower", &G::loadGatehouseAndTower, building(&B::gatehouseAndTowerLoaded)},
        {"bridge", &G::loadBridge, building(&B::bridgeLoaded)},
        {"palaceTiles", &G::loadPalaceTiles, building(&B::palaceTilesLoaded)},
        {"sanctuary", &G::loadSanctuary, building(&B::sanctuaryLoaded)},
        {"columns", &G::loadColumns, building(&B::columnsLoaded)},
        {"agora", &G::loadAgora, building(&B::agoraLoaded)},
        {"observatory", &G::loadObservatory, building(&B::observatoryLoaded)},
        {"museum", &G::loadMuseum, building(&B::museumLoaded)},
        {"teskSanctuary3", &G::loadTeskSanctuary3, building(&B::teskSanctuary3Loaded)},
        {"koralithSanctuary", &G::loadKoralithSanctuary, building(&B::koralithSanctuaryLoaded)},
        {"koralithTrees", &G::loadKoralithTrees, terrain(&T::koralithTreesLoaded)},
        {"blackMarbleTerrain", &G::loadBlackMarbleTerrain, terrain(&T::blackMarbleTerrainLoaded)},
        {"orichalcTerrain", &G::loadOrichalcTerrain, terrain(&T::orichalcTerrainLoaded)},
        {"aphrodite", &G::loadAphrodite, god(&D::aphroditeLoaded)},
        {"apollo", &G::loadApollo, god(&D::apolloLoaded)},
        {"ares", &G::loadAres, god(&D::aresLoaded)},
        {"artemis", &G::loadArtemis, god(&D::artemisLoaded)},
        {"athena", &G::loadAthena, god(&D::athenaLoaded)},
        {"atlas", &G::loadAtlas, god(&D::atlasLoaded)},
        {"demeter", &G::loadDemeter, god(&D::demeterLoaded)},
        {"dionysus", &G::loadDionysus, god(&D::dionysusLoaded)},
        {"hades", &G::loadHades, god(&D::hadesLoaded)},
        {"hephaestus", &G::loadHephaestus, god(&D::hephaestusLoaded)},
        {"hera", &G::loadHera, god(&D::heraLoaded)},
        {"hermes", &G::loadHermes, god(&D::hermesLoaded)},
        {"koralith", &G::loadKoralith, god(&D::koralithLoaded)},
        {"tesk", &G::loadTesk, god(&D::teskLoaded)},
    };
    // A case lost or added by mistake stops the test here, before the loop could pass while
    // covering fewer functions.
    ASSERT_EQ(std::size(cases), 45u);
    testing::internal::CaptureStdout();
    for(const eCase& c : cases) {
        // Not loaded by any function before it.
        EXPECT_FALSE(c.loaded(0) || c.loaded(2)) << c.name;
        // Tiny and medium are enabled, so a correct load marks containers 0 and 2 and leaves 1 and
        // 3. A function wired to another's sheet shows up because its own flag stays unset and, if
        // the other case comes later, that one's flag is already set when its turn comes.
        c.function();
        EXPECT_TRUE(c.loaded(0)) << c.name;
        EXPECT_TRUE(c.loaded(2)) << c.name;
        EXPECT_FALSE(c.loaded(1)) << c.name;
        EXPECT_FALSE(c.loaded(3)) << c.name;
    }
    testing::internal::GetCapturedStdout();
}

// The interface step of a size loads the fifteen full-screen pictures of
// its folder from the interface pack; a missing one is reported and stays
// empty, the others still load, and the step runs once.
TEST(InterfaceTextures, LoadTakesThePicturesOfItsFolderOnce) {
    eSoftwareCanvas canvas(4, 4);
    const eTestPages pages({{"30/Tesk_Data_Images/Tesk_Load1.jpg", 7, 5, 0},
                            {"30/Tesk_Data_Images/Koralith_Load8.jpg", 9, 4, 0},
                            {"30/Tesk_Data_Images/Tesk_FE_Registry.jpg", 12, 8, 0},
                            {"30/Tesk_Data_Images/Tesk_FE_MissionIntroduction.jpg", 6, 6, 0},
                            // Another folder's picture is not taken.
                            {"15/Tesk_Data_Images/Tesk_Defeat.jpg", 3, 3, 0}});
    // A tile height of 30 goes with the folder 30/, so the picture given under 15/ must leave
    // defeatPicture empty.
    eInterfaceTextures ui(60, 30, canvas.renderer());
    testing::internal::CaptureStdout();
    ui.load();
    // The sheets' pages are missing too; only the pictures count here.
    std::string out;
    {
        // Lines are kept only if they name the picture folder. getline strips the newline, so it
        // is put back to match the messages as printed.
        std::istringstream lines(testing::internal::GetCapturedStdout());
        for(std::string line; std::getline(lines, line);) {
            if(line.find("/Tesk_Data_Images/") != std::string::npos) out += line + "\n";
        }
    }
    EXPECT_TRUE(ui.loaded);

    struct eCase {
        const std::shared_ptr<eTexture>& picture;
        int width;  // 0: missing
        int height;
    };
    // Four Tesk and eight Koralith loading pictures are numbered in one run, so loadingPicture12
    // is Koralith_Load8 with its 9 by 4 page.
    const eCase cases[] = {
        {ui.loadingPicture01, 7, 5}, {ui.loadingPicture02, 0, 0}, {ui.loadingPicture05, 0, 0},
        {ui.loadingPicture12, 9, 4}, {ui.mainMenuPicture, 12, 8},
        {ui.episodeIntroPicture, 6, 6}, {ui.defeatPicture, 0, 0},
    };
    for(size_t i = 0; i < std::size(cases); i++) {
        const eCase& c = cases[i];
        // Presence is compared first: a picture expected to be missing has no size to check and is
        // skipped once its absence is confirmed.
        ASSERT_EQ(c.picture != nullptr, c.width != 0) << i;
        if(!c.picture) continue;
        EXPECT_EQ(c.picture->width(), c.width) << i;
        EXPECT_EQ(c.picture->height(), c.height) << i;
    }
    // The eleven missing pictures, in the order they are loaded.
    std::string missing;
    // Of the fifteen pictures four have pages, which leaves eleven lines here. Exact equality also
    // fixes their order and shows that no miss is reported twice.
    for(const char* f : {"Tesk_Load2", "Tesk_Load3", "Tesk_Load4", "Koralith_Load1",
                         "Koralith_Load2", "Koralith_Load3", "Koralith_Load4", "Koralith_Load5",
                         "Koralith_Load6", "Koralith_Load7", "Tesk_Defeat"}) {
        missing += std::string("Could not find '30/Tesk_Data_Images/") + f + ".jpg' image\n";
    }
    EXPECT_EQ(out, missing);

    // A second call reads nothing again.
    const auto first = ui.loadingPicture01;
    testing::internal::CaptureStdout();
    ui.load();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(ui.loadingPicture01, first);
}

}
