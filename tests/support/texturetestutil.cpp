/*
 * Sets up the program's global texture tables and pack directory so that tests can work with
 * sprites they make themselves. The registry adds the texture sets of four tile sizes, the mark
 * functions set the loaded flags, and the fill functions then add placeholder frames. eTestPages
 * works one level lower: it encodes images, joins them into pack files and builds the directory
 * that finds them again. The tables are shared by the whole program, so the registry and the pages
 * each save what they replace and undo their changes in the destructor.
 */
#include "support/texturetestutil.h"

#include "support/sdltestutil.h"

// The settings are copied before the body runs, so a test may change currentSettings freely while
// the registry lives. The texture sets are appended to static lists: a second registry alive at
// the same time would add four more entries behind the first four instead of starting at index 0.
eTestTextureRegistry::eTestTextureRegistry() : mSettings(currentSettings) {
    // The position in this table is the index of the size in each list: index 1, for example, is
    // 60 x 30 for terrain and buildings alike. All six lists are filled in the same pass, so one
    // index means the same tile size in each of them.
    static constexpr int kSizes[4][2] = {{30, 15}, {60, 30}, {90, 45}, {120, 60}};
    for(const auto& s : kSizes) {
        eGameTextures::terrainTextures.emplace_back(s[0], s[1], nullptr);
        eGameTextures::godTextures.emplace_back(s[0], s[1], nullptr);
        eGameTextures::buildingTextures.emplace_back(s[0], s[1], nullptr);
        eGameTextures::characterTextures.emplace_back(s[0], s[1], nullptr);
        eGameTextures::interfaceTextures.emplace_back(s[0], s[1], nullptr);
        eGameTextures::effectTextures.emplace_back(s[0], s[1], nullptr);
    }
    // Tests fill the building sprites by hand: no loader adds to them.
    for(eBuildingTextures& b : eGameTextures::buildingTextures) markBuildingSheetsLoaded(b);
}

eTestTextureRegistry::~eTestTextureRegistry() {
    eGameTextures::releaseTextures();
    currentSettings = mSettings;
}

