/*
 * Gathers the building sprites cut for one tile size into public members: shared pointers for
 * single sprites, collections for runs of images and vectors for sets of such runs. The
 * constructor stores the sizes and the renderer; a load method then fills its group of members and
 * marks it with a flag. Code that draws a building has to run the matching load method first,
 * because until then the pointers are null and the collections have no entries. The sheet cutter
 * takes the tile height and the renderer from the container, so both must be final before the
 * first cut.
 */
#pragma once

#include <memory>
#include <vector>

#include "textures/etexturecollection.h"

// The renderer is handled here by pointer alone, so this declaration replaces the SDL headers.
struct SDL_Renderer;
// A shared_ptr member may name an incomplete type, so the declaration is enough here; a source
// that calls a method through such a pointer includes textures/etexture.h itself.
// eTextureCollection is held by value, which is why its full header is included above.
class eTexture;

// The value for a tile height among four, for the heights 15, 30, 45 and
// 60: 15, 45 and 60 take their own, every other height the second.
template<typename T>
const T& selectSizeVariant(int tileHeight, const T& v15, const T& v30, const T& v45,
                           const T& v60) {
    // The height has to match exactly, with no rounding to the nearest size: 45 fails the first
    // test and returns v45 at the second, while 44 or 50 fails all three and gets v30. The four
    // values must deduce to one T, so string literals of different lengths need T written out.
    if(tileHeight == 15) return v15;
    if(tileHeight == 45) return v45;
    if(tileHeight == 60) return v60;
    // The result refers to one of the arguments. When that argument is a temporary it dies at the
    // end of the calling expression, so the caller has to copy the value instead of keeping the
    // reference.
    return v30;
}

// Appends a new empty collection bound to renderer and returns it.
eTextureCollection& addTextureCollection(std::vector<eTextureCollection>& list,
                                         SDL_Renderer* renderer);

// The building sprites of one texture size. A container is made empty; each
// loader sets its flag, then cuts its sheets into its members, once; later
// calls do nothing. The member names are read by the building code.
class eBuildingTextures {
public:
    // Stores the size and the renderer; every flag clear, every texture
    // empty, every collection bound to the renderer and empty.
    eBuildingTextures(int tileW, int tileH, SDL_Renderer* r);

    // One loader per sheet group, named after its first sheet. Some run
    // others: loadFishery and loadUrchinQuay end with loadFisheryOverlay,
    // loadMasonryShop and loadBlackMarbleWorkshop with
    // loadMasonryShopOverlays, loadPalace begins with loadPalaceTiles and
    // loadTeskSanctuary3 begins with loadSanctuary while teskSanctuary is
    // empty.
    void loadCommonHouse();
    // The plain and Koralith houses have separate flags and members, so running one loader leaves
    // the other's vector empty. Code that draws both kinds needs both calls.
    void loadKoralithCommonHouse();
    void loadEliteHouse();
    void loadKoralithEliteHouse();
    void loadCollege();
    void loadGymnasium();
    void loadDramaSchool();
    void loadPodium();
    void loadTheater();
    void loadStadium();
    void loadFountain();
    void loadHospital();
    void loadOliveTree();
    void loadVine();
    void loadPlantation();
    void loadHuntingLodge();
    void loadFishery();
    // The fishery and this quay can be loaded in either order. The overlay vector they share has
    // its own flag, so the second of them finds it set and does not append the same collections
    // again.
    void loadUrchinQuay();
    void loadCardingShed();
    void loadDairy();
    void loadGrowersLodge();
    void loadTimberMill();
    void loadMasonryShop();
    void loadBlackMarbleWorkshop();
    void loadRefinery();
    // Can also be called without either workshop; its own flag makes the order of the calls
    // irrelevant.
    void loadMasonryShopOverlays();
    void loadMint();
    void loadFoundry();
    void loadArtisansGuild();
    void loadOlivePress();
    void loadWinery();
    void loadSculptureStudio();
    void loadTriremeWharf();
    void loadHorseRanch();
    void loadArmory();
    void loadGatehouseAndTower();
    void loadWall();
    void loadMaintenanceOffice();
    void loadTaxOffice();
    void loadWatchpost();
    void loadRoadblock();
    void loadBridge();
    void loadPalace();
    // Can be run by itself for the tiles alone. When loadPalace follows, its opening call returns
    // at once on the set flag and the tiles are not appended twice.
    void loadPalaceTiles();
    void loadSanctuary();
    void loadTeskSanctuary3();
    void loadKoralithSanctuary();
    void loadKoralithPyramid();
    void loadKoralithPyramid2();
    void loadKoralithHerosHall2();
    void loadTeskHerosHall();
    void loadWaitingOverlay();
    void loadOrangeTendersLodge();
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
    void loadAvenue();
    void loadColumns();
    void loadCommemorative();
    void loadFishPond();
    void loadHedgeMaze();
    void loadGazebo();
    void loadFlowerGarden();
    void loadBench();
    void loadPark();
    void loadHippodrome();
    // From here to loadAtlasStatue each statue has its own call and flag. The members with
    // SanctuaryStatue in their names are a different set that loadSanctuary fills together, so
    // neither kind of call supplies the other.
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
    void loadAgora();
    void loadGranary();
    void loadPier1();
    void loadTradingPostOverlay();
    void loadBibliotheke();
    void loadObservatory();
    void loadUniversity();
    void loadLaboratory();
    void loadInventorsWorkshop();
    void loadMuseum();
    void loadCorral();
    void loadChariotFactory();
    void loadChariotVendor();
    // loadAgora supplies wineVendor1 and wineVendor2 but not this overlay, so a complete wine
    // vendor takes both calls.
    void loadWineVendorOverlay();
    void loadAltarBullOverlay();
    void loadAltarSheepOverlay();
    void loadAltarGoodsOverlay();
    void loadHippodromeSpectators();
    void loadHippodromeFeces();
    void loadHippodromeFinish();
    void loadFisheryOverlay();

