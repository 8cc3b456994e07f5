/*
 * Maps character types, building types, tiles and gods to sets of sounds and plays a random entry
 * of the set found. The static play functions first check that the shared instance exists, then
 * ask a lookup method for a set by integer type code. Runs of consecutive codes index the god,
 * monster and hero arrays after subtracting the first code, and other codes go through switches.
 * Lookups that return a pointer use null for no sound, while those that return a reference end in
 * a generic family. Voice sets of characters are handed to the caller instead of being played.
 */
#include "audio/esounds.h"

#include "audio/esoundtables.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/egrower.h"
#include "characters/citizens/ehunter.h"
#include "characters/citizens/esettler.h"
#include "characters/echaracter.h"
#include "characters/echaractertype.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"

// For a god, set() selects the attack sounds and its result is passed on as it is, so the pointer
// may be null there as well as for types without a case.
eSoundVector* eSounds::attackSound(int type) {
    using F = eSoundFamily;
    // The range test keeps the index inside the array: 81 gives 0 and 94 gives 13. The later
    // ranges work alike, with 95 to 110 giving 0 to 15 and 112 to 119 giving 0 to 7.
    if(type >= 81 && type <= 94) return mGods[type - 81].set(eGodSound::attack);
    if(type >= 95 && type <= 110) return &mMonsters[type - 95].attack();
    if(type == 111) return &mSatyr.attack();
    if(type >= 112 && type <= 119) return &mHeroes[type - 112].attack();
    switch(type) {
    case 3: return &family(F::boarAttack);
    case 4: return &family(F::deerAttack);
    case 5: return &family(F::wolfAttack);
    case 9: return &family(F::goatAttack);
    case 10:
    case 11:
    case 12: return &family(F::cattleAttack);
    case 27: return &family(F::hunterAttack);
    case 41: return &family(F::outlawAttack);
    case 43: return &family(F::archerVolley);
    // Types 44 and 72 sound alike, as do 45 and 73. The same pairs are joined in dieSound and
    // hitSound.
    case 44:
    case 72: return &family(F::amWarrAtk);
    case 45:
    case 73: return &family(F::hopliteAttack);
    case 51: return &family(F::aresWarrAtk);
    case 52: return &family(F::trojSword);
    case 53: return &family(F::trojJavThrow);
    default: return nullptr;
    }
}

// Returns a reference, so playDieSound needs no null test. Types 81-94 and 112-119 have no branch
// here and get genDie.
eSoundVector& eSounds::dieSound(int type) {
    using F = eSoundFamily;
    if(type >= 95 && type <= 110) return mMonsters[type - 95].die();
    if(type == 111) return mSatyr.die();
    switch(type) {
    case 3: return family(F::boarDie);
    case 4: return family(F::deerDie);
    case 5: return family(F::wolfDie);
    case 8: return family(F::sheepDie);
    case 9: return family(F::goatDie);
    case 10:
    case 11:
    case 12: return family(F::cattleDie);
    case 27: return family(F::hunterDie);
    case 31: return family(F::actorDie);
    case 41: return family(F::outlawDie);
    case 43: return family(F::archerDie);
    case 44:
    case 72: return family(F::amDie);
    case 45:
    case 73: return family(F::hopliteDie);
    case 51: return family(F::aresWarrDie);
    case 52: return family(F::trojSwordDie);
    case 53: return family(F::trojJavDie);
    case 54: return family(F::trojHorseDie);
    default: return family(F::genDie);
    }
}

// Types 112-119 have no branch of their own, unlike in attackSound, and get genHit.
eSoundVector& eSounds::hitSound(int type) {
    using F = eSoundFamily;
    if(type >= 81 && type <= 94) return *mGods[type - 81].set(eGodSound::hit);
    if(type >= 95 && type <= 110) return mMonsters[type - 95].hit();
    if(type == 111) return mSatyr.hit();
    switch(type) {
    case 3: return family(F::boarHit);
    case 4: return family(F::deerHit);
    case 5: return family(F::wolfHit);
    case 8: return family(F::sheepHit);
    case 9: return family(F::goatHit);
    case 10:
    case 11:
    case 12: return family(F::cattleHit);
    case 27: return family(F::hunterHit);
    case 31: return family(F::actorHit);
    case 41: return family(F::outlawHit);
    case 43: return family(F::archerHit);
    case 44:
    case 72: return family(F::amWarrHit);
    case 45:
    case 73: return family(F::hopliteHit);
    case 51: return family(F::aresWarrHit);
    case 52: return family(F::trojSwordHit);
    case 53: return family(F::trojJavHit);
    case 54: return family(F::trojHorseHit);
    default: return family(F::genHit);
    }
}

