#include "textures/ebuildingtextures.h"

eBuildingTextures::eBuildingTextures(int tileW, int tileH, SDL_Renderer* r)
    : tileWidth(tileW), tileHeight(tileH), renderer(r), oliveTree(r), vine(r),
      orangeTree(r), ruins(r) {}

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
