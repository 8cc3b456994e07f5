#pragma once

#include <memory>
#include <vector>

#include "textures/etexturecollection.h"

struct SDL_Renderer;

// The building sprites of one texture size. A container is made empty; each
// loader cuts its sheet into its members the first time it runs and does
// nothing on later calls.
class eBuildingTextures {
public:
    // Stores the size and the renderer, clears every loaded flag and binds
    // every collection to the renderer, empty.
    eBuildingTextures(int tileW, int tileH, SDL_Renderer* r);

    // The common-house sheet into commonHouseVacant and commonHouse.
    void loadCommonHouse();
    // The atlantean-house sheet into koralithCommonHouse.
    void loadKoralithCommonHouse();
    // The "oliveTree" sheet into oliveTree.
    void loadOliveTree();
    // The "vine" sheet into vine.
    void loadVine();
    // The "plantation" sheet: the farm house and the three crops' growth
    // stages.
    void loadPlantation();
    // The workshops' sheets: each workshop's picture and work animation;
    // the masonry shop and the black marble workshop also run
    // loadMasonryShopOverlays.
    void loadTimberMill();
    void loadMasonryShop();
    void loadBlackMarbleWorkshop();
    void loadRefinery();
    void loadMasonryShopOverlays();
    void loadMint();
    void loadFoundry();
    void loadOlivePress();
    void loadWinery();
    void loadSculptureStudio();
    void loadArmory();
    // The two eight-direction sets of the waiting worker.
    void loadWaitingOverlay();
    // The shepherd buildings: "cardingShed" and "dairy", each with its
    // work animation and its stock sprites.
    void loadCardingShed();
    void loadDairy();
    // "horseRanch": the ranch, its animation and wheat sprites, and the
    // enclosure.
    void loadHorseRanch();
    // The chariot factory with "chariotFactoryHorses" and
    // "chariotFactoryOverlay1".
    void loadChariotFactory();
    // "tradingPost" and "tradingPostOverlay", with the piers ("pier1",
    // "pier2").
    void loadTradePost();
    // "triremeWharf", "triremeWharfOverlay1" and "triremeWharfOverlay2".
    void loadTriremeWharf();
    // The gatehouse sets gatehouse1 and gatehouse2 and the tower image.
    void loadGatehouseAndTower();
    // The roadblock sprite.
    void loadRoadblock();
    // The bridge pieces.
    void loadBridge();
    // The avenue sheet's lists and the avenue-road junctions.
    void loadAvenue();
    // The granary with its animation and its food piles.
    void loadGranary();
    // The goods of the stores: the warehouse, its bays and piles, the
    // granary's oranges.
    void loadStorage();
    // The service buildings: each sheet into its sprite and its animated
    // overlay ("watchpost" with "watchPostOverlay").
    void loadFountain();
    void loadHospital();
    void loadMaintenanceOffice();
    void loadTaxOffice();
    void loadWatchpost();
    // The four palace images and its two overlay collections.
    void loadPalace();
    // The two palace-tile images.
    void loadPalaceTiles();
    // The agora paving, the agora-space images and the food, fleece, oil,
    // arms, wine and horse vendors' images.
    void loadAgora();
    void loadWineVendorOverlay();
    void loadChariotVendor();
    // The "wall" sheet into wall.
    void loadWall();
    // The "teskHerosHall" sheet into teskHerosHall and herosHallOverlay,
    // then the "koralithHerosHall" sheet appended to herosHallOverlay.
    void loadTeskHerosHall();
    // The "koralithHerosHall2" sheet into koralithHerosHall.
    void loadKoralithHerosHall2();
    // The gatherers' buildings: "fishery" (with "fisheryBoatBuilding" and
    // "fisheryUnpackingOverlay"), "urchinQuay" (with
    // "urchinUnpackingOverlay"), each with the quay water; "huntingLodge",
    // "growersLodge", "orangeTendersLodge" and "corral" (with
    // "corralCattleOverlay" and "corralProcessingOverlay"), each with its
    // animation.
    void loadFishery();
    void loadUrchinQuay();
    void loadHuntingLodge();
    void loadGrowersLodge();
    void loadOrangeTendersLodge();
    void loadCorral();

