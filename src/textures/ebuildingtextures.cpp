#include "textures/ebuildingtextures.h"

eBuildingTextures::eBuildingTextures(int tileW, int tileH, SDL_Renderer* r)
    : tileWidth(tileW), tileHeight(tileH), renderer(r), oliveTree(r), vine(r),
      orangeTree(r), ruins(r), gatehouse1(r), gatehouse2(r), wall(r), herosHallOverlay(r) {}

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
    // Cutting images 50, 52, 54, 57 and 51, 53, 55, 58 into the two
    // gatehouse sets and 56 into the tower: not yet available: wire in here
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
