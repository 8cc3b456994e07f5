#include "textures/ebuildingtextures.h"

eBuildingTextures::eBuildingTextures(int tileW, int tileH, SDL_Renderer* r)
    : tileWidth(tileW), tileHeight(tileH), renderer(r), oliveTree(r), vine(r), orangeTree(r),
      gatehouse1(r), gatehouse2(r), agoraRoad(r), chariotPile(r), warehouseOverlay(r),
      urchinStorage(r), fishStorage(r), meatStorage(r), cheeseStorage(r), carrotsStorage(r),
      onionsStorage(r), wheatStorage(r), orangesStorage(r), blackMarbleStorage(r),
      orichalcStorage(r), woodStorage(r), bronzeStorage(r), marbleStorage(r),
      grapesStorage(r), olivesStorage(r), fleeceStorage(r), armorStorage(r),
      oliveOilStorage(r), wineStorage(r), granaryOverlay(r), avenueRoad(r), bridge(r),
      pavedRoads(r), shoreRoads2(r), palaceOverlay(r), palaceOverlayMirrored(r),
      palaceTiles(r), fountainOverlay(r), hospitalOverlay(r), maintenanceOfficeOverlay(r),
      taxOfficeOverlay(r), watchPostOverlay(r), agoraSpace(r), foodVendorOverlay(r),
      fleeceVendorOverlay(r), oilVendorOverlay(r), armsVendorOverlay(r),
      wineVendorOverlay(r), horseVendorOverlay(r), chariotVendorOverlay(r), ruins(r), wall(r),
      herosHallOverlay(r) {}

void eBuildingTextures::loadOliveTree() {
    if(oliveTreeLoaded) return;
    oliveTreeLoaded = true;
    // Cutting images 1-6 of the sheet: not yet available: wire in here
}

void eBuildingTextures::loadVine() {
    if(vineLoaded) return;
    vineLoaded = true;
    // Cutting images 7-12 of the sheet: not yet available: wire in here
}

namespace {
// The loaded flag of a loader: true when it already ran, set otherwise.
bool buildingSheetDone(bool& loaded) {
    if(loaded) return true;
    loaded = true;
    return false;
}
}

void eBuildingTextures::loadPlantation() {
    if(buildingSheetDone(plantationLoaded)) return;
    // Cutting the farm house and three collections of six: not yet available: wire in here
}

void eBuildingTextures::loadTimberMill() {
    if(buildingSheetDone(timberMillLoaded)) return;
    // Cutting the picture and its animation: not yet available: wire in here
}

void eBuildingTextures::loadMasonryShop() {
    if(!buildingSheetDone(masonryShopLoaded)) {
        // Cutting the picture and the block sprites: not yet available: wire in here
    }
    loadMasonryShopOverlays();
}

void eBuildingTextures::loadBlackMarbleWorkshop() {
    if(!buildingSheetDone(blackMarbleWorkshopLoaded)) {
        // Cutting the picture and the block sprites: not yet available: wire in here
    }
    loadMasonryShopOverlays();
}

void eBuildingTextures::loadRefinery() {
    if(buildingSheetDone(refineryLoaded)) return;
    // Cutting the picture and its animation: not yet available: wire in here
}

void eBuildingTextures::loadMasonryShopOverlays() {
    if(buildingSheetDone(masonryShopOverlaysLoaded)) return;
    // Cutting the two eight-direction sets: not yet available: wire in here
}

void eBuildingTextures::loadMint() {
    if(buildingSheetDone(mintLoaded)) return;
    // Cutting the picture and its animation: not yet available: wire in here
}

void eBuildingTextures::loadFoundry() {
    if(buildingSheetDone(foundryLoaded)) return;
    // Cutting the picture and its animation: not yet available: wire in here
}

void eBuildingTextures::loadOlivePress() {
    if(buildingSheetDone(olivePressLoaded)) return;
    // Cutting the picture and its animation: not yet available: wire in here
}

void eBuildingTextures::loadWinery() {
    if(buildingSheetDone(wineryLoaded)) return;
    // Cutting the picture and its animation: not yet available: wire in here
}

void eBuildingTextures::loadSculptureStudio() {
    if(buildingSheetDone(sculptureStudioLoaded)) return;
    // Cutting the picture and its animation: not yet available: wire in here
}