    // The elite-house sets (one collection for the empty house, then one
    // per level, five images each) and the horse overlays (one per horse
    // count 1-4); the atlantean loader fills koralithEliteHouse.
    void loadEliteHouse();
    void loadKoralithEliteHouse();
    // The culture and science buildings: each sheet into its sprite and its
    // animated overlay ("theater" with "theaterOverlay").
    void loadCollege();
    void loadGymnasium();
    void loadDramaSchool();
    void loadPodium();
    void loadTheater();
    void loadBibliotheke();
    void loadObservatory();
    void loadUniversity();
    void loadLaboratory();
    void loadInventorsWorkshop();
    void loadMuseum();
    // "stadium", "stadiumOverlays1" and "stadiumOverlays2": the four half
    // images and the eleven event and crowd collections.
    void loadStadium();
    // The "artisansGuild" sheet: the guild and its working animation.
    void loadArtisansGuild();
    // The hippodrome's four sheets: "hippodrome" (the track pieces and road
    // crossings), "hippodromeSpectators", "hippodromeFeces" (the idle
    // animations) and "hippodromeFinish" (the finish of each rotation).
    void loadHippodrome();
    void loadHippodromeSpectators();
    void loadHippodromeFeces();
    void loadHippodromeFinish();
    // The aesthetic buildings, one loader per sheet.
    void loadWaterPark();
    void loadShortObelisk();
    void loadBirdBath();
    void loadBaths();
    void loadShellGarden();
    void loadOrrery();
    void loadDolphinSculpture();
    void loadStoneCircle();
    void loadSpring();
    void loadTopiary();
    void loadSundial();
    void loadTallObelisk();
    // The three column orders and the two beams between columns.
    void loadColumns();
    void loadCommemorative();
    void loadFishPond();
    void loadHedgeMaze();
    void loadGazebo();
    void loadFlowerGarden();
    void loadBench();
    // The one-tile, two-by-two and three-by-three park pieces.
    void loadPark();
    // One god's statue sheet, four images (one per drawing orientation).
    void loadTeskStatue();
    void loadKoralithStatue();
    void loadHadesStatue();
    void loadDemeterStatue();
    void loadAthenaStatue();
    void loadArtemisStatue();
    void loadApolloStatue();
    void loadAresStatue();
    void loadHephaestusStatue();
    void loadAphroditeStatue();
    void loadHermesStatue();
    void loadDionysusStatue();
    void loadHeraStatue();
    void loadAtlasStatue();
    // The sanctuary pieces: the small god statues, the finished and
    // unfinished temple tiles, the altar, the fire and the temple overlay
    // (with its mirror), the blank statue and the first two stages of the
    // temple building sets.
    void loadSanctuary();
    // The third stage of each temple building set; runs loadSanctuary first
    // while teskSanctuary is still empty.
    void loadTeskSanctuary3();
    // The finished atlantean temple, one image per drawing orientation.
    void loadKoralithSanctuary();
    // The altar's sacrifice animations.
    void loadAltarBullOverlay();
    void loadAltarSheepOverlay();
    void loadAltarGoodsOverlay();
    // The pyramid sheets: "koralithPyramid" (images 1-45) and
    // "koralithPyramid2" (images 1-38), each one collection in image order.
    void loadKoralithPyramid();
    void loadKoralithPyramid2();

    bool storageLoaded = false;
    int tileWidth;
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;

