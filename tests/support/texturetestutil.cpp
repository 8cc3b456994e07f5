#include "support/texturetestutil.h"

eTestTextureRegistry::eTestTextureRegistry() : mSettings(currentSettings) {
    static constexpr int kSizes[4][2] = {{30, 15}, {60, 30}, {90, 45}, {120, 60}};
    for(const auto& s : kSizes) {
        eGameTextures::terrainTextures.emplace_back(s[0], s[1], nullptr);
        eGameTextures::godTextures.emplace_back(s[0], s[1], nullptr);
        eGameTextures::buildingTextures.emplace_back(s[0], s[1], nullptr);
        eGameTextures::characterTextures.emplace_back(s[0], s[1], nullptr);
        eGameTextures::interfaceTextures.emplace_back(s[0], s[1], nullptr);
        eGameTextures::effectTextures.emplace_back(s[0], s[1], nullptr);
    }
}

eTestTextureRegistry::~eTestTextureRegistry() {
    eGameTextures::releaseTextures();
    currentSettings = mSettings;
}

void markEffectSheetsLoaded() {
    for(eEffectTextures& e : eGameTextures::effectTextures) {
        for(bool* flag :
            {&e.fireLoaded, &e.blessedLoaded, &e.cursedLoaded, &e.rockLoaded, &e.spearLoaded,
             &e.arrowLoaded, &e.blessLoaded, &e.curseLoaded, &e.plagueLoaded,
             &e.godOrangeMissileLoaded, &e.godBlueArrowLoaded, &e.godOrangeArrowLoaded,
             &e.monsterMissileLoaded, &e.godBlueMissileLoaded, &e.godRedMissileLoaded,
             &e.godGreenMissileLoaded, &e.godPinkMissileLoaded, &e.godPurpleMissileLoaded,
             &e.waveLoaded, &e.lavaLoaded, &e.dustLoaded}) {
            *flag = true;
        }
    }
}

void fillTextureCollection(eTextureCollection& coll, int frames) {
    for(int i = 0; i < frames; i++) coll.addTexture();
}

void fillTextureList(std::vector<eTextureCollection>& list, int frames, int count) {
    for(int d = 0; d < count; d++) {
        list.emplace_back();
        fillTextureCollection(list.back(), frames);
    }
}

void fillCharacterSet(eCharacterTextures& texs, eCharacterSpriteSet set, int frames) {
    for(int i = 0;; i++) {
        const eSpriteGroup g = texs.group(set, i);
        // The container belongs to the test: its groups are filled in place.
        if(g.list) {
            fillTextureList(const_cast<std::vector<eTextureCollection>&>(*g.list), frames);
        } else if(g.collection) {
            fillTextureCollection(const_cast<eTextureCollection&>(*g.collection), frames);
        } else {
            return;
        }
    }
}
