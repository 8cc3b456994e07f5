/*
 * Builds finished sounds from layers of noise, tones and synthesised voices. groupEffect picks the
 * path by the request's owner; monsterCall makes a bare monster call, which is also one layer of
 * the monster effects. Each effect starts from an empty clip, adds layers at offsets given in
 * seconds, then takes reverb, DC removal, level and edge fades in that order. The layers draw on
 * one shared Rng, so adding, dropping or reordering a call changes the random values of those
 * after it.
 */
#include <algorithm>

#include "audio/egodsounds.h"
#include "design.h"
#include "kit.h"

// The effect sets of the gods, heroes and monsters. A god's sounds carry
// its element and a shimmer and are louder than a mortal's; a monster's
// follow its size and nature.
namespace audiogen {

namespace {

// Selects the case in godStrike. Each value is held by one row of kGods, so a new god needs a row
// there and a case here; without the case its attack would be the shimmer alone.
enum class Element {
    love,
    sun,
    war,
    hunt,
    wisdom,
    titan,
    harvest,
    wine,
    underworld,
    forge,
    queen,
    swift,
    stone,
    thunder
};

struct God {
    int root; // midi note of its key
    Element element;
};

// Aphrodite, Apollo, Ares, Artemis, Athena, Atlas, Demeter, Dionysus,
// Hades, Hephaestus, Hera, Hermes, Koralith, Tesk.
const God kGods[14] = {{69, Element::love},       {72, Element::sun},    {57, Element::war},     {74, Element::hunt},
                       {71, Element::wisdom},     {45, Element::titan},  {65, Element::harvest}, {67, Element::wine},
                       {43, Element::underworld}, {52, Element::forge},  {70, Element::queen},   {76, Element::swift},
                       {55, Element::stone},      {48, Element::thunder}};

// The god's own blow, by its element.
void godStrike(const God& g, Mono& m, double t, Rng& rng) {
    // Layers sit at their offsets from t, whatever the order of the calls. In the war case the
    // whoosh is written last but sounds first, and the clash and drum land 0.15 s after it starts.
    const double root = noteHz(g.root);
    switch(g.element) {
    case Element::love:
        for(int k = 0; k < 7; ++k) pluck(m, at(t + 0.045 * k), kRate, pentatonic(g.root, k), 1.2, 0.5f, 0.6f, rng);
        whoosh(m, at(t), kRate, 0.5, 500, 1800, 0.3f, rng);
        break;
    case Element::sun:
        // The ratios 1, 1.25, 1.5 and 2 stack a major chord topped by the octave. Four horns add
        // up, so each has a low gain.
        for(const double r : {1.0, 1.25, 1.5, 2.0}) horn(m, at(t + 0.08), kRate, root * r, 0.7, 6, 0.3f, 0.5f);
        whoosh(m, at(t), kRate, 0.4, 700, 3000, 0.5f, rng);
        break;
    case Element::war:
        clash(m, at(t + 0.15), kRate, rng.range(700, 820), 0.8f, rng);
        drum(m, at(t + 0.15), kRate, 70, 0.5, 0.8f, rng);
        whoosh(m, at(t), kRate, 0.2, 300, 1200, 0.5f, rng);
        break;
    case Element::hunt:
        bowShot(m, at(t), kRate, rng.range(140, 170), 0.7f, rng);
        strike(m, at(t + 0.3), kRate, 320, woodModes(), 0.5f, 0.9f, rng);
        break;
    case Element::wisdom:
        whoosh(m, at(t), kRate, 0.3, 500, 2200, 0.6f, rng);
        strike(m, at(t + 0.28), kRate, root * 2, bellModes(), 0.5f, 0.6f, rng);
        break;
    case Element::titan:
        thud(m, at(t + 0.1), kRate, 45, 0.8, 1.0f, rng);
        rumbleNoise(m, at(t), kRate, 1.0, 120, 0.7f, rng);
        break;
    case Element::harvest:
        rustle(m, at(t), kRate, 0.6, 14, 0.5f, rng);
        thud(m, at(t + 0.2), kRate, 70, 0.4, 0.7f, rng);
        rumbleNoise(m, at(t), kRate, 0.8, 160, 0.3f, rng);
        break;
    case Element::wine:
        bubbles(m, at(t), kRate, 0.6, 25, 250, 900, 0.5f, rng);
        whoosh(m, at(t + 0.1), kRate, 0.4, 400, 1500, 0.4f, rng);
        strike(m, at(t + 0.5), kRate, 2400, bellModes(), 0.2f, 0.7f, rng);
        break;
    case Element::underworld:
        // These samples are written directly, so the loop must stop at the end of the buffer
        // itself. The two tones lie an octave below the root and 6% apart, which makes them beat:
        // for note 43 they are about 49 and 52 Hz, some three beats a second.
        for(size_t i = at(t); i < m.size() && i < static_cast<size_t>(at(t + 1.0)); ++i) {
            const double s = static_cast<double>(i) / kRate - t;
            m[i] += (sine(root / 2 * s) + 0.7f * sine(root / 2 * 1.06 * s)) * arEnv(s, 0.1, 1.0, 0.5) * 0.5f;
        }
        whoosh(m, at(t), kRate, 0.6, 150, 700, 0.5f, rng);
        break;
    case Element::forge:
        strike(m, at(t + 0.1), kRate, rng.range(600, 680), metalModes(), 0.9f, 1.0f, rng);
        crackle(m, at(t), kRate, 0.8, 40, 0.3f, rng);
        rumbleNoise(m, at(t), kRate, 0.8, 400, 0.3f, rng);
        break;
    case Element::queen:
        // Twice, 2.5 and 3 times the root is a major triad one octave up, rung as a quick run from
        // low to high.
        chimes(m, at(t), kRate, {root * 2, root * 2.5, root * 3}, 0.06, 0.5f, bellModes(), rng);
        whoosh(m, at(t), kRate, 0.4, 400, 1800, 0.4f, rng);
        break;
    case Element::swift:
        whoosh(m, at(t), kRate, 0.18, 800, 3500, 0.7f, rng);
        whoosh(m, at(t + 0.16), kRate, 0.18, 900, 3800, 0.6f, rng);
        chirp(m, at(t + 0.3), kRate, 1500, 3000, 0.15, 0.3f);
        break;
    case Element::stone:
        surf(m, at(t), kRate, 0.7, 0.7, 0.6f, rng);
        for(int k = 0; k < 4; ++k)
            strike(m, at(t + 0.2 + 0.07 * k), kRate, rng.range(350, 700), stoneModes(), 0.5f, 0.9f, rng);
        break;
    case Element::thunder:
        // The sharp crack leads; the rumble follows 20 ms later and the thud 30 ms later, so the
        // attack stays distinct.
        noiseBurst(m, at(t), kRate, 2500, 0.3, 0.09, 0.001, 1.0f, rng);
        rumbleNoise(m, at(t + 0.02), kRate, 1.3, 150, 0.9f, rng);
        thud(m, at(t + 0.03), kRate, 50, 0.7, 0.8f, rng);
        break;
    }
}

void divine(Mono& m, const God& g, float level, double shimmerSeconds, Rng& rng) {
    // The shimmer goes in before the reverb so that it shares the same room as the effect. The
    // level is set after the DC block, because removing an offset can move the peaks, and the
    // fades come last so that nothing lifts the ends again.
    shimmer(m, 0, kRate, shimmerSeconds, noteHz(g.root), 0.35f, rng);
    m = reverbMono(m, kRate, 0.38f, 0.7f, 0.35f);
    dcBlock(m, kRate);
    normalize(m, level);
    fadeEdges(m, kRate, 0.003, 0.3);
}

Mono godEffect(int god, eGodSound kind, Rng& rng) {
    // The table is indexed by god number, so its rows must keep that order. A number out of range
    // takes the first or last god.
    const God& g = kGods[std::clamp(god, 0, 13)];
    const double dur = kind == eGodSound::hit ? 0.8 : 1.6;
    Mono m = clip(dur);
    switch(kind) {
    case eGodSound::appear:
        // Coming into view: a rising sweep and rising chimes.
        whoosh(m, 0, kRate, 1.2, 200, 2600, 0.5f, rng);
        // Steps 0 to 4 climb one octave of the scale, from an octave above the god's root.
        for(int k = 0; k < 5; ++k)
            strike(m, at(0.15 + 0.13 * k), kRate, pentatonic(g.root + 12, k), tubeModes(), 0.4f, 0.4f, rng);
        choir(m, at(0.2), kRate, 1.3, {noteHz(g.root - 12), noteHz(g.root - 5)}, Vowel::a, 0.4f, rng);
        break;
    case eGodSound::disappear:
        whoosh(m, 0, kRate, 1.1, 200, 2200, 0.5f, rng);
        // Steps 5 down to 1 mirror the rising run of the appear case: the first note is two
        // octaves above the root, and the last stops one scale step above where that run began.
        for(int k = 0; k < 5; ++k)
            strike(m, at(0.1 + 0.13 * k), kRate, pentatonic(g.root + 12, 5 - k), tubeModes(), 0.4f, 0.4f, rng);
        break;
    case eGodSound::attack: godStrike(g, m, 0.02, rng); break;
    case eGodSound::curse:
        // A dark, sinking cluster.
        for(size_t i = 0; i < m.size() && i < static_cast<size_t>(at(1.5)); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The phase is f * t with f itself falling, so the pitch heard, the slope of that
            // phase, falls by 0.24 of its start a second: after 1.5 s it is at 64%. The 1.059
            // partner is a semitone above and gives the harshness; 1.5 adds a fifth.
            const double f = noteHz(g.root - 12) * (1.0 - 0.12 * t);
            m[i] +=
                (sine(f * t) + sine(f * 1.059 * t) * 0.8f + sine(f * 1.5 * t) * 0.3f) * arEnv(t, 0.05, 1.5, 0.8) * 0.4f;
        }
        whoosh(m, 0, kRate, 0.8, 200, 1000, 0.4f, rng);
        for(int k = 0; k < 4; ++k)
            strike(m, at(0.1 + 0.16 * k), kRate, noteHz(g.root + 12 - k), tubeModes(), 0.25f, 0.5f, rng);
        break;
    case eGodSound::hit:
        thud(m, 0, kRate, 80, 0.35, 0.9f, rng);
        strike(m, 0, kRate, noteHz(g.root + 12), bellModes(), 0.4f, 0.8f, rng);
        break;
    case eGodSound::sanctify:
        // A bright major chord of bells and voices.
        for(int k = 0; k < 5; ++k) {
            static const int steps[5] = {0, 4, 7, 12, 16};
            strike(m, at(0.05 + 0.1 * k), kRate, noteHz(g.root + steps[k]), bellModes(), 0.4f, 0.4f, rng);
        }
        // The voices take steps 0, 4 and 7 of the same chord an octave lower, so a change of
        // harmony must be made in both places.
        choir(m, at(0.1), kRate, 1.5, {noteHz(g.root - 12), noteHz(g.root - 8), noteHz(g.root - 5)}, Vowel::a, 0.5f,
              rng);
        whoosh(m, 0, kRate, 0.8, 600, 3000, 0.3f, rng);
        break;
    default: break;
    }
    divine(m, g, kLevelGod, dur, rng);
    return m;
}

Mono heroEffect(int hero, HeroSet set, Rng& rng) {
    const VoiceSpec v = heroVoice(hero);
    Mono m = clip(set == HeroSet::die ? 1.5 : 0.9);
    switch(set) {
    case HeroSet::attack:
        whoosh(m, 0, kRate, 0.22, 350, 1500, 0.6f, rng);
        clash(m, at(0.2), kRate, rng.range(1000, 1250), 0.9f, rng);
        addNormalized(m, shout(v, rng), 0.0, 0.55f);
        break;
    case HeroSet::hit:
        thud(m, 0, kRate, 100, 0.16, 0.8f, rng);
        clash(m, 0, kRate, 1150, 0.3f, rng);
        addNormalized(m, grunt(v, rng), 0.03, 0.6f);
        break;
    case HeroSet::die: {
        Mono g = groan(v, rng);
        // The length is read before the groan is moved away. The body falls at three quarters of
        // it: a groan of 1.2 s puts the thud at 0.9 s.
        const double len = static_cast<double>(g.size()) / kRate;
        addNormalized(m, std::move(g), 0.0, 0.8f);
        thud(m, at(len * 0.75), kRate, 70, 0.3, 0.6f, rng);
        break;
    }
    case HeroSet::voice: break;
    }
    m = reverbMono(m, kRate, 0.15f, 0.4f, 0.5f);
    dcBlock(m, kRate);
    normalize(m, kLevelHeavy);
    fadeEdges(m, kRate, 0.002, 0.15);
    return m;
}

enum class Nature { beast, dog, fire, giant, serpent, flying, human, sea, women, gorgon, bull, lion, metal, goat };

struct Monster {
    // Indexes the four-entry pitch, formant and thud tables, so it must stay within 0 to 3.
    int size; // 0 small to 3 huge
    Nature nature;
};

// Calydonian boar, Cerberus, Chimera, Cyclops, Dragon, Echidna, Harpies,
// Hector, Hydra, Kraken, Maenads, Medusa, Minotaur, Scylla, Sphinx, Talos,
// and the satyr.
const Monster kMonsters[17] = {{2, Nature::beast},   {2, Nature::dog},     {2, Nature::fire},   {3, Nature::giant},
                               {3, Nature::fire},    {3, Nature::serpent}, {0, Nature::flying}, {1, Nature::human},
                               {3, Nature::serpent}, {3, Nature::sea},     {0, Nature::women},  {1, Nature::gorgon},
                               {2, Nature::bull},    {3, Nature::sea},     {2, Nature::lion},   {3, Nature::metal},
                               {0, Nature::goat}};

Mono roar(const Monster& mo, int kind, Rng& rng) {
    VoiceSpec v;
    // Bigger bodies get a lower pitch and lower formants together; lowering only the pitch would
    // sound like a small animal growling.
    static const float pitch[4] = {240, 130, 85, 58};
    static const float formants[4] = {1.15f, 0.95f, 0.8f, 0.68f};
    v.f0 = pitch[mo.size] * rng.range(0.92f, 1.08f);
    v.formants = formants[mo.size];
    v.rough = 0.75f;
    v.breath = 0.45f;
    v.bright = 0.4f;
    Call c;
    // Kind 1 is a short cry and kind 2 a drawn-out one. A size 3 monster dying lasts (0.55 + 0.75)
    // * 1.2 = 1.56 s, and the release below takes the last 40% of that.
    c.seconds = (0.55 + 0.25 * mo.size) * (kind == 1 ? 0.45 : kind == 2 ? 1.2 : 1.0);
    c.from = Vowel::a;
    c.to = Vowel::o;
    c.glide[0] = -2;
    c.glide[1] = kind == 1 ? 4.0f : 3.0f;
    c.glide[2] = kind == 2 ? -10.0f : -4.0f;
    c.attack = 0.06;
    c.release = c.seconds * 0.4;
    return call(v, c, kRate, rng);
}

Mono hiss(double dur, Rng& rng) {
    Mono m = clip(dur);
    noiseBurst(m, 0, kRate, 5500, 0.9, dur, dur * 0.2, 1.0f, rng);
    return m;
}

} // namespace

Mono monsterCall(int monster, int kind, Rng& rng) {
    // groupEffect passes kind 1, 2 or 3. Kind 0 sounds like 3 except for the goat, which then
    // laughs with four bleats instead of two.
    const Monster& mo = kMonsters[std::clamp(monster, 0, 16)];
    Mono m = clip(3.0);
    switch(mo.nature) {
    case Nature::beast: {
        Mono s = animalCall("boar", kind == 2 ? 2 : kind == 1 ? 1 : 0, rng);
        addNormalized(m, roar(mo, kind, rng), 0.0, 0.8f);
        addNormalized(m, std::move(s), 0.1, 0.5f);
        break;
    }
    case Nature::dog:
        // Three heads barking one after another over a growl.
        for(int k = 0; k < 3; ++k) {
            VoiceSpec v{.f0 = rng.range(150, 190), .formants = 0.95f, .breath = 0.3f, .rough = 0.5f};
            // The barks start 0.22 s apart. At 0.18 s each they stay separate, while the 0.6 s
            // dying howls overlap.
            const Call c{kind == 2 ? 0.6 : 0.18, Vowel::a, Vowel::o, {2, 0, kind == 2 ? -8.0f : -3.0f}, 0.01, 0.06};
            addNormalized(m, call(v, c, kRate, rng), 0.05 + 0.22 * k, 0.8f);
        }
        addNormalized(m, animalCall("wolf", 3, rng), 0.0, 0.5f);
        break;
    case Nature::fire:
        addNormalized(m, roar(mo, kind, rng), 0.0, 0.9f);
        whoosh(m, at(0.15), kRate, 0.8, 250, 1400, 0.5f, rng);
        crackle(m, at(0.2), kRate, 0.8, 30, 0.25f, rng);
        break;
    case Nature::giant:
    case Nature::lion: addNormalized(m, roar(mo, kind, rng), 0.0, 1.0f); break;
    case Nature::serpent:
        // A huge serpent gets three hisses, 0.12 s apart, so they blend as several heads.
        for(int k = 0; k < (mo.size == 3 ? 3 : 1); ++k) addNormalized(m, hiss(0.6, rng), 0.12 * k, 0.5f);
        addNormalized(m, roar(mo, kind, rng), 0.3, 0.8f);
        break;
    case Nature::flying: {
        VoiceSpec v{.f0 = rng.range(850, 1100),
                    .formants = 1.35f,
                    .breath = 0.2f,
                    .vibrato = 1.2f,
                    .vibratoHz = 9,
                    .rough = 0.3f};
        const Call c{kind == 1 ? 0.3 : 0.7, Vowel::i, Vowel::e, {2, 3, kind == 2 ? -10.0f : -3.0f}, 0.04, 0.2};
        addNormalized(m, call(v, c, kRate, rng), 0.1, 0.8f);
        // Wings.
        for(int k = 0; k < 6; ++k) noiseBurst(m, at(0.05 + 0.14 * k), kRate, 450, 0.6, 0.09, 0.03, 0.5f, rng);
        break;
    }
    case Nature::human: {
        const VoiceSpec v = heroVoice(0);
        addNormalized(m, kind == 2 ? groan(v, rng) : kind == 1 ? grunt(v, rng) : shout(v, rng), 0.0, 0.9f);
        break;
    }
    case Nature::sea:
        addNormalized(m, roar(mo, kind, rng), 0.1, 0.9f);
        surf(m, 0, kRate, 1.2, 1.0, 0.6f, rng);
        bubbles(m, at(0.2), kRate, 0.8, 12, 90, 300, 0.3f, rng);
        break;
    case Nature::women:
        for(int k = 0; k < 3; ++k) {
            VoiceSpec v{.f0 = rng.range(250, 330), .formants = 1.17f, .breath = 0.2f, .vibrato = 0.6f, .vibratoHz = 7};
            const Call c{kind == 1 ? 0.3 : 0.8, Vowel::i, Vowel::a, {0, 4, kind == 2 ? -8.0f : -2.0f}, 0.04, 0.2};
            addNormalized(m, call(v, c, kRate, rng), 0.1 * k, 0.6f);
        }
        for(int k = 0; k < 8; ++k) noiseBurst(m, at(0.1 + 0.09 * k), kRate, 7000, 1.5, 0.05, 0.002, 0.15f, rng);
        break;
    case Nature::gorgon: {
        addNormalized(m, hiss(0.7, rng), 0.0, 0.6f);
        VoiceSpec v{.f0 = 240, .formants = 1.17f, .breath = 0.3f, .rough = 0.4f};
        const Call c{kind == 1 ? 0.3 : 0.9, Vowel::a, Vowel::i, {0, 2, kind == 2 ? -9.0f : -3.0f}, 0.04, 0.2};
        addNormalized(m, call(v, c, kRate, rng), 0.35, 0.7f);
        break;
    }
    case Nature::bull: {
        // Kind 0 is mapped to 3 here, while the other kinds go to animalCall unchanged.
        Mono b = animalCall("cattle", kind == 0 ? 3 : kind, rng);
        addNormalized(m, std::move(b), 0.0, 0.8f);
        addNormalized(m, roar(mo, kind, rng), 0.05, 0.5f);
        noiseBurst(m, at(0.0), kRate, 500, 0.6, 0.25, 0.03, 0.4f, rng);
        break;
    }
    case Nature::metal:
        // A bronze giant: a grinding groan and the ring of its body.
        addNormalized(m, roar(mo, kind, rng), 0.0, 0.6f);
        for(int k = 0; k < 3; ++k)
            strike(m, at(0.1 + 0.3 * k), kRate, rng.range(220, 300), metalModes(), 0.5f, 1.0f, rng);
        creak(m, at(0.4), kRate, 0.4f, rng);
        break;
    case Nature::goat:
        // The satyr's bleating laugh.
        for(int k = 0; k < (kind == 0 ? 4 : 2); ++k) {
            Mono b = animalCall("goat", kind, rng);
            // Cutting each bleat to at most 0.2 s, the spacing of the loop, keeps them from
            // overlapping. The min stops a shorter bleat from being padded, and the fade after it
            // hides the cut.
            b.resize(std::min(b.size(), static_cast<size_t>(at(0.2))));
            fadeEdges(b, kRate, 0.01, 0.06);
            addNormalized(m, std::move(b), 0.05 + 0.2 * k, 0.8f);
        }
        break;
    }
    trimTail(m, kRate);
    return m;
}

Mono groupEffect(const Request& r, Rng& rng) {
    if(r.owner == Owner::godSet) return godEffect(r.group, static_cast<eGodSound>(r.set), rng);
    if(r.owner == Owner::heroSet) return heroEffect(r.group, static_cast<HeroSet>(r.set), rng);
    // The satyr has an owner of its own and no use for the group number; it is the last row of
    // kMonsters.
    const int monster = r.owner == Owner::satyrSet ? 16 : r.group;
    const Monster& mo = kMonsters[std::clamp(monster, 0, 16)];
    const auto set = static_cast<MonsterSet>(r.set);
    // A set other than attack or die is treated as being hit, kind 1.
    const int kind = set == MonsterSet::attack ? 3 : set == MonsterSet::die ? 2 : 1;
    Mono m = clip(kind == 2 ? 2.4 : 1.6);
    addNormalized(m, monsterCall(monster, kind, rng), 0.0, 0.8f);
    // The blow lands, heavier the bigger the monster.
    const double blow = kind == 3 ? 0.25 + 0.1 * mo.size : 0.0;
    static const double thudHz[4] = {140, 100, 70, 50};
    if(kind != 2) {
        thud(m, at(blow), kRate, thudHz[mo.size], 0.2 + 0.1 * mo.size, 0.4f + 0.15f * mo.size, rng);
        if(mo.nature == Nature::metal) clash(m, at(blow), kRate, 600, 0.5f, rng);
    } else {
        // In death the thud is the body falling, so it waits for the cry: a size 3 monster falls
        // at 1.35 s, at 50 * 0.8 = 40 Hz. The rumble starts 0.1 s before it, and its gain grows
        // with size from zero, so the smallest monsters fall without one.
        thud(m, at(0.6 + 0.25 * mo.size), kRate, thudHz[mo.size] * 0.8, 0.5, 0.5f + 0.15f * mo.size, rng);
        rumbleNoise(m, at(0.5 + 0.25 * mo.size), kRate, 0.7, 150, 0.15f * mo.size, rng);
    }
    m = reverbMono(m, kRate, 0.1f + 0.07f * mo.size, 0.5f, 0.5f);
    // Trimming must follow the reverb, whose tail would otherwise be measured too short, and
    // precede the fades, which work on the final end.
    trimTail(m, kRate);
    dcBlock(m, kRate);
    normalize(m, kLevelHeavy);
    fadeEdges(m, kRate, 0.002, 0.2);
    return m;
}

} // namespace audiogen