    bool commonHouseLoaded = false;
    bool koralithCommonHouseLoaded = false;
    bool oliveTreeLoaded = false;
    bool vineLoaded = false;
    bool plantationLoaded = false;
    bool timberMillLoaded = false;
    bool masonryShopLoaded = false;
    bool blackMarbleWorkshopLoaded = false;
    bool refineryLoaded = false;
    bool masonryShopOverlaysLoaded = false;
    bool mintLoaded = false;
    bool foundryLoaded = false;
    bool olivePressLoaded = false;
    bool wineryLoaded = false;
    bool sculptureStudioLoaded = false;
    bool armoryLoaded = false;
    bool waitingOverlayLoaded = false;
    bool cardingShedLoaded = false;
    bool dairyLoaded = false;
    bool horseRanchLoaded = false;
    bool chariotFactoryLoaded = false;
    bool tradePostLoaded = false;
    bool triremeWharfLoaded = false;
    bool gatehouseAndTowerLoaded = false;
    bool roadblockLoaded = false;
    bool bridgeLoaded = false;
    bool avenueLoaded = false;
    bool granaryLoaded = false;
    bool fountainLoaded = false;
    bool hospitalLoaded = false;
    bool maintenanceOfficeLoaded = false;
    bool taxOfficeLoaded = false;
    bool watchpostLoaded = false;
    bool palaceLoaded = false;
    bool palaceTilesLoaded = false;
    bool agoraLoaded = false;
    bool chariotVendorLoaded = false;
    bool wineVendorOverlayLoaded = false;
    bool wallLoaded = false;
    bool teskHerosHallLoaded = false;
    bool koralithHerosHall2Loaded = false;
    bool fisheryLoaded = false;
    bool urchinQuayLoaded = false;
    bool huntingLodgeLoaded = false;
    bool growersLodgeLoaded = false;
    bool orangeTendersLodgeLoaded = false;
    bool corralLoaded = false;
    bool eliteHouseLoaded = false;
    bool koralithEliteHouseLoaded = false;
    bool collegeLoaded = false;
    bool gymnasiumLoaded = false;
    bool dramaSchoolLoaded = false;
    bool podiumLoaded = false;
    bool theaterLoaded = false;
    bool stadiumLoaded = false;
    bool hippodromeLoaded = false;
    bool hippodromeSpectatorsLoaded = false;
    bool hippodromeFecesLoaded = false;
    bool hippodromeFinishLoaded = false;
    bool artisansGuildLoaded = false;
    bool waterParkLoaded = false;
    bool shortObeliskLoaded = false;
    bool birdBathLoaded = false;
    bool bathsLoaded = false;
    bool shellGardenLoaded = false;
    bool orreryLoaded = false;
    bool dolphinSculptureLoaded = false;
    bool stoneCircleLoaded = false;
    bool springLoaded = false;
    bool topiaryLoaded = false;
    bool sundialLoaded = false;
    bool tallObeliskLoaded = false;
    bool columnsLoaded = false;
    bool commemorativeLoaded = false;
    bool fishPondLoaded = false;
    bool hedgeMazeLoaded = false;
    bool gazeboLoaded = false;
    bool flowerGardenLoaded = false;
    bool benchLoaded = false;
    bool parkLoaded = false;
    bool teskStatueLoaded = false;
    bool koralithStatueLoaded = false;
    bool hadesStatueLoaded = false;
    bool demeterStatueLoaded = false;
    bool athenaStatueLoaded = false;
    bool artemisStatueLoaded = false;
    bool apolloStatueLoaded = false;
    bool aresStatueLoaded = false;
    bool hephaestusStatueLoaded = false;
    bool aphroditeStatueLoaded = false;
    bool hermesStatueLoaded = false;
    bool dionysusStatueLoaded = false;
    bool heraStatueLoaded = false;
    bool atlasStatueLoaded = false;
    bool bibliothekeLoaded = false;
    bool observatoryLoaded = false;
    bool universityLoaded = false;
    bool laboratoryLoaded = false;
    bool inventorsWorkshopLoaded = false;
    bool museumLoaded = false;
    bool sanctuaryLoaded = false;
    bool teskSanctuary3Loaded = false;
    bool koralithSanctuaryLoaded = false;
    bool altarBullOverlayLoaded = false;
    bool altarSheepOverlayLoaded = false;
    bool altarGoodsOverlayLoaded = false;
    bool koralithPyramidLoaded = false;
    bool koralithPyramid2Loaded = false;

    // The common house without residents, and its sprites by level 0-6
    // (one collection of variants per level).
    std::shared_ptr<eTexture> commonHouseVacant;
    std::vector<eTextureCollection> commonHouse;
    // The atlantean common house by level 2-6 (entry level - 2).
    std::vector<eTextureCollection> koralithCommonHouse;
    // Growth stages 0-5 of the grove plants.
    eTextureCollection oliveTree;
    eTextureCollection vine;
    eTextureCollection orangeTree;