void eBuildingTextures::loadArmory() {
    if(buildingSheetDone(armoryLoaded)) return;
    // Cutting the picture and its animation: not yet available: wire in here
}

void eBuildingTextures::loadWaitingOverlay() {
    if(buildingSheetDone(waitingOverlayLoaded)) return;
    // Cutting the two eight-direction sets: not yet available: wire in here
}

void eBuildingTextures::loadCardingShed() {
    if(buildingSheetDone(cardingShedLoaded)) return;
    // Cutting the shed, its animation and the bale: not yet available: wire in here
}

void eBuildingTextures::loadDairy() {
    if(buildingSheetDone(dairyLoaded)) return;
    // Cutting the dairy, its animation and the cheese: not yet available: wire in here
}

void eBuildingTextures::loadHorseRanch() {
    if(buildingSheetDone(horseRanchLoaded)) return;
    // Cutting the ranch, its animation, the wheat and the enclosure.
    // not yet available: wire in here
}

void eBuildingTextures::loadChariotFactory() {
    if(buildingSheetDone(chariotFactoryLoaded)) return;
    // Cutting the factory and its horse, chariot, work and wood sprites.
    // not yet available: wire in here
}

void eBuildingTextures::loadTradePost() {
    if(buildingSheetDone(tradePostLoaded)) return;
    // Cutting both posts, their animation and the piers.
    // not yet available: wire in here
}

void eBuildingTextures::loadTriremeWharf() {
    if(buildingSheetDone(triremeWharfLoaded)) return;
    // Cutting the four wharves and the two sets of four animations.
    // not yet available: wire in here
}

void eBuildingTextures::loadCommonHouse() {
    if(commonHouseLoaded) return;
    commonHouseLoaded = true;
    // Cutting the vacant sprite and the seven level collections.
    // not yet available: wire in here
}

void eBuildingTextures::loadKoralithCommonHouse() {
    if(koralithCommonHouseLoaded) return;
    koralithCommonHouseLoaded = true;
    // Cutting the five level collections of the sheet.
    // not yet available: wire in here
}

void eBuildingTextures::loadGatehouseAndTower() {
    if(gatehouseAndTowerLoaded) return;
    gatehouseAndTowerLoaded = true;
    // Cutting the gatehouse sets and the tower: not yet available: wire in here
}

void eBuildingTextures::loadRoadblock() {
    if(roadblockLoaded) return;
    roadblockLoaded = true;
    // Cutting the roadblock sprite: not yet available: wire in here
}

void eBuildingTextures::loadBridge() {
    if(bridgeLoaded) return;
    bridgeLoaded = true;
    // Cutting the bridge pieces: not yet available: wire in here
}

void eBuildingTextures::loadAvenue() {
    if(avenueLoaded) return;
    avenueLoaded = true;
    // Cutting the avenue lists and the junctions: not yet available: wire in here
}

void eBuildingTextures::loadGranary() {
    if(granaryLoaded) return;
    granaryLoaded = true;
    // Cutting the granary, its animation and piles: not yet available: wire in here
}

void eBuildingTextures::loadStorage() {
    if(storageLoaded) return;
    storageLoaded = true;
    // Cutting the storage sheets: not yet available: wire in here
}

void eBuildingTextures::loadFountain() {
    if(fountainLoaded) return;
    fountainLoaded = true;
    // Cutting the "fountain" sheet: not yet available: wire in here
}

void eBuildingTextures::loadHospital() {
    if(hospitalLoaded) return;
    hospitalLoaded = true;
    // Cutting the "hospital" sheet: not yet available: wire in here
}

void eBuildingTextures::loadMaintenanceOffice() {
    if(maintenanceOfficeLoaded) return;
    maintenanceOfficeLoaded = true;
    // Cutting the "maintenanceOffice" sheet: not yet available: wire in here
}

void eBuildingTextures::loadTaxOffice() {
    if(taxOfficeLoaded) return;
    taxOfficeLoaded = true;
    // Cutting the "taxOffice" sheet: not yet available: wire in here
}

void eBuildingTextures::loadWatchpost() {
    if(watchpostLoaded) return;
    watchpostLoaded = true;
    // Cutting the "watchpost" and "watchPostOverlay" sheets: not yet available: wire in here
}

void eBuildingTextures::loadPalace() {
    if(palaceLoaded) return;
    palaceLoaded = true;
    // Cutting the palace sheet: not yet available: wire in here
}