    // The goods stacks, piles, warehouse, granary oranges, orange tree, fish
    // and urchins, banners, supply icons and ruins that no building loads
    // itself: the start-up building loading step runs it for every enabled
    // size.
    void loadStorage();

    // Appends to target one horizontal mirror of each sprite of source, in
    // order: the source as flip source, its rectangle, draw offset x =
    // round(width * 30 / tileHeight) - x and the same y. Refused (nothing
    // appended) when source and target are one collection.
    void addMirrored(const eTextureCollection& source, eTextureCollection& target) const;

    // The banner top for a number: bannerTop0 ... bannerTop9 by the number
    // modulo 10, negative numbers counted from bannerTop9.
    const std::shared_ptr<eTexture>& bannerTop(int n) const;

    // Members of this group are mixed among those of the building loaders below, so a building's
    // own flag does not cover them. After loadGranary alone, for example, granaryOranges is still
    // null; it needs this flag's loader too.
    bool storageLoaded = false;
    int tileWidth;
    // Must be above zero and stay unchanged once loading has begun. eBuildingSheet picks its frame
    // table by it, and addMirrored divides by it to scale pixel widths to a tile height of 30, so
    // a later change would mix offsets of two sizes in one container.
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;

    // A set flag says that the loader has run, not that its sheets could be read: it is set before
    // the cutting, so a sheet that failed is not tried again. The guard matters because cutting
    // appends. A second pass over a range of 12 images would leave 24 entries in the collection,
    // and code that takes the animation length from size() would play it twice.
    bool commonHouseLoaded = false;
    bool koralithCommonHouseLoaded = false;
    bool eliteHouseLoaded = false;
    bool koralithEliteHouseLoaded = false;
    bool collegeLoaded = false;
    bool gymnasiumLoaded = false;
    bool dramaSchoolLoaded = false;
    bool podiumLoaded = false;
    bool theaterLoaded = false;
    bool stadiumLoaded = false;
    bool fountainLoaded = false;
    bool hospitalLoaded = false;
    bool oliveTreeLoaded = false;
    bool vineLoaded = false;
    bool plantationLoaded = false;
    bool huntingLodgeLoaded = false;
    bool fisheryLoaded = false;
    bool urchinQuayLoaded = false;
    bool cardingShedLoaded = false;
    bool dairyLoaded = false;
    bool growersLodgeLoaded = false;
    bool timberMillLoaded = false;
    bool masonryShopLoaded = false;
    bool blackMarbleWorkshopLoaded = false;
    bool refineryLoaded = false;
    bool masonryShopOverlaysLoaded = false;
    bool mintLoaded = false;
    bool foundryLoaded = false;
    bool artisansGuildLoaded = false;
    bool olivePressLoaded = false;
    bool wineryLoaded = false;
    bool sculptureStudioLoaded = false;
    bool triremeWharfLoaded = false;
    bool horseRanchLoaded = false;
    bool armoryLoaded = false;
    bool gatehouseAndTowerLoaded = false;
    bool wallLoaded = false;
    bool maintenanceOfficeLoaded = false;
    bool taxOfficeLoaded = false;
    bool watchpostLoaded = false;
    bool roadblockLoaded = false;
    bool bridgeLoaded = false;
    bool palaceLoaded = false;
    bool palaceTilesLoaded = false;
    bool sanctuaryLoaded = false;
    bool teskSanctuary3Loaded = false;
    bool koralithSanctuaryLoaded = false;
    bool koralithPyramidLoaded = false;
    bool koralithPyramid2Loaded = false;
    bool koralithHerosHall2Loaded = false;
    bool teskHerosHallLoaded = false;
    bool waitingOverlayLoaded = false;
    bool orangeTendersLodgeLoaded = false;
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
    bool avenueLoaded = false;
    bool columnsLoaded = false;
    bool commemorativeLoaded = false;
    bool fishPondLoaded = false;
    bool hedgeMazeLoaded = false;
    bool gazeboLoaded = false;
    bool flowerGardenLoaded = false;
    bool benchLoaded = false;
    bool parkLoaded = false;
    bool hippodromeLoaded = false;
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
    bool agoraLoaded = false;
    bool granaryLoaded = false;
    bool pier1Loaded = false;
    bool tradingPostOverlayLoaded = false;
    bool bibliothekeLoaded = false;
    bool observatoryLoaded = false;
    bool universityLoaded = false;
    bool laboratoryLoaded = false;
    bool inventorsWorkshopLoaded = false;
    bool museumLoaded = false;
    bool corralLoaded = false;
    bool chariotFactoryLoaded = false;
    bool chariotVendorLoaded = false;
    bool wineVendorOverlayLoaded = false;
    bool altarBullOverlayLoaded = false;
    bool altarSheepOverlayLoaded = false;
    bool altarGoodsOverlayLoaded = false;
    bool hippodromeSpectatorsLoaded = false;
    bool hippodromeFecesLoaded = false;
    // The constructor's initializer list names no flag, so the initializer written here is what
    // makes a flag start clear. A new flag without one could start with any value and make its
    // loader return before it has loaded anything.
    bool hippodromeFinishLoaded = false;

