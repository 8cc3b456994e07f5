/*
 * Gives the gods their character type, saves their role and picks their pictures. The subclasses
 * pass their set and style to godTexture, which chooses an animation by the current action and the
 * orientation as seen in the rotated view.
 */
#include "characters/gods/egod.h"

#include <cstdint>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "textures/egametextures.h"

eGod::eGod(eGameBoard* board, eGodType god)
    : eCharacter(board, 81 + static_cast<int>(god)), mGodType(god) {
    setAttack(0.5);
}

void eGod::write(eWriteStream& dst) const {
    eCharacter::write(dst);
    dst.writeInt(mRole);
}

void eGod::read(eReadStream& src) {
    eCharacter::read(src);
    int32_t role = visiting;
    src.readInt(role);
    if(src.failed()) return;
    // The value is checked in a local first, so a bad save fails the stream and leaves mRole as it
    // was.
    if(role < visiting || role > worshipped) {
        src.fail("god role out of range");
        return;
    }
    mRole = role;
}

std::shared_ptr<eTexture> eGod::godTexture(int size, eGodType set, eSpriteStyle style) const {
    if(size < 0 || size >= static_cast<int>(eGameTextures::godTextures.size())) return nullptr;
    const eGodSpriteSet s = eGameTextures::godTextures[static_cast<size_t>(size)].godSet(set);
    const int d = static_cast<int>(rotatedOrientation());
    // Picks the animation for the direction; a set without the list, or with too few directions,
    // gives null.
    const auto dir = [d](const std::vector<eTextureCollection>* list) -> const eTextureCollection* {
        if(!list || d < 0 || d >= static_cast<int>(list->size())) return nullptr;
        return &(*list)[static_cast<size_t>(d)];
    };
    const bool hermes = style == eSpriteStyle::hermes;
    const bool dionysus = style == eSpriteStyle::dionysus;
    using enum eCharacterActionType;
    switch(actionType()) {
    case stand: {
        // A standing god is the first frame of its walk.
        const eTextureCollection* const walking = dir(s.walk);
        if(!walking || walking->empty()) return nullptr;
        return walking->getTexture(0);
    }
    case walk:
    case carry: return animationTexture(dir(s.walk), true, false, false);
    case fight: return animationTexture(dir(s.fight), true, false, false);
    case fight2:
    case work: return animationTexture(dir(s.fight), false, false, false);
    case bless:
    case curse: {
        // Only the extended style has a separate group for its act; the others reuse the fighting
        // group.
        const auto* const list = style == eSpriteStyle::extended ? s.fourthList : s.fight;
        return animationTexture(dir(list), false, false, false);
    }
    case die:
        if(hermes) return animationTexture(dir(s.fourthList), true, false, false);
        // The appear group is a single collection for all directions, so it does not go through
        // dir.
        return animationTexture(s.appear, false, false, true);
    case disappear:
        if(hermes) return animationTexture(dir(s.fourthList), true, false, false);
        // Dionysus uses his fourth group to appear and disappear, but dies with the appear group
        // like the basic gods.
        if(dionysus) return animationTexture(s.fourthCollection, false, true, true);
        return animationTexture(s.appear, false, false, true);
    case appear:
        if(hermes) return animationTexture(dir(s.fourthList), true, false, false);
        if(dionysus) return animationTexture(s.fourthCollection, false, false, false);
        return animationTexture(s.appear, false, true, false);
    default: return nullptr;
    }
}