void eBuildingTextures::loadPalaceTiles() {
    if(palaceTilesLoaded) return;
    palaceTilesLoaded = true;
    // Cutting the palace-tile sheet: not yet available: wire in here
}

void eBuildingTextures::loadAgora() {
    if(agoraLoaded) return;
    agoraLoaded = true;
    // Cutting the agora sheet: not yet available: wire in here
}

void eBuildingTextures::loadWineVendorOverlay() {
    if(wineVendorOverlayLoaded) return;
    wineVendorOverlayLoaded = true;
    // Cutting the wine vendor overlay sheet: not yet available: wire in here
}

void eBuildingTextures::loadChariotVendor() {
    if(chariotVendorLoaded) return;
    chariotVendorLoaded = true;
    // Cutting the chariot vendor sheet: not yet available: wire in here
}

void eBuildingTextures::loadWall() {
    if(wallLoaded) return;
    wallLoaded = true;
    // Cutting images 59-94 of the sheet: not yet available: wire in here
}

void eBuildingTextures::loadTeskHerosHall() {
    if(teskHerosHallLoaded) return;
    teskHerosHallLoaded = true;
    // Cutting image 62 into the hall and 63-68, then the second sheet's 9
    // and 10, into the hero pictures: not yet available: wire in here
}

void eBuildingTextures::loadKoralithHerosHall2() {
    if(koralithHerosHall2Loaded) return;
    koralithHerosHall2Loaded = true;
    // Cutting the sheet's one page into the hall: not yet available: wire in here
}

void eBuildingTextures::loadFishery() {
    if(buildingSheetDone(fisheryLoaded)) return;
    // Cutting the four fishery images, the two boat-building sets, the four
    // unpacking sets and the quay water: not yet available: wire in here
}

void eBuildingTextures::loadUrchinQuay() {
    if(buildingSheetDone(urchinQuayLoaded)) return;
    // Cutting the four quay images, the four unpacking sets and the quay
    // water: not yet available: wire in here
}

void eBuildingTextures::loadHuntingLodge() {
    if(buildingSheetDone(huntingLodgeLoaded)) return;
    // Cutting the lodge and its animation: not yet available: wire in here
}

void eBuildingTextures::loadGrowersLodge() {
    if(buildingSheetDone(growersLodgeLoaded)) return;
    // Cutting the lodge and its animation: not yet available: wire in here
}

void eBuildingTextures::loadOrangeTendersLodge() {
    if(buildingSheetDone(orangeTendersLodgeLoaded)) return;
    // Cutting the lodge and its animation: not yet available: wire in here
}

void eBuildingTextures::loadCorral() {
    if(buildingSheetDone(corralLoaded)) return;
    // Cutting the corral, its animation, the three cattle groups and the
    // processing animation: not yet available: wire in here
}

void eBuildingTextures::loadEliteHouse() {
    if(buildingSheetDone(eliteHouseLoaded)) return;
    // Cutting the six collections of five and the horse overlays: not yet available: wire in here
}

void eBuildingTextures::loadKoralithEliteHouse() {
    if(buildingSheetDone(koralithEliteHouseLoaded)) return;
    // Cutting the six atlantean collections of five: not yet available: wire in here
}

void eBuildingTextures::loadCollege() {
    if(buildingSheetDone(collegeLoaded)) return;
    // Cutting the "college" sheet: not yet available: wire in here
}

void eBuildingTextures::loadGymnasium() {
    if(buildingSheetDone(gymnasiumLoaded)) return;
    // Cutting the "gymnasium" sheet: not yet available: wire in here
}

void eBuildingTextures::loadDramaSchool() {
    if(buildingSheetDone(dramaSchoolLoaded)) return;
    // Cutting the "dramaSchool" sheet: not yet available: wire in here
}

void eBuildingTextures::loadPodium() {
    if(buildingSheetDone(podiumLoaded)) return;
    // Cutting the "podium" sheet: not yet available: wire in here
}

void eBuildingTextures::loadTheater() {
    if(buildingSheetDone(theaterLoaded)) return;
    // Cutting the "theater" and "theaterOverlay" sheets: not yet available: wire in here
}

void eBuildingTextures::loadBibliotheke() {
    if(buildingSheetDone(bibliothekeLoaded)) return;
    // Cutting the "bibliotheke" sheet: not yet available: wire in here
}

