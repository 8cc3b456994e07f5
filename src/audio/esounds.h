#pragma once

#include <array>
#include <memory>
#include <vector>

#include "audio/egodsounds.h"
#include "audio/eherosounds.h"
#include "audio/emonstersounds.h"
#include "audio/esatyrsounds.h"
#include "audio/esoundvector.h"

class eCharacter;
class eTile;
enum class eBuildingType;
enum class eCharacterType : int;
enum class eGodType;
enum class eMonsterType : int;

// The effect and ambient sound families of the registry, in their fixed
// order.
enum class eSoundFamily {
    button, placeBuilding, wind, maintenance, city, elite, dig, corral,
    fruitLodge, orchard, shearing, goatherd, dock, trireme, hunting,
    timberMill, marble, mint, foundry, wagon, storage, agoraFood, agoraFleece,
    agoraOil, agoraWine, agoraArms, agoraHorse, agoraChariot, trade, tax,
    palace, defensive, infirmary, drama, thtrSpin, philosophy, gym, cheer,
    sanctuary, armory, horse, winChime, fountain, artisanGuild, finch,
    birdRustling, wave, rockslide, bird, waterSpace, boar, goat, wolf, sheep,
    cattle, deer, copperminer, silverminer, treecutter, stonecutter, artisan,
    reading, university, observatory, invention, lab, museum, chariotBuild,
    actorDie, actorHit, amWarrAtk, amDie, amWarrHit, archerVolley, archerHit,
    archerDie, outlawHit, outlawDie, outlawAttack, aresWarrAtk, aresWarrHit,
    aresWarrDie, trojHorseDie, trojHorseHit, trojJavDie, trojJavHit,
    trojJavThrow, trojSwordDie, trojSwordHit, trojSword, boarAttack, boarDie,
    boarHit, hunterAttack, hunterDie, hunterHit, deerAttack, deerDie, deerHit,
    wolfAttack, wolfDie, wolfHit, sheepDie, sheepHit, cattleAttack, cattleDie,
    cattleHit, goatAttack, goatDie, goatHit, hopliteDie, hopliteAttack,
    hopliteHit, genDie, genHit, fire, collapse, fireballHit, rumble, lava,
    count
};

// The walker voice sets named by their speaker's prefix (the gods',
// monsters' and heroes' voice sets are kept apart, by index).
enum class eWalkerVoice {
    imm, emi, omg, pla,
    stn, act, phl, art, ast, inv, ath, cmp, cop, slv, sup, bht, dht, clk,
    cur, fsh, gro, tdr, gth, urc, shp, hlr, lmb, nob, pdl, pre, rch, sch,
    trd, trs, tri, wtc, wtb, fdv, flv, oiv, wiv, arv, htr, chv, crt, cht,
    hpl, hsm, rbl, acf,
    count
};

// The sound registry: every effect and ambient family, the sound sets of
// the gods, heroes and monsters, and the walker voice sets. There is one,
// reached through sInstance; every play operation does nothing while there
// is none. Registering records paths only; a sound is decoded at its first
// play.
class eSounds {
public:
    static constexpr int sFamilyCount = static_cast<int>(eSoundFamily::count);
    static constexpr int sVoiceCount = static_cast<int>(eWalkerVoice::count);
    static constexpr int sGodCount = 14;
    static constexpr int sHeroCount = 8;
    static constexpr int sMonsterCount = 16;

    // Builds the empty registry and stores it in sInstance.
    eSounds();
    // Clears sInstance when it points here.
    ~eSounds();

    eSounds(const eSounds&) = delete;
    eSounds& operator=(const eSounds&) = delete;

    static eSounds* sInstance;

    bool loaded() const { return mLoaded; }

    // Registers every sound of the registry except the button family, in
    // this order: the god, hero, monster and satyr groups, the families of
    // "Audio/Ambient/Layer1/", of "Audio/Ambient/Layer2/" and of
    // "Audio/Wavs/", then the walker voice sets. Only the first call does
    // anything (the flag is set before the files).
    void load();
    // Registers the older game's "Audio/Wavs/button.wav" in the button
    // family. There is no once-only guard: each call adds one more entry of
    // the same sound.
    void loadButtonSound();

    eSoundVector& family(eSoundFamily f) { return mFamilies[static_cast<int>(f)]; }
    eGodSounds& god(int g) { return mGods[g]; }
    eHeroSounds& hero(int h) { return mHeroes[h]; }
    eMonsterSounds& monster(int m) { return mMonsters[m]; }
    eSatyrSounds& satyr() { return mSatyr; }
    eSoundVector& voice(eWalkerVoice v) { return mVoices[static_cast<int>(v)]; }
    // godVoices, monsterVoices (0-16, the satyr last) and heroVoices.
    eSoundVector& godVoice(int g) { return mGodVoices[g]; }
    eSoundVector& monsterVoice(int m) { return mMonsterVoices[m]; }
    eSoundVector& heroVoice(int h) { return mHeroVoices[h]; }

    // The set played when a character of the type attacks, dies or is hit;
    // null when the type has no attack sound.
    eSoundVector* attackSound(int characterType);
    eSoundVector& dieSound(int characterType);
    eSoundVector& hitSound(int characterType);
    // The ambient family of a building type; null when it has none.
    eSoundVector* buildingSound(int buildingType);
    // The set whose lines the character info panel speaks; null for a
    // character without one.
    eSoundVector* characterVoiceSet(const eCharacter& character);

    // Plays set kind (0-13) of a god (0-13); nothing for other values.
    static void playGodSound(int god, int kind);
    static void playGodSound(int god, eGodSound kind) {
        playGodSound(god, static_cast<int>(kind));
    }
    static void playGodSound(eGodType god, eGodSound kind);
    // The voice of monster 0-15, or of the satyr for 16; nothing for other
    // values.
    static void playMonsterVoice(eMonsterType monster);
    static void playAttackSound(int characterType);
    static void playAttackSound(eCharacterType type);
    static void playDieSound(eCharacter* character);
    static void playHitSound(eCharacter* character);
    static void playPlaceBuildingSound();
    // The ambient sound of a tile: fire for a burning building, else the
    // building's family, else that of the first character on the tile that
    // has one, else the terrain's.
    static void playTileSound(eTile* tile);
    // Plays the ambient family of the building type; false (nothing
    // played) when the type has none.
    static bool playBuildingSound(eBuildingType type);
    // The set the info panel speaks for the character, which it plays by
    // line index on mixer channel 1; null for a character without a voice
    // set or while there is no registry. Plays nothing itself.
    static eSoundVector* voiceSet(const eCharacter* character);
    // Plays a random sound of one family.
    static void playFamily(eSoundFamily f);

private:
    void loadFamilies();
    void loadVoiceSets();

    bool mLoaded = false;
    std::array<eSoundVector, sFamilyCount> mFamilies;
    std::vector<eGodSounds> mGods;
    std::vector<eHeroSounds> mHeroes;
    std::vector<eMonsterSounds> mMonsters;
    eSatyrSounds mSatyr;
    std::array<eSoundVector, sVoiceCount> mVoices;
    std::array<eSoundVector, sGodCount> mGodVoices;
    std::array<eSoundVector, sMonsterCount + 1> mMonsterVoices;
    std::array<eSoundVector, sHeroCount> mHeroVoices;
};