    // The farm house and the growth stages 0-5 of wheat, carrots and
    // onions.
    std::shared_ptr<eTexture> plantation;
    eTextureCollection plantation1{renderer};
    eTextureCollection plantation2{renderer};
    eTextureCollection plantation3{renderer};

    // Workshop pictures and work animations; the masonry shop's and the
    // black marble workshop's collections are their block sprites.
    std::shared_ptr<eTexture> timberMill;
    eTextureCollection timberMillOverlay{renderer};
    std::shared_ptr<eTexture> masonryShop;
    eTextureCollection masonryShopOverlay{renderer};
    std::shared_ptr<eTexture> blackMarbleWorkshop;
    eTextureCollection blackMarbleWorkshopOverlay{renderer};
    // The waiting worker of the collecting workshops, two sets of eight
    // directions.
    std::vector<eTextureCollection> waitingOverlay1;
    std::vector<eTextureCollection> waitingOverlay2;
    // The two stone-working animations of the stone workshops, eight
    // directions each.
    std::vector<eTextureCollection> masonryShopOverlays1;
    std::vector<eTextureCollection> masonryShopOverlays2;
    std::shared_ptr<eTexture> refinery;
    eTextureCollection refineryOverlay{renderer};
    std::shared_ptr<eTexture> mint;
    eTextureCollection mintOverlay{renderer};
    std::shared_ptr<eTexture> foundry;
    eTextureCollection foundryOverlay{renderer};
    std::shared_ptr<eTexture> olivePress;
    eTextureCollection olivePressOverlay{renderer};
    std::shared_ptr<eTexture> winery;
    eTextureCollection wineryOverlay{renderer};
    std::shared_ptr<eTexture> sculptureStudio;
    eTextureCollection sculptureStudioOverlay{renderer};
    std::shared_ptr<eTexture> armory;
    eTextureCollection armoryOverlay{renderer};

    // The carding shed, its work animation and its fleece bale; the dairy,
    // its work animation and its cheese by stock (5 sprites).
    std::shared_ptr<eTexture> cardingShed;
    eTextureCollection cardingShedOverlay{renderer};
    std::shared_ptr<eTexture> fleeceBale;
    std::shared_ptr<eTexture> dairy;
    eTextureCollection dairyOverlay{renderer};
    eTextureCollection dairyCheese{renderer};
    // The horse ranch, its animation, its wheat by stock (8 sprites) and
    // the enclosure.
    std::shared_ptr<eTexture> horseRanch;
    eTextureCollection horseRanchOverlay{renderer};
    eTextureCollection horseRanchWheat{renderer};
    std::shared_ptr<eTexture> horseRanchEnclosure;
    // The chariot factory: the building, its horses by count (4
    // animations), its building animation, its chariots by count (4
    // sprites), its work animation and its wood by stock.
    std::shared_ptr<eTexture> chariotFactory;
    std::vector<eTextureCollection> chariotFactoryHorses;
    eTextureCollection chariotFactoryOverlay{renderer};
    eTextureCollection chariotFactoryChariots{renderer};
    eTextureCollection chariotFactoryWorkOverlay{renderer};
    eTextureCollection chariotFactoryWood{renderer};
    // The land and the sea trade post, their animation and the pier (4
    // sprites, one per view orientation).
    std::shared_ptr<eTexture> tradePost;
    std::shared_ptr<eTexture> seaTradePost;
    eTextureCollection tradePostOverlay{renderer};
    eTextureCollection pier{renderer};
    // The trireme wharf (4 sprites, one per view orientation) and its two
    // animations, 4 variants each (28 frames with a trireme, 10 while
    // building).
    eTextureCollection triremeWharf{renderer};
    std::vector<eTextureCollection> triremeWharfOverlay1;
    std::vector<eTextureCollection> triremeWharfOverlay2;

    // The piles of a producer's stock, one sprite per stock level.
    eTextureCollection meatPile{renderer};
    eTextureCollection cheesePile{renderer};
    eTextureCollection wheatPile{renderer};
    eTextureCollection orangesPile{renderer};
    eTextureCollection woodPile{renderer};
    eTextureCollection bronzePile{renderer};
    eTextureCollection grapesPile{renderer};
    eTextureCollection olivesPile{renderer};
    eTextureCollection armorPile{renderer};
    eTextureCollection orichalcPile{renderer};