void eBuildingTextures::loadObservatory() {
    if(buildingSheetDone(observatoryLoaded)) return;
    // Cutting the "observatory" sheet: not yet available: wire in here
}

void eBuildingTextures::loadUniversity() {
    if(buildingSheetDone(universityLoaded)) return;
    // Cutting the "university" sheet: not yet available: wire in here
}

void eBuildingTextures::loadLaboratory() {
    if(buildingSheetDone(laboratoryLoaded)) return;
    // Cutting the "laboratory" sheet: not yet available: wire in here
}

void eBuildingTextures::loadInventorsWorkshop() {
    if(buildingSheetDone(inventorsWorkshopLoaded)) return;
    // Cutting the "inventorsWorkshop" sheet: not yet available: wire in here
}

void eBuildingTextures::loadMuseum() {
    if(buildingSheetDone(museumLoaded)) return;
    // Cutting the "museum" sheet: not yet available: wire in here
}

void eBuildingTextures::loadStadium() {
    if(buildingSheetDone(stadiumLoaded)) return;
    // Cutting the half images and the eleven collections: not yet available: wire in here
}

void eBuildingTextures::loadHippodrome() {
    if(buildingSheetDone(hippodromeLoaded)) return;
    // Cutting the 14 track images: not yet available: wire in here
}

void eBuildingTextures::loadHippodromeSpectators() {
    if(buildingSheetDone(hippodromeSpectatorsLoaded)) return;
    // Cutting the four spectator collections: not yet available: wire in here
}

void eBuildingTextures::loadHippodromeFeces() {
    if(buildingSheetDone(hippodromeFecesLoaded)) return;
    // Cutting the idle collections: not yet available: wire in here
}

void eBuildingTextures::loadHippodromeFinish() {
    if(buildingSheetDone(hippodromeFinishLoaded)) return;
    // Cutting the finish of each rotation: not yet available: wire in here
}

void eBuildingTextures::loadArtisansGuild() {
    if(buildingSheetDone(artisansGuildLoaded)) return;
    // Cutting the "artisansGuild" sheet: not yet available: wire in here
}

void eBuildingTextures::loadWaterPark() {
    if(buildingSheetDone(waterParkLoaded)) return;
    // Cutting the eight still images and animations: not yet available: wire in here
}

void eBuildingTextures::loadShortObelisk() {
    if(buildingSheetDone(shortObeliskLoaded)) return;
    // Cutting the "shortObelisk" sheet: not yet available: wire in here
}

void eBuildingTextures::loadBirdBath() {
    if(buildingSheetDone(birdBathLoaded)) return;
    // Cutting the "birdBath" sheet: not yet available: wire in here
}

void eBuildingTextures::loadBaths() {
    if(buildingSheetDone(bathsLoaded)) return;
    // Cutting the "baths" sheet: not yet available: wire in here
}

void eBuildingTextures::loadShellGarden() {
    if(buildingSheetDone(shellGardenLoaded)) return;
    // Cutting the "shellGarden" sheet: not yet available: wire in here
}

void eBuildingTextures::loadOrrery() {
    if(buildingSheetDone(orreryLoaded)) return;
    // Cutting the "orrery" sheet: not yet available: wire in here
}

void eBuildingTextures::loadDolphinSculpture() {
    if(buildingSheetDone(dolphinSculptureLoaded)) return;
    // Cutting the "dolphinSculpture" sheet: not yet available: wire in here
}

void eBuildingTextures::loadStoneCircle() {
    if(buildingSheetDone(stoneCircleLoaded)) return;
    // Cutting the "stoneCircle" sheet: not yet available: wire in here
}

void eBuildingTextures::loadSpring() {
    if(buildingSheetDone(springLoaded)) return;
    // Cutting the "spring" sheet: not yet available: wire in here
}

void eBuildingTextures::loadTopiary() {
    if(buildingSheetDone(topiaryLoaded)) return;
    // Cutting the "topiary" sheet: not yet available: wire in here
}

void eBuildingTextures::loadSundial() {
    if(buildingSheetDone(sundialLoaded)) return;
    // Cutting the "sundial" sheet: not yet available: wire in here
}

void eBuildingTextures::loadTallObelisk() {
    if(buildingSheetDone(tallObeliskLoaded)) return;
    // Cutting the "tallObelisk" sheet: not yet available: wire in here
}

