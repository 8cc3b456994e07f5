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

    // Sheets the texture registry loads on demand; until their members come
    // with their buildings each only sets its flag.
    void loadEliteHouse();
    // "teskSanctuaryElements", "koralithStatues1", "koralithStatues2",
    // "sanctuaryFire", "sanctuaryOverlay", "blankStatue", "teskSanctuary1"
    // and "teskSanctuary2".
    void loadSanctuary();
    void loadColumns();
    void loadObservatory();
    void loadMuseum();
    void loadTeskSanctuary3();
    void loadKoralithSanctuary();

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
    bool eliteHouseLoaded = false;
    bool sanctuaryLoaded = false;
    bool columnsLoaded = false;
    bool observatoryLoaded = false;
    bool museumLoaded = false;
    bool teskSanctuary3Loaded = false;
    bool koralithSanctuaryLoaded = false;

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
};
