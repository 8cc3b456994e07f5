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
    // The "gatehouseAndTower" sheet into gatehouse1, gatehouse2 and tower.
    void loadGatehouseAndTower();
    // The "wall" sheet into wall.
    void loadWall();
    // The "teskHerosHall" sheet into teskHerosHall and herosHallOverlay,
    // then the "koralithHerosHall" sheet appended to herosHallOverlay.
    void loadTeskHerosHall();
    // The "koralithHerosHall2" sheet into koralithHerosHall.
    void loadKoralithHerosHall2();

    int tileWidth;
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;

    bool commonHouseLoaded = false;
    bool koralithCommonHouseLoaded = false;
    bool oliveTreeLoaded = false;
    bool vineLoaded = false;
    bool gatehouseAndTowerLoaded = false;
    bool wallLoaded = false;
    bool teskHerosHallLoaded = false;
    bool koralithHerosHall2Loaded = false;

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
    // Variants of the ruin a collapsed building leaves; each ruin picks one
    // by its seed.
    eTextureCollection ruins;

    // The gatehouse's two sets of four sprites (the first for the view
    // turned as the gatehouse is), and the tower.
    eTextureCollection gatehouse1;
    eTextureCollection gatehouse2;
    std::shared_ptr<eTexture> tower;
    // The 36 wall sprites, chosen by the joining neighbours.
    eTextureCollection wall;
    // The heroes' hall, its Atlantean form and the eight hero pictures
    // drawn over it.
    std::shared_ptr<eTexture> teskHerosHall;
    std::shared_ptr<eTexture> koralithHerosHall;
    eTextureCollection herosHallOverlay;
};