// Scans the table from the top, so the first row that contains the type wins if rows overlap. Null
// lets playTileSound go on to its next source of sound.
eSoundVector* eSounds::buildingSound(int type) {
    for(int i = 0; i < gBuildingSoundCount; i++) {
        const eBuildingSoundRange& r = gBuildingSounds[i];
        // Both ends belong to the range, so a row for one type has fFirst equal to fLast.
        if(type >= r.fFirst && type <= r.fLast) return &family(r.fFamily);
    }
    return nullptr;
}

// Animals have no walker voice and get their ambient family instead. Where a type depends on the
// object's state, a failed cast picks a default and does not dereference null.
eSoundVector* eSounds::characterVoiceSet(const eCharacter& c) {
    using F = eSoundFamily;
    using V = eWalkerVoice;
    const int type = c.type();
    if(type >= 81 && type <= 94) return &mGodVoices[type - 81];
    // This range takes in type 111, which the attack, die and hit lookups keep apart: 111 - 95
    // gives index 16, one past the last index they use.
    if(type >= 95 && type <= 111) return &mMonsterVoices[type - 95];
    if(type >= 112 && type <= 119) return &mHeroVoices[type - 112];
    switch(type) {
    case 1: {
        const auto* const s = dynamic_cast<const eSettler*>(&c);
        return &voice(s && s->leaving() ? V::emi : V::imm);
    }
    case 2: return &voice(V::emi);
    case 3: return &family(F::boar);
    case 4: return &family(F::deer);
    case 5: return &family(F::wolf);
    case 6: return &voice(V::shp);
    case 7: return &voice(V::gth);
    case 8: return &family(F::sheep);
    case 9: return &family(F::goat);
    case 10:
    case 11:
    case 12: return &family(F::cattle);
    case 16: {
        const auto* const g = dynamic_cast<const eGrower*>(&c);
        // An object that is not an eGrower counts as kind 0 and gets gro. A kind other than 0 or 1
        // has no voice.
        const int kind = g ? g->growerKind() : 0;
        if(kind == 0) return &voice(V::gro);
        if(kind == 1) return &voice(V::tdr);
        return nullptr;
    }
    case 17: return &voice(V::pdl);
    case 20: return &voice(V::stn);
    case 21: return &voice(V::lmb);
    case 22: return &voice(V::cop);
    case 23: return &voice(V::slv);
    case 24: return &voice(V::trd);
    case 26: return &voice(V::art);
    case 27: {
        const auto* const h = dynamic_cast<const eHunter*>(&c);
        return &voice(h && h->deerHunter() ? V::dht : V::bht);
    }
    case 28: return &voice(V::rch);
    case 29: return &voice(V::ath);
    case 30: return &voice(V::phl);
    case 31: return &voice(V::act);
    case 32: return &voice(V::cmp);
    case 33: return &voice(V::sch);
    case 34: return &voice(V::ast);
    case 35: return &voice(V::inv);
    case 36: return &voice(V::cur);
    case 37: return &voice(V::clk);
    case 38: return &voice(V::wtc);
    case 39: return &voice(V::wtb);
    case 40: return &voice(V::sup);
    case 41: return &voice(V::omg);
    case 42: return &voice(V::pla);
    case 44: return &voice(V::rbl);
    case 45:
    case 47: return &voice(V::hpl);
    case 46: return &voice(V::hsm);
    case 48: return &voice(V::cht);
    case 50: return &voice(V::acf);
    case 75: return &voice(V::hlr);
    case 76: {
        const auto* const t = dynamic_cast<const eCartTransporter*>(&c);
        // Kind 1 has no case, so it gives null like an unknown kind. A failed cast counts as kind
        // 0 and gives crt.
        switch(t ? t->supportKind() : 0) {
        case 0: return &voice(V::crt);
        case 2: return &voice(V::fdv);
        case 3: return &voice(V::flv);
        case 4: return &voice(V::oiv);
        case 5: return &voice(V::wiv);
        case 6: return &voice(V::arv);
        case 7: return &voice(V::htr);
        case 8: return &voice(V::chv);
        default: return nullptr;
        }
    }
    case 78: return &voice(V::urc);
    case 79: return &voice(V::fsh);
    case 80: return &voice(V::trs);
    case 120: return &voice(V::nob);
    case 121: return &voice(V::tri);
    default: return nullptr;
    }
}

