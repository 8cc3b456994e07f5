#include "characters/echaractersprites.h"

#include <cstdint>

#include "characters/echaracter.h"
#include "textures/egametextures.h"

namespace {


constexpr eSpritePick kNoSpritePick{};

eSpritePick spriteRulePick(int group, eSpritePlay play) { return {group, play, false}; }

// The frame of back-and-forth play for n frames at animation step f.
int backAndForthFrame(int64_t f, int n) {
    const int64_t period = 2 * static_cast<int64_t>(n);
    int64_t g = ((f % period) + period) % period;
    if(g > n) g = period - g;
    return static_cast<int>(g % n);
}
}

const eCharacterTextures* characterTexturesOfSize(int size) {
    if(size < 0 || size >= static_cast<int>(eGameTextures::characterTextures.size())) {
        return nullptr;
    }
    return &eGameTextures::characterTextures[static_cast<size_t>(size)];
}

eSpriteGroup characterSpriteGroup(int size, eCharacterSpriteSet set, int i) {
    const eCharacterTextures* const texs = characterTexturesOfSize(size);
    if(!texs) return {};
    return texs->group(set, i);
}

std::shared_ptr<eTexture> groupTexture(const eCharacter& c, const eSpriteGroup& g,
                                       eSpritePlay play) {
    const int dir = static_cast<int>(c.rotatedOrientation());
    switch(play) {
    case eSpritePlay::none: return nullptr;
    case eSpritePlay::first: {
        const eTextureCollection* const coll = g.forDirection(dir);
        if(!coll || coll->empty()) return nullptr;
        return coll->getTexture(0);
    }
    case eSpritePlay::stand: {
        // One collection holding a standing frame per direction.
        const eTextureCollection* const coll = g.collection;
        if(!coll || dir < 0 || dir >= coll->size()) return nullptr;
        return coll->getTexture(dir);
    }
    case eSpritePlay::loop: return c.animationTexture(g.forDirection(dir), true, false, false);
    case eSpritePlay::hold: return c.animationTexture(g.forDirection(dir), false, false, false);
    case eSpritePlay::backAndForth: {
        const eTextureCollection* const coll = g.forDirection(dir);
        if(!coll || coll->empty()) return nullptr;
        const int64_t f = c.time() / 20 - static_cast<int64_t>(c.actionStart());
        return coll->getTexture(backAndForthFrame(f, coll->size()));
    }
    }
    return nullptr;
}

std::shared_ptr<eTexture> pickTexture(const eCharacter& c, int size, eCharacterSpriteSet set,
                                      const eSpritePick& pick) {
    if(pick.play == eSpritePlay::none) return nullptr;
    const eCharacterTextures* const texs = characterTexturesOfSize(size);
    if(!texs) return nullptr;
    const eSpriteGroup g = texs->group(set, pick.group);
    if(pick.walkWhenEmpty && g.empty()) {
        return groupTexture(c, texs->group(set, 0), eSpritePlay::loop);
    }
    return groupTexture(c, g, pick.play);
}

eSpritePick walkerRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: case 4: case 7: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick soldierRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: case 7: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 4: case 5: return spriteRulePick(2, eSpritePlay::loop);
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick chariotRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 4: case 5: case 7: case 17: case 18: return spriteRulePick(2, eSpritePlay::loop);
    case 6: case 16: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick rockThrowerRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: case 7: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 4: return spriteRulePick(2, eSpritePlay::loop);
    case 5: return spriteRulePick(3, eSpritePlay::loop);
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick archerRule(int actionType) {
    switch(actionType) {
    case 1: case 2: return spriteRulePick(0, eSpritePlay::first);
    case 3: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 4: case 7: return spriteRulePick(2, eSpritePlay::loop);
    case 19: return spriteRulePick(3, eSpritePlay::loop);
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick artisanRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 20: return spriteRulePick(2, eSpritePlay::loop);
    case 4: case 21: return spriteRulePick(3, eSpritePlay::loop);
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick animalRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 2: return spriteRulePick(3, eSpritePlay::loop);
    case 3: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 4: case 7: return spriteRulePick(2, eSpritePlay::loop);
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick horseRule(int actionType) {
    switch(actionType) {
    case 1: case 2: case 4: case 7: return spriteRulePick(2, eSpritePlay::loop);
    case 3: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick cattleRule(int type, int actionType) {
    const bool bull = type == 13;
    switch(actionType) {
    case 1: case 2: return spriteRulePick(2, eSpritePlay::loop);
    case 4: case 7: return spriteRulePick(bull ? 3 : 2, eSpritePlay::loop);
    case 5: return bull ? spriteRulePick(3, eSpritePlay::loop) : kNoSpritePick;
    case 3: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick fireFighterRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: case 7: return spriteRulePick(0, eSpritePlay::loop);
    case 14: return spriteRulePick(2, eSpritePlay::loop);
    case 4: return spriteRulePick(3, eSpritePlay::backAndForth);
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick collectorRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: return spriteRulePick(0, eSpritePlay::loop);
    case 4: case 7: return spriteRulePick(3, eSpritePlay::loop);
    case 14: return {2, eSpritePlay::loop, true};
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick shepherdRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: return spriteRulePick(0, eSpritePlay::loop);
    case 4: return spriteRulePick(4, eSpritePlay::loop);
    case 7: return spriteRulePick(3, eSpritePlay::loop);
    case 14: return {2, eSpritePlay::loop, true};
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick growerRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 8: return spriteRulePick(2, eSpritePlay::loop);
    case 4: case 9: return spriteRulePick(3, eSpritePlay::loop);
    case 11: return spriteRulePick(4, eSpritePlay::loop);
    case 12: return spriteRulePick(5, eSpritePlay::loop);
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick orangeTenderRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 4: case 10: return spriteRulePick(2, eSpritePlay::loop);
    case 13: return spriteRulePick(3, eSpritePlay::loop);
    case 6: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick urchinGathererRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: return spriteRulePick(0, eSpritePlay::loop);
    case 7: return spriteRulePick(1, eSpritePlay::loop);
    case 14: return spriteRulePick(2, eSpritePlay::loop);
    case 22: return spriteRulePick(3, eSpritePlay::loop);
    case 6: return spriteRulePick(4, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick boatRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::stand);
    case 3: case 14: return spriteRulePick(1, eSpritePlay::loop);
    case 6: return spriteRulePick(2, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick fishingBoatRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::stand);
    case 3: case 14: return spriteRulePick(1, eSpritePlay::loop);
    case 7: return spriteRulePick(2, eSpritePlay::loop);
    case 6: return spriteRulePick(3, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick heroRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 4: case 5: case 7: case 17: case 18: return spriteRulePick(2, eSpritePlay::loop);
    case 6: case 16: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick basicMonsterRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 4: case 7: case 17: case 18: return spriteRulePick(2, eSpritePlay::loop);
    case 5: return spriteRulePick(3, eSpritePlay::hold);
    case 6: case 16: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick waterMonsterRule(int actionType) {
    switch(actionType) {
    case 1: return spriteRulePick(0, eSpritePlay::first);
    case 3: case 14: return spriteRulePick(0, eSpritePlay::loop);
    case 4: case 7: case 17: case 18: return spriteRulePick(2, eSpritePlay::loop);
    case 5: return spriteRulePick(3, eSpritePlay::loop);
    case 6: case 16: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}
