/*
 * Finds the texture to draw for a character in two steps. A rule first maps the action type to a
 * pick, a group number and a way of playing it; pickTexture then looks that group up in the sprite
 * set for the texture size, and groupTexture chooses the frame from the character's direction and
 * time. The rules are pure functions and keep no state, while the textures come from the shared
 * registry in eGameTextures. Group numbers mean something only together with a set's layout, so a
 * rule must be paired with a set whose groups are in the order it expects.
 */
#include "characters/echaractersprites.h"

#include <cstdint>

#include "characters/echaracter.h"
#include "textures/egametextures.h"

namespace {


// The defaults give group -1 with play none. The -1 is never looked up, because pickTexture
// returns on none before it asks for the group.
constexpr eSpritePick kNoSpritePick{};

// Sets walkWhenEmpty to false. The two rules that want the fallback write the pick out in braces
// instead.
eSpritePick spriteRulePick(int group, eSpritePlay play) { return {group, play, false}; }

// The frame of back-and-forth play for n frames at animation step f.
int backAndForthFrame(int64_t f, int n) {
    // One full cycle takes 2n steps, so n must be above 0 or the remainder below divides by zero.
    // The caller returns early on an empty collection.
    const int64_t period = 2 * static_cast<int64_t>(n);
    // The remainder keeps the sign of f in C++, so a negative step is shifted back into 0 to 2n -
    // 1. With n = 4 and f = -1 this gives 7.
    int64_t g = ((f % period) + period) % period;
    // Steps past n run backwards: with n = 4, g = 5, 6, 7 become 3, 2, 1.
    if(g > n) g = period - g;
    // The remainder matters just for g = n, which would be one past the last frame and becomes 0.
    // For n = 4 the whole cycle is 0, 1, 2, 3, 0, 3, 2, 1.
    return static_cast<int>(g % n);
}
}

const eCharacterTextures* characterTexturesOfSize(int size) {
    if(size < 0 || size >= static_cast<int>(eGameTextures::characterTextures.size())) {
        return nullptr;
    }
    // The pointer refers to the registry's own element. The caller does not own it and should
    // fetch it anew rather than keep it.
    return &eGameTextures::characterTextures[static_cast<size_t>(size)];
}

// Just the size is checked here; the set and i go to the container as they are.
eSpriteGroup characterSpriteGroup(int size, eCharacterSpriteSet set, int i) {
    const eCharacterTextures* const texs = characterTexturesOfSize(size);
    if(!texs) return {};
    return texs->group(set, i);
}

// The direction is read once, as an index, and serves both to choose a collection and, for stand,
// to choose a frame.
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
        // The direction is the frame number here, so it is checked against the collection's size:
        // with 8 frames, direction 3 gives frame 3 and direction 8 gives nothing.
        if(!coll || dir < 0 || dir >= coll->size()) return nullptr;
        return coll->getTexture(dir);
    }
    // Loop and hold differ just in the second argument, true to wrap and false to stop on the last
    // frame.
    case eSpritePlay::loop: return c.animationTexture(g.forDirection(dir), true, false, false);
    case eSpritePlay::hold: return c.animationTexture(g.forDirection(dir), false, false, false);
    case eSpritePlay::backAndForth: {
        const eTextureCollection* const coll = g.forDirection(dir);
        if(!coll || coll->empty()) return nullptr;
        // One step lasts 20 units of time(), and actionStart is counted in the same steps. At time
        // 1000 with a start of 46, f is 50 - 46 = 4. A start that lies ahead gives a negative f,
        // which the helper accepts.
        const int64_t f = c.time() / 20 - static_cast<int64_t>(c.actionStart());
        return coll->getTexture(backAndForthFrame(f, coll->size()));
    }
    }
    // Reached just for a value that is no enumerator. With no default in the switch, the compiler
    // can warn when a new way of playing is added without a case.
    return nullptr;
}

std::shared_ptr<eTexture> pickTexture(const eCharacter& c, int size, eCharacterSpriteSet set,
                                      const eSpritePick& pick) {
    if(pick.play == eSpritePlay::none) return nullptr;
    const eCharacterTextures* const texs = characterTexturesOfSize(size);
    if(!texs) return nullptr;
    const eSpriteGroup g = texs->group(set, pick.group);
    // The test is on the whole group, not on the current direction. The replacement is always
    // looped, whatever pick.play says, and assumes that group 0 is the walk.
    if(pick.walkWhenEmpty && g.empty()) {
        return groupTexture(c, texs->group(set, 0), eSpritePlay::loop);
    }
    return groupTexture(c, g, pick.play);
}

// The simplest layout: group 0 walks and group 1 dies. Fighting and working reuse the walk. As in
// the other rules, an action without a case draws nothing, and death is held so that it does not
// start again.
eSpritePick walkerRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: case fight: case work: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Group 2 is the attack, shared by fight and fight2.
eSpritePick soldierRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: case work: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case fight: case fight2: return spriteRulePick(2, eSpritePlay::loop);
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Gives the same picks as heroRule, but a change to one does not reach the other.
eSpritePick chariotRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case fight: case fight2: case work: case bless: case curse:
        return spriteRulePick(2, eSpritePlay::loop);
    case die: case disappear: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Unlike soldierRule, fight2 has its own group 3, so the set needs four groups.
