#include "support/texturetestutil.h"

#include "support/sdltestutil.h"

eTestTextureRegistry::eTestTextureRegistry() : mSettings(currentSettings) {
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

void fillTextureList(std::vector<eTextureCollection>& list, int frames, int count) {
    for(int d = 0; d < count; d++) {
        list.emplace_back();
        fillTextureCollection(list.back(), frames);
    }
}

void fillCharacterSet(eCharacterTextures& texs, eCharacterSpriteSet set, int frames) {
    for(int i = 0;; i++) {
        const eSpriteGroup g = texs.group(set, i);
        // The container belongs to the test: its groups are filled in place.
        if(g.list) {
            fillTextureList(const_cast<std::vector<eTextureCollection>&>(*g.list), frames);
        } else if(g.collection) {
            fillTextureCollection(const_cast<eTextureCollection&>(*g.collection), frames);
        } else {
            return;
        }
    }
}

eTestPages::eTestPages(const std::vector<ePage>& pages) : mSaved(packDirectory) {
    packDirectory.clear();
    std::map<int, std::string> packs;
    std::vector<ePackDirectoryEntry> entries;
    mPaths.reserve(pages.size());
    for(const ePage& p : pages) {
        int pack = p.pack;
        if(pack < 0) {
            const int height = std::stoi(p.path.substr(0, p.path.find('/')));
            pack = height == 15 ? 1 : height == 30 ? 2 : height == 45 ? 3 : 4;
        }
        const std::string bytes = encodeTestImage(p.width, p.height, 0xffffffff, false);
        std::string& data = packs[pack];
        mPaths.push_back(p.path);
        entries.push_back({mPaths.back(), pack, static_cast<int32_t>(data.size()),
                           static_cast<int32_t>(bytes.size())});
        data += bytes;
    }
    const char* const names[] = {"interface.e", "i15.e", "i30.e", "i45.e", "i60.e"};
    for(const auto& [pack, data] : packs) mFolder.write(names[pack], data);
    buildPackDirectory(entries);
}

eTestPages::~eTestPages() { packDirectory = mSaved; }