// Sets the flags of one tile size, so a caller with several sizes calls it for each, as the
// registry does. The list is written out by hand: a flag that is added to eBuildingTextures has to
// be added here as well, or it keeps its old value and its sheet still counts as not loaded.
void markBuildingSheetsLoaded(eBuildingTextures& b) {
    for(bool* flag : {
         &b.storageLoaded,
         &b.commonHouseLoaded,
         &b.koralithCommonHouseLoaded,
         &b.eliteHouseLoaded,
         &b.koralithEliteHouseLoaded,
         &b.collegeLoaded,
         &b.gymnasiumLoaded,
         &b.dramaSchoolLoaded,
         &b.podiumLoaded,
         &b.theaterLoaded,
         &b.stadiumLoaded,
         &b.fountainLoaded,
         &b.hospitalLoaded,
         &b.oliveTreeLoaded,
         &b.vineLoaded,
         &b.plantationLoaded,
         &b.huntingLodgeLoaded,
         &b.fisheryLoaded,
         &b.urchinQuayLoaded,
         &b.cardingShedLoaded,
         &b.dairyLoaded,
         &b.growersLodgeLoaded,
         &b.timberMillLoaded,
         &b.masonryShopLoaded,
         &b.blackMarbleWorkshopLoaded,
         &b.refineryLoaded,
         &b.masonryShopOverlaysLoaded,
         &b.mintLoaded,
         &b.foundryLoaded,
         &b.artisansGuildLoaded,
         &b.olivePressLoaded,
         &b.wineryLoaded,
         &b.sculptureStudioLoaded,
         &b.triremeWharfLoaded,
         &b.horseRanchLoaded,
         &b.armoryLoaded,
         &b.gatehouseAndTowerLoaded,
         &b.wallLoaded,
         &b.maintenanceOfficeLoaded,
         &b.taxOfficeLoaded,
         &b.watchpostLoaded,
         &b.roadblockLoaded,
         &b.bridgeLoaded,
         &b.palaceLoaded,
         &b.palaceTilesLoaded,
         &b.sanctuaryLoaded,
         &b.teskSanctuary3Loaded,
         &b.koralithSanctuaryLoaded,
         &b.koralithPyramidLoaded,
         &b.koralithPyramid2Loaded,
         &b.koralithHerosHall2Loaded,
         &b.teskHerosHallLoaded,
         &b.waitingOverlayLoaded,
         &b.orangeTendersLodgeLoaded,
         &b.waterParkLoaded,
         &b.shortObeliskLoaded,
         &b.birdBathLoaded,
         &b.bathsLoaded,
         &b.shellGardenLoaded,
         &b.orreryLoaded,
         &b.dolphinSculptureLoaded,
         &b.stoneCircleLoaded,
         &b.springLoaded,
         &b.topiaryLoaded,
         &b.sundialLoaded,
         &b.tallObeliskLoaded,
         &b.avenueLoaded,
         &b.columnsLoaded,
         &b.commemorativeLoaded,
         &b.fishPondLoaded,
         &b.hedgeMazeLoaded,
         &b.gazeboLoaded,
         &b.flowerGardenLoaded,
         &b.benchLoaded,
         &b.parkLoaded,
         &b.hippodromeLoaded,
         &b.teskStatueLoaded,
         &b.koralithStatueLoaded,
         &b.hadesStatueLoaded,
         &b.demeterStatueLoaded,
         &b.athenaStatueLoaded,
         &b.artemisStatueLoaded,
         &b.apolloStatueLoaded,
         &b.aresStatueLoaded,
         &b.hephaestusStatueLoaded,
         &b.aphroditeStatueLoaded,
         &b.hermesStatueLoaded,
         &b.dionysusStatueLoaded,
         &b.heraStatueLoaded,
         &b.atlasStatueLoaded,
         &b.agoraLoaded,
         &b.granaryLoaded,
         &b.pier1Loaded,
         &b.tradingPostOverlayLoaded,
         &b.bibliothekeLoaded,
         &b.observatoryLoaded,
         &b.universityLoaded,
         &b.laboratoryLoaded,
         &b.inventorsWorkshopLoaded,
         &b.museumLoaded,
         &b.corralLoaded,
         &b.chariotFactoryLoaded,
         &b.chariotVendorLoaded,
         &b.wineVendorOverlayLoaded,
         &b.altarBullOverlayLoaded,
         &b.altarSheepOverlayLoaded,
         &b.altarGoodsOverlayLoaded,
         &b.hippodromeSpectatorsLoaded,
         &b.hippodromeFecesLoaded,
         &b.hippodromeFinishLoaded,
         &b.fisheryOverlayLoaded}) {
        *flag = true;
    }
}

// Unlike the building and character versions this one walks the global list itself, so it has to
// be called after the registry has filled that list; on an empty list it does nothing. The
// registry's constructor does not call it, which leaves the choice to the test.
void markEffectSheetsLoaded() {
    for(eEffectTextures& e : eGameTextures::effectTextures) {
        for(bool* flag :
            {&e.fireLoaded, &e.blessedLoaded, &e.cursedLoaded, &e.rockLoaded, &e.spearLoaded,
             &e.arrowLoaded, &e.blessLoaded, &e.curseLoaded, &e.plagueLoaded,
             &e.godOrangeMissileLoaded, &e.godBlueArrowLoaded, &e.godOrangeArrowLoaded,
             &e.monsterMissileLoaded, &e.godBlueMissileLoaded, &e.godRedMissileLoaded,
             &e.godGreenMissileLoaded, &e.godPinkMissileLoaded, &e.godPurpleMissileLoaded,
             &e.waveLoaded, &e.lavaLoaded, &e.dustLoaded}) {
            *flag = true;
        }
    }
}

void fillTextureCollection(eTextureCollection& coll, int frames) {
    for(int i = 0; i < frames; i++) coll.addTexture();
}