eSpritePick rockThrowerRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: case work: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case fight: return spriteRulePick(2, eSpritePlay::loop);
    case fight2: return spriteRulePick(3, eSpritePlay::loop);
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Pose shows the still standing frame, and plain work plays the attack group.
eSpritePick archerRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: case pose: return spriteRulePick(0, eSpritePlay::first);
    case walk: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case fight: case work: return spriteRulePick(2, eSpritePlay::loop);
    case work19: return spriteRulePick(3, eSpritePlay::loop);
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Plain work has no case here: the working actions are build and work21.
eSpritePick artisanRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case build: return spriteRulePick(2, eSpritePlay::loop);
    case fight: case work21: return spriteRulePick(3, eSpritePlay::loop);
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Pose has an animation of its own in group 3, while stand is a still frame.
eSpritePick animalRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case pose: return spriteRulePick(3, eSpritePlay::loop);
    case walk: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case fight: case work: return spriteRulePick(2, eSpritePlay::loop);
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Standing is animated, so there is no still frame: stand, pose, fight and work all loop group 2.
eSpritePick horseRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: case pose: case fight: case work: return spriteRulePick(2, eSpritePlay::loop);
    case walk: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick cattleRule(int type, eCharacterActionType actionType) {
    using enum eCharacterActionType;
    // The bull's set has an extra group 3 for attacks. For fight, type 13 gives group 3 and type
    // 11 gives group 2; for fight2, type 11 gives no pick.
    const bool bull = type == 13;
    switch(actionType) {
    case stand: case pose: return spriteRulePick(2, eSpritePlay::loop);
    case fight: case work: return spriteRulePick(bull ? 3 : 2, eSpritePlay::loop);
    case fight2: return bull ? spriteRulePick(3, eSpritePlay::loop) : kNoSpritePick;
    case walk: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick fireFighterRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: case work: return spriteRulePick(0, eSpritePlay::loop);
    case carry: return spriteRulePick(2, eSpritePlay::loop);
    // The one pick in these rules that plays back and forth.
    case fight: return spriteRulePick(3, eSpritePlay::backAndForth);
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick collectorRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: return spriteRulePick(0, eSpritePlay::loop);
    case fight: case work: return spriteRulePick(3, eSpritePlay::loop);
    // The last value lets a set without a carrying group show the walk instead of nothing.
    case carry: return {2, eSpritePlay::loop, true};
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Differs from collectorRule in splitting work (3) from fight (4).
eSpritePick shepherdRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: return spriteRulePick(0, eSpritePlay::loop);
    case fight: return spriteRulePick(4, eSpritePlay::loop);
    case work: return spriteRulePick(3, eSpritePlay::loop);
    case carry: return {2, eSpritePlay::loop, true};
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Each numbered work action has its own group, 8, 9, 11 and 12 giving 2 to 5. Plain work gives
// nothing.
eSpritePick growerRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case work8: return spriteRulePick(2, eSpritePlay::loop);
    case fight: case work9: return spriteRulePick(3, eSpritePlay::loop);
    case work11: return spriteRulePick(4, eSpritePlay::loop);
    case work12: return spriteRulePick(5, eSpritePlay::loop);
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Takes work10 and work13, the numbers growerRule leaves out, so the two rules cannot stand in for
// each other.
eSpritePick orangeTenderRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case fight: case work10: return spriteRulePick(2, eSpritePlay::loop);
    case work13: return spriteRulePick(3, eSpritePlay::loop);
    case die: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Here group 1 is work and death is group 4, unlike the layouts above. Fight has no pick.
eSpritePick urchinGathererRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: return spriteRulePick(0, eSpritePlay::loop);
    case work: return spriteRulePick(1, eSpritePlay::loop);
    case carry: return spriteRulePick(2, eSpritePlay::loop);
    case work22: return spriteRulePick(3, eSpritePlay::loop);
    case die: return spriteRulePick(4, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Group 0 holds still frames by direction and the walk is group 1, so the walkWhenEmpty fallback
// would not suit this layout.
eSpritePick boatRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::stand);
    case walk: case carry: return spriteRulePick(1, eSpritePlay::loop);
    case die: return spriteRulePick(2, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Work takes group 2 and moves death to 3. Using boatRule on such a set would show the work group
// for a dying boat.
eSpritePick fishingBoatRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::stand);
    case walk: case carry: return spriteRulePick(1, eSpritePlay::loop);
    case work: return spriteRulePick(2, eSpritePlay::loop);
    case die: return spriteRulePick(3, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Blessing, cursing and both attacks share group 2, and disappearing uses the death group.
eSpritePick heroRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case fight: case fight2: case work: case bless: case curse:
        return spriteRulePick(2, eSpritePlay::loop);
    case die: case disappear: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

eSpritePick basicMonsterRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case fight: case work: case bless: case curse: return spriteRulePick(2, eSpritePlay::loop);
    // The second attack plays once and stays on its last frame, unlike the looping first one.
    case fight2: return spriteRulePick(3, eSpritePlay::hold);
    case die: case disappear: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}

// Matches basicMonsterRule except that fight2 loops.
eSpritePick waterMonsterRule(eCharacterActionType actionType) {
    using enum eCharacterActionType;
    switch(actionType) {
    case stand: return spriteRulePick(0, eSpritePlay::first);
    case walk: case carry: return spriteRulePick(0, eSpritePlay::loop);
    case fight: case work: case bless: case curse: return spriteRulePick(2, eSpritePlay::loop);
    case fight2: return spriteRulePick(3, eSpritePlay::loop);
    case die: case disappear: return spriteRulePick(1, eSpritePlay::hold);
    default: return kNoSpritePick;
    }
}