    // Gatehouse sprite sets A and B (index 0 the end piece, 1 and 2 the
    // arch pieces over the road) and the tower.
    eTextureCollection gatehouse1;
    eTextureCollection gatehouse2;
    std::shared_ptr<eTexture> tower;

    // The paving inside an agora, one variant per seed.
    eTextureCollection agoraRoad;

    // The warehouse and its working animation.
    eTextureCollection chariotPile;
    std::shared_ptr<eTexture> warehouse;
    eTextureCollection warehouseOverlay;

    // Warehouse bays: the empty bay, then the piles of each good, four
    // stack heights each (one image for sculpture).
    std::shared_ptr<eTexture> emptyStorage;
    eTextureCollection urchinStorage;
    eTextureCollection fishStorage;
    eTextureCollection meatStorage;
    eTextureCollection cheeseStorage;
    eTextureCollection carrotsStorage;
    eTextureCollection onionsStorage;
    eTextureCollection wheatStorage;
    eTextureCollection orangesStorage;
    eTextureCollection blackMarbleStorage;
    eTextureCollection orichalcStorage;
    eTextureCollection woodStorage;
    eTextureCollection bronzeStorage;
    eTextureCollection marbleStorage;
    eTextureCollection grapesStorage;
    eTextureCollection olivesStorage;
    eTextureCollection fleeceStorage;
    eTextureCollection armorStorage;
    std::shared_ptr<eTexture> sculptureStorage;
    eTextureCollection oliveOilStorage;
    eTextureCollection wineStorage;

    // The granary, its working animation and one pile per food.
    std::shared_ptr<eTexture> granary;
    eTextureCollection granaryOverlay;
    std::shared_ptr<eTexture> granaryUrchin;
    std::shared_ptr<eTexture> granaryFish;
    std::shared_ptr<eTexture> granaryMeat;
    std::shared_ptr<eTexture> granaryCheese;
    std::shared_ptr<eTexture> granaryCarrots;
    std::shared_ptr<eTexture> granaryOnions;
    std::shared_ptr<eTexture> granaryWheat;
    std::shared_ptr<eTexture> granaryOranges;

    // Avenue lists 0-4 and the 49 pieces of a road that meets an avenue.
    std::vector<eTextureCollection> avenue;
    eTextureCollection avenueRoad;

    std::shared_ptr<eTexture> roadblock;
    // Bridge pieces; the road uses pieces 10 and 11.
    eTextureCollection bridge;

    // Roads where the appeal is high, by the same neighbour pattern as the
    // plain roads.
    eTextureCollection pavedRoads;
    // Shore roads whose side faces no dry land, by the plain roads' pattern.
    eTextureCollection shoreRoads2;

    // The palace drawn in two halves (images 0-3), its animated overlay for
    // each facing and the paving of its palace tiles.
    std::shared_ptr<eTexture> palace1;
    std::shared_ptr<eTexture> palace2;
    std::shared_ptr<eTexture> palace3;
    std::shared_ptr<eTexture> palace4;
    eTextureCollection palaceOverlay;
    eTextureCollection palaceOverlayMirrored;
    eTextureCollection palaceTiles;

    // Service buildings: the sprite and the animated overlay of each.
    std::shared_ptr<eTexture> fountain;
    eTextureCollection fountainOverlay;
    std::shared_ptr<eTexture> hospital;
    eTextureCollection hospitalOverlay;
    std::shared_ptr<eTexture> maintenanceOffice;
    eTextureCollection maintenanceOfficeOverlay;
    std::shared_ptr<eTexture> taxOffice;
    eTextureCollection taxOfficeOverlay;
    std::shared_ptr<eTexture> watchpost;
    eTextureCollection watchPostOverlay;