// Appends to what the list already holds, so a caller that wants exactly count collections clears
// it first, as fillCharacterSet does. With count 8 and frames 12, an empty list ends with 8
// collections of 12 textures each.
void fillTextureList(std::vector<eTextureCollection>& list, int frames, int count) {
    for(int d = 0; d < count; d++) {
        list.emplace_back();
        fillTextureCollection(list.back(), frames);
    }
}

void markCharacterSheetsLoaded(eCharacterTextures& t) {
    for(bool* flag : {
            &t.peddlerLoaded, &t.actorLoaded, &t.oxLoaded, &t.porterLoaded, &t.oxHandlerLoaded,
            &t.trailerLoaded, &t.settlers1Loaded, &t.fireFighterLoaded, &t.watchmanLoaded, &t.goatherdLoaded,
            &t.bronzeMinerLoaded, &t.orichalcMinerLoaded, &t.artisanLoaded, &t.foodVendorLoaded,
            &t.fleeceVendorLoaded, &t.oilVendorLoaded, &t.wineVendorLoaded, &t.armsVendorLoaded,
            &t.horseVendorLoaded, &t.fleecedSheepLoaded, &t.horseLoaded, &t.shepherdLoaded,
            &t.marbleMinerLoaded, &t.silverMinerLoaded, &t.archerLoaded, &t.koralithTowerArcherLoaded,
            &t.lumberjackLoaded, &t.taxCollectorLoaded, &t.transporterLoaded, &t.growerLoaded,
            &t.orangeTenderLoaded, &t.traderLoaded, &t.waterDistributorLoaded, &t.rockThrowerLoaded,
            &t.hopliteLoaded, &t.horsemanLoaded, &t.amazonSpearLoaded, &t.amazonArcherLoaded,
            &t.trojanHopliteLoaded, &t.trojanSpearthrowerLoaded, &t.trojanHorsemanLoaded,
            &t.centaurHorsemanLoaded, &t.centaurArcherLoaded, &t.persianHopliteLoaded,
            &t.persianHorsemanLoaded, &t.persianArcherLoaded, &t.egyptianHopliteLoaded,
            &t.egyptianChariotLoaded, &t.egyptianArcherLoaded, &t.mayanHopliteLoaded, &t.mayanArcherLoaded,
            &t.oceanidHopliteLoaded, &t.oceanidSpearthrowerLoaded, &t.phoenicianHorsemanLoaded,
            &t.phoenicianArcherLoaded, &t.atlanteanHopliteLoaded, &t.atlanteanChariotLoaded,
            &t.atlanteanArcherLoaded, &t.aresWarriorLoaded, &t.healerLoaded, &t.cartLoaded,
            &t.orichalcCartLoaded, &t.orangesCartLoaded, &t.blackMarbleTrailerLoaded, &t.boarLoaded,
            &t.gymnastLoaded, &t.competitorLoaded, &t.goatLoaded, &t.wolfLoaded, &t.hunterLoaded,
            &t.deerHunterLoaded, &t.philosopherLoaded, &t.urchinGathererLoaded, &t.fishingBoatLoaded,
            &t.tradeBoatLoaded, &t.triremeLoaded, &t.triremeOverlayLoaded, &t.enemyBoatLoaded, &t.deerLoaded,
            &t.greekHopliteLoaded, &t.greekHorsemanLoaded, &t.greekRockThrowerLoaded, &t.donkeyLoaded,
            &t.disgruntledLoaded, &t.sickLoaded, &t.homelessLoaded, &t.calydonianBoarLoaded, &t.cerberusLoaded,
            &t.chimeraLoaded, &t.cyclopsLoaded, &t.dragonLoaded, &t.echidnaLoaded, &t.harpieLoaded,
            &t.hectorLoaded, &t.hydraLoaded, &t.krakenLoaded, &t.maenadsLoaded, &t.medusaLoaded,
            &t.minotaurLoaded, &t.scyllaLoaded, &t.sphinxLoaded, &t.talosLoaded, &t.achillesLoaded,
            &t.atalantaLoaded, &t.bellerophonLoaded, &t.heraclesLoaded, &t.jasonLoaded, &t.odysseusLoaded,
            &t.perseusLoaded, &t.theseusLoaded, &t.scholarLoaded, &t.astronomerLoaded, &t.inventorLoaded,
            &t.curatorLoaded, &t.hopliteKoralithLoaded, &t.archerKoralithLoaded, &t.chariotKoralithLoaded,
            &t.cattle1Loaded, &t.bullLoaded, &t.butcherLoaded, &t.chariotVendorCharacterLoaded,
            &t.chariotLoaded, &t.elephantLoaded, &t.satyrLoaded, &t.bannersLoaded, &t.eliteCitizenLoaded,
            &t.hippodromeHorse1Loaded}) {
        *flag = true;
    }
}

