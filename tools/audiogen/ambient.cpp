/*
 * Renders the ambient scenes as mono clips, picking a recipe from a sound family and the stem of
 * the file name. The entry point at the bottom sends the wind family to one builder and the other
 * families to a large switch. Both lay the kit's generators into a clip at offsets given in
 * seconds, then pass the result through one finishing step that sets level and edges. The random
 * generator is shared by reference through the whole chain, so adding, removing or moving a draw
 * changes what the rest of that scene sounds like. Helpers that return a whole clip replace the
 * scene, so they have to run before anything is mixed on top.
 */
#include <algorithm>

#include "audio/esounds.h"
#include "design.h"
#include "kit.h"

// The ambient families: what a building, an animal or the land sounds like
// when the view passes over it. Each file is a short scene of about two
// seconds with soft edges; the numbered files of a family are variations.
namespace audiogen {

namespace {

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is never scanned. A shorter prefix also matches longer stems, which is why callers test
// "wind_sparkle" before "wind".
bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The order matters: a constant offset is removed first so that it does not count towards the
// level, and the fades come last so that the ends still reach silence after the scaling. Because
// the level is set here, gains inside a scene only balance its layers against each other.
void finishScene(Mono& m, float level, double in = 0.05, double out = 0.3) {
    dcBlock(m, kRate);
    normalize(m, level);
    fadeEdges(m, kRate, in, out);
}

// A little room around a scene.
void room(Mono& m, float wet) {
    // The reverberated signal replaces the dry one, so whatever is mixed in after this call stays
    // outside the room. Scenes therefore call it once their layers are in place.
    m = reverbMono(m, kRate, wet, 0.35f, 0.5f);
}

// The table is a local static, built on the first call and returned by reference for the rest of
// the run; coinModes and chiselModes work the same way.
const std::vector<Mode>& snipModes() {
    static const std::vector<Mode> m{{1.0f, 1.0f, 0.025f}, {2.3f, 0.6f, 0.02f}, {3.9f, 0.4f, 0.012f}};
    return m;
}

const std::vector<Mode>& coinModes() {
    static const std::vector<Mode> m{
        {1.0f, 1.0f, 0.22f}, {1.52f, 0.6f, 0.18f}, {2.33f, 0.4f, 0.12f}, {3.1f, 0.25f, 0.08f}};
    return m;
}

const std::vector<Mode>& chiselModes() {
    static const std::vector<Mode> m{{1.0f, 1.0f, 0.05f}, {2.76f, 0.5f, 0.035f}, {5.4f, 0.3f, 0.02f}};
    return m;
}

// Band-passed pink noise whose loudness and pitch rise and fall together. One swell value drives
// both the filter and the gain, so the gust brightens as it grows. The result is a new clip of the
// given length, which callers mix in at their own gain.
Mono windGust(Rng& rng, double dur) {
    Mono m = clip(dur);
    PinkNoise pink;
    Svf band;
    const double f0 = rng.range(220, 420);
    const double wobble = rng.range(0.4f, 0.9f);
    // The peak stays between 35 and 65 percent of the clip, so neither peakAt nor 1 - peakAt, both
    // divisors below, can come near zero.
    const double peakAt = rng.range(0.35f, 0.65f);
    for(size_t i = 0; i < m.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = t / dur;
        // A quarter sine climbs to the peak and a quarter cosine falls from it; both give 1 at
        // peakAt, so the curve has no jump. Squaring softens the ends: with peakAt 0.5 and x 0.25,
        // s is about 0.707 and its square 0.5.
        const double s =
            x < peakAt ? std::sin(M_PI / 2 * x / peakAt) : std::cos(M_PI / 2 * (x - peakAt) / (1 - peakAt));
        const double swell = s * s * (0.8 + 0.2 * sine(wobble * t));
        // Retuning once every 32 samples saves work, and i = 0 is included, so the filter is tuned
        // before its first sample. With f0 at 300 the centre moves from 210 Hz at no swell to 690
        // Hz at full swell.
        if(i % 32 == 0) band.tune(f0 * (0.7 + 1.6 * swell), 1.4, kRate);
        // The floor of 0.15 keeps a breath of wind at both ends of the gust; going to silence is
        // left to the fades in finishScene.
        m[i] = band.band(pink.next(rng)) * static_cast<float>(0.15 + 0.85 * swell);
    }
    return m;
}

// Returns count frequencies climbing the scale from step first. The root is a note number, not a
// frequency. Each gap is stride or stride + 1 steps, so with a stride of at least 1 no step
// repeats: first 0 and stride 1 may give 0, 1, 3, 4.
std::vector<double> pentatonicChord(double root, int first, int count, int stride, Rng& rng) {
    std::vector<double> f;
    int step = first;
    for(int k = 0; k < count; ++k) {
        f.push_back(pentatonic(root, step));
        // This draw also happens after the last note, so a chord uses exactly count draws.
        step += stride + rng.pick(0, 1);
    }
    return f;
}

// The first layer: wind, shimmers and bells over the whole land.
Mono layerOne(const std::string& stem, Rng& rng) {
    // These clips run 2.6 seconds, longer than the 2.0 of layerTwo, to leave room for the slower
    // fades at the end. A stem that matches no branch still gets a plain gust, so this builder has
    // no failure result.
    const double dur = 2.6;
    Mono m = clip(dur);
    if(startsWith(stem, "wind_sparkle")) {
        mixInto(m, windGust(rng, dur), 0, 0.8f);
        chimes(m, at(0.5), kRate, pentatonicChord(84, 0, 4, 1, rng), 0.22, 0.25f, tubeModes(), rng);
    } else if(startsWith(stem, "wind")) {
        mixInto(m, windGust(rng, dur), 0);
    } else if(startsWith(stem, "shimmer")) {
        shimmer(m, 0, kRate, dur, noteHz(rng.pick(60, 67)), 0.6f, rng);
        mixInto(m, windGust(rng, dur), 0, 0.25f);
    } else if(startsWith(stem, "dark")) {
        // A low drone of two tones beating slowly, under a breath of wind.
        for(size_t i = 0; i < m.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The third tone lies 0.4 Hz above the octave of the first, so it slips by about one
            // full cycle against it over the 2.6 seconds and the drone never stands still. The
            // three gains add up to 1.15, which is harmless because finishScene rescales the sum.
            m[i] = (sine(55.0 * t) * 0.6f + sine(82.6 * t) * 0.4f + sine(110.4 * t) * 0.15f) * arEnv(t, 0.8, dur, 1.0);
        }
        mixInto(m, windGust(rng, dur), 0, 0.3f);
    } else if(startsWith(stem, "space_bells") || stem == "bells") {
        // Only the exact stem "bells" has a fixed root and the bell modes; the "space_bells"
        // variations draw a root from 72 to 79 and use the tube modes.
        const double root = stem == "bells" ? 67 : 72 + rng.pick(0, 7);
        chimes(m, at(0.05), kRate, pentatonicChord(root, rng.pick(0, 3), 4, 1, rng), 0.35, 0.5f,
               stem == "bells" ? bellModes() : tubeModes(), rng);
        room(m, 0.55f);
    } else if(startsWith(stem, "chime")) {
        chimes(m, at(0.05), kRate, pentatonicChord(79, rng.pick(0, 4), 3, 2, rng), 0.18, 0.5f, tubeModes(), rng);
        room(m, 0.4f);
    } else if(stem == "voice") {
        // A far choir humming a chord.
        choir(m, at(0.1), kRate, dur - 0.2, {noteHz(55), noteHz(59), noteHz(62)}, Vowel::o, 0.8f, rng);
        room(m, 0.6f);
    } else {
        mixInto(m, windGust(rng, dur), 0);
    }
    // Three quarters of the usual ambient level and longer fades keep this layer behind the others
    // and let it drift in and out.
    finishScene(m, kLevelAmbient * 0.75f, 0.3, 0.6);
    return m;
}

Mono cart(Rng& rng, double dur) {
    Mono m = clip(dur);
    wheels(m, 0, kRate, dur, 0.7f, rng);
    hooves(m, 0, kRate, dur, 1.7, 0.35f, rng);
    return m;
}

// The low-pass works on the crowd alone. Taps, coins or hooves that callers add afterwards keep
// their high frequencies and stand out in front of the murmur.
Mono market(Rng& rng, double dur, int voices) {
    Mono m = clip(dur);
    crowd(m, 0, kRate, dur, voices, 122, 0.8f, rng);
    lowpass(m, 3200, kRate);
    return m;
}

void coins(Mono& m, double from, int count, double spacing, float gain, Rng& rng) {
    for(int k = 0; k < count; ++k) {
        // The random factor multiplies the whole offset, so the scatter grows with k: at spacing
        // 0.2 the sixth coin falls anywhere from 0.6 to 1.3 seconds after from. Neighbours may
        // even swap places, which gives a spill rather than a beat.
        strike(m, at(from + k * spacing * rng.range(0.6f, 1.3f)), kRate, rng.range(3000, 4400), coinModes(),
               gain * rng.range(0.5f, 1.0f), 0.9f, rng);
    }
}

void taps(Mono& m, double from, int count, double spacing, double base, const std::vector<Mode>& modes, float gain,
          float hardness, Rng& rng) {
    for(int k = 0; k < count; ++k) {
        // Unlike in coins, the jitter is a fixed 0.03 seconds either way and does not build up, so
        // the rhythm of work holds. Two taps spaced 0.09 apart end up 0.03 to 0.15 apart and
        // cannot change order.
        strike(m, at(from + k * spacing + rng.range(-0.03f, 0.03f)), kRate, base * rng.range(0.95f, 1.05f), modes,
               gain * rng.range(0.75f, 1.0f), hardness, rng);
    }
}

// The murmur is brought to full level before mixing, so gain alone decides how loud the speaker
// is, whatever the voice or its length. The animal calls and shouted voices in this code are
// levelled before mixing for the same reason.
void speaker(Mono& m, double from, double dur, float f0, float gain, Rng& rng) {
    VoiceSpec v{.f0 = f0, .rate = 3.2f, .range = 4.5f, .bright = 0.4f};
    Mono s = murmur(v, dur, kRate, rng);
    normalize(s, 1.0f);
    mixInto(m, s, at(from), gain);
}

// The number n matters only for the wolf, where even files use a different call from odd ones.
// Variation for the other animals comes from the random generator.
Mono animals(const std::string& animal, int n, Rng& rng) {
    const double dur = 2.2;
    Mono m = clip(dur);
    if(animal == "boar") {
        // A run of grunts while it roots about.
        double t = 0.15;
        // Three to five grunts, but none starting within the last 0.3 seconds. At the longest gap
        // of 0.45 a fifth grunt would fall at 1.95, past the limit of 1.9, and is dropped.
        for(int k = rng.pick(3, 5); k > 0 && t < dur - 0.3; --k) {
            Mono g = animalCall("boar", 0, rng);
            normalize(g, 1.0f);
            mixInto(m, g, at(t), rng.range(0.6f, 1.0f));
            t += rng.range(0.25f, 0.45f);
        }
        rustle(m, 0, kRate, dur, 3, 0.2f, rng);
    } else if(animal == "wolf" && n % 2 == 0) {
        Mono g = animalCall("wolf", 3, rng);
        normalize(g, 1.0f);
        mixInto(m, g, at(0.3), 0.8f);
    } else {
        Mono g = animalCall(animal, 0, rng);
        normalize(g, 1.0f);
        mixInto(m, g, at(0.2), 1.0f);
        if(animal == "sheep" || animal == "goat") {
            // A second one answers.
            Mono h = animalCall(animal, 0, rng);
            normalize(h, 1.0f);
            mixInto(m, h, at(rng.range(1.0f, 1.3f)), 0.55f);
        }
        if(animal == "deer") rustle(m, 0, kRate, dur, 4, 0.25f, rng);
    }
    room(m, animal == "wolf" ? 0.45f : 0.2f);
    return m;
}

Mono chant(Rng& rng, int n) {
    const double dur = 2.8;
    Mono m = clip(dur);
    // Odd and even files differ by three semitones. The chord is root, fifth and octave with no
    // third, so it is neither major nor minor.
    const double root = n % 2 ? 50 : 53;
    choir(m, at(0.05), kRate, dur - 0.1, {noteHz(root), noteHz(root + 7), noteHz(root + 12)}, Vowel::a, 0.9f, rng);
    room(m, 0.6f);
    return m;
}

// Needs dur of at least 1.1 seconds, since the length of each call is drawn between 0.8 and dur -
// 0.3. The shortest clip asked for here is 1.2, which leaves 0.8 to 0.9.
Mono cheer(Rng& rng, double dur, int voices) {
    Mono m = clip(dur);
    for(int k = 0; k < voices; ++k) {
        VoiceSpec v;
        const bool woman = rng.chance(0.4f);
        v.f0 = (woman ? 240.0f : 150.0f) * rng.range(0.85f, 1.2f);
        v.formants = woman ? 1.16f : 1.0f;
        v.breath = 0.25f;
        v.bright = 0.5f;
        const Call c{rng.range(0.8f, static_cast<float>(dur) - 0.3f),
                     Vowel::a,
                     Vowel::e,
                     {0, rng.range(2.0f, 5.0f), -2},
                     0.08,
                     0.4};
        Mono s = call(v, c, kRate, rng);
        normalize(s, 1.0f);
        // Independent voices add up in power rather than amplitude, so dividing by the square root
        // of their number keeps the crowd about equally loud for any size: nine voices get a third
        // each. This holds the balance with the clapping, whose gain is fixed.
        mixInto(m, s, at(rng.range(0.0f, 0.35f)), 1.0f / std::sqrt(static_cast<float>(voices)));
    }
    // Clapping hands.
    for(int k = 0; k < static_cast<int>(dur * 30); ++k) {
        noiseBurst(m, at(rng.range(0.1f, static_cast<float>(dur) - 0.2f)), kRate, rng.range(1200, 2200), 0.9, 0.012,
                   0.0005, 0.25f, rng);
    }
    return m;
}

Mono laughter(Rng& rng, double dur) {
    Mono m = clip(dur);
    for(int p = 0; p < 3; ++p) {
        VoiceSpec v;
        v.f0 = rng.range(140, 260);
        // Chosen once from the starting pitch, before the laugh begins to sink, so a voice that
        // starts above 190 keeps its character even after it falls below that.
        v.formants = v.f0 > 190 ? 1.15f : 1.0f;
        v.breath = 0.35f;
        double t = rng.range(0.1f, 0.8f);
        for(int k = rng.pick(3, 5); k > 0; --k) {
            const Call c{0.1, Vowel::a, Vowel::a, {2, 0, -2}, 0.01, 0.05};
            Mono s = call(v, c, kRate, rng);
            normalize(s, 1.0f);
            mixInto(m, s, at(t), 0.5f);
            t += rng.range(0.14f, 0.18f);
            // Each syllable is 3 percent lower than the one before. A laugh of five starting at
            // 200 ends near 177.
            v.f0 *= 0.97f;
        }
    }
    return m;
}

Mono fanfare(Rng& rng) {
    const double dur = 2.4;
    Mono m = clip(dur);
    const double root = noteHz(rng.pick(0, 1) ? 55 : 57);
    const double notes[] = {1.0, 1.5, 2.0};
    const double starts[] = {0.05, 0.35, 0.65};
    // The ratios 1, 1.5 and 2 give root, fifth and octave. A second horn plays 1.25 times each
    // note, a major third above, and enters 10 ms late so the pair sounds like two players. The
    // first two notes last 0.32 seconds against steps of 0.3, so they overlap slightly, and the
    // last is held for 1.3.
    for(int k = 0; k < 3; ++k) {
        horn(m, at(starts[k]), kRate, root * notes[k], k == 2 ? 1.3 : 0.32, 7, 0.5f, 0.6f);
        horn(m, at(starts[k] + 0.01), kRate, root * notes[k] * 1.25, k == 2 ? 1.3 : 0.32, 6, 0.3f, 0.6f);
    }
    crowd(m, 0, kRate, dur, 3, 118, 0.25f, rng);
    room(m, 0.35f);
    return m;
}

Mono birds(const std::string& stem, Rng& rng) {
    const double dur = 2.0;
    Mono m = clip(dur);
    const int n = numberOf(stem);
    // Five pitches from 2600 to 4000 by file number; number 3 gives 3650, and number 5 comes back
    // to 2600. Finch and sparrow stems override this with one pitch each.
    double pitch = 2600 + 350 * (n % 5);
    if(startsWith(stem, "finch")) pitch = 3800;
    if(startsWith(stem, "sparrow")) pitch = 4300;
    birdPhrase(m, at(0.15), kRate, pitch, rng.pick(4, 7), 0.8f, rng);
    if(rng.chance(0.6f))
        birdPhrase(m, at(rng.range(1.0f, 1.3f)), kRate, pitch * rng.range(0.9f, 1.1f), rng.pick(2, 4), 0.5f, rng);
    room(m, 0.3f);
    return m;
}

Mono stones(Rng& rng, double dur) {
    Mono m = clip(dur);
    rumbleNoise(m, 0, kRate, dur, 110, 0.7f, rng);
    double t = 0.1;
    // Ends at 30 stones or 0.2 seconds before the end, whichever comes first. At the average gap
    // of 0.07 the time limit is reached first; the count matters only when the gaps come out
    // short. Since t stays below 1.8 in a 2.0 second clip, the fading gain factor never drops
    // under 0.1.
    for(int k = 0; k < 30 && t < dur - 0.2; ++k) {
        strike(m, at(t), kRate, rng.range(280, 900), stoneModes(),
               rng.range(0.2f, 0.7f) * static_cast<float>(1.0 - t / dur), 0.8f, rng);
        t += rng.range(0.02f, 0.12f);
    }
    return m;
}

// The second layer: buildings, animals, water and land.
bool layerTwo(eSoundFamily f, const std::string& stem, Mono& out, Rng& rng) {
    using F = eSoundFamily;
    const double dur = 2.0;
    const int n = numberOf(stem);
    Mono m = clip(dur);
    float level = kLevelAmbient;
    // A case either adds to the silent clip m or replaces it with a helper's clip, which may have
    // another length, as the fanfare does with 2.4 seconds. Leaving with break leads to the common
    // finish below, and only an unlisted family returns early.
    switch(f) {
    case F::maintenance:
        // The scrapes last 0.4 seconds and the third ends at 1.7, just where the two closing taps
        // begin.
        for(int k = 0; k < 3; ++k) scrape(m, at(0.1 + 0.6 * k), kRate, 0.4, 3600, 0.5f, rng);
        taps(m, 1.7, 2, 0.2, 620, woodModes(), 0.5f, 0.6f, rng);
        break;
    case F::city:
    case F::elite:
    case F::wagon:
        // The three families share this code and the stem decides, not the family, so a new stem
        // needs one of these prefixes to avoid the market scene.
        if(startsWith(stem, "wagon")) {
            m = cart(rng, dur);
        } else if(startsWith(stem, "elite")) {
            const double root = n % 2 ? 62 : 65;
            for(int k = 0; k < 6; ++k) {
                pluck(m, at(0.1 + 0.33 * k), kRate, pentatonic(root, rng.pick(0, 7)), 1.4, 0.45f, 0.45f, rng);
            }
            crowd(m, 0, kRate, dur, 3, 118, 0.25f, rng);
            room(m, 0.3f);
        } else {
            m = market(rng, dur, 6);
            taps(m, rng.range(0.2f, 1.5f), 2, 0.45, 170, woodModes(), 0.2f, 0.4f, rng);
        }
        break;
    case F::dig:
        // Bird files of this family leave the switch here, without the digging strokes but still
        // with the common finish.
        if(startsWith(stem, "bird")) {
            m = birds(stem, rng);
            break;
        }
        for(int k = 0; k < 3; ++k) {
            // The jitter is drawn once per stroke and shared, so thud, noise and the scrape 0.18
            // seconds later move together.
            const double t = 0.15 + 0.62 * k + rng.range(-0.04f, 0.04f);
            thud(m, at(t), kRate, rng.range(70, 95), 0.2, 0.8f, rng);
            noiseBurst(m, at(t), kRate, 700, 0.7, 0.14, 0.004, 0.5f, rng);
            scrape(m, at(t + 0.18), kRate, 0.2, 1500, 0.15f, rng);
        }
        birdPhrase(m, at(rng.range(0.4f, 1.2f)), kRate, 3200, 3, 0.15f, rng);
        break;
    case F::corral:
        hooves(m, 0, kRate, dur, 1.6, 0.5f, rng);
        noiseBurst(m, at(rng.range(0.3f, 1.2f)), kRate, 520, 0.6, 0.3, 0.03, 0.6f, rng);
        break;
    case F::fruitLodge:
        rustle(m, 0, kRate, dur, 6, 0.35f, rng);
        taps(m, 0.3, 3, 0.55, 150, woodModes(), 0.7f, 0.3f, rng);
        break;
    case F::orchard:
        rustle(m, 0, kRate, dur, 10, 0.5f, rng);
        mixInto(m, windGust(rng, dur), 0, 0.4f);
        if(startsWith(stem, "orchard")) birdPhrase(m, at(0.6), kRate, 3000, 4, 0.4f, rng);
        break;
    case F::shearing:
        for(int k = 0; k < 3; ++k) taps(m, 0.15 + 0.45 * k, 2, 0.09, 2800, snipModes(), 0.6f, 0.9f, rng);
        {
            Mono b = animalCall("sheep", 0, rng);
            normalize(b, 0.55f);
            mixInto(m, b, at(1.4));
        }
        break;
    case F::goatherd: {
        Mono b = animalCall("goat", 0, rng);
        normalize(b, 0.7f);
        mixInto(m, b, at(0.2));
        for(int k = 0; k < 4; ++k)
            strike(m, at(0.9 + 0.2 * k), kRate, rng.range(1700, 1900), bellModes(), 0.2f, 0.5f, rng);
        water(m, at(1.5), kRate, 0.5, 0.6, 10, 0.3f, rng);
        break;
    }
    case F::dock:
        surf(m, 0, kRate, dur, 1.3, 0.8f, rng);
        if(startsWith(stem, "urchin")) {
            taps(m, 0.5, 4, 0.3, 2400, stoneModes(), 0.25f, 0.9f, rng);
        } else {
            creak(m, at(rng.range(0.4f, 1.2f)), kRate, 0.35f, rng);
            taps(m, 1.5, 1, 0.1, 210, woodModes(), 0.4f, 0.5f, rng);
        }
        break;
    case F::trireme:
        // Gives two strokes, at 0.1 and 0.95; the next would start at 1.8, past the limit of 1.6,
        // and its whoosh would be cut short.
        for(double t = 0.1; t < dur - 0.4; t += 0.85) {
            drum(m, at(t), kRate, 72, 0.4, 0.7f, rng);
            whoosh(m, at(t + 0.12), kRate, 0.5, 300, 900, 0.5f, rng);
            strike(m, at(t + 0.05), kRate, 240, woodModes(), 0.3f, 0.6f, rng);
        }
        break;
    case F::hunting:
        for(const double t : {0.15, 1.2}) {
            pluck(m, at(t), kRate, 110, 0.35, 0.9f, 0.8f, rng);
            whoosh(m, at(t + 0.02), kRate, 0.25, 900, 2600, 0.4f, rng);
            strike(m, at(t + 0.33), kRate, 300, woodModes(), 0.6f, 0.8f, rng);
        }
        break;
    case F::timberMill:
        // Strokes alternate between 1400 and 1150 like the two directions of a saw, with 0.03
        // seconds between them.
        for(int k = 0; k < 4; ++k) scrape(m, at(0.1 + 0.45 * k), kRate, 0.42, k % 2 ? 1150 : 1400, 0.7f, rng);
        creak(m, at(1.8), kRate, 0.2f, rng);
        break;
    case F::marble: taps(m, 0.15, 6, 0.32, 1900, chiselModes(), 0.6f, 0.95f, rng); break;
    case F::mint:
        coins(m, 0.1, 8, 0.09, 0.5f, rng);
        thud(m, at(1.3), kRate, 110, 0.2, 0.6f, rng);
        strike(m, at(1.3), kRate, 900, metalModes(), 0.3f, 1.0f, rng);
        break;
    case F::foundry:
        rumbleNoise(m, 0, kRate, dur, 380, 0.5f, rng);
        crackle(m, 0, kRate, dur, 25, 0.2f, rng);
        taps(m, 0.3, 2, 0.75, 640, metalModes(), 0.6f, 1.0f, rng);
        break;
    case F::storage:
        if(startsWith(stem, "chest")) {
            thud(m, at(0.3), kRate, 95, 0.25, 0.7f, rng);
            strike(m, at(0.3), kRate, 140, woodModes(), 0.5f, 0.6f, rng);
            creak(m, at(1.0), kRate, 0.35f, rng);
        } else if(stem == "shovel") {
            for(int k = 0; k < 2; ++k) {
                scrape(m, at(0.2 + 0.9 * k), kRate, 0.35, 700, 0.7f, rng);
                crackle(m, at(0.5 + 0.9 * k), kRate, 0.3, 40, 0.2f, rng);
            }
        } else if(stem == "drop_wood") {
            double t = 0.2;
            for(int k = 0; k < 6; ++k) {
                // Each piece lands softer than the one before, from 0.8 down to 0.32 for the
                // sixth, as the pile settles.
                strike(m, at(t), kRate, rng.range(230, 460), woodModes(), 0.8f * static_cast<float>(1.0 - k * 0.12),
                       0.8f, rng);
                t += rng.range(0.05f, 0.16f);
            }
        } else if(startsWith(stem, "storage_cart")) {
            m = cart(rng, dur);
        } else {
            thud(m, at(0.3), kRate, 80, 0.3, 0.8f, rng);
            creak(m, at(1.1), kRate, 0.3f, rng);
            room(m, 0.5f);
        }
        break;
    case F::agoraFood:
    case F::agoraFleece:
    case F::agoraOil:
    case F::agoraWine:
    case F::agoraArms:
    case F::agoraHorse:
    case F::agoraChariot:
        // The shared crowd has to come first because it replaces m. The goods are then added on
        // top, and the last else is reached only by agoraChariot.
        m = market(rng, dur, 5);
        if(f == F::agoraFood) {
            rustle(m, 0, kRate, dur, 4, 0.25f, rng);
            taps(m, 0.8, 2, 0.4, 160, woodModes(), 0.4f, 0.3f, rng);
        } else if(f == F::agoraFleece) {
            rustle(m, 0, kRate, dur, 5, 0.3f, rng);
        } else if(f == F::agoraOil || f == F::agoraWine) {
            bubbles(m, at(0.6), kRate, 0.7, 18, 140, 420, 0.3f, rng);
            if(f == F::agoraWine) strike(m, at(1.6), kRate, 2600, coinModes(), 0.3f, 0.7f, rng);
        } else if(f == F::agoraArms) {
            taps(m, 0.4, 3, 0.35, 1500, metalModes(), 0.3f, 0.9f, rng);
        } else if(f == F::agoraHorse) {
            hooves(m, 0, kRate, dur, 1.5, 0.3f, rng);
        } else {
            wheels(m, 0, kRate, dur, 0.4f, rng);
        }
        break;
    case F::trade:
        m = market(rng, dur, 5);
        taps(m, 0.5, 2, 0.7, 190, woodModes(), 0.5f, 0.5f, rng);
        coins(m, 1.5, 4, 0.07, 0.3f, rng);
        break;
    case F::tax:
        // The last coin falls at 0.15 + 5 * 0.2 * 1.3 = 1.45 at the latest, exactly where the
        // scrapes begin, so the two never mix.
        coins(m, 0.15, 6, 0.2, 0.45f, rng);
        for(int k = 0; k < 3; ++k) scrape(m, at(1.45 + 0.18 * k), kRate, 0.14, 5200, 0.25f, rng);
        speaker(m, 0.3, 1.6, 132, 0.25f, rng);
        break;
    case F::palace: m = fanfare(rng); break;
    case F::defensive:
        for(int k = 0; k < 4; ++k) drum(m, at(0.1 + 0.45 * k), kRate, 88, 0.4, 0.8f, rng);
        taps(m, 0.3, 3, 0.5, 1400, metalModes(), 0.2f, 0.9f, rng);
        break;
    case F::infirmary:
        water(m, at(0.1), kRate, 0.9, 0.4, 8, 0.5f, rng);
        strike(m, at(1.1), kRate, 880, bellModes(), 0.4f, 0.3f, rng);
        speaker(m, 0.4, 1.5, 200, 0.25f, rng);
        room(m, 0.35f);
        break;
    case F::drama:
        if(stem == "flying") {
            whoosh(m, at(0.1), kRate, 1.6, 200, 700, 0.8f, rng);
            creak(m, at(1.2), kRate, 0.3f, rng);
        } else if(startsWith(stem, "thtr_spear")) {
            taps(m, 0.3, 2, 0.28, 1300, metalModes(), 0.7f, 1.0f, rng);
            Mono s = shout(walkerVoice(eWalkerVoice::act), rng);
            normalize(s, 0.5f);
            mixInto(m, s, at(1.0));
        } else if(startsWith(stem, "thtr_mumbl")) {
            crowd(m, 0, kRate, dur, 3, 130, 0.8f, rng);
        } else if(stem == "thtr_women") {
            crowd(m, 0, kRate, dur, 4, 220, 0.8f, rng);
        } else {
            m = laughter(rng, dur);
            crowd(m, 0, kRate, dur, 4, 125, 0.3f, rng);
        }
        room(m, 0.35f);
        break;
    case F::thtrSpin:
        for(size_t i = 0; i < m.size(); ++i) m[i] = 0;
        whoosh(m, at(0.05), kRate, 0.7, 500, 1300, 0.7f, rng);
        whoosh(m, at(0.75), kRate, 0.7, 500, 1300, 0.6f, rng);
        creak(m, at(1.5), kRate, 0.35f, rng);
        break;
    case F::philosophy: {
        // Used only by stems that are neither college nor podium; a name not listed here speaks at
        // 112.
        float pitch = 112;
        if(stem == "Aristotle") pitch = 126;
        if(stem == "Socrates") pitch = 100;
        if(startsWith(stem, "college")) {
            crowd(m, 0, kRate, dur, 4, 125, 0.6f, rng);
            speaker(m, 0.2, 1.8, 118, 0.5f, rng);
        } else if(startsWith(stem, "podium")) {
            speaker(m, 0.1, 1.5, 115, 0.8f, rng);
            crowd(m, at(1.4), kRate, 0.8, 4, 125, 0.3f, rng);
        } else {
            speaker(m, 0.1, 2.0, pitch, 0.9f, rng);
        }
        room(m, 0.45f);
        break;
    }
    case F::gym:
        for(int k = 0; k < 3; ++k) thud(m, at(0.2 + 0.6 * k), kRate, 72, 0.15, 0.6f, rng);
        {
            Mono g = grunt(walkerVoice(eWalkerVoice::ath), rng);
            normalize(g, 0.5f);
            mixInto(m, g, at(0.8));
        }
        whoosh(m, at(1.3), kRate, 0.4, 500, 1600, 0.35f, rng);
        break;
    case F::cheer:
        if(stem == "javelin") {
            whoosh(m, at(0.1), kRate, 0.7, 600, 2200, 0.6f, rng);
            strike(m, at(0.8), kRate, 260, woodModes(), 0.5f, 0.8f, rng);
            // The cheer starts 0.15 seconds after the strike at 0.8, as an answer to the landing.
            // Its 1.2 seconds are close to the shortest length cheer accepts.
            mixInto(m, cheer(rng, 1.2, 6), at(0.95), 0.6f);
        } else if(stem == "wrestling") {
            for(int k = 0; k < 3; ++k) thud(m, at(0.2 + 0.5 * k), kRate, 80, 0.2, 0.6f, rng);
            Mono g = grunt(walkerVoice(eWalkerVoice::cmp), rng);
            normalize(g, 0.5f);
            mixInto(m, g, at(0.5));
            crowd(m, 0, kRate, dur, 5, 130, 0.4f, rng);
        } else {
            m = cheer(rng, dur, 9);
        }
        room(m, 0.3f);
        break;
    case F::sanctuary: m = chant(rng, n); break;
    case F::armory:
        taps(m, 0.2, 3, 0.55, 1100, metalModes(), 0.6f, 1.0f, rng);
        coins(m, 1.7, 3, 0.06, 0.2f, rng);
        break;
    case F::horse:
        if(n % 2) {
            Mono h = animalCall("horse", 0, rng);
            normalize(h, 0.8f);
            mixInto(m, h, at(0.2));
        } else {
            noiseBurst(m, at(0.3), kRate, 520, 0.6, 0.3, 0.03, 0.6f, rng);
        }
        hooves(m, 0, kRate, dur, 1.5, 0.35f, rng);
        break;
    case F::winChime:
        if(startsWith(stem, "recreation")) {
            birdPhrase(m, at(0.2), kRate, 3300, 5, 0.4f, rng);
            crowd(m, 0, kRate, dur, 3, 250, 0.35f, rng);
            chimes(m, at(1.2), kRate, pentatonicChord(84, 0, 3, 1, rng), 0.2, 0.3f, tubeModes(), rng);
        } else {
            for(int k = 0; k < 6; ++k) {
                // The root rises two semitones with each file number, so the numbered chimes are
                // tuned apart: 83 for number 1, 85 for number 2. Six strikes at random times keep
                // any rhythm from forming.
                strike(m, at(rng.range(0.05f, 1.6f)), kRate, pentatonic(81 + 2 * n, rng.pick(0, 6)), tubeModes(),
                       rng.range(0.2f, 0.5f), 0.4f, rng);
            }
            mixInto(m, windGust(rng, dur), 0, 0.2f);
        }
        room(m, 0.35f);
        break;
    case F::fountain: water(m, 0, kRate, dur, 0.85, 26, 0.8f, rng); break;
    case F::artisanGuild:
        taps(m, 0.15, 4, 0.35, 1750, chiselModes(), 0.5f, 0.9f, rng);
        taps(m, 1.65, 1, 0.1, 260, woodModes(), 0.6f, 0.6f, rng);
        break;
    case F::finch:
    case F::birdRustling:
    case F::bird:
        if(startsWith(stem, "rustling")) {
            rustle(m, 0, kRate, dur, 10, 0.5f, rng);
            mixInto(m, windGust(rng, dur), 0, 0.4f);
        } else {
            m = birds(stem, rng);
        }
        break;
    case F::wave: surf(m, 0, kRate, dur, 2.4, 0.9f, rng); break;
    case F::rockslide:
    case F::rumble:
        if(stem == "rumble") {
            rumbleNoise(m, 0, kRate, dur, 90, 1.0f, rng);
            thud(m, at(0.4), kRate, 45, 0.5, 0.4f, rng);
            thud(m, at(1.2), kRate, 40, 0.5, 0.3f, rng);
        } else {
            m = stones(rng, dur);
        }
        // This family alone leaves the ambient level and is finished at the level of an effect.
        level = kLevelEffect;
        break;
    case F::waterSpace:
        surf(m, 0, kRate, dur, 3.0, 0.8f, rng);
        // Filtering before the bubbles are added muffles only the surf.
        lowpass(m, 800, kRate);
        bubbles(m, 0, kRate, dur, 3, 110, 260, 0.25f, rng);
        break;
    case F::boar: m = animals("boar", n, rng); break;
    case F::goat: m = animals("goat", n, rng); break;
    case F::wolf: m = animals("wolf", n, rng); break;
    case F::sheep: m = animals("sheep", n, rng); break;
    case F::cattle: m = animals("cattle", n, rng); break;
    case F::deer: m = animals("deer", n, rng); break;
    case F::reading:
        if(stem == "get_book") {
            scrape(m, at(0.2), kRate, 0.3, 900, 0.6f, rng);
            strike(m, at(0.55), kRate, 180, woodModes(), 0.5f, 0.5f, rng);
        } else if(stem == "close_book") {
            thud(m, at(0.2), kRate, 140, 0.12, 0.7f, rng);
            noiseBurst(m, at(0.2), kRate, 1200, 0.6, 0.04, 0.001, 0.5f, rng);
        } else {
            for(int k = 0; k < 2; ++k) noiseBurst(m, at(0.3 + 0.8 * k), kRate, 3000, 0.5, 0.2, 0.06, 0.6f, rng);
            speaker(m, 0.2, 1.6, 130, 0.15f, rng);
        }
        room(m, 0.3f);
        break;
    case F::university:
        crowd(m, 0, kRate, dur, 3, 125, 0.5f, rng);
        strike(m, at(1.3), kRate, 1320, bellModes(), 0.35f, 0.4f, rng);
        room(m, 0.4f);
        break;
    case F::observatory:
        shimmer(m, 0, kRate, dur, noteHz(rng.pick(62, 66)), 0.4f, rng);
        taps(m, 0.2, 6, 0.22, 2600, snipModes(), 0.25f, 0.9f, rng);
        break;
    case F::invention:
        taps(m, 0.1, 10, 0.16, 3000, snipModes(), 0.3f, 0.9f, rng);
        // Eight strikes 25 ms apart run together into a short ratchet from 1.75 to 1.925, after
        // the ten slower ticks have ended near 1.54.
        for(int k = 0; k < 8; ++k) strike(m, at(1.75 + 0.025 * k), kRate, 2200, snipModes(), 0.2f, 0.9f, rng);
        chirp(m, at(1.2), kRate, 320, 180, 0.35, 0.3f);
        break;
    case F::lab:
        bubbles(m, 0, kRate, dur, 14, 220, 900, 0.5f, rng);
        strike(m, at(1.4), kRate, 2300, coinModes(), 0.3f, 0.6f, rng);
        break;
    case F::museum:
        taps(m, 0.2, 4, 0.5, 180, woodModes(), 0.5f, 0.3f, rng);
        {
            // A local copy of the curator's voice: more breath and less brightness turn it into a
            // hushed murmur without changing the voice used elsewhere.
            VoiceSpec v = walkerVoice(eWalkerVoice::cur);
            v.breath = 0.9f;
            v.bright = 0.3f;
            Mono w = murmur(v, 1.2, kRate, rng);
            normalize(w, 0.25f);
            mixInto(m, w, at(0.6));
        }
        room(m, 0.55f);
        break;
    case F::chariotBuild:
        taps(m, 0.15, 3, 0.45, 220, woodModes(), 0.7f, 0.9f, rng);
        creak(m, at(1.5), kRate, 0.3f, rng);
        break;
    case F::lava:
        bubbles(m, 0, kRate, dur, 9, 60, 220, 0.8f, rng);
        rumbleNoise(m, 0, kRate, dur, 160, 0.5f, rng);
        crackle(m, 0, kRate, dur, 20, 0.2f, rng);
        break;
    // The caller's clip is left untouched here. The wind family would also end up here, which is
    // why ambientSound handles it before calling.
    default: return false;
    }
    finishScene(m, level);
    // The only write to out, made once the scene is complete.
    out = std::move(m);
    return true;
}

} // namespace

// Returns false, with out unchanged, when the family has no ambient recipe. An unknown stem within
// a known family is no failure: it gets that family's fallback scene.
bool ambientSound(eSoundFamily f, const std::string& stem, Mono& out, Rng& rng) {
    if(f == eSoundFamily::wind) {
        out = layerOne(stem, rng);
        return true;
    }
    return layerTwo(f, stem, out, rng);
}

} // namespace audiogen
