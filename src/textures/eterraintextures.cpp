#include "textures/eterraintextures.h"

void eTerrainTextures::load() {
    // Cutting the nine base terrain sheets: not yet available: wire in here
}

void eTerrainTextures::loadKoralithTrees() {
    if(koralithTreesLoaded) return;
    koralithTreesLoaded = true;
    // Cutting the "koralithTrees" sheet: not yet available: wire in here
}

void eTerrainTextures::loadBlackMarbleTerrain() {
    if(blackMarbleTerrainLoaded) return;
    blackMarbleTerrainLoaded = true;
    // Cutting the "blackMarbleTerrain" sheet: not yet available: wire in here
}

void eTerrainTextures::loadOrichalcTerrain() {
    if(orichalcTerrainLoaded) return;
    orichalcTerrainLoaded = true;
    // Cutting the "orichalcTerrain" sheet: not yet available: wire in here
}