    // Agoras: the paving, the empty-space variants and, per vendor, the
    // stall, the goods drawn while it has stock and the animated overlay.
    eTextureCollection agoraSpace;
    std::shared_ptr<eTexture> foodVendor1;
    std::shared_ptr<eTexture> foodVendor2;
    eTextureCollection foodVendorOverlay;
    std::shared_ptr<eTexture> fleeceVendor1;
    std::shared_ptr<eTexture> fleeceVendor2;
    eTextureCollection fleeceVendorOverlay;
    std::shared_ptr<eTexture> oilVendor1;
    std::shared_ptr<eTexture> oilVendor2;
    eTextureCollection oilVendorOverlay;
    std::shared_ptr<eTexture> armsVendor1;
    std::shared_ptr<eTexture> armsVendor2;
    eTextureCollection armsVendorOverlay;
    std::shared_ptr<eTexture> wineVendor1;
    std::shared_ptr<eTexture> wineVendor2;
    eTextureCollection wineVendorOverlay;
    std::shared_ptr<eTexture> horseVendor1;
    std::shared_ptr<eTexture> horseVendor2;
    eTextureCollection horseVendorOverlay;
    std::shared_ptr<eTexture> chariotVendor1;
    std::shared_ptr<eTexture> chariotVendor2;
    eTextureCollection chariotVendorOverlay;
    // Variants of the ruin a collapsed building leaves; each ruin picks one
    // by its seed.
    eTextureCollection ruins;

    // The 36 wall sprites, chosen by the joining neighbours.
    eTextureCollection wall;
    // The heroes' hall, its Atlantean form and the eight hero pictures
    // drawn over it.
    std::shared_ptr<eTexture> teskHerosHall;
    std::shared_ptr<eTexture> koralithHerosHall;
    eTextureCollection herosHallOverlay;

    // The fishery and the urchin quay by rotated orientation 0-3; the
    // fishery's boat-building animation (one for rotated orientations 0 and
    // 2, one for 1 and 3) and the unpacking animations, one per rotated
    // orientation; the water at a quay, one animation per rotated
    // orientation.
    eTextureCollection fishery{renderer};
    std::vector<eTextureCollection> fisheryBoatBuilding;
    std::vector<eTextureCollection> fisheryUnpackingOverlay;
    eTextureCollection urchinQuay{renderer};
    std::vector<eTextureCollection> urchinUnpackingOverlay;
    std::vector<eTextureCollection> quayWater;
    // The lodges and their working animations.
    std::shared_ptr<eTexture> huntingLodge;
    eTextureCollection huntingLodgeOverlay{renderer};
    std::shared_ptr<eTexture> growersLodge;
    eTextureCollection growersLodgeOverlay{renderer};
    std::shared_ptr<eTexture> orangeTendersLodge;
    eTextureCollection orangeTendersLodgeOverlay{renderer};
    // The corral, its animation while empty, the three cattle groups (one
    // to three animals) and the processing animation.
    std::shared_ptr<eTexture> corral;
    eTextureCollection corralOverlay{renderer};
    std::vector<eTextureCollection> corralCattleOverlay;
    eTextureCollection corralProcessingOverlay{renderer};
    // Elite houses: per set the empty house's collection, then one per
    // level 0-4, five images each (two variants of the first quarter, then
    // the other three quarters); the horse overlays for 1-4 horses.
    std::vector<eTextureCollection> eliteHouse;
    std::vector<eTextureCollection> koralithEliteHouse;
    eTextureCollection eliteHouseOverlay{renderer};

