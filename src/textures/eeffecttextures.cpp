#include "textures/eeffecttextures.h"

eEffectTextures::eEffectTextures(int tileW, int tileH, SDL_Renderer* r)
    : tileWidth(tileW),
      tileHeight(tileH),
      renderer(r),
      blessed(r),
      cursed(r),
      rock(r),
      spear(r),
      arrow(r),
      plague(r),
      wave(r) {}

// Every loader sets its flag before anything is cut. // not yet available:
// wire in here (the cutting of the effect sheets with their frame tables)
void eEffectTextures::loadFire() {
    if(fireLoaded) return;
    fireLoaded = true;
}

void eEffectTextures::loadBlessed() {
    if(blessedLoaded) return;
    blessedLoaded = true;
}

void eEffectTextures::loadCursed() {
    if(cursedLoaded) return;
    cursedLoaded = true;
}

void eEffectTextures::loadRock() {
    if(rockLoaded) return;
    rockLoaded = true;
}

void eEffectTextures::loadSpear() {
    if(spearLoaded) return;
    spearLoaded = true;
}

void eEffectTextures::loadArrow() {
    if(arrowLoaded) return;
    arrowLoaded = true;
}

void eEffectTextures::loadBless() {
    if(blessLoaded) return;
    blessLoaded = true;
}

void eEffectTextures::loadCurse() {
    if(curseLoaded) return;
    curseLoaded = true;
}

void eEffectTextures::loadPlague() {
    if(plagueLoaded) return;
    plagueLoaded = true;
}

void eEffectTextures::loadGodOrangeMissile() {
    if(godOrangeMissileLoaded) return;
    godOrangeMissileLoaded = true;
}

void eEffectTextures::loadGodBlueArrow() {
    if(godBlueArrowLoaded) return;
    godBlueArrowLoaded = true;
}

void eEffectTextures::loadGodOrangeArrow() {
    if(godOrangeArrowLoaded) return;
    godOrangeArrowLoaded = true;
}

void eEffectTextures::loadMonsterMissile() {
    if(monsterMissileLoaded) return;
    monsterMissileLoaded = true;
}

void eEffectTextures::loadGodBlueMissile() {
    if(godBlueMissileLoaded) return;
    godBlueMissileLoaded = true;
}

void eEffectTextures::loadGodRedMissile() {
    if(godRedMissileLoaded) return;
    godRedMissileLoaded = true;
}

void eEffectTextures::loadGodGreenMissile() {
    if(godGreenMissileLoaded) return;
    godGreenMissileLoaded = true;
}

void eEffectTextures::loadGodPinkMissile() {
    if(godPinkMissileLoaded) return;
    godPinkMissileLoaded = true;
}

void eEffectTextures::loadGodPurpleMissile() {
    if(godPurpleMissileLoaded) return;
    godPurpleMissileLoaded = true;
}

void eEffectTextures::loadWave() {
    if(waveLoaded) return;
    waveLoaded = true;
}

void eEffectTextures::loadLava() {
    if(lavaLoaded) return;
    lavaLoaded = true;
}

void eEffectTextures::loadDust() {
    if(dustLoaded) return;
    dustLoaded = true;
}