namespace {
// The family a character standing on a tile gives the tile's ambience;
// count for a type that gives none.
eSoundFamily tileCharacterFamily(int type) {
    using F = eSoundFamily;
    switch(type) {
    case 3: return F::boar;
    case 4: return F::deer;
    case 5: return F::wolf;
    case 8: return F::sheep;
    case 9: return F::goat;
    case 10:
    case 11:
    case 12:
    // Type 13 gives the cattle ambience here, although the voice, attack, die and hit lookups join
    // just 10 to 12.
    case 13: return F::cattle;
    case 21: return F::timberMill;
    case 23: return F::mint;
    case 27: return F::hunting;
    case 76: return F::storage;
    default: return F::count;
    }
}

eSoundFamily terrainFamily(int terrain) {
    using F = eSoundFamily;
    // The value is compared whole, not bit by bit: 64 gives rockslide, but 66, which is 64 and 2
    // together, matches no case and gives wind.
    switch(terrain) {
    case 2: return F::wave;
    case 4: return F::waterSpace;
    case 64:
    case 128:
    case 256:
    case 512:
    case 4096: return F::rockslide;
    default: return F::wind;
    }
}
} // namespace

void eSounds::playGodSound(int god, int kind) {
    if(!sInstance) return;
    // Callers may pass a raw number, so it is checked before it indexes mGods. The kind goes to
    // set() unchecked, and a null answer plays nothing.
    if(god < 0 || god >= sGodCount) return;
    if(eSoundVector* const s = sInstance->mGods[god].set(kind)) s->playRandom();
}

void eSounds::playGodSound(eGodType god, eGodSound kind) {
    playGodSound(static_cast<int>(god), static_cast<int>(kind));
}

void eSounds::playMonsterVoice(eMonsterType monster) {
    if(!sInstance) return;
    const int m = static_cast<int>(monster);
    if(m >= 0 && m < sMonsterCount) {
        sInstance->mMonsters[m].voice().playRandom();
    } else if(m == sMonsterCount) {
        // The number just past the array means the set kept in mSatyr. Larger and negative numbers
        // play nothing.
        sInstance->mSatyr.voice().playRandom();
    }
}

void eSounds::playAttackSound(int characterType) {
    if(!sInstance) return;
    if(eSoundVector* const s = sInstance->attackSound(characterType)) s->playRandom();
}

void eSounds::playAttackSound(eCharacterType type) { playAttackSound(static_cast<int>(type)); }

void eSounds::playDieSound(eCharacter* character) {
    if(!sInstance || !character) return;
    sInstance->dieSound(character->type()).playRandom();
}

void eSounds::playHitSound(eCharacter* character) {
    if(!sInstance || !character) return;
    sInstance->hitSound(character->type()).playRandom();
}

void eSounds::playPlaceBuildingSound() { playFamily(eSoundFamily::placeBuilding); }

// Plays one sound, from the first source that has one: the building flag, the building, the
// characters in list order, then the terrain.
void eSounds::playTileSound(eTile* tile) {
    if(!sInstance || !tile) return;
    if(tile->buildingFlag()) {
        playFamily(eSoundFamily::fire);
        return;
    }
    if(const auto& b = tile->building()) {
        // A building whose type has no row does not silence the tile, as the search goes on to the
        // characters.
        if(playBuildingSound(b->type())) return;
    }
    for(const auto& c : tile->characters()) {
        if(!c) continue;
        const eSoundFamily f = tileCharacterFamily(c->type());
        // This character has no ambience, but a later one may: with types 1 and 8 on the tile, the
        // 1 is passed over and the sheep family plays.
        if(f == eSoundFamily::count) continue;
        playFamily(f);
        return;
    }
    playFamily(terrainFamily(static_cast<int>(tile->terrain())));
}

// The result says whether the type has a family, not whether anything was heard: an empty set
// plays nothing and still gives true, which ends the search in playTileSound.
bool eSounds::playBuildingSound(eBuildingType type) {
    if(!sInstance) return false;
    eSoundVector* const s = sInstance->buildingSound(static_cast<int>(type));
    if(!s) return false;
    s->playRandom();
    return true;
}

// The pointer leads into the shared instance, so it must not be used after that instance is gone.
eSoundVector* eSounds::voiceSet(const eCharacter* character) {
    if(!sInstance || !character) return nullptr;
    return sInstance->characterVoiceSet(*character);
}

void eSounds::playFamily(eSoundFamily f) {
    if(!sInstance) return;
    // count marks the lack of a family and is not a real one, so it must not reach family().
    if(f == eSoundFamily::count) return;
    sInstance->family(f).playRandom();
}