    // loadCommonHouse
    std::shared_ptr<eTexture> commonHouseVacant;
    // Two indices lead to a sprite: the first picks a collection, the second an image in it. If
    // eBuildingSheet::groups fills such a vector from image 100 with size 8, collection 2 starts
    // at 100 + 2 * 8 = 116 and its entry 3 is image 119. Before loading there are no elements at
    // all, so even index 0 is out of range.
    std::vector<eTextureCollection> commonHouse;
    // loadKoralithCommonHouse
    std::vector<eTextureCollection> koralithCommonHouse;
    // loadEliteHouse
    std::vector<eTextureCollection> eliteHouse;
    // loadKoralithEliteHouse
    std::vector<eTextureCollection> koralithEliteHouse;
    // loadEliteHouse
    eTextureCollection eliteHouseOverlay{renderer};
    // loadGymnasium
    std::shared_ptr<eTexture> gymnasium;
    // The braces read the member renderer, not a constructor parameter. Members are initialized in
    // the order of their declaration, so renderer has to stay above all the collections; one moved
    // ahead of it would be bound to an indeterminate pointer.
    eTextureCollection gymnasiumOverlay{renderer};
    // loadCollege
    std::shared_ptr<eTexture> college;
    eTextureCollection collegeOverlay{renderer};
    // loadDramaSchool
    std::shared_ptr<eTexture> dramaSchool;
    // A base sprite and its overlay share one flag but behave differently when cut.
    // eBuildingSheet::texture replaces the pointer, while range and image append to the
    // collection, so the order of the cuts decides which overlay index shows which image.
    eTextureCollection dramaSchoolOverlay{renderer};
    // loadPodium
    std::shared_ptr<eTexture> podium;
    eTextureCollection podiumOverlay{renderer};
    // loadTheater
    std::shared_ptr<eTexture> theater;
    eTextureCollection theaterOverlay{renderer};
    // loadStadium
    std::shared_ptr<eTexture> stadium1;
    // One call of loadStadium fills all four base sprites and the eleven overlays. The two
    // numberings have different lengths, so an overlay's number cannot be taken as the number of
    // the base sprite it belongs to.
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
    // loadBibliotheke
    std::shared_ptr<eTexture> bibliotheke;
    eTextureCollection bibliothekeOverlay{renderer};
    // loadObservatory
    std::shared_ptr<eTexture> observatory;
    eTextureCollection observatoryOverlay{renderer};
    // loadUniversity
    std::shared_ptr<eTexture> university;
    eTextureCollection universityOverlay{renderer};
    // loadLaboratory
    std::shared_ptr<eTexture> laboratory;
    eTextureCollection laboratoryOverlay{renderer};
    // loadInventorsWorkshop
    std::shared_ptr<eTexture> inventorsWorkshop;
    eTextureCollection inventorsWorkshopOverlay{renderer};
    // loadMuseum
    std::shared_ptr<eTexture> museum;
    eTextureCollection museumOverlay{renderer};
    // loadPalace
    std::shared_ptr<eTexture> palace1;
    // The four palace sprites are separate pointers, so code that picks one by a number needs its
    // own switch; there is no look-up for them like bannerTop.
    std::shared_ptr<eTexture> palace2;
    std::shared_ptr<eTexture> palace3;
    std::shared_ptr<eTexture> palace4;
    eTextureCollection palaceOverlay{renderer};
    // addMirrored is the method that builds a collection of this kind. It adds one entry for each
    // source entry, a blank one where the source pointer is null, so the same index gives the same
    // frame in both. It has to run after the source is filled, because it stops at the size the
    // source has at that moment.
    eTextureCollection palaceOverlayMirrored{renderer};
    // loadPalaceTiles
    eTextureCollection palaceTiles{renderer};
    // loadFountain
    std::shared_ptr<eTexture> fountain;
    eTextureCollection fountainOverlay{renderer};
    // loadHospital
    std::shared_ptr<eTexture> hospital;
    eTextureCollection hospitalOverlay{renderer};
    // loadOliveTree
    eTextureCollection oliveTree{renderer};
    // loadVine
    eTextureCollection vine{renderer};
    // loadStorage
    eTextureCollection orangeTree{renderer};
    // loadPlantation
    std::shared_ptr<eTexture> plantation;
    // These three are collections, whereas plantation without a number is a single sprite. They
    // take an index, and their size is 0 until loadPlantation has run, while the single one is
    // tested for null.
    eTextureCollection plantation1{renderer};
    eTextureCollection plantation2{renderer};
    eTextureCollection plantation3{renderer};
    // loadHuntingLodge
    std::shared_ptr<eTexture> huntingLodge;
    eTextureCollection huntingLodgeOverlay{renderer};
    // loadFishery
    eTextureCollection fishery{renderer};
    // The fishery itself is a collection too, not one base sprite with an overlay, so both it and
    // the boat building frames are reached by index.
    eTextureCollection fisheryBoatBuilding1{renderer};
    eTextureCollection fisheryBoatBuilding2{renderer};
    // loadFisheryOverlay
    std::vector<eTextureCollection> fisheryOverlay;
    // loadFishery
    eTextureCollection fisheryUnpacking1{renderer};
    // The four unpacking collections belong to loadFishery, as the urchin ones below belong to
    // loadUrchinQuay. Only fisheryOverlay is shared, so loading one quay leaves the other's
    // unpacking frames empty.
    eTextureCollection fisheryUnpacking2{renderer};
    eTextureCollection fisheryUnpacking3{renderer};
    eTextureCollection fisheryUnpacking4{renderer};
    // loadUrchinQuay
    eTextureCollection urchinQuay{renderer};
    eTextureCollection urchinUnpacking1{renderer};
    eTextureCollection urchinUnpacking2{renderer};
    eTextureCollection urchinUnpacking3{renderer};
    eTextureCollection urchinUnpacking4{renderer};
    // loadCardingShed
    std::shared_ptr<eTexture> cardingShed;
    eTextureCollection cardingShedOverlay{renderer};
    // loadDairy
    std::shared_ptr<eTexture> dairy;
    eTextureCollection dairyOverlay{renderer};
    // loadGrowersLodge
    std::shared_ptr<eTexture> growersLodge;
    eTextureCollection growersLodgeOverlay{renderer};
    // loadOrangeTendersLodge
    std::shared_ptr<eTexture> orangeTendersLodge;
    // The lodge and its overlay come from their own loader, but orangeTree above comes from
    // loadStorage. Drawing the lodge together with its trees takes both.
    eTextureCollection orangeTendersLodgeOverlay{renderer};
    // loadTimberMill
    std::shared_ptr<eTexture> timberMill;
    eTextureCollection timberMillOverlay{renderer};
    // loadMasonryShop
    std::shared_ptr<eTexture> masonryShop;
    eTextureCollection masonryShopOverlay{renderer};
    // loadBlackMarbleWorkshop
    std::shared_ptr<eTexture> blackMarbleWorkshop;
    eTextureCollection blackMarbleWorkshopOverlay{renderer};
    // loadWaitingOverlay
    std::vector<eTextureCollection> waitingOverlay1;
    // Collections in a vector are best reached by index while loading still goes on. An append can
    // move the elements, and a reference taken earlier then points to freed memory. groups
    // reserves room for its whole batch first, so the elements do not move while that batch is
    // being added.
    std::vector<eTextureCollection> waitingOverlay2;
    // loadMasonryShopOverlays
    std::vector<eTextureCollection> masonryShopOverlays1;
    // Both vectors serve the masonry shop and the black marble workshop. Whichever is loaded first
    // fills them for the other, so a change of their order or length affects both buildings.
    std::vector<eTextureCollection> masonryShopOverlays2;
    // loadRefinery
    std::shared_ptr<eTexture> refinery;
    eTextureCollection refineryOverlay{renderer};
    // loadMint
    std::shared_ptr<eTexture> mint;
    eTextureCollection mintOverlay{renderer};
    // loadFoundry
    std::shared_ptr<eTexture> foundry;
    eTextureCollection foundryOverlay{renderer};
    // loadArtisansGuild
    std::shared_ptr<eTexture> artisansGuild;
    eTextureCollection artisansGuildOverlay{renderer};
    // loadOlivePress
    std::shared_ptr<eTexture> olivePress;
    eTextureCollection olivePressOverlay{renderer};
    // loadWinery
    std::shared_ptr<eTexture> winery;
    eTextureCollection wineryOverlay{renderer};
    // loadSculptureStudio
    std::shared_ptr<eTexture> sculptureStudio;
    eTextureCollection sculptureStudioOverlay{renderer};
    // loadTriremeWharf
    eTextureCollection triremeWharf{renderer};
    // The wharf has eight separate overlay collections under the one flag triremeWharfLoaded. They
    // may differ in length, so a frame number has to be reduced by the size of the collection it
    // is used on.
    eTextureCollection triremeWharfOverlay1{renderer};
    eTextureCollection triremeWharfOverlay2{renderer};
    eTextureCollection triremeWharfOverlay3{renderer};
    eTextureCollection triremeWharfOverlay4{renderer};
    eTextureCollection triremeWharfOverlay5{renderer};
    eTextureCollection triremeWharfOverlay6{renderer};
    eTextureCollection triremeWharfOverlay7{renderer};
    eTextureCollection triremeWharfOverlay8{renderer};
    // loadHorseRanch
    std::shared_ptr<eTexture> horseRanch;
    eTextureCollection horseRanchOverlay{renderer};
    std::shared_ptr<eTexture> horseRanchEnclosure;
    // loadCorral
    std::shared_ptr<eTexture> corral;
    eTextureCollection corralOverlay{renderer};
    // A vector filled by eightDirections grows by eight collections for each call. When several
    // runs go into one vector, the first starts at 0, the second at 8 and the third at 16, so the
    // order of the cuts fixes the index of each run.
    std::vector<eTextureCollection> corralCattle;
    eTextureCollection corralProcessing{renderer};
    // loadArmory
    std::shared_ptr<eTexture> armory;
    eTextureCollection armoryOverlay{renderer};
    // loadGatehouseAndTower
    eTextureCollection gatehouse1{renderer};
    eTextureCollection gatehouse2{renderer};
    std::shared_ptr<eTexture> tower;
    // loadWall
    eTextureCollection wall{renderer};
    // loadMaintenanceOffice
    std::shared_ptr<eTexture> maintenanceOffice;
    eTextureCollection maintenanceOfficeOverlay{renderer};
    // loadTaxOffice
    std::shared_ptr<eTexture> taxOffice;
    eTextureCollection taxOfficeOverlay{renderer};
    // loadWatchpost
    std::shared_ptr<eTexture> watchpost;
    eTextureCollection watchPostOverlay{renderer};
    // loadStorage
    eTextureCollection meatPile{renderer};
    // The piles are a different set from the Storage collections further down, and the two do not
    // list the same goods. There is a chariotPile but no chariot storage, and a fleeceStorage but
    // no fleece pile, so code that maps goods to sprites has to allow for a gap on either side.
    eTextureCollection cheesePile{renderer};
    eTextureCollection wheatPile{renderer};
    eTextureCollection orangesPile{renderer};
    eTextureCollection woodPile{renderer};
    eTextureCollection bronzePile{renderer};
    eTextureCollection grapesPile{renderer};
    eTextureCollection olivesPile{renderer};
    eTextureCollection armorPile{renderer};
    eTextureCollection orichalcPile{renderer};
    // loadAgora
    eTextureCollection agoraRoad{renderer};
    eTextureCollection agoraSpace{renderer};
    std::shared_ptr<eTexture> foodVendor1;
    // Each vendor has two base sprites and one overlay collection. The sprites are separate
    // pointers and are chosen by name, while the overlay is indexed by frame.
    std::shared_ptr<eTexture> foodVendor2;
    eTextureCollection foodVendorOverlay{renderer};
    std::shared_ptr<eTexture> fleeceVendor1;
    std::shared_ptr<eTexture> fleeceVendor2;
    eTextureCollection fleeceVendorOverlay{renderer};
    std::shared_ptr<eTexture> oilVendor1;
    std::shared_ptr<eTexture> oilVendor2;
    eTextureCollection oilVendorOverlay{renderer};
    std::shared_ptr<eTexture> armsVendor1;
    std::shared_ptr<eTexture> armsVendor2;
    eTextureCollection armsVendorOverlay{renderer};
    std::shared_ptr<eTexture> wineVendor1;
    std::shared_ptr<eTexture> wineVendor2;
    // loadWineVendorOverlay
    eTextureCollection wineVendorOverlay{renderer};
    // loadAgora
    std::shared_ptr<eTexture> horseVendor1;
    std::shared_ptr<eTexture> horseVendor2;
    eTextureCollection horseVendorOverlay{renderer};
    // loadChariotVendor
    std::shared_ptr<eTexture> chariotVendor1;
    // The chariot vendor has its own loader and flag although the other vendors' base sprites come
    // with loadAgora. After loadAgora alone these pointers are still null.
    std::shared_ptr<eTexture> chariotVendor2;
    eTextureCollection chariotVendorOverlay{renderer};
    // loadChariotFactory
    std::shared_ptr<eTexture> chariotFactory;
    eTextureCollection chariotFactoryOverlay{renderer};
    eTextureCollection chariotFactoryOverlay1{renderer};
    std::vector<eTextureCollection> chariotFactoryHorses;
    // loadStorage
    eTextureCollection chariotPile{renderer};
    std::shared_ptr<eTexture> warehouse;
    // Belongs to loadStorage, so the warehouse has no loader or flag of its own; storageLoaded is
    // the one to test.
    eTextureCollection warehouseOverlay{renderer};
    // loadPier1
    eTextureCollection pier1{renderer};
    // A single sprite filled together with the collection pier1. The trading post that follows has
    // a separate flag, so pier1Loaded says nothing about it.
    std::shared_ptr<eTexture> pier2;
    // loadTradingPostOverlay
    std::shared_ptr<eTexture> tradingPost;
    eTextureCollection tradingPostOverlay{renderer};
    // loadStorage
    std::shared_ptr<eTexture> emptyStorage;
    // An empty place is the single sprite emptyStorage, not entry 0 of one of these collections.
    // Code that shows an amount has to treat zero apart before it turns the amount into an index.
    eTextureCollection urchinStorage{renderer};
    eTextureCollection fishStorage{renderer};
    eTextureCollection meatStorage{renderer};
    eTextureCollection cheeseStorage{renderer};
    eTextureCollection carrotsStorage{renderer};
    eTextureCollection onionsStorage{renderer};
    eTextureCollection wheatStorage{renderer};
    eTextureCollection orangesStorage{renderer};
    eTextureCollection blackMarbleStorage{renderer};
    eTextureCollection orichalcStorage{renderer};
    eTextureCollection woodStorage{renderer};
    eTextureCollection bronzeStorage{renderer};
    eTextureCollection marbleStorage{renderer};
    eTextureCollection grapesStorage{renderer};
    eTextureCollection olivesStorage{renderer};
    eTextureCollection fleeceStorage{renderer};
    eTextureCollection armorStorage{renderer};
    // The one stored good here that is a single sprite. It has no index and no size(), so code
    // that handles goods through a reference to a collection needs a separate case for it.
    std::shared_ptr<eTexture> sculptureStorage;
    eTextureCollection oliveOilStorage{renderer};
    eTextureCollection wineStorage{renderer};
    // loadGranary
    std::shared_ptr<eTexture> granary;
    eTextureCollection granaryOverlay{renderer};
    // The granary goods are single sprites, one for each food, and a null pointer means not
    // loaded. Oranges are the exception in loading: granaryOranges below waits for loadStorage.
    std::shared_ptr<eTexture> granaryUrchin;
    std::shared_ptr<eTexture> granaryFish;
    std::shared_ptr<eTexture> granaryMeat;
    std::shared_ptr<eTexture> granaryCheese;
    std::shared_ptr<eTexture> granaryCarrots;
    std::shared_ptr<eTexture> granaryOnions;
    std::shared_ptr<eTexture> granaryWheat;
    // loadStorage
    std::shared_ptr<eTexture> granaryOranges;
    // loadPark
    eTextureCollection park1{renderer};
    eTextureCollection park2{renderer};
    eTextureCollection park3{renderer};
    // loadWaterPark
    std::shared_ptr<eTexture> waterPark1;
    // Overlay n goes with waterPark n, from 1 to 8, all under waterParkLoaded. A base sprite and
    // an overlay of different numbers would be drawn with offsets that were not cut for each
    // other.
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
    // loadBench
    std::shared_ptr<eTexture> bench;
    // loadFlowerGarden
    std::shared_ptr<eTexture> flowerGarden;
    // loadGazebo
    std::shared_ptr<eTexture> gazebo;
    // loadHedgeMaze
    std::shared_ptr<eTexture> hedgeMaze;
    // loadFishPond
    std::shared_ptr<eTexture> fishPond;
    eTextureCollection fishPondOverlay{renderer};
    // loadColumns
    std::shared_ptr<eTexture> doricColumn;
    std::shared_ptr<eTexture> ionicColumn;
    std::shared_ptr<eTexture> corinthianColumn;
    // loadAvenue
    std::vector<eTextureCollection> avenue;
    // One flat collection beside the vector avenue: the road takes one index, the avenue two. Both
    // are covered by avenueLoaded.
    eTextureCollection avenueRoad{renderer};
    // loadCommemorative
    eTextureCollection commemorative{renderer};
    // loadColumns
    std::shared_ptr<eTexture> corinthianColumnLink1;
    // The links come with loadColumns like the three columns above, so columnsLoaded covers them
    // although commemorative stands between.
    std::shared_ptr<eTexture> corinthianColumnLink2;
    // loadBirdBath
    std::shared_ptr<eTexture> birdBath;
    eTextureCollection birdBathOverlay{renderer};
    // loadShortObelisk
    std::shared_ptr<eTexture> shortObelisk;
    // loadTallObelisk
    std::shared_ptr<eTexture> tallObelisk;
    // loadShellGarden
    std::shared_ptr<eTexture> shellGarden;
    // loadOrrery
    std::shared_ptr<eTexture> orrery;
    // loadSundial
    std::shared_ptr<eTexture> sundial;
    // loadDolphinSculpture
    std::shared_ptr<eTexture> dolphinSculpture;
    // loadSpring
    eTextureCollection spring{renderer};
    // loadTopiary
    std::shared_ptr<eTexture> topiary;
    // loadBaths
    std::shared_ptr<eTexture> baths;
    eTextureCollection bathsOverlay{renderer};
    // loadStoneCircle
    std::shared_ptr<eTexture> stoneCircle;
    eTextureCollection stoneCircleOverlay{renderer};
    // loadSanctuary
    eTextureCollection teskSanctuaryStatue{renderer};
    // Fourteen statue collections, from the Tesk one to the Atlas one, are filled by a single call
    // of loadSanctuary. A statue missing from its sheet therefore shows up as an empty collection
    // here, not as a clear flag, and size() has to be tested before an index is used.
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
    eTextureCollection sanctuaryTiles{renderer};
    // Kept apart from sanctuaryTiles, so the state of the building decides which collection is
    // indexed. An index valid in one is not proof of an entry in the other.
    eTextureCollection sanctuaryUnfinishedTiles{renderer};
    std::shared_ptr<eTexture> sanctuaryAltar;
    // loadAltarBullOverlay
    eTextureCollection altarBullOverlay{renderer};
    // loadAltarSheepOverlay
    eTextureCollection altarSheepOverlay{renderer};
    // loadAltarGoodsOverlay
    eTextureCollection altarGoodsOverlay{renderer};
    // loadTeskHerosHall
    std::shared_ptr<eTexture> teskHerosHall;
    // loadKoralithHerosHall2
    std::shared_ptr<eTexture> koralithHerosHall;
    // loadTeskHerosHall
    eTextureCollection herosHallOverlay{renderer};
    // loadSanctuary
    std::shared_ptr<eTexture> blankStatue;
    // loadTeskStatue
    eTextureCollection teskStatue{renderer};
    // loadKoralithStatue
    eTextureCollection koralithStatue{renderer};
    // loadHadesStatue
    eTextureCollection hadesStatue{renderer};
    // loadDemeterStatue
    eTextureCollection demeterStatue{renderer};
    // loadAthenaStatue
    eTextureCollection athenaStatue{renderer};
    // loadArtemisStatue
    eTextureCollection artemisStatue{renderer};
    // loadApolloStatue
    eTextureCollection apolloStatue{renderer};
    // loadAresStatue
    eTextureCollection aresStatue{renderer};
    // loadHephaestusStatue
    eTextureCollection hephaestusStatue{renderer};
    // loadAphroditeStatue
    eTextureCollection aphroditeStatue{renderer};
    // loadHermesStatue
    eTextureCollection hermesStatue{renderer};
    // loadDionysusStatue
    eTextureCollection dionysusStatue{renderer};
    // loadHeraStatue
    eTextureCollection heraStatue{renderer};
    // loadAtlasStatue
    eTextureCollection atlasStatue{renderer};
    // loadSanctuary
    std::vector<eTextureCollection> teskSanctuary;
    // loadKoralithSanctuary
    eTextureCollection koralithSanctuary{renderer};
    // loadKoralithPyramid
    eTextureCollection koralithPyramid{renderer};
    // loadKoralithPyramid2
    eTextureCollection koralithPyramid2{renderer};
    // loadSanctuary
    eTextureCollection sanctuaryOverlayMirrored{renderer};
    // The plain overlay is declared after its mirrored counterpart, but the order of declaration
    // has no effect on filling: the source must be complete before addMirrored copies from it. A
    // mirrored entry keeps the source as its flip source, so both show the same pixels.
    eTextureCollection sanctuaryOverlay{renderer};
    eTextureCollection sanctuaryFire{renderer};
    // loadStorage
    eTextureCollection fish{renderer};
    eTextureCollection urchin{renderer};
    // loadRoadblock
    std::shared_ptr<eTexture> roadblock;
    // loadBridge
    eTextureCollection bridge{renderer};
    // loadStorage
    eTextureCollection interfaceSprites1{renderer};
    // The five numbered collections are separate members with separate indices, each starting
    // again at 0. They are filled by loadStorage, as are the banner parts and supply icons that
    // follow.
    eTextureCollection interfaceSprites2{renderer};
    eTextureCollection interfaceSprites3{renderer};
    eTextureCollection interfaceSprites4{renderer};
    eTextureCollection interfaceSprites5{renderer};
    eTextureCollection bannerRod{renderer};
    std::shared_ptr<eTexture> bannerTop0;
    // bannerTop(n) returns these members by reference through a table of their addresses in this
    // order. Before loadStorage the pointer it returns is null, so a caller has to test it or load
    // first. Renaming or reordering the ten means changing that table as well.
    std::shared_ptr<eTexture> bannerTop1;
    std::shared_ptr<eTexture> bannerTop2;
    std::shared_ptr<eTexture> bannerTop3;
    std::shared_ptr<eTexture> bannerTop4;
    std::shared_ptr<eTexture> bannerTop5;
    std::shared_ptr<eTexture> bannerTop6;
    std::shared_ptr<eTexture> bannerTop7;
    std::shared_ptr<eTexture> bannerTop8;
    std::shared_ptr<eTexture> bannerTop9;
    std::shared_ptr<eTexture> deerTop;
    // bannerTop(n) does not reach this sprite or the next: bannerTop(10) gives bannerTop0 because
    // of the modulo, and bannerTop(11) gives bannerTop1. They have to be read by their names, as
    // does deerTop.
    std::shared_ptr<eTexture> bannerTop10;
    std::shared_ptr<eTexture> bannerTop11;
    std::shared_ptr<eTexture> suppliesPanel1;
    std::shared_ptr<eTexture> suppliesPanel2;
    // Twelve separate pointers with no look-up method, so the code that shows an icon picks the
    // member itself. A thirteenth would need a member here, a cut in loadStorage and a case in
    // that code.
    std::shared_ptr<eTexture> supplyIcon1;
    std::shared_ptr<eTexture> supplyIcon2;
    std::shared_ptr<eTexture> supplyIcon3;
    std::shared_ptr<eTexture> supplyIcon4;
    std::shared_ptr<eTexture> supplyIcon5;
    std::shared_ptr<eTexture> supplyIcon6;
    std::shared_ptr<eTexture> supplyIcon7;
    std::shared_ptr<eTexture> supplyIcon8;
    std::shared_ptr<eTexture> supplyIcon9;
    std::shared_ptr<eTexture> supplyIcon10;
    std::shared_ptr<eTexture> supplyIcon11;
    std::shared_ptr<eTexture> supplyIcon12;
    // loadHippodrome
    eTextureCollection hippodrome{renderer};
    // loadHippodromeSpectators
    std::vector<eTextureCollection> hippodromeSpectators;
    // loadHippodromeFeces
    std::vector<eTextureCollection> hippodromeFeces1;
    // Both vectors hang on hippodromeFecesLoaded, separate from hippodromeLoaded. The track can
    // therefore be present while these are still without elements.
    std::vector<eTextureCollection> hippodromeFeces2;
    // loadHippodromeFinish
    std::vector<eTextureCollection> hippodromeFinish1;
    std::vector<eTextureCollection> hippodromeFinish2;

    // Filled elsewhere: roads where the appeal is high and shore roads whose
    // side faces no dry land, by the plain roads' neighbour pattern.
    eTextureCollection pavedRoads{renderer};
    // These two road collections have no flag in this class. size() is the one sign that they were
    // filled, and whoever fills them must keep the order of the neighbour pattern, because the
    // index is computed from that pattern.
    eTextureCollection shoreRoads2{renderer};
    // loadStorage: the variants of the ruin a collapsed building leaves on
    // each of its tiles (teskOverlay 29-36), empty when they cannot be read.
    eTextureCollection ruins{renderer};

    // Guards fisheryOverlay against being filled twice, since the loader can be reached from the
    // fishery, from the urchin quay and directly. Without it, a map with both quays would get the
    // collections twice in the vector.
    bool fisheryOverlayLoaded = false;
};