// Gives every group of the set the same number of frames, whatever frames it had before. A group
// is either a list of collections or a single collection, and the walk asks for group 0, 1, 2 and
// so on until it gets one that is neither. For a set of one list and one collection, i = 0 fills
// the list, i = 1 the collection and i = 2 returns.
void fillCharacterSet(eCharacterTextures& texs, eCharacterSpriteSet set, int frames) {
    // No loader cuts over the test's sprites, before or after.
    markCharacterSheetsLoaded(texs);
    for(int i = 0;; i++) {
        const eSpriteGroup g = texs.group(set, i);
        // The container belongs to the test: its groups are emptied and
        // filled in place.
        if(g.list) {
            // Casting const away is allowed here because texs itself came in as a non-const
            // reference.
            auto& list = const_cast<std::vector<eTextureCollection>&>(*g.list);
            list.clear();
            fillTextureList(list, frames);
        } else if(g.collection) {
            auto& coll = const_cast<eTextureCollection&>(*g.collection);
            // Assigning a fresh collection drops the old frames but keeps the renderer, which is
            // read before the assignment replaces it.
            coll = eTextureCollection(coll.renderer());
            fillTextureCollection(coll, frames);
        } else {
            // The only way out of the loop, so a group with neither pointer also hides the groups
            // after it.
            return;
        }
    }
}

// Each page becomes one encoded image inside the pack of its number. The old directory is copied
// into mSaved before it is cleared, and the new one is built last, once the pack files are
// written.
eTestPages::eTestPages(const std::vector<ePage>& pages) : mSaved(packDirectory) {
    packDirectory.clear();
    std::map<int, std::string> packs;
    std::vector<ePackDirectoryEntry> entries;
    // With room for every page up front, push_back does not move the strings, so whatever an entry
    // refers to in mPaths stays where it is.
    mPaths.reserve(pages.size());
    for(const ePage& p : pages) {
        int pack = p.pack;
        // A negative pack means that the path decides: its part before the first slash is read as
        // the tile height, so a path starting with "30/" gives pack 2, which is written as i30.e.
        // Heights other than 15, 30 and 45 go to pack 4, and a path that does not start with a
        // number makes std::stoi throw. Pack 0, the interface pack, has to be asked for
        // explicitly.
        if(pack < 0) {
            const int height = std::stoi(p.path.substr(0, p.path.find('/')));
            pack = height == 15 ? 1 : height == 30 ? 2 : height == 45 ? 3 : 4;
        }
        const std::string bytes = encodeTestImage(p.width, p.height, 0xffffffff, false);
        std::string& data = packs[pack];
        mPaths.push_back(p.path);
        // The offset is the size of the pack so far, so the entry has to be made before the bytes
        // are appended. Two images of 100 and 80 bytes in one pack get offsets 0 and 100.
        entries.push_back({mPaths.back(), pack, static_cast<int32_t>(data.size()),
                           static_cast<int32_t>(bytes.size())});
        data += bytes;
    }
    // Indexed by pack number, so a pack given by the test has to lie between 0 and 4.
    const char* const names[] = {"interface.e", "i15.e", "i30.e", "i45.e", "i60.e"};
    for(const auto& [pack, data] : packs) mFolder.write(names[pack], data);
    buildPackDirectory(entries);
}

eTestPages::~eTestPages() { packDirectory = mSaved; }
