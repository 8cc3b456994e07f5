#pragma once

#include <vector>

#include "textures/etexturecollection.h"

struct SDL_Renderer;
struct eEffectSheetTables;

// The per-size container of the effect and missile sprites. Each of its 21
// loaders cuts one sheet the first time it is called (its loaded flag is set
// before anything is cut, so a sheet whose pages fail is not tried again)
// and does nothing afterwards. Missiles name the member they draw as a
// pointer to data member.
class eEffectTextures {
public:
    // The frame and offset tables the loaders cut with: the compiled-in
    // ones unless a test points this at its own.
    static const eEffectSheetTables* sheetTables;

    // Flags clear, every collection bound to the renderer, every set empty.
    eEffectTextures(int tileW, int tileH, SDL_Renderer* r);

    void loadFire();
    void loadBlessed();
    void loadCursed();
    void loadRock();
    void loadSpear();
    void loadArrow();
    void loadBless();
    void loadCurse();
    void loadPlague();
    void loadGodOrangeMissile();
    void loadGodBlueArrow();
    void loadGodOrangeArrow();
    void loadMonsterMissile();
    void loadGodBlueMissile();
    void loadGodRedMissile();
    void loadGodGreenMissile();
    void loadGodPinkMissile();
    void loadGodPurpleMissile();
    void loadWave();
    void loadLava();
    void loadDust();

    int tileWidth;
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;

    bool fireLoaded = false;
    bool blessedLoaded = false;
    bool cursedLoaded = false;
    bool rockLoaded = false;
    bool spearLoaded = false;
    bool arrowLoaded = false;
    bool blessLoaded = false;
    bool curseLoaded = false;
    bool plagueLoaded = false;
    bool godOrangeMissileLoaded = false;
    bool godBlueArrowLoaded = false;
    bool godOrangeArrowLoaded = false;
    bool monsterMissileLoaded = false;
    bool godBlueMissileLoaded = false;
    bool godRedMissileLoaded = false;
    bool godGreenMissileLoaded = false;
    bool godPinkMissileLoaded = false;
    bool godPurpleMissileLoaded = false;
    bool waveLoaded = false;
    bool lavaLoaded = false;
    bool dustLoaded = false;

    std::vector<eTextureCollection> fire;
    eTextureCollection blessed;
    eTextureCollection cursed;
    eTextureCollection rock;
    eTextureCollection spear;
    eTextureCollection arrow;
    std::vector<eTextureCollection> bless;
    std::vector<eTextureCollection> curse;
    eTextureCollection plague;
    std::vector<eTextureCollection> godOrangeMissile;
    std::vector<eTextureCollection> godBlueArrow;
    std::vector<eTextureCollection> godOrangeArrow;
    std::vector<eTextureCollection> monsterMissile;
    std::vector<eTextureCollection> godBlueMissile;
    std::vector<eTextureCollection> godRedMissile;
    std::vector<eTextureCollection> godGreenMissile;
    std::vector<eTextureCollection> godPinkMissile;
    std::vector<eTextureCollection> godPurpleMissile;
    eTextureCollection wave;
    std::vector<eTextureCollection> lava;
    std::vector<eTextureCollection> dust;

private:
    // Sets the flag and cuts sheet number sheet (0-20, in loader order),
    // unless the flag was already set.
    void cutSheet(bool& loaded, int sheet);
};

// Names one set member of the effect container (none: a null pointer).
using eEffectSet = std::vector<eTextureCollection> eEffectTextures::*;
