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

void eBuildingTextures::loadEliteHouse() {
    if(buildingSheetDone(eliteHouseLoaded)) return;
    // Cutting the "eliteHouse" sheet: not yet available: wire in here
}

void eBuildingTextures::loadSanctuary() {
    if(buildingSheetDone(sanctuaryLoaded)) return;
    // Cutting the eight sanctuary sheets: not yet available: wire in here
}

void eBuildingTextures::loadColumns() {
    if(buildingSheetDone(columnsLoaded)) return;
    // Cutting the "columns" sheet: not yet available: wire in here
}

void eBuildingTextures::loadObservatory() {
    if(buildingSheetDone(observatoryLoaded)) return;
    // Cutting the "observatory" sheet: not yet available: wire in here
}

void eBuildingTextures::loadMuseum() {
    if(buildingSheetDone(museumLoaded)) return;
    // Cutting the "museum" sheet: not yet available: wire in here
}

void eBuildingTextures::loadTeskSanctuary3() {
    if(buildingSheetDone(teskSanctuary3Loaded)) return;
    // Cutting the "teskSanctuary3" sheet: not yet available: wire in here
}

void eBuildingTextures::loadKoralithSanctuary() {
    if(buildingSheetDone(koralithSanctuaryLoaded)) return;
    // Cutting the "koralithSanctuary" sheet: not yet available: wire in here
}
