// The building container cut from the packs this build made: every member
// by its sheet and images (the hidden marks drawn), the irregular loaders,
// the storage step and the mirrored collections.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "buildings/storage/ewarehouse.h"
#include "support/sdltestutil.h"
#include "support/texturetestutil.h"
#include "textures/ebuildingtextures.h"
#include "textures/esheetlist.h"
#include "textures/etexture.h"
#include "textures/sheetchecks.h"
#include "textures/sheetcutter.h"
#include "textures/tables/tables.h"

namespace {

using B = eBuildingTextures;
using eFaults = std::vector<std::string>;
using eTex = std::shared_ptr<eTexture>;

// Fixture for the tests that load real sprites. A test builds its own container on the canvas's
// renderer, runs loaders on it and compares the members with sheet names and image numbers. The
// containers are locals of the test bodies, so they are gone before the canvas whose renderer they
// use.
class BuildingSheets : public testing::Test {
protected:
    // The loaders look for their packs from the program folder, so it has to point at the build's
    // bin folder before the first container loads anything.
    void SetUp() override { setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/"); }
    // The override outlives a single test, so it is cleared here; otherwise later tests in the
    // same process would inherit this folder.
    void TearDown() override { setProgramFolderOverride(std::nullopt); }

    // Gives the containers their renderer and is also the surface handed to checkCutSprites when a
    // sheet's sprites are compared.
    eSoftwareCanvas mCanvas{2048, 2048};
};

// Sprites of a loaded container by sheet, named by image: the sheet and
// image expected for each member of the container and each index in it.
class eExpected {
public:
    // A one-row sheet's sprite is the page itself, checked apart.
    void tex(const char* sheet, int image, const eTex& t) {
        // A name that is not in the sheet list gives null and falls through to mSprites, where
        // check reports it as "no sheet". A typing mistake in an expectation therefore becomes a
        // fault and is not skipped.
        const eSheetListEntry* const s = findSheet(sheetList, sheet);
        if(s && s->rows == 1) mPages.push_back({sheet, t});
        else mSprites[sheet].push_back({image, t, 0});
    }
    // Sprite k of c is image from + step * k; count checks the size.
    void coll(const char* sheet, int from, int count, const eTextureCollection& c, int step = 1) {
        // The size is compared at once, while the sprites are only queued for check. The loop
        // stops at the smaller of the two counts, so a collection of the wrong size is never read
        // past its end. With step 2, 41 sprites from 1547 are images 1547, 1549 and so on to 1627.
        EXPECT_EQ(c.size(), count) << sheet << " " << from;
        for(int k = 0; k < c.size() && k < count; k++) tex(sheet, from + step * k, c.getTexture(k));
    }
    // Collection k of list holds size images from from + size * k.
    void list(const char* sheet, int from, int collections, int size,
              const std::vector<eTextureCollection>& l, size_t base = 0) {
        // The assertion leaves this function only; the calling function goes on with its other
        // expectations. For from 1, 7 collections and size 2, collection 0 takes images 1 and 2
        // and collection 6 takes 13 and 14. base skips that many collections at the front of l.
        ASSERT_GE(l.size(), base + static_cast<size_t>(collections)) << sheet;
        for(int k = 0; k < collections; k++) coll(sheet, from + size * k, size, l[base + static_cast<size_t>(k)]);
    }
    // For animations drawn in eight directions. The sprites go straight into mSprites without the
    // one-row test of tex, so the sheet must have more than one row.
    void directions(const char* sheet, int from, int frames, const std::vector<eTextureCollection>& l) {
        // Exactly eight collections of equal length are required before their sprites are queued.
        // Eight directions of 10 frames use 80 images, which is why a set from 1937 is followed by
        // one from 2017.
        ASSERT_EQ(collectionSizes(l), std::vector<int>(8, frames)) << sheet;
        appendDirectionSprites(l, from, 8, 1, 8, mSprites[sheet]);
    }
    // Runs the queued comparisons for one tile height. Faults are gathered and returned instead of
    // stopping at the first, so one comparison with an empty list shows the whole damage of a
    // wrong table.
    eFaults check(int h, eSoftwareCanvas& canvas) const {
        eFaults faults;
        for(const auto& [name, t] : mPages) {
            // A page picture owns its SDL texture and has no parent to be cut from. The null test
            // comes first because the other two read through the pointer.
            if(!t || t->parentTexture() || !t->sdlTexture()) faults.push_back(name + ": not a page");
        }
        for(const auto& [name, sprites] : mSprites) {
            const eSheetListEntry* const sheet = findSheet(sheetList, name);
            // The sheet entry is dereferenced below, so an unknown name has to be recorded and
            // passed over here.
            if(!sheet) {
                faults.push_back("no sheet " + name);
                continue;
            }
            const eFaults f = checkCutSprites(*sheet, h, sprites, canvas);
            faults.insert(faults.end(), f.begin(), f.end());
        }
        return faults;
    }

private:
    // Grouped by sheet, so sprites queued by separate calls, even for different members, are
    // compared in one checkCutSprites call per sheet.
    std::map<std::string, std::vector<eCutSprite>> mSprites;
    // A page has no image number to compare, so the sheet's name is kept just for the fault
    // message.
    std::vector<std::pair<std::string, eTex>> mPages;
};

// A mirrored collection: sprite k flips sprite k of its source, with its
// rectangle and the turned offset.
void expectMirrors(const eTextureCollection& source, const eTextureCollection& mirrors, int h) {
    // The loop reads both collections by the same index, so a difference in size has to end the
    // function first.
    ASSERT_EQ(mirrors.size(), source.size());
    for(int k = 0; k < source.size(); k++) {
        const eTex& s = source.getTexture(k);
        const eTex& m = mirrors.getTexture(k);
        // Compares pointers: the mirror must refer to the very sprite in the source, not to an
        // equal one.
        EXPECT_EQ(m->flipTexture(), s) << k;
        EXPECT_EQ(m->width(), s->width());
        // The width is first brought to tile height 30, then the source's offset is taken from it.
        // At height 60 a sprite 119 wide with offset 10 gives 59.5, rounded to 60, and so 50.
        EXPECT_EQ(m->offsetX(), static_cast<int>(std::round(s->width() * 30.0 / h)) - s->offsetX());
        EXPECT_EQ(m->offsetY(), s->offsetY());
    }
}

// Runs one group of loaders on the same container. A loader added here needs its expectations in
// expectHousesCultureFarmsWorkshops, since nothing links the two lists.
void loadHousesCultureFarmsWorkshops(B& b) {
    for(void (B::*l)() : {&B::loadCommonHouse, &B::loadEliteHouse, &B::loadCollege, &B::loadGymnasium,
                          &B::loadDramaSchool, &B::loadPodium, &B::loadTheater, &B::loadStadium,
                          &B::loadFountain, &B::loadHospital, &B::loadOliveTree, &B::loadVine,
                          &B::loadPlantation, &B::loadHuntingLodge, &B::loadFishery, &B::loadUrchinQuay,
                          &B::loadCardingShed, &B::loadDairy, &B::loadGrowersLodge, &B::loadTimberMill,
                          &B::loadMasonryShop, &B::loadMint, &B::loadFoundry, &B::loadArtisansGuild,
                          &B::loadOlivePress, &B::loadWinery, &B::loadSculptureStudio, &B::loadHorseRanch,
                          &B::loadArmory}) {
        (b.*l)();
    }
}

// A building drawn as one picture at first followed by its overlay of the
// pictures up to last.
struct ePlain {
    const char* sheet;
    int first;
    int last;
    // The picture and overlay are references into the container, which must outlive the row. The
    // rows are built inside the call to expectPlain, so that holds.
    const eTex& t;
    const eTextureCollection& c;
};

// For college, with first 1 and last 25, the picture is image 1 and the overlay is 25 - 1 = 24
// sprites, images 2 to 25. last is inclusive.
void expectPlain(eExpected& e, std::initializer_list<ePlain> plain) {
    for(const ePlain& p : plain) {
        e.tex(p.sheet, p.first, p.t);
        e.coll(p.sheet, p.first + 1, p.last - p.first, p.c);
    }
}

// Mostly queues expectations in e; sprites are not compared until check runs. Collection sizes are
// tested here, so size failures are reported before any sprite fault.
void expectHousesCultureFarmsWorkshops(const B& b, eExpected& e) {
    // Seven pairs of house pictures use images 1 to 14, which leaves 15 for the vacant one.
    e.tex("commonHouse", 15, b.commonHouseVacant);
    e.list("commonHouse", 1, 7, 2, b.commonHouse);
    // Six collections of five images run from 16 to 45, so the overlay in the next line begins at
    // 46.
    e.list("eliteHouse", 16, 6, 5, b.eliteHouse);
    e.coll("eliteHouse", 46, 4, b.eliteHouseOverlay);
    expectPlain(e, {
        {"college", 1, 25, b.college, b.collegeOverlay},
        {"gymnasium", 26, 58, b.gymnasium, b.gymnasiumOverlay},
        {"dramaSchool", 59, 83, b.dramaSchool, b.dramaSchoolOverlay},
        {"podium", 84, 108, b.podium, b.podiumOverlay},
        {"fountain", 1, 7, b.fountain, b.fountainOverlay},
        {"hospital", 8, 20, b.hospital, b.hospitalOverlay},
        {"huntingLodge", 32, 47, b.huntingLodge, b.huntingLodgeOverlay},
        {"cardingShed", 56, 68, b.cardingShed, b.cardingShedOverlay},
        {"dairy", 69, 90, b.dairy, b.dairyOverlay},
        {"growersLodge", 91, 101, b.growersLodge, b.growersLodgeOverlay},
        {"timberMill", 1, 11, b.timberMill, b.timberMillOverlay},
        {"masonryShop", 12, 20, b.masonryShop, b.masonryShopOverlay},
        {"mint", 21, 31, b.mint, b.mintOverlay},
        {"foundry", 36, 48, b.foundry, b.foundryOverlay},
        {"artisansGuild", 49, 59, b.artisansGuild, b.artisansGuildOverlay},
        {"olivePress", 60, 72, b.olivePress, b.olivePressOverlay},
        {"winery", 73, 85, b.winery, b.wineryOverlay},
        {"sculptureStudio", 86, 121, b.sculptureStudio, b.sculptureStudioOverlay},
        {"horseRanch", 5, 21, b.horseRanch, b.horseRanchOverlay},
        {"armory", 22, 40, b.armory, b.armoryOverlay},
    });
    // The picture and its overlay come from different sheets, so this building cannot be a row of
    // expectPlain, which takes one sheet for both.
    e.tex("theater", 109, b.theater);
    e.coll("theaterOverlay", 656, 24, b.theaterOverlay);
    // The member numbers do not follow the image order here: image 110 is stadium2 and 111 is
    // stadium1. Keep the pairs as written.
    e.tex("stadium", 110, b.stadium2);
    e.tex("stadium", 111, b.stadium1);
    e.tex("stadium", 112, b.stadium3);
    e.tex("stadium", 113, b.stadium4);
    e.coll("stadiumOverlays1", 1492, 18, b.stadiumOverlay1);
    e.coll("stadiumOverlays1", 1510, 20, b.stadiumOverlay2);
    e.coll("stadiumOverlays1", 1530, 17, b.stadiumOverlay3);
    // Two animations share one run of images in turn: stadiumOverlay4 takes 1547, 1549 up to 1627
    // and stadiumOverlay5 takes 1548 up to 1628. The next overlay therefore starts at 1629.
    // Overlays 6 and 7 share 1773 to 1936 in the same way.
    e.coll("stadiumOverlays1", 1547, 41, b.stadiumOverlay4, 2);
    e.coll("stadiumOverlays1", 1548, 41, b.stadiumOverlay5, 2);
    e.coll("stadiumOverlays1", 1629, 24, b.stadiumOverlay8);
    e.coll("stadiumOverlays1", 1653, 24, b.stadiumOverlay9);
    e.coll("stadiumOverlays1", 1677, 24, b.stadiumOverlay10);
    e.coll("stadiumOverlays1", 1701, 24, b.stadiumOverlay11);
    e.coll("stadiumOverlays2", 1773, 82, b.stadiumOverlay6, 2);
    e.coll("stadiumOverlays2", 1774, 82, b.stadiumOverlay7, 2);
    e.coll("oliveTree", 1, 6, b.oliveTree);
    e.coll("vine", 7, 6, b.vine);
    e.tex("plantation", 13, b.plantation);
    e.coll("plantation", 14, 6, b.plantation1);
    e.coll("plantation", 20, 6, b.plantation2);
    e.coll("plantation", 26, 6, b.plantation3);
    e.coll("fishery", 48, 4, b.fishery);
    e.coll("fisheryBoatBuilding", 982, 10, b.fisheryBoatBuilding1);
    e.coll("fisheryBoatBuilding", 992, 10, b.fisheryBoatBuilding2);
    // Separately named members are put in an array of pointers so that a loop can tie member k to
    // its block of images; the order of the array is the order on the sheet.
    const eTextureCollection* const unpacking[] = {&b.fisheryUnpacking1, &b.fisheryUnpacking2,
                                                   &b.fisheryUnpacking3, &b.fisheryUnpacking4};
    for(int k = 0; k < 4; k++) e.coll("fisheryUnpackingOverlay", 890 + 20 * k, 20, *unpacking[k]);
    // The next line indexes the list up to 7, so its size has to be certain. A failure here also
    // drops the expectations in the rest of this function.
    ASSERT_EQ(collectionSizes(b.fisheryOverlay), std::vector<int>(8, 12));
    // Directions 4, 5 and 6 are left out because they mirror 2, 1 and 0 and are compared by
    // expectMirrors. Frame k of direction d is image 2117 + d + 8 * k, so the last frame of
    // direction 7 is 2117 + 7 + 88 = 2212.
    for(const int d : {0, 1, 2, 3, 7}) e.coll("fisheryOverlay", 2117 + d, 12, b.fisheryOverlay[d], 8);
    e.coll("urchinQuay", 52, 4, b.urchinQuay);
    const eTextureCollection* const urchins[] = {&b.urchinUnpacking1, &b.urchinUnpacking2,
                                                 &b.urchinUnpacking3, &b.urchinUnpacking4};
    // Four blocks of 50 images: the blocks start at 680, 730, 780 and 830.
    for(int k = 0; k < 4; k++) e.coll("urchinUnpackingOverlay", 680 + 50 * k, 50, *urchins[k]);
    e.directions("masonryShopOverlays", 1937, 10, b.masonryShopOverlays1);
    e.directions("masonryShopOverlays", 2017, 10, b.masonryShopOverlays2);
    e.tex("horseRanchEnclosure", 41, b.horseRanchEnclosure);
}

// loadSanctuary belongs to this group, while the third sprite of each teskSanctuary collection
// comes from loadTeskSanctuary3 in the recreation group. The two groups have to run on the same
// container for the full set.
void loadDefenceAdministrationPalaceSanctuary(B& b) {
    for(void (B::*l)() : {&B::loadTriremeWharf, &B::loadGatehouseAndTower, &B::loadWall,
                          &B::loadMaintenanceOffice, &B::loadTaxOffice, &B::loadWatchpost, &B::loadRoadblock,
                          &B::loadBridge, &B::loadPalace, &B::loadSanctuary, &B::loadAltarSheepOverlay,
                          &B::loadAltarGoodsOverlay}) {
        (b.*l)();
    }
}

void expectDefenceAdministrationPalaceSanctuary(const B& b, eExpected& e) {
    e.coll("triremeWharf", 1, 4, b.triremeWharf);
    const eTextureCollection* const wharf[] = {
        &b.triremeWharfOverlay1, &b.triremeWharfOverlay2, &b.triremeWharfOverlay3, &b.triremeWharfOverlay4,
        &b.triremeWharfOverlay5, &b.triremeWharfOverlay6, &b.triremeWharfOverlay7, &b.triremeWharfOverlay8};
    // The first four overlays have 28 frames and lie in 1338 to 1449. The other four have 10
    // frames, start at 1450 and belong to another sheet, hence the second loop with wharf[4 + k].
    for(int k = 0; k < 4; k++) e.coll("triremeWharfOverlay1", 1338 + 28 * k, 28, *wharf[k]);
    for(int k = 0; k < 4; k++) e.coll("triremeWharfOverlay2", 1450 + 10 * k, 10, *wharf[4 + k]);
    ASSERT_EQ(b.gatehouse1.size(), 4);
    ASSERT_EQ(b.gatehouse2.size(), 4);
    // The images are listed by hand because the two gatehouse members alternate and the tower,
    // image 56, sits inside the run. The last pair is therefore 57 and 58 instead of 56 and 57.
    const int g1[] = {50, 52, 54, 57};
    const int g2[] = {51, 53, 55, 58};
    for(int k = 0; k < 4; k++) {
        e.tex("gatehouseAndTower", g1[k], b.gatehouse1.getTexture(k));
        e.tex("gatehouseAndTower", g2[k], b.gatehouse2.getTexture(k));
    }
    e.tex("gatehouseAndTower", 56, b.tower);
    e.coll("wall", 59, 36, b.wall);
    e.tex("maintenanceOffice", 1, b.maintenanceOffice);
    e.coll("maintenanceOffice", 2, 44, b.maintenanceOfficeOverlay);
    e.tex("taxOffice", 46, b.taxOffice);
    e.coll("taxOffice", 47, 18, b.taxOfficeOverlay);
    e.tex("watchpost", 65, b.watchpost);
    e.coll("watchPostOverlay", 2958, 53, b.watchPostOverlay);
    e.tex("roadblock", 76, b.roadblock);
    e.coll("bridge", 77, 12, b.bridge);
    e.coll("palaceTiles", 25, 2, b.palaceTiles);
    // As with the stadium, the palace members are not numbered in image order: palace2 is image 1
    // and palace1 is image 12.
    e.tex("mun_Palace", 1, b.palace2);
    e.tex("mun_Palace", 12, b.palace1);
    e.tex("mun_Palace", 13, b.palace3);
    e.tex("mun_Palace", 14, b.palace4);
    e.coll("palaceOverlay", 3011, 24, b.palaceOverlay);
    const eTextureCollection* const statues[] = {
        &b.hadesSanctuaryStatue,   &b.demeterSanctuaryStatue,    &b.athenaSanctuaryStatue,
        &b.artemisSanctuaryStatue, &b.apolloSanctuaryStatue,     &b.aresSanctuaryStatue,
        &b.hephaestusSanctuaryStatue, &b.aphroditeSanctuaryStatue, &b.hermesSanctuaryStatue,
        &b.dionysusSanctuaryStatue};
    e.coll("teskSanctuaryElements", 1, 4, b.teskSanctuaryStatue);
    // The array order fixes which statue is expected where: entry 0 takes images 9 to 12 and entry
    // 9 takes 45 to 48, just before the sanctuary tiles at 49.
    for(int k = 0; k < 10; k++) e.coll("teskSanctuaryElements", 9 + 4 * k, 4, *statues[k]);
    e.coll("teskSanctuaryElements", 49, 6, b.sanctuaryTiles);
    e.coll("teskSanctuaryElements", 55, 6, b.sanctuaryUnfinishedTiles);
    e.tex("teskSanctuaryElements", 61, b.sanctuaryAltar);
    e.coll("koralithStatues1", 1, 4, b.heraSanctuaryStatue);
    e.coll("koralithStatues1", 5, 4, b.atlasSanctuaryStatue);
    e.coll("koralithStatues2", 11, 4, b.koralithSanctuaryStatue);
    e.coll("sanctuaryFire", 2105, 12, b.sanctuaryFire);
    e.coll("sanctuaryOverlay", 1725, 48, b.sanctuaryOverlay);
    e.tex("blankStatue", 1, b.blankStatue);
    // Only the number of collections is asserted here. Their length is compared in
    // expectRecreationAndBeauty, because the third sprite comes from a loader of that group.
    ASSERT_EQ(b.teskSanctuary.size(), 4u);
    for(int k = 0; k < 4; k++) {
        // Each collection gathers sprites from several sheets: index 0 is image k + 1 of the first
        // sheet and index 1 the same image of the second. The order inside the collection is the
        // order of the building stages.
        e.tex("teskSanctuary1", k + 1, b.teskSanctuary[k].getTexture(0));
        e.tex("teskSanctuary2", k + 1, b.teskSanctuary[k].getTexture(1));
    }
    e.coll("altarSheepOverlay", 493, 24, b.altarSheepOverlay);
    e.coll("altarGoodsOverlay", 517, 12, b.altarGoodsOverlay);
}

// One row ties a sheet to its loader and to the member that the loader fills. The same table
// drives both the loading and the expectations, so a statue cannot be added to one and forgotten
// in the other.
struct eStatueRow {
    const char* sheet;
    void (B::*loader)();
    // A pointer to member holds no container; it picks the collection once it is applied to one,
    // as in b.*r.member.
    eTextureCollection B::*member;
};
const eStatueRow statueRows[] = {
    {"teskStatue", &B::loadTeskStatue, &B::teskStatue},
    {"koralithStatue", &B::loadKoralithStatue, &B::koralithStatue},
    {"hadesStatue", &B::loadHadesStatue, &B::hadesStatue},
    {"demeterStatue", &B::loadDemeterStatue, &B::demeterStatue},
    {"athenaStatue", &B::loadAthenaStatue, &B::athenaStatue},
    {"artemisStatue", &B::loadArtemisStatue, &B::artemisStatue},
    {"apolloStatue", &B::loadApolloStatue, &B::apolloStatue},
    {"aresStatue", &B::loadAresStatue, &B::aresStatue},
    {"hephaestusStatue", &B::loadHephaestusStatue, &B::hephaestusStatue},
    {"aphroditeStatue", &B::loadAphroditeStatue, &B::aphroditeStatue},
    {"hermesStatue", &B::loadHermesStatue, &B::hermesStatue},
    {"dionysusStatue", &B::loadDionysusStatue, &B::dionysusStatue},
    {"heraStatue", &B::loadHeraStatue, &B::heraStatue},
    {"atlasStatue", &B::loadAtlasStatue, &B::atlasStatue},
};

void loadRecreationAndBeauty(B& b) {
    for(void (B::*l)() : {&B::loadTeskSanctuary3, &B::loadTeskHerosHall, &B::loadWaterPark, &B::loadBaths,
                          &B::loadShellGarden, &B::loadOrrery, &B::loadDolphinSculpture, &B::loadStoneCircle,
                          &B::loadSpring, &B::loadTopiary, &B::loadSundial, &B::loadTallObelisk,
                          &B::loadAvenue, &B::loadColumns, &B::loadCommemorative, &B::loadFishPond,
                          &B::loadHedgeMaze, &B::loadGazebo, &B::loadFlowerGarden, &B::loadBench,
                          &B::loadPark, &B::loadHippodrome, &B::loadBirdBath, &B::loadShortObelisk}) {
        (b.*l)();
    }
    // Member access binds tighter than .*, so b.*r.loader means b.*(r.loader) and needs no further
    // parentheses inside.
    for(const eStatueRow& r : statueRows) (b.*r.loader)();
}

void expectRecreationAndBeauty(const B& b, eExpected& e) {
    // Three sprites in each collection show that the earlier stages are present as well as the
    // third. The loop below reads index 2, so the assertion also guards it.
    ASSERT_EQ(collectionSizes(b.teskSanctuary), std::vector<int>(4, 3));
    for(int k = 0; k < 4; k++) e.tex("teskSanctuary3", k + 1, b.teskSanctuary[k].getTexture(2));
    e.tex("teskHerosHall", 62, b.teskHerosHall);
    // One collection is filled from two sheets: sprites 0 to 5 are images 63 to 68 of the first
    // and sprites 6 and 7 are images 9 and 10 of the second. A single coll call cannot express
    // that.
    ASSERT_EQ(b.herosHallOverlay.size(), 8);
    for(int k = 0; k < 6; k++) e.tex("teskHerosHall", 63 + k, b.herosHallOverlay.getTexture(k));
    e.tex("koralithHerosHall", 9, b.herosHallOverlay.getTexture(6));
    e.tex("koralithHerosHall", 10, b.herosHallOverlay.getTexture(7));
    for(const eStatueRow& r : statueRows) e.coll(r.sheet, 1, 4, b.*r.member);
    const eTex* const parks[] = {&b.waterPark1, &b.waterPark2, &b.waterPark3, &b.waterPark4,
                                 &b.waterPark5, &b.waterPark6, &b.waterPark7, &b.waterPark8};
    const eTextureCollection* const parkOverlays[] = {
        &b.waterParkOverlay1, &b.waterParkOverlay2, &b.waterParkOverlay3, &b.waterParkOverlay4,
        &b.waterParkOverlay5, &b.waterParkOverlay6, &b.waterParkOverlay7, &b.waterParkOverlay8};
    // Each variant takes eight images, a picture followed by seven overlay frames. Variant 0 is 64
    // with 65 to 71, and variant 7 is 120 with 121 to 127.
    for(int v = 0; v < 8; v++) {
        e.tex("waterPark", 64 + 8 * v, *parks[v]);
        e.coll("waterPark", 65 + 8 * v, 7, *parkOverlays[v]);
    }
    e.tex("baths", 36, b.baths);
    e.coll("baths", 37, 16, b.bathsOverlay);
    e.tex("stoneCircle", 27, b.stoneCircle);
    e.coll("stoneCircle", 28, 5, b.stoneCircleOverlay);
    e.tex("birdBath", 53, b.birdBath);
    e.coll("birdBath", 54, 9, b.birdBathOverlay);
    e.coll("spring", 20, 7, b.spring);
    e.coll("commemorative", 25, 9, b.commemorative);
    e.coll("hippodrome", 1, 14, b.hippodrome);
    // For pictures without an overlay. The reference avoids a copy of the shared pointer and is
    // valid as long as the container b is.
    struct eSingle {
        const char* sheet;
        int image;
        const eTex& t;
    };
    const eSingle singles[] = {
        {"shellGarden", 35, b.shellGarden}, {"orrery", 34, b.orrery},       {"dolphinSculpture", 33, b.dolphinSculpture},
        {"topiary", 19, b.topiary},         {"sundial", 18, b.sundial},     {"tallObelisk", 17, b.tallObelisk},
        {"fishPond", 24, b.fishPond},       {"hedgeMaze", 23, b.hedgeMaze}, {"gazebo", 22, b.gazebo},
        {"flowerGarden", 21, b.flowerGarden}, {"bench", 20, b.bench},       {"shortObelisk", 63, b.shortObelisk},
        {"columns", 34, b.doricColumn},     {"columns", 35, b.ionicColumn}, {"columns", 36, b.corinthianColumn},
        {"columns", 37, b.corinthianColumnLink1}, {"columns", 38, b.corinthianColumnLink2},
    };
    for(const eSingle& s : singles) e.tex(s.sheet, s.image, s.t);
    e.coll("avenue", 39, 49, b.avenueRoad);
    // The last collection is one sprite shorter, and list takes a single size for all its
    // collections. The first four are therefore checked together as images 88 to 123 and the fifth
    // apart, from 124.
    EXPECT_EQ(collectionSizes(b.avenue), (std::vector<int>{9, 9, 9, 9, 8}));
    e.list("avenue", 88, 4, 9, b.avenue);
    e.coll("avenue", 124, 8, b.avenue[4]);
    e.coll("fishPondOverlay", 2759, 31, b.fishPondOverlay);
    e.coll("park", 12, 4, b.park1);
    e.coll("park", 16, 3, b.park2);
    e.coll("park", 19, 1, b.park3);
}

void loadAgoraGranaryPierProducers(B& b) {
    for(void (B::*l)() : {&B::loadWaitingOverlay, &B::loadOrangeTendersLodge, &B::loadAgora,
                          &B::loadWineVendorOverlay, &B::loadChariotVendor, &B::loadGranary, &B::loadPier1,
                          &B::loadTradingPostOverlay}) {
        (b.*l)();
    }
}

void expectAgoraGranaryPierProducers(const B& b, eExpected& e) {
    // Eight directions of 20 frames use 160 images, so the second set starts at 2277 + 160 = 2437.
    e.directions("waitingOverlay", 2277, 20, b.waitingOverlay1);
    e.directions("waitingOverlay", 2437, 12, b.waitingOverlay2);
    e.tex("orangeTendersLodge", 51, b.orangeTendersLodge);
    e.coll("orangeTendersLodge", 52, 35, b.orangeTendersLodgeOverlay);
    const eTex* const vendors[] = {&b.foodVendor1, &b.foodVendor2, &b.fleeceVendor1, &b.fleeceVendor2,
                                   &b.oilVendor1,  &b.oilVendor2,  &b.wineVendor1,   &b.wineVendor2,
                                   &b.armsVendor1, &b.armsVendor2, &b.horseVendor1,  &b.horseVendor2};
    // The pictures come in pairs per vendor, so entry k of the array is image k + 1. Changing the
    // order of the array changes what is expected of each member.
    for(int k = 0; k < 12; k++) e.tex("agora", k + 1, *vendors[k]);
    e.coll("agora", 13, 3, b.agoraRoad);
    e.coll("agora", 16, 3, b.agoraSpace);
    // The overlays do not follow the order of the pictures: fleece comes before food here. Their
    // lengths differ too, so each start is the previous start plus its count, as in 2663 + 16 =
    // 2679.
    e.coll("vendorOverlays", 2639, 12, b.fleeceVendorOverlay);
    e.coll("vendorOverlays", 2651, 12, b.foodVendorOverlay);
    e.coll("vendorOverlays", 2663, 16, b.horseVendorOverlay);
    e.coll("vendorOverlays", 2679, 40, b.oilVendorOverlay);
    e.coll("vendorOverlays", 2719, 40, b.armsVendorOverlay);
    e.coll("wineVendorOverlay", 429, 24, b.wineVendorOverlay);
    e.tex("chariotVendor", 49, b.chariotVendor1);
    e.tex("chariotVendor", 50, b.chariotVendor2);
    e.coll("chariotVendorOverlay", 3674, 44, b.chariotVendorOverlay);
    e.tex("granary", 29, b.granary);
    e.coll("granary", 30, 16, b.granaryOverlay);
    e.tex("granary", 46, b.granaryUrchin);
    e.tex("granary", 47, b.granaryFish);
    e.tex("granary", 48, b.granaryMeat);
    // The numbers skip here. The cheese, onions and oranges pictures are not queued in this
    // function; their fixed offsets are compared in EverySpriteIsItsSheetsImage.
    e.tex("granary", 50, b.granaryCarrots);
    e.tex("granary", 52, b.granaryWheat);
    e.coll("pier1", 19, 4, b.pier1);
    e.coll("tradingPostOverlay", 43, 39, b.tradingPostOverlay);
}

void expectStorage(const B& b, eExpected& e) {
    e.coll("warehouseOverlay", 269, 24, b.warehouseOverlay);
    e.coll("fish", 453, 40, b.fish);
    e.coll("urchin", 3035, 16, b.urchin);
    const eTextureCollection* const stacks[] = {
        &b.urchinStorage, &b.fishStorage,   &b.meatStorage,   &b.cheeseStorage, &b.carrotsStorage,
        &b.onionsStorage, &b.wheatStorage,  &b.woodStorage,   &b.bronzeStorage, &b.marbleStorage,
        &b.grapesStorage, &b.olivesStorage, &b.fleeceStorage, &b.armorStorage};
    // Fourteen goods with four stack pictures each fill images 1 to 56. The sculpture has a single
    // picture at 57, which shifts the goods after it, so they are listed one by one.
    for(int k = 0; k < 14; k++) e.coll("stor_bays", 1 + 4 * k, 4, *stacks[k]);
    e.tex("stor_bays", 57, b.sculptureStorage);
    e.coll("stor_bays", 58, 4, b.oliveOilStorage);
    e.coll("stor_bays", 62, 4, b.wineStorage);
    e.coll("stor_bays", 71, 5, b.meatPile);
    e.coll("stor_bays", 76, 5, b.cheesePile);
    e.coll("stor_bays", 81, 8, b.wheatPile);
    e.coll("stor_bays", 89, 5, b.woodPile);
    e.coll("stor_bays", 94, 5, b.bronzePile);
    e.coll("stor_bays", 99, 3, b.grapesPile);
    e.coll("stor_bays", 102, 3, b.olivesPile);
    e.coll("stor_bays", 105, 5, b.armorPile);
    e.tex("stor_bays", 115, b.emptyStorage);
    e.coll("storage", 87, 4, b.orangesStorage);
    e.coll("storage", 91, 4, b.blackMarbleStorage);
    e.coll("storage", 95, 4, b.orichalcStorage);
    e.coll("storage", 99, 5, b.orangesPile);
    e.coll("storage", 104, 5, b.orichalcPile);
    e.coll("storage", 110, 4, b.chariotPile);
    e.coll("storage", 123, 6, b.orangeTree);
    const eTextureCollection* const sprites[] = {&b.interfaceSprites1, &b.interfaceSprites2, &b.interfaceSprites3,
                                                 &b.interfaceSprites4, &b.interfaceSprites5};
    for(int k = 0; k < 5; k++) e.coll("interfaceSprites", 1 + 3 * k, 3, *sprites[k]);
    e.coll("interfaceSprites", 20, 8, b.bannerRod);
    // bannerTop(n) reaches the ten digit pictures 28 to 37. The tops for 10 and 11 are compared
    // through their members, since the function reduces its number to the last digit.
    for(int n = 0; n < 10; n++) e.tex("interfaceSprites", 28 + n, b.bannerTop(n));
    e.tex("interfaceSprites", 38, b.bannerTop10);
    e.tex("interfaceSprites", 39, b.bannerTop11);
    e.tex("deerTop", 57, b.deerTop);
    e.coll("teskOverlay", 29, 8, b.ruins);
    e.tex("supplies", 137, b.suppliesPanel1);
    e.tex("supplies", 139, b.suppliesPanel2);
    const eTex* const icons[] = {&b.supplyIcon1, &b.supplyIcon2, &b.supplyIcon3,  &b.supplyIcon4,
                                 &b.supplyIcon5, &b.supplyIcon6, &b.supplyIcon7,  &b.supplyIcon8,
                                 &b.supplyIcon9, &b.supplyIcon10, &b.supplyIcon11, &b.supplyIcon12};
    // The icons are not in image order: icon 1 is image 155 and icon 2 is 153. Entry k belongs to
    // icons[k], and the twelve numbers cover 153 to 164 once each.
    const int images[] = {155, 153, 156, 157, 154, 158, 161, 159, 162, 163, 160, 164};
    for(int k = 0; k < 12; k++) e.tex("supplies", images[k], *icons[k]);
}

// Runs after the other groups in the tests, so the black marble workshop finds the masonry
// overlays already loaded. The opposite order is covered by LoadersAloneAndTogether.
void loadExpansion(B& b) {
    for(void (B::*l)() : {&B::loadKoralithPyramid, &B::loadKoralithPyramid2, &B::loadRefinery,
                          &B::loadBlackMarbleWorkshop, &B::loadAltarBullOverlay, &B::loadKoralithHerosHall2,
                          &B::loadKoralithSanctuary, &B::loadKoralithCommonHouse, &B::loadKoralithEliteHouse,
                          &B::loadChariotFactory, &B::loadBibliotheke, &B::loadObservatory, &B::loadUniversity,
                          &B::loadLaboratory, &B::loadInventorsWorkshop, &B::loadMuseum, &B::loadCorral,
                          &B::loadHippodromeSpectators, &B::loadHippodromeFeces, &B::loadHippodromeFinish}) {
        (b.*l)();
    }
}

void expectExpansion(const B& b, eExpected& e) {
    e.coll("koralithPyramid", 1, 45, b.koralithPyramid);
    e.coll("koralithPyramid2", 1, 38, b.koralithPyramid2);
    e.tex("refinery", 1, b.refinery);
    e.coll("refinery", 2, 13, b.refineryOverlay);
    e.tex("blackMarbleWorkshop", 36, b.blackMarbleWorkshop);
    e.coll("blackMarbleWorkshop", 37, 8, b.blackMarbleWorkshopOverlay);
    e.coll("altarBullOverlay", 3650, 24, b.altarBullOverlay);
    e.tex("koralithHerosHall2", 1, b.koralithHerosHall);
    e.coll("koralithSanctuary", 1, 4, b.koralithSanctuary);
    e.list("koralithCommonHouse", 1, 5, 2, b.koralithCommonHouse);
    e.list("koralithEliteHouse", 11, 6, 5, b.koralithEliteHouse);
    e.tex("chariotFactory", 15, b.chariotFactory);
    e.coll("chariotFactory", 16, 20, b.chariotFactoryOverlay);
    e.coll("chariotFactoryOverlay1", 3718, 24, b.chariotFactoryOverlay1);
    e.list("chariotFactoryHorses", 5374, 4, 46, b.chariotFactoryHorses);
    expectPlain(e, {
        {"bibliotheke", 105, 140, b.bibliotheke, b.bibliothekeOverlay},
        {"observatory", 141, 161, b.observatory, b.observatoryOverlay},
        {"university", 1, 25, b.university, b.universityOverlay},
        {"laboratory", 26, 66, b.laboratory, b.laboratoryOverlay},
        {"inventorsWorkshop", 67, 104, b.inventorsWorkshop, b.inventorsWorkshopOverlay},
        {"museum", 162, 184, b.museum, b.museumOverlay},
        {"corral", 1, 48, b.corral, b.corralOverlay},
    });
    // Three collections of 21 images run from 1815 to 1877, right up to the processing frames at
    // 1878.
    e.list("corralCattleOverlay", 1815, 3, 21, b.corralCattle);
    e.coll("corralProcessingOverlay", 1878, 60, b.corralProcessing);
    e.list("hippodromeSpectators", 993, 4, 32, b.hippodromeSpectators);
    ASSERT_EQ(collectionSizes(b.hippodromeFeces1), (std::vector<int>{149, 149}));
    ASSERT_EQ(collectionSizes(b.hippodromeFeces2), (std::vector<int>{23, 23}));
    // The two collections alternate on the sheet: the first takes 327, 329 up to 623 and the
    // second 328 up to 624. The shorter pair continues at 625 in the same way.
    e.coll("hippodromeFeces", 327, 149, b.hippodromeFeces1[0], 2);
    e.coll("hippodromeFeces", 328, 149, b.hippodromeFeces1[1], 2);
    e.coll("hippodromeFeces", 625, 23, b.hippodromeFeces2[0], 2);
    e.coll("hippodromeFeces", 626, 23, b.hippodromeFeces2[1], 2);
    ASSERT_EQ(collectionSizes(b.hippodromeFinish1), std::vector<int>(4, 23));
    ASSERT_EQ(collectionSizes(b.hippodromeFinish2), std::vector<int>(4, 50));
    // Direction 2 is missing because it mirrors direction 3, which expectMirrors compares. The
    // images of the directions alternate in fours, so frame k of direction d is 1121 + d + 4 * k,
    // and 23 frames end just before 1213.
    for(const int d : {0, 1, 3}) {
        e.coll("hippodromeFinish", 1121 + d, 23, b.hippodromeFinish1[d], 4);
        e.coll("hippodromeFinish", 1213 + d, 50, b.hippodromeFinish2[d], 4);
    }
}

} // namespace

// The sheet list agrees with the loaders on each building sheet's first
// image, its rows and its offset table.
TEST_F(BuildingSheets, SheetListAgreesWithTheLoaders) {
    struct eRow {
        const char* sheet;
        int first;
        int rows;
        const char* offsets;
    };
    // The preprocessor pastes the rows of the included file into this initializer, so the field
    // order of eRow has to match the order used there.
    const eRow rows[] = {
#include "textures/building_sheets.inc"
    };
    for(const eRow& r : rows) {
        SCOPED_TRACE(r.sheet);
        const eSheetListEntry* const s = findSheet(sheetList, r.sheet);
        // The entry is read through s below. A sheet missing from the list ends the whole test,
        // and the rows after it are not compared.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->first, r.first);
        EXPECT_EQ(s->rows, r.rows);
        EXPECT_EQ(s->offsets, r.offsets);
    }
}

// Every member of every loader at every height: the sizes, each sprite its
// sheet's frame row, its offset row and its hidden mark; mirrored
// collections flip their sources; nothing missing from the packs.
TEST_F(BuildingSheets, EverySpriteIsItsSheetsImage) {
    // A new container and a new set of expectations are made for each height. The image numbers
    // stay the same; the height decides which frame table and pages they are compared with.
    for(const int h : {15, 30, 45, 60}) {
        SCOPED_TRACE(h);
        B b(2 * h, h, mCanvas.renderer());
        // Capturing has to begin before the first loader, as a missing page is reported on
        // standard output. The empty text expected afterwards means that no loader missed a page.
        testing::internal::CaptureStdout();
        loadHousesCultureFarmsWorkshops(b);
        loadDefenceAdministrationPalaceSanctuary(b);
        loadRecreationAndBeauty(b);
        loadAgoraGranaryPierProducers(b);
        b.loadStorage();
        loadExpansion(b);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        eExpected e;
        expectHousesCultureFarmsWorkshops(b, e);
        expectDefenceAdministrationPalaceSanctuary(b, e);
        expectRecreationAndBeauty(b, e);
        expectAgoraGranaryPierProducers(b, e);
        expectStorage(b, e);
        expectExpansion(b, e);
        // Here the queued sprites are compared. Matching against an empty list makes a failure
        // print each fault message.
        EXPECT_EQ(e.check(h, mCanvas), eFaults{});

        // The two direction numbers of a pair add up to 6. Directions 3 and 7 have no partner and
        // come from the sheet, so with these three mirrors all eight are covered.
        expectMirrors(b.fisheryOverlay[0], b.fisheryOverlay[6], h);
        expectMirrors(b.fisheryOverlay[1], b.fisheryOverlay[5], h);
        expectMirrors(b.fisheryOverlay[2], b.fisheryOverlay[4], h);
        expectMirrors(b.palaceOverlay, b.palaceOverlayMirrored, h);
        expectMirrors(b.sanctuaryOverlay, b.sanctuaryOverlayMirrored, h);
        expectMirrors(b.hippodromeFinish1[3], b.hippodromeFinish1[2], h);
        expectMirrors(b.hippodromeFinish2[3], b.hippodromeFinish2[2], h);

        // Fixed offsets, page textures and rectangles.
        EXPECT_EQ(b.granaryCheese->offsetX(), -3);
        EXPECT_EQ(b.granaryCheese->offsetY(), 2);
        // These offsets are the same at each of the four heights, so a loader that scaled them
        // with the tile height would fail here.
        EXPECT_EQ(b.granaryOnions->offsetX(), -4);
        EXPECT_EQ(b.granaryOnions->offsetY(), 0);
        EXPECT_EQ(b.granaryOranges->offsetX(), -3);
        EXPECT_EQ(b.granaryOranges->offsetY(), -3);
        for(const eTex* const page : {&b.pier2, &b.tradingPost, &b.warehouse}) {
            // The pointer is read in the following lines, so an unloaded page has to end the test
            // first.
            ASSERT_TRUE(*page);
            EXPECT_EQ((*page)->parentTexture(), nullptr);
            EXPECT_NE((*page)->sdlTexture(), nullptr);
        }
        EXPECT_EQ(b.pier2->offsetX(), -88);
        EXPECT_EQ(b.pier2->offsetY(), 90);
        EXPECT_EQ(b.tradingPost->offsetX(), -88);
        EXPECT_EQ(b.warehouse->offsetX(), -58);
        EXPECT_EQ(b.warehouse->offsetY(), 60);
        // eExpected decides from the sheet list whether a picture is a page. These names are
        // written out by hand, so a wrong row count in the list cannot hide a picture loaded the
        // wrong way.
        for(const eTex* const page : {&b.theater, &b.horseRanchEnclosure, &b.watchpost, &b.roadblock,
                                      &b.blankStatue, &b.bench, &b.koralithHerosHall, &b.deerTop}) {
            EXPECT_EQ((*page)->parentTexture(), nullptr);
        }
        // The counterpart: pictures cut from a sheet of several images must refer to the page they
        // are cut from.
        for(const eTex* const rect : {&b.tower, &b.palace1, &b.palace4, &b.college, &b.granary}) {
            EXPECT_NE((*rect)->parentTexture(), nullptr);
        }
        // Joins the corner of each rectangle into one number so that one comparison covers both
        // coordinates: x 5 and y 2 give 20005. The two tiles must not share a corner; this works
        // while x stays below 10000.
        EXPECT_NE(b.palaceTiles.getTexture(0)->y() * 10000 + b.palaceTiles.getTexture(0)->x(),
                  b.palaceTiles.getTexture(1)->y() * 10000 + b.palaceTiles.getTexture(1)->x());
        // The stack rule's examples: 7 units of wine is sprite 3 (image 65),
        // 1 unit sprite 0 (image 62); the top for 13 is bannerTop3.
        EXPECT_EQ(storageSpaceSprite(b, eResourceType::wine, 7), b.wineStorage.getTexture(3));
        EXPECT_EQ(storageSpaceSprite(b, eResourceType::wine, 1), b.wineStorage.getTexture(0));
        EXPECT_EQ(storageSpaceSprite(b, eResourceType::wine, 0), b.emptyStorage);
        EXPECT_EQ(b.bannerTop(13), b.bannerTop3);
        // Negative numbers wrap upwards: -1 gives 9 and -10 gives 0. The plain % of C++ would
        // leave -1 for the first, so bannerTop has to handle the sign.
        EXPECT_EQ(b.bannerTop(-1), b.bannerTop9);
        EXPECT_EQ(b.bannerTop(-10), b.bannerTop0);
    }
}

// The examples of the loaders' edge cases on a fresh container each.
TEST_F(BuildingSheets, LoadersAloneAndTogether) {
    // The urchin quay alone fills the quay water and not the fishery; a
    // later fishery loader leaves the water as it was.
    {
        B b(60, 30, mCanvas.renderer());
        b.loadUrchinQuay();
        EXPECT_TRUE(b.fisheryOverlayLoaded);
        EXPECT_EQ(collectionSizes(b.fisheryOverlay), std::vector<int>(8, 12));
        EXPECT_TRUE(b.fishery.empty());
        // Keeps the sprite itself, so that the comparison after loadFishery shows it is the same
        // object. Comparing sizes alone would not notice a collection that was cleared and filled
        // again.
        const eTex water = b.fisheryOverlay[4].getTexture(0);
        EXPECT_EQ(water->flipTexture(), b.fisheryOverlay[2].getTexture(0));
        EXPECT_EQ(b.fisheryOverlay[5].getTexture(3)->flipTexture(), b.fisheryOverlay[1].getTexture(3));
        EXPECT_EQ(b.fisheryOverlay[6].getTexture(11)->flipTexture(), b.fisheryOverlay[0].getTexture(11));
        b.loadFishery();
        EXPECT_EQ(b.fishery.size(), 4);
        // Asserted because the next line indexes the list at 4.
        ASSERT_EQ(b.fisheryOverlay.size(), 8u);
        EXPECT_EQ(b.fisheryOverlay[4].getTexture(0), water);
    }
    // The sanctuary's third stage first runs the sanctuary loader.
    {
        B b(60, 30, mCanvas.renderer());
        b.loadTeskSanctuary3();
        EXPECT_TRUE(b.sanctuaryLoaded);
        EXPECT_EQ(collectionSizes(b.teskSanctuary), std::vector<int>(4, 3));
        // The sanctuary loader has already run from inside the third stage. A second run that
        // appended its sprites would push the sizes above 3.
        b.loadSanctuary();
        EXPECT_EQ(collectionSizes(b.teskSanctuary), std::vector<int>(4, 3));
        // One god's statue leaves the others empty.
        b.loadAresStatue();
        EXPECT_EQ(b.aresStatue.size(), 4);
        EXPECT_TRUE(b.heraStatue.empty());
    }
    // The black marble workshop loads the masonry overlays once.
    {
        B b(60, 30, mCanvas.renderer());
        b.loadBlackMarbleWorkshop();
        EXPECT_TRUE(b.masonryShopOverlaysLoaded);
        EXPECT_EQ(b.masonryShopOverlays1.size(), 8u);
        // Both loaders need the masonry overlays. Running them in turn shows that the shared flag
        // holds in either order; a second load that appended would give 16 collections instead of
        // 8.
        b.loadMasonryShop();
        b.loadBlackMarbleWorkshop();
        EXPECT_EQ(b.masonryShopOverlays1.size(), 8u);
        EXPECT_EQ(b.masonryShopOverlays2.size(), 8u);
        EXPECT_EQ(b.blackMarbleWorkshopOverlay.size(), 8);
    }
    // The agora alone: wine pictures but no wine or chariot animation.
    {
        B b(60, 30, mCanvas.renderer());
        b.loadAgora();
        // loadAgora fills the vendor pictures. The wine animation waits for loadWineVendorOverlay
        // and the chariot pictures and animation for loadChariotVendor.
        EXPECT_TRUE(b.wineVendor1);
        EXPECT_FALSE(b.chariotVendor1);
        EXPECT_TRUE(b.wineVendorOverlay.empty());
        EXPECT_TRUE(b.chariotVendorOverlay.empty());
    }
    // The palace loads its tiles first.
    {
        B b(60, 30, mCanvas.renderer());
        b.loadPalace();
        EXPECT_TRUE(b.palaceTilesLoaded);
        EXPECT_EQ(b.palaceTiles.size(), 2);
    }
}

// The expansion's hero hall picture is page 1 of its sheet at height 60,
// page 0 elsewhere.
TEST_F(BuildingSheets, ExpansionHerosHallIsAWholePage) {
    for(const int h : {15, 30, 45, 60}) {
        // One frame per table is what makes this picture a whole page, by the same rule that
        // eExpected.tex uses. It also makes index 0 valid in the next line.
        ASSERT_EQ(koralithHerosHall2Frames.forHeight(h).size(), 1u);
        EXPECT_EQ(koralithHerosHall2Frames.forHeight(h)[0].page, h == 60 ? 1 : 0) << h;
        B b(2 * h, h, mCanvas.renderer());
        b.loadKoralithHerosHall2();
        ASSERT_TRUE(b.koralithHerosHall);
        EXPECT_NE(b.koralithHerosHall->sdlTexture(), nullptr);
    }
}

// With no pages every flag is set once and a second call changes nothing;
// the page textures with fixed offsets stay empty and carry no offset.
TEST_F(BuildingSheets, MissingPagesSetTheFlagsAndLeavePageTexturesEmpty) {
    // An empty set of pages makes each lookup fail. It is created before the loaders run and lives
    // to the end of the test, so both passes below see the same state.
    const eTestPages none({});
    B b(60, 30, mCanvas.renderer());
    testing::internal::CaptureStdout();
    loadHousesCultureFarmsWorkshops(b);
    loadDefenceAdministrationPalaceSanctuary(b);
    loadRecreationAndBeauty(b);
    loadAgoraGranaryPierProducers(b);
    b.loadStorage();
    loadExpansion(b);
    const std::string first = testing::internal::GetCapturedStdout();
    EXPECT_NE(first.find("Could not find '30/pier2_0.png' image"), std::string::npos);
    // Each loader run reads each page once: every missing page is reported
    // once.
    std::vector<std::string> lines;
    std::istringstream in(first);
    for(std::string line; std::getline(in, line);) lines.push_back(line);
    // A set drops repeated lines, so equal sizes mean that no line came twice. If one page were
    // tried twice, three lines would give a set of two and the comparison would fail.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size()) << first;
    EXPECT_EQ(b.pier2, nullptr);
    EXPECT_EQ(b.tradingPost, nullptr);
    EXPECT_EQ(b.warehouse, nullptr);
    // Without their pictures the ruins stay none: a ruin then shows its
    // ground, not a hole.
    EXPECT_TRUE(b.ruins.empty());
    // Other sprites exist and draw nothing; fixed offsets are kept.
    ASSERT_TRUE(b.granaryCheese);
    EXPECT_EQ(b.granaryCheese->offsetX(), -3);
    EXPECT_EQ(b.granaryOranges->offsetY(), -3);
    // Without a page the sprite still exists but has no parent. Code that draws sprites must
    // therefore accept a null parent.
    EXPECT_EQ(b.college->parentTexture(), nullptr);
    EXPECT_TRUE(b.storageLoaded);
    EXPECT_TRUE(b.hippodromeFinishLoaded);
    EXPECT_TRUE(b.fisheryOverlayLoaded);
    // Sizes are noted after the first pass so that the second can be shown to append nothing.
    const int college = b.collegeOverlay.size();
    const size_t avenues = b.avenue.size();
    testing::internal::CaptureStdout();
    loadHousesCultureFarmsWorkshops(b);
    loadDefenceAdministrationPalaceSanctuary(b);
    loadRecreationAndBeauty(b);
    loadAgoraGranaryPierProducers(b);
    b.loadStorage();
    loadExpansion(b);
    // Silence in the second pass shows that the flags are set even when loading failed; a loader
    // that tried again would print its missing pages once more. A page that turns up later is thus
    // not picked up by the same container.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(b.collegeOverlay.size(), college);
    EXPECT_EQ(b.avenue.size(), avenues);
}

// A height other than 15, 30, 45 and 60 reads the tables of 30 from the
// folder of its own height.
TEST_F(BuildingSheets, AnOtherHeightTakesTheTableOfThirty) {
    const eSheetListEntry* sheet = findSheet(sheetList, "avenue");
    ASSERT_NE(sheet, nullptr);
    const eSheetPage* page30 = findSheetPage(*sheet, 30, 0);
    ASSERT_NE(page30, nullptr);
    // The test page takes the size of the real page at height 30, so the rectangles in the table
    // for 30 fit inside it.
    const int w = page30->width;
    const int h = page30->height;
    // The page is offered only under folder 20. The silence expected after loadAvenue then shows
    // that the folder follows the container's own height while the frames come from the table for
    // 30.
    const eTestPages pages({{"20/avenue_0.png", w, h}});
    B b(40, 20, mCanvas.renderer());
    testing::internal::CaptureStdout();
    b.loadAvenue();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(b.avenue.size(), 5u);
    // A table starts at the sheet's first image, 39 for the avenue, so image 124 is row 124 - 39 =
    // 85. It is the first sprite of the fifth collection, as in expectRecreationAndBeauty.
    const eSpriteFrame& row = avenueFrames.frames30[124 - 39];
    const eTex& t = b.avenue[4].getTexture(0);
    EXPECT_EQ(t->x(), row.x);
    EXPECT_EQ(t->y(), row.y);
    EXPECT_EQ(t->width(), row.width);
    EXPECT_NE(t->parentTexture(), nullptr);
}

// Mirroring: the offset turns about the sprite's width at tile height 30,
// halves away from zero; one collection as both source and target is
// refused; each call appends.
TEST(BuildingMirrors, OffsetsTurnAboutTheWidthAtThirty) {
    struct eCase {
        int tileHeight;
        int width;
        int offsetX;
        int offsetY;
        int mirroredX;
    };
    // The second row gives 44 * 30 / 45 = 29.33, rounded to 29, less 0. The last gives 29 * 30 /
    // 15 = 58, less 20, so 38. Small heights enlarge the width and large ones reduce it.
    const eCase cases[] = {
        {60, 119, 10, -7, 50}, {45, 44, 0, 3, 29}, {30, 58, 20, 0, 38}, {15, 29, 20, 5, 38},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.tileHeight);
        // No renderer is needed, as the test reads only offsets, rectangles and pointers and draws
        // nothing.
        B b(2 * c.tileHeight, c.tileHeight, nullptr);
        eTextureCollection source;
        auto& s = source.addTexture();
        // The parent is null but the rectangle is set; the mirror is expected to take over its x
        // of 3 and its width.
        s->setParentTexture(nullptr, 3, 4, c.width, 20);
        s->setOffset(c.offsetX, c.offsetY);
        eTextureCollection target;
        b.addMirrored(source, target);
        ASSERT_EQ(target.size(), 1);
        EXPECT_EQ(target.getTexture(0)->offsetX(), c.mirroredX);
        EXPECT_EQ(target.getTexture(0)->offsetY(), c.offsetY);
        EXPECT_EQ(target.getTexture(0)->flipTexture(), s);
        EXPECT_EQ(target.getTexture(0)->x(), 3);
        EXPECT_EQ(target.getTexture(0)->width(), c.width);
        b.addMirrored(source, target);
        EXPECT_EQ(target.size(), 2);
        // A collection mirrored into itself would grow while it is being read. The call has to
        // leave the single sprite alone.
        b.addMirrored(source, source);
        EXPECT_EQ(source.size(), 1);
        eTextureCollection empty;
        // An empty source adds nothing, so the target keeps the two sprites from the earlier
        // calls.
        b.addMirrored(empty, target);
        EXPECT_EQ(target.size(), 2);
    }
}

