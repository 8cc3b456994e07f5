/*
 * Short mono sound effects are built here by layering voices, blows, struck bodies and noise on a
 * clip of fixed length. effectSound() is the way in: it picks a recipe from the sound family and,
 * for some families, from words in the file stem. The recipes place their parts at times in
 * seconds and end in finishEffect(), which sets the level and the edges. One Rng runs through them
 * all, so adding or dropping a random draw changes what follows it.
 */
#include <algorithm>
#include <cstring>

#include "audio/esounds.h"
#include "design.h"
#include "kit.h"

// The effect families of the Wavs folder: the interface, the collectors at
// work, fights by weapon and creature, deaths, fire and ruin.
namespace audiogen {

namespace {

// The order matters: removing the offset changes the peak, so it comes before normalize(), and the
// fades come last so that both ends reach zero. The fade out covers the end of the clip, wherever
// the sound itself stops.
void finishEffect(Mono& m, float level, double out = 0.06) {
    dcBlock(m, kRate);
    normalize(m, level);
    fadeEdges(m, kRate, 0.002, out);
}

// A voice of a fighter; women for the amazons.
VoiceSpec fighter(float f0, float formants = 1.0f) {
    VoiceSpec v{.f0 = f0, .formants = formants, .bright = 0.5f};
    return v;
}

// Attack, hit and death of a soldier by weapon: a swing and a clash of
// blades, a throw and a landing, a club's blow.
enum class Weapon { sword, heavySword, javelin, rock, club, bow };

Mono soldierAttack(Weapon w, const VoiceSpec& v, Rng& rng) {
    Mono m = clip(0.9);
    switch(w) {
    case Weapon::sword:
    case Weapon::heavySword: {
        const bool heavy = w == Weapon::heavySword;
        whoosh(m, 0, kRate, 0.22, 350, heavy ? 1100 : 1600, 0.6f, rng);
        clash(m, at(0.2), kRate, rng.range(heavy ? 760.0f : 1050.0f, heavy ? 900.0f : 1350.0f), 0.8f, rng);
        // When the chance fails shout() is not called, so later draws differ from those of a swing
        // with a voice.
        if(rng.chance(0.5f)) addNormalized(m, shout(v, rng), 0.02, heavy ? 0.5f : 0.35f);
        break;
    }
    case Weapon::javelin:
        addNormalized(m, grunt(v, rng), 0.0, 0.4f);
        whoosh(m, at(0.08), kRate, 0.55, 500, 2400, 0.7f, rng);
        break;
    case Weapon::rock:
        addNormalized(m, grunt(v, rng), 0.0, 0.4f);
        whoosh(m, at(0.05), kRate, 0.35, 300, 1100, 0.6f, rng);
        // The stone lands at 0.45 s, well after the throw; the thud at the same moment adds low
        // weight to the short stone modes.
        strike(m, at(0.45), kRate, rng.range(420, 560), stoneModes(), 0.8f, 0.9f, rng);
        thud(m, at(0.45), kRate, 90, 0.15, 0.5f, rng);
        break;
    case Weapon::club:
        whoosh(m, 0, kRate, 0.25, 250, 800, 0.6f, rng);
        thud(m, at(0.22), kRate, 110, 0.18, 0.8f, rng);
        strike(m, at(0.22), kRate, 230, woodModes(), 0.5f, 0.8f, rng);
        break;
    case Weapon::bow:
        // n is drawn once, in the initialiser. Each shot draws its own step, so the volley is
        // uneven: the second falls at 0.07 to 0.11 s, the third at 0.12 to 0.20 s.
        for(int k = 0, n = rng.pick(3, 4); k < n; ++k)
            bowShot(m, at(0.02 + k * rng.range(0.05f, 0.09f)), kRate, rng.range(100, 135), 0.6f, rng);
        break;
    }
    finishEffect(m, kLevelEffect);
    return m;
}

Mono soldierHit(const VoiceSpec& v, bool armour, Rng& rng) {
    Mono m = clip(0.5);
    thud(m, 0, kRate, rng.range(90, 120), 0.16, 0.8f, rng);
    if(armour) clash(m, 0, kRate, rng.range(900, 1200), 0.35f, rng);
    // The grunt trails the blow by 30 ms, as a reaction to it.
    addNormalized(m, grunt(v, rng), 0.03, 0.6f);
    finishEffect(m, kLevelEffect);
    return m;
}

Mono death(const VoiceSpec& v, bool armour, Rng& rng) {
    Mono m = clip(1.45);
    Mono g = groan(v, rng);
    // The length has to be taken before g is moved from on the next line. A groan of 1 s puts the
    // fall at 0.75 s.
    const double len = static_cast<double>(g.size()) / kRate;
    addNormalized(m, std::move(g), 0.0, 0.8f);
    // The body falls as the voice fades.
    thud(m, at(len * 0.75), kRate, 70, 0.3, 0.6f, rng);
    noiseBurst(m, at(len * 0.75), kRate, 500, 0.6, 0.12, 0.005, 0.3f, rng);
    if(armour) {
        for(int k = 0; k < 3; ++k)
            strike(m, at(len * 0.75 + 0.05 * k), kRate, rng.range(1100, 1700), metalModes(), 0.15f, 1.0f, rng);
    }
    finishEffect(m, kLevelEffect, 0.15);
    return m;
}

// Kind 0 leaves the call alone; the others lay a blow or a fall over it. Names are matched by
// exact text, so an animal without a branch of its own gets the common layers.
Mono animalEffect(const std::string& animal, int kind, Rng& rng) {
    Mono m = clip(kind == 2 ? 1.6 : 1.0);
    Mono c = animalCall(animal, kind, rng);
    const double len = static_cast<double>(c.size()) / kRate;
    addNormalized(m, std::move(c), 0.0, 0.8f);
    // The blow comes at the end of the call but no later than 0.45 s: a 0.3 s call gives 0.3, a
    // 0.8 s call 0.45.
    if(kind == 3) {
        // Charging or butting: hooves and a blow.
        thud(m, at(std::min(len, 0.45)), kRate, 85, 0.2, 0.6f, rng);
        if(animal == "deer" || animal == "goat")
            strike(m, at(std::min(len, 0.45)), kRate, 480, woodModes(), 0.4f, 0.8f, rng);
        if(animal == "wolf") noiseBurst(m, at(len * 0.8), kRate, 2500, 0.8, 0.02, 0.001, 0.5f, rng);
    } else if(kind == 1) {
        thud(m, 0, kRate, 100, 0.14, 0.5f, rng);
    } else if(kind == 2) {
        thud(m, at(len * 0.8), kRate, animal == "cattle" ? 55 : 75, 0.35, 0.6f, rng);
    }
    finishEffect(m, kLevelEffect, 0.12);
    return m;
}

// The kind of animal call a stem names: 0 a plain call, 1 hurt, 2 dying,
// 3 attacking.
int animalKind(const std::string& stem) {
    // The first match wins, and the underscore is part of it: "deer_hit2" gives 1, and a stem with
    // none of the three gives 0.
    if(stem.find("_attack") != std::string::npos) return 3;
    if(stem.find("_die") != std::string::npos) return 2;
    if(stem.find("_hit") != std::string::npos) return 1;
    return 0;
}

Mono generalDeath(int n, Rng& rng) {
    // Men, women, an old man and a youth.
    static const float pitches[8] = {104, 122, 96, 132, 205, 224, 100, 165};
    // n is meant to count from 1 to 8: (n + 7) % 8 turns 1 into index 0 and 8 into 7, while 0
    // wraps to the last entry. Numbers 5 and 6 take the high pitches, 205 and 224, and raised
    // formants to match.
    VoiceSpec v = fighter(pitches[(n + 7) % 8], (n == 5 || n == 6) ? 1.17f : 1.0f);
    if(n == 7) v.breath = 0.35f;
    return death(v, false, rng);
}

Mono generalHit(int n, Rng& rng) {
    // Numbered like generalDeath() with slightly higher pitches; keep both tables in the same
    // order so that a number stays one person.
    static const float pitches[8] = {110, 126, 98, 138, 210, 228, 104, 170};
    VoiceSpec v = fighter(pitches[(n + 7) % 8], (n == 5 || n == 6) ? 1.17f : 1.0f);
    return soldierHit(v, false, rng);
}

Mono fire(Rng& rng) {
    Mono m = clip(1.7);
    whoosh(m, 0, kRate, 0.5, 250, 1300, 0.7f, rng);
    rumbleNoise(m, 0, kRate, 1.7, 520, 0.8f, rng);
    crackle(m, at(0.1), kRate, 1.5, 45, 0.35f, rng);
    // The fade starts at 1.3 s, while the rumble still has 0.4 s to go, so the fire dies away
    // instead of being cut.
    finishEffect(m, kLevelEffect, 0.4);
    return m;
}

Mono collapse(Rng& rng) {
    Mono m = clip(2.0);
    thud(m, 0, kRate, 60, 0.6, 1.0f, rng);
    rumbleNoise(m, 0, kRate, 1.9, 140, 0.8f, rng);
    double t = 0.05;
    // Up to 28 falling pieces, 20 to 100 ms apart. The time limit may end the loop first; it also
    // keeps the factor 1 - t / 1.8 above 0.11, so late pieces are quiet but still heard.
    for(int k = 0; k < 28 && t < 1.6; ++k) {
        // Drawn once and kept, because the pitch range and the mode set must agree.
        const bool wood = rng.chance(0.4f);
        strike(m, at(t), kRate, wood ? rng.range(200, 420) : rng.range(320, 900), wood ? woodModes() : stoneModes(),
               rng.range(0.2f, 0.6f) * static_cast<float>(1.0 - t / 1.8), 0.8f, rng);
        t += rng.range(0.02f, 0.1f);
    }
    noiseBurst(m, at(0.1), kRate, 900, 0.4, 1.2, 0.05, 0.25f, rng);
    finishEffect(m, kLevelHeavy, 0.5);
    return m;
}

Mono fireball(Rng& rng) {
    Mono m = clip(1.4);
    thud(m, 0, kRate, 55, 0.7, 1.0f, rng);
    // The 4 ms attack makes this a bang; the burst in collapse() takes 50 ms and swells like dust.
    noiseBurst(m, 0, kRate, 900, 0.3, 0.7, 0.004, 0.8f, rng);
    crackle(m, at(0.1), kRate, 1.1, 50, 0.3f, rng);
    rumbleNoise(m, 0, kRate, 1.3, 300, 0.4f, rng);
    finishEffect(m, kLevelHeavy, 0.4);
    return m;
}

Mono button(Rng& rng) {
    // A soft wooden tick, short enough to repeat without tiring.
    Mono m = clip(0.07);
    // Hardness 0.35 is just above the 0.3 at which strike() adds its noise click; the second
    // strike, at 0.2, gets none.
    strike(m, 0, kRate, 1350, woodModes(), 1.0f, 0.35f, rng);
    strike(m, 0, kRate, 640, woodModes(), 0.4f, 0.2f, rng);
    // Filtering changes the peak, so it comes before finishEffect() sets the level.
    lowpass(m, 5000, kRate);
    finishEffect(m, kLevelClick, 0.02);
    return m;
}

Mono placeBuilding(Rng& rng) {
    Mono m = clip(0.55);
    thud(m, 0, kRate, 110, 0.22, 0.8f, rng);
    strike(m, 0, kRate, 180, woodModes(), 0.6f, 0.5f, rng);
    strike(m, at(0.085), kRate, 255, woodModes(), 0.45f, 0.5f, rng);
    rustle(m, at(0.08), kRate, 0.35, 12, 0.12f, rng);
    finishEffect(m, kLevelEffect * 0.9f, 0.2);
    return m;
}

Mono collector(eSoundFamily f, Rng& rng) {
    using F = eSoundFamily;
    Mono m = clip(0.7);
    switch(f) {
    case F::copperminer:
    case F::silverminer:
        strike(m, 0, kRate, f == F::copperminer ? rng.range(1200, 1350) : rng.range(1600, 1800), metalModes(), 0.5f,
               1.0f, rng);
        strike(m, 0, kRate, 520, stoneModes(), 0.6f, 0.9f, rng);
        crackle(m, at(0.03), kRate, 0.3, 60, 0.25f, rng);
        break;
    case F::treecutter:
        thud(m, 0, kRate, 140, 0.15, 0.7f, rng);
        strike(m, 0, kRate, rng.range(380, 460), woodModes(), 0.8f, 0.95f, rng);
        noiseBurst(m, 0, kRate, 2200, 0.8, 0.03, 0.001, 0.3f, rng);
        break;
    case F::stonecutter:
        for(int k = 0; k < 2; ++k) {
            strike(m, at(0.25 * k), kRate, rng.range(1900, 2100), metalModes(), 0.35f, 1.0f, rng);
            strike(m, at(0.25 * k), kRate, 700, stoneModes(), 0.5f, 0.9f, rng);
        }
        break;
    // effectSound() sends five families here, and the artisan is the one without a label above.
    // Another family sent here would get this sound too.
    default: // artisan
        strike(m, 0, kRate, 300, woodModes(), 0.7f, 0.7f, rng);
        strike(m, 0, kRate, rng.range(1700, 1900), metalModes(), 0.3f, 1.0f, rng);
        strike(m, at(0.3), kRate, 310, woodModes(), 0.5f, 0.7f, rng);
        break;
    }
    finishEffect(m, kLevelEffect * 0.8f, 0.25);
    return m;
}

} // namespace

// Returns false for a family without a recipe and leaves out untouched, though rng has already
// moved on through the draw for man.
bool effectSound(eSoundFamily f, const std::string& stem, Mono& out, Rng& rng) {
    using F = eSoundFamily;
    const int n = numberOf(stem);
    const bool die = stem.find("die") != std::string::npos;
    const bool hit = stem.find("hit") != std::string::npos;
    // Drawn for every family, even where it is not used. Moving it into the cases would shift the
    // random sequence of the others.
    const VoiceSpec man = fighter(rng.range(102, 124));
    switch(f) {
    case F::button: out = button(rng); return true;
    case F::placeBuilding: out = placeBuilding(rng); return true;
    case F::copperminer:
    case F::silverminer:
    case F::treecutter:
    case F::stonecutter:
    case F::artisan: out = collector(f, rng); return true;
    case F::actorDie: out = death(walkerVoice(eWalkerVoice::act), false, rng); return true;
    case F::actorHit: out = soldierHit(walkerVoice(eWalkerVoice::act), false, rng); return true;
    case F::amWarrAtk: out = soldierAttack(Weapon::rock, walkerVoice(eWalkerVoice::rbl), rng); return true;
    case F::amDie: out = death(walkerVoice(eWalkerVoice::rbl), false, rng); return true;
    case F::amWarrHit: out = soldierHit(walkerVoice(eWalkerVoice::rbl), false, rng); return true;
    case F::archerVolley: out = soldierAttack(Weapon::bow, man, rng); return true;
    case F::archerHit: out = soldierHit(man, false, rng); return true;
    case F::archerDie: out = death(man, false, rng); return true;
    case F::outlawAttack: out = soldierAttack(Weapon::club, walkerVoice(eWalkerVoice::omg), rng); return true;
    case F::outlawHit: out = soldierHit(walkerVoice(eWalkerVoice::omg), false, rng); return true;
    case F::outlawDie: out = death(walkerVoice(eWalkerVoice::omg), false, rng); return true;
    case F::aresWarrAtk:
    case F::aresWarrHit:
    case F::aresWarrDie: {
        // The war god's soldiers: bigger, in bronze.
        VoiceSpec v = fighter(rng.range(80, 90), 0.92f);
        v.rough = 0.2f;
        // f is one of three values here, so exactly one of these runs and fills out.
        if(f == F::aresWarrAtk) out = soldierAttack(Weapon::heavySword, v, rng);
        if(f == F::aresWarrHit) out = soldierHit(v, true, rng);
        if(f == F::aresWarrDie) out = death(v, true, rng);
        return true;
    }
    case F::trojHorseDie:
    case F::trojHorseHit: out = animalEffect("horse", f == F::trojHorseDie ? 2 : 1, rng); return true;
    case F::trojJavDie:
    case F::trojJavHit:
    case F::trojJavThrow:
    case F::trojSwordDie:
    case F::trojSwordHit:
    case F::trojSword: {
        const VoiceSpec v = fighter(rng.range(108, 128));
        // The weapon comes from f but the action from the stem. The flag also stands for armour:
        // sword bearers clank when hit or killed, javelin throwers do not.
        const bool sword = f == F::trojSword || f == F::trojSwordHit || f == F::trojSwordDie;
        if(die) {
            out = death(v, sword, rng);
        } else if(hit) {
            out = soldierHit(v, sword, rng);
        } else {
            out = soldierAttack(sword ? Weapon::sword : Weapon::javelin, v, rng);
        }
        return true;
    }
    case F::boarAttack:
    case F::boarDie:
    // The kind is read from the stem, not from f, so a stem without a marker yields a plain call
    // even for boarAttack.
    case F::boarHit: out = animalEffect("boar", animalKind(stem), rng); return true;
    case F::deerAttack:
    case F::deerDie:
    case F::deerHit: out = animalEffect("deer", animalKind(stem), rng); return true;
    case F::wolfAttack:
    case F::wolfDie:
    case F::wolfHit: out = animalEffect("wolf", animalKind(stem), rng); return true;
    case F::sheepDie:
    case F::sheepHit: out = animalEffect("sheep", animalKind(stem), rng); return true;
    case F::cattleAttack:
    case F::cattleDie:
    case F::cattleHit: out = animalEffect("cattle", animalKind(stem), rng); return true;
    case F::goatAttack:
    case F::goatDie:
    case F::goatHit: out = animalEffect("goat", animalKind(stem), rng); return true;
    case F::hunterAttack:
    case F::hunterDie:
    case F::hunterHit:
    case F::hopliteDie:
    case F::hopliteAttack:
    case F::hopliteHit:
        // Played but never filled; should a file be registered, a soldier's
        // sound fits.
        out = die ? death(man, true, rng) : hit ? soldierHit(man, true, rng) : soldierAttack(Weapon::sword, man, rng);
        return true;
    case F::genDie: out = generalDeath(n, rng); return true;
    case F::genHit: out = generalHit(n, rng); return true;
    case F::fire: out = fire(rng); return true;
    case F::collapse: out = collapse(rng); return true;
    case F::fireballHit: out = fireball(rng); return true;
    default: return false;
    }
}

} // namespace audiogen