    // Culture and science buildings: the sprite and the animated overlay.
    std::shared_ptr<eTexture> gymnasium;
    eTextureCollection gymnasiumOverlay{renderer};
    std::shared_ptr<eTexture> college;
    eTextureCollection collegeOverlay{renderer};
    std::shared_ptr<eTexture> dramaSchool;
    eTextureCollection dramaSchoolOverlay{renderer};
    std::shared_ptr<eTexture> podium;
    eTextureCollection podiumOverlay{renderer};
    std::shared_ptr<eTexture> theater;
    eTextureCollection theaterOverlay{renderer};
    // The stadium: the four half images (the sheet's images in the order
    // 2, 1, 3, 4) and its collections: 1 the first event phase, 2 the last,
    // 3 the third, 4 and 5 the fourth (alternate images of one run), 6 and 7
    // the second (from the second overlay sheet), 8-11 the crowds.
    std::shared_ptr<eTexture> stadium1;
    std::shared_ptr<eTexture> stadium2;
    std::shared_ptr<eTexture> stadium3;
    std::shared_ptr<eTexture> stadium4;
    eTextureCollection stadiumOverlay1{renderer};
    eTextureCollection stadiumOverlay2{renderer};
    eTextureCollection stadiumOverlay3{renderer};
    eTextureCollection stadiumOverlay4{renderer};
    eTextureCollection stadiumOverlay5{renderer};
    eTextureCollection stadiumOverlay6{renderer};
    eTextureCollection stadiumOverlay7{renderer};
    eTextureCollection stadiumOverlay8{renderer};
    eTextureCollection stadiumOverlay9{renderer};
    eTextureCollection stadiumOverlay10{renderer};
    eTextureCollection stadiumOverlay11{renderer};
    std::shared_ptr<eTexture> bibliotheke;
    eTextureCollection bibliothekeOverlay{renderer};
    std::shared_ptr<eTexture> observatory;
    eTextureCollection observatoryOverlay{renderer};
    std::shared_ptr<eTexture> university;
    eTextureCollection universityOverlay{renderer};
    std::shared_ptr<eTexture> laboratory;
    eTextureCollection laboratoryOverlay{renderer};
    std::shared_ptr<eTexture> inventorsWorkshop;
    eTextureCollection inventorsWorkshopOverlay{renderer};
    std::shared_ptr<eTexture> museum;
    eTextureCollection museumOverlay{renderer};

    // The artisans' guild and its working animation.
    std::shared_ptr<eTexture> artisansGuild;
    eTextureCollection artisansGuildOverlay{renderer};

    // Aesthetic buildings. Park pieces of one tile, two by two and three by
    // three tiles.
    eTextureCollection park1{renderer};
    eTextureCollection park2{renderer};
    eTextureCollection park3{renderer};
    // The eight water parks, each a still image and its animation.
    std::shared_ptr<eTexture> waterPark1;
    eTextureCollection waterParkOverlay1{renderer};
    std::shared_ptr<eTexture> waterPark2;
    eTextureCollection waterParkOverlay2{renderer};
    std::shared_ptr<eTexture> waterPark3;
    eTextureCollection waterParkOverlay3{renderer};
    std::shared_ptr<eTexture> waterPark4;
    eTextureCollection waterParkOverlay4{renderer};
    std::shared_ptr<eTexture> waterPark5;
    eTextureCollection waterParkOverlay5{renderer};
    std::shared_ptr<eTexture> waterPark6;
    eTextureCollection waterParkOverlay6{renderer};
    std::shared_ptr<eTexture> waterPark7;
    eTextureCollection waterParkOverlay7{renderer};
    std::shared_ptr<eTexture> waterPark8;
    eTextureCollection waterParkOverlay8{renderer};
    std::shared_ptr<eTexture> bench;
    std::shared_ptr<eTexture> flowerGarden;
    std::shared_ptr<eTexture> gazebo;
    std::shared_ptr<eTexture> hedgeMaze;
    std::shared_ptr<eTexture> fishPond;
    eTextureCollection fishPondOverlay{renderer};
    std::shared_ptr<eTexture> doricColumn;
    std::shared_ptr<eTexture> ionicColumn;
    std::shared_ptr<eTexture> corinthianColumn;
    // One image per commemorative kind 0-8.
    eTextureCollection commemorative{renderer};
    // The beams between two columns of one order, shared by the orders.
    std::shared_ptr<eTexture> corinthianColumnLink1;
    std::shared_ptr<eTexture> corinthianColumnLink2;
    std::shared_ptr<eTexture> birdBath;
    eTextureCollection birdBathOverlay{renderer};
    std::shared_ptr<eTexture> shortObelisk;
    std::shared_ptr<eTexture> tallObelisk;
    std::shared_ptr<eTexture> shellGarden;
    std::shared_ptr<eTexture> orrery;
    std::shared_ptr<eTexture> sundial;
    std::shared_ptr<eTexture> dolphinSculpture;
    // The spring is only its animation.
    eTextureCollection spring{renderer};
    std::shared_ptr<eTexture> topiary;
    std::shared_ptr<eTexture> baths;
    eTextureCollection bathsOverlay{renderer};
    std::shared_ptr<eTexture> stoneCircle;
    eTextureCollection stoneCircleOverlay{renderer};

