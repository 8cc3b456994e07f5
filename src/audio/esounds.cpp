#include "audio/esounds.h"

#include "app/egamedirectory.h"
#include "characters/echaracter.h"

namespace {
struct eGroupNames {
    const char* fPrefix;
    const char* fName;
};

const eGroupNames gGodNames[eSounds::sGodCount] = {
    {"Aph", "aphrodite"}, {"Apo", "apollo"},   {"Are", "ares"},
    {"Atm", "artemis"},   {"Atn", "athena"},   {"Ats", "Atlas"},
    {"Dem", "demeter"},   {"Dio", "dionysus"}, {"Had", "hades"},
    {"Hep", "hephaestus"}, {"Hra", "Hera"},    {"Her", "hermes"},
    {"Kor", "koralith"},  {"Tes", "tesk"}};

const eGroupNames gHeroNames[eSounds::sHeroCount] = {
    {"Ach", "achilles"}, {"Ata", "atalanta"}, {"Bel", "bellerophon"},
    {"Hec", "hercules"}, {"Jas", "jason"},    {"Ody", "odysseus"},
    {"Per", "perseus"},  {"The", "theseus"}};

const eGroupNames gMonsterNames[eSounds::sMonsterCount] = {
    {"cal", "calydonian"}, {"cer", "cerberus"}, {"chi", "chimera"},
    {"cyc", "cyclops"},    {"dra", "dragon"},   {"ech", "echidna"},
    {"har", "harpies"},    {"hec", "hector"},   {"hyd", "hydra"},
    {"kra", "kraken"},     {"mae", "maenads"},  {"med", "medusa"},
    {"min", "minotaur"},   {"scy", "scylla"},   {"sph", "sphinx"},
    {"tal", "talos"}};
}

eSounds* eSounds::sInstance = nullptr;

eSounds::eSounds() {
    mGods.reserve(sGodCount);
    for(const auto& n : gGodNames) mGods.emplace_back(n.fPrefix, n.fName);
    mHeroes.reserve(sHeroCount);
    for(const auto& n : gHeroNames) mHeroes.emplace_back(n.fPrefix, n.fName);
    mMonsters.reserve(sMonsterCount);
    for(const auto& n : gMonsterNames) mMonsters.emplace_back(n.fPrefix, n.fName);
    sInstance = this;
}

eSounds::~eSounds() {
    if(sInstance == this) sInstance = nullptr;
}

void eSounds::load() {
    if(mLoaded) return;
    mLoaded = true;
    // The groups of the gods, heroes, monsters and satyr, the effect and
    // ambient families and the walker voice sets. // not yet available: wire in here
}

void eSounds::loadButtonSound() {
    family(eSoundFamily::button).addFile(gameDataPath("Audio/Wavs/") + "button.wav");
}

eSoundVector* eSounds::attackSound(int type) {
    using F = eSoundFamily;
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

void eSounds::playGodSound(int god, int kind) {
    if(!sInstance) return;
    if(god < 0 || god >= sGodCount) return;
    if(eSoundVector* const s = sInstance->mGods[god].set(kind)) s->playRandom();
}

void eSounds::playAttackSound(int characterType) {
    if(!sInstance) return;
    if(eSoundVector* const s = sInstance->attackSound(characterType)) s->playRandom();
}

void eSounds::playDieSound(eCharacter* character) {
    if(!sInstance || !character) return;
    sInstance->dieSound(character->type()).playRandom();
}

void eSounds::playHitSound(eCharacter* character) {
    if(!sInstance || !character) return;
    sInstance->hitSound(character->type()).playRandom();
}

void eSounds::playTileSound(eTile*) {
    // Not yet available: wire in here (the ambient sound by the tile's fire,
    // building, characters and terrain).
}

void eSounds::playFamily(eSoundFamily f) {
    if(!sInstance) return;
    if(f == eSoundFamily::count) return;
    sInstance->family(f).playRandom();
}
