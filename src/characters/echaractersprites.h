#pragma once

#include <memory>

#include "characters/echaracteractiontype.h"
#include "textures/echaracterspriteset.h"
#include "textures/echaractertextures.h"

class eCharacter;
class eTexture;

// The choice of a character's sprite from its set in the character sprite
// container of a texture size. A texture rule turns the character's action
// type into a pick: which group of the set (by its place in the set's
// record) and how its collection for the character's direction is played.

// How the chosen collection is played.
enum class eSpritePlay {
    none,         // nothing is drawn
    first,        // the standing pose: frame 0 of the direction's collection
    loop,         // the animation wraps
    hold,         // the animation plays once and stays on its last frame
    backAndForth, // 0, 1 ... n - 1, 0, n - 1 ... 1 and again
    stand         // frame number rotatedOrientation of a single collection
};

struct eSpritePick {
    int group = -1;
    eSpritePlay play = eSpritePlay::none;
    // When the group holds no collection, the walk group (0) is looped
    // instead (collectors and herders carrying while their set has no
    // carrying animation).
    bool walkWhenEmpty = false;
};

// The character container of a texture size; null outside 0-3 and before
// the registry holds its containers.
const eCharacterTextures* characterTexturesOfSize(int size);
// Group i of a set in the container of a size; empty when there is none.
eSpriteGroup characterSpriteGroup(int size, eCharacterSpriteSet set, int i);

// The texture a pick gives for the character in a size (empty for none, a
// missing set, an empty collection or a direction outside the group).
std::shared_ptr<eTexture> pickTexture(const eCharacter& c, int size, eCharacterSpriteSet set,
                                      const eSpritePick& pick);
// The same on a group already found.
std::shared_ptr<eTexture> groupTexture(const eCharacter& c, const eSpriteGroup& g,
                                       eSpritePlay play);

// The texture rules shared by the character families: the pick for an
// action type.
eSpritePick walkerRule(eCharacterActionType actionType);
eSpritePick soldierRule(eCharacterActionType actionType);
eSpritePick chariotRule(eCharacterActionType actionType);
eSpritePick rockThrowerRule(eCharacterActionType actionType);
eSpritePick archerRule(eCharacterActionType actionType);
eSpritePick artisanRule(eCharacterActionType actionType);
eSpritePick animalRule(eCharacterActionType actionType);
eSpritePick horseRule(eCharacterActionType actionType);
// By character type: 10-12 the young and grown cattle, 13 the bull.
eSpritePick cattleRule(int type, eCharacterActionType actionType);
eSpritePick fireFighterRule(eCharacterActionType actionType);
eSpritePick collectorRule(eCharacterActionType actionType);
eSpritePick shepherdRule(eCharacterActionType actionType);
eSpritePick growerRule(eCharacterActionType actionType);
eSpritePick orangeTenderRule(eCharacterActionType actionType);
eSpritePick urchinGathererRule(eCharacterActionType actionType);
eSpritePick boatRule(eCharacterActionType actionType);
eSpritePick fishingBoatRule(eCharacterActionType actionType);
eSpritePick heroRule(eCharacterActionType actionType);
eSpritePick basicMonsterRule(eCharacterActionType actionType);
eSpritePick waterMonsterRule(eCharacterActionType actionType);