    // The god statues, four images each (one per drawing orientation).
    eTextureCollection teskStatue{renderer};
    eTextureCollection koralithStatue{renderer};
    eTextureCollection hadesStatue{renderer};
    eTextureCollection demeterStatue{renderer};
    eTextureCollection athenaStatue{renderer};
    eTextureCollection artemisStatue{renderer};
    eTextureCollection apolloStatue{renderer};
    eTextureCollection aresStatue{renderer};
    eTextureCollection hephaestusStatue{renderer};
    eTextureCollection aphroditeStatue{renderer};
    eTextureCollection hermesStatue{renderer};
    eTextureCollection dionysusStatue{renderer};
    eTextureCollection heraStatue{renderer};
    eTextureCollection atlasStatue{renderer};

    // The small statue of each god on a sanctuary, four images (one per
    // drawing orientation).
    eTextureCollection teskSanctuaryStatue{renderer};
    eTextureCollection koralithSanctuaryStatue{renderer};
    eTextureCollection hadesSanctuaryStatue{renderer};
    eTextureCollection demeterSanctuaryStatue{renderer};
    eTextureCollection athenaSanctuaryStatue{renderer};
    eTextureCollection artemisSanctuaryStatue{renderer};
    eTextureCollection apolloSanctuaryStatue{renderer};
    eTextureCollection aresSanctuaryStatue{renderer};
    eTextureCollection hephaestusSanctuaryStatue{renderer};
    eTextureCollection aphroditeSanctuaryStatue{renderer};
    eTextureCollection hermesSanctuaryStatue{renderer};
    eTextureCollection dionysusSanctuaryStatue{renderer};
    eTextureCollection heraSanctuaryStatue{renderer};
    eTextureCollection atlasSanctuaryStatue{renderer};
    // Finished temple tiles by tile kind 0-5 (kind - 10 for 10-15), and the
    // six grounds of unfinished sanctuary tiles.
    eTextureCollection sanctuaryTiles{renderer};
    eTextureCollection sanctuaryUnfinishedTiles{renderer};
    std::shared_ptr<eTexture> sanctuaryAltar;
    eTextureCollection altarBullOverlay{renderer};
    eTextureCollection altarSheepOverlay{renderer};
    eTextureCollection altarGoodsOverlay{renderer};
    // A monument piece after its first stage.
    std::shared_ptr<eTexture> blankStatue;
    // One collection per drawing orientation of the temple building: its
    // stage 1, 2 and 3 images.
    std::vector<eTextureCollection> teskSanctuary;
    // The finished atlantean temple by drawing orientation.
    eTextureCollection koralithSanctuary{renderer};
    eTextureCollection sanctuaryOverlayMirrored{renderer};
    eTextureCollection sanctuaryOverlay{renderer};
    eTextureCollection sanctuaryFire{renderer};
    // The pyramid blocks, walls, tops and tiles; entry i is image i + 1.
    eTextureCollection koralithPyramid{renderer};
    eTextureCollection koralithPyramid2{renderer};

    // The hippodrome: the 14 track images (0-7 the piece shapes, 8-13 the
    // road crossings); the finish while a race runs and while none does,
    // one collection per view rotation; the four spectator collections;
    // the idle animations, a first part and a looping second part, for the
    // straights of kinds 0 and 4 and for the other kinds.
    eTextureCollection hippodrome{renderer};
    std::vector<eTextureCollection> hippodromeFinishRacing;
    std::vector<eTextureCollection> hippodromeFinishIdle;
    eTextureCollection hippodromeSpectators1{renderer};
    eTextureCollection hippodromeSpectators2{renderer};
    eTextureCollection hippodromeSpectators3{renderer};
    eTextureCollection hippodromeSpectators4{renderer};
    eTextureCollection hippodromeIdleStraight1{renderer};
    eTextureCollection hippodromeIdleStraight2{renderer};
    eTextureCollection hippodromeIdleOther1{renderer};
    eTextureCollection hippodromeIdleOther2{renderer};
};