// A fresh container: flags clear, members empty, collections bound to the
// renderer; the size variant and the list helper.
TEST(BuildingContainer, StartsEmpty) {
    // A made-up address that is never valid to draw with. It works because the container stores
    // and returns the pointer here; a constructor that called SDL with it would break this test.
    SDL_Renderer* const r = reinterpret_cast<SDL_Renderer*>(0x10);
    const B b(120, 60, r);
    EXPECT_EQ(b.tileWidth, 120);
    EXPECT_EQ(b.tileHeight, 60);
    EXPECT_FALSE(b.storageLoaded);
    EXPECT_FALSE(b.commonHouseLoaded);
    EXPECT_FALSE(b.hippodromeFinishLoaded);
    EXPECT_FALSE(b.fisheryOverlayLoaded);
    EXPECT_EQ(b.stadiumOverlay11.renderer(), r);
    EXPECT_EQ(b.ruins.renderer(), r);
    EXPECT_TRUE(b.stadiumOverlay11.empty());
    EXPECT_FALSE(b.warehouse);
    EXPECT_TRUE(b.hippodromeFinish2.empty());
    EXPECT_EQ(selectSizeVariant(15, 1, 2, 3, 4), 1);
    EXPECT_EQ(selectSizeVariant(30, 1, 2, 3, 4), 2);
    EXPECT_EQ(selectSizeVariant(45, 1, 2, 3, 4), 3);
    EXPECT_EQ(selectSizeVariant(60, 1, 2, 3, 4), 4);
    // A height without its own variant takes the one for 30, the same rule by which frame tables
    // are chosen.
    EXPECT_EQ(selectSizeVariant(20, 1, 2, 3, 4), 2);
    std::vector<eTextureCollection> list;
    eTextureCollection& c = addTextureCollection(list, r);
    // The returned reference points into the vector, so it must not be kept across a further
    // addition, which may move the elements.
    EXPECT_EQ(&c, &list.back());
    EXPECT_EQ(c.renderer(), r);
}