void eBuildingTextures::loadColumns() {
    if(buildingSheetDone(columnsLoaded)) return;
    // Cutting the three orders and the two beams: not yet available: wire in here
}

void eBuildingTextures::loadCommemorative() {
    if(buildingSheetDone(commemorativeLoaded)) return;
    // Cutting the nine commemoratives: not yet available: wire in here
}

void eBuildingTextures::loadFishPond() {
    if(buildingSheetDone(fishPondLoaded)) return;
    // Cutting the "fishPond" and "fishPondOverlay" sheets: not yet available: wire in here
}

void eBuildingTextures::loadHedgeMaze() {
    if(buildingSheetDone(hedgeMazeLoaded)) return;
    // Cutting the "hedgeMaze" sheet: not yet available: wire in here
}

void eBuildingTextures::loadGazebo() {
    if(buildingSheetDone(gazeboLoaded)) return;
    // Cutting the "gazebo" sheet: not yet available: wire in here
}

void eBuildingTextures::loadFlowerGarden() {
    if(buildingSheetDone(flowerGardenLoaded)) return;
    // Cutting the "flowerGarden" sheet: not yet available: wire in here
}

void eBuildingTextures::loadBench() {
    if(buildingSheetDone(benchLoaded)) return;
    // Cutting the "bench" sheet: not yet available: wire in here
}

void eBuildingTextures::loadPark() {
    if(buildingSheetDone(parkLoaded)) return;
    // Cutting the three park piece collections: not yet available: wire in here
}

void eBuildingTextures::loadTeskStatue() {
    if(buildingSheetDone(teskStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadKoralithStatue() {
    if(buildingSheetDone(koralithStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadHadesStatue() {
    if(buildingSheetDone(hadesStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadDemeterStatue() {
    if(buildingSheetDone(demeterStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadAthenaStatue() {
    if(buildingSheetDone(athenaStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadArtemisStatue() {
    if(buildingSheetDone(artemisStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadApolloStatue() {
    if(buildingSheetDone(apolloStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadAresStatue() {
    if(buildingSheetDone(aresStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadHephaestusStatue() {
    if(buildingSheetDone(hephaestusStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadAphroditeStatue() {
    if(buildingSheetDone(aphroditeStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadHermesStatue() {
    if(buildingSheetDone(hermesStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadDionysusStatue() {
    if(buildingSheetDone(dionysusStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadHeraStatue() {
    if(buildingSheetDone(heraStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadAtlasStatue() {
    if(buildingSheetDone(atlasStatueLoaded)) return;
    // Cutting the four statue images: not yet available: wire in here
}

void eBuildingTextures::loadSanctuary() {
    if(buildingSheetDone(sanctuaryLoaded)) return;
    // Cutting the statues, tiles, altar, fire, overlay, blank statue and the
    // first two temple stages: not yet available: wire in here
}

void eBuildingTextures::loadTeskSanctuary3() {
    if(teskSanctuary.empty()) loadSanctuary();
    if(buildingSheetDone(teskSanctuary3Loaded)) return;
    // Cutting the third temple stage: not yet available: wire in here
}

void eBuildingTextures::loadKoralithSanctuary() {
    if(buildingSheetDone(koralithSanctuaryLoaded)) return;
    // Cutting the four atlantean temple images: not yet available: wire in here
}

void eBuildingTextures::loadKoralithPyramid() {
    if(buildingSheetDone(koralithPyramidLoaded)) return;
    // Cutting the 45 images: not yet available: wire in here
}

void eBuildingTextures::loadKoralithPyramid2() {
    if(buildingSheetDone(koralithPyramid2Loaded)) return;
    // Cutting the 38 images: not yet available: wire in here
}

void eBuildingTextures::loadAltarBullOverlay() {
    if(buildingSheetDone(altarBullOverlayLoaded)) return;
    // Cutting the animation: not yet available: wire in here
}

void eBuildingTextures::loadAltarSheepOverlay() {
    if(buildingSheetDone(altarSheepOverlayLoaded)) return;
    // Cutting the animation: not yet available: wire in here
}

void eBuildingTextures::loadAltarGoodsOverlay() {
    if(buildingSheetDone(altarGoodsOverlayLoaded)) return;
    // Cutting the animation: not yet available: wire in here
}
