/*
 * Chooses how each requested file is made and how it is stored, and supplies the voices and cries
 * that the designs share. renderRequest() dispatches on the request's owner to a generator and
 * attaches the sample rate that generator works at; encodeRequest() then picks the container and
 * format from the path, the owner and the channel count. The voice tables give a VoiceSpec for a
 * speaker, which grunt(), groan() and shout() reshape through cry(). Randomness comes from an Rng
 * that is passed along by reference, so adding, removing or reordering draws shifts the values
 * that later steps receive.
 */
#include "design.h"

#include <algorithm>
#include <stdexcept>

#include "audio/esounds.h"
#include "kit.h"

namespace audiogen {

// The folder is cut off first, so a dot in a folder's name cannot be taken for the extension. Only
// the last extension goes: "a/b.c.wav" gives "b.c", and a name without a dot is returned whole.
std::string stemOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Reads only the digits at the very end: "wolf12" gives 12, "x007" gives 7 and "a1b" gives 0. A
// stem without a number therefore looks the same as one that ends in 0.
int numberOf(const std::string& stem) {
    size_t i = stem.size();
    while(i > 0 && std::isdigit(static_cast<unsigned char>(stem[i - 1]))) --i;
    return i < stem.size() ? std::atoi(stem.c_str() + i) : 0;
}

bool isMp3(const std::string& path) {
    // The length test must come first, since size() - 4 would wrap around for a shorter path. The
    // match is case-sensitive, so ".MP3" does not count.
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
}

// Takes s by value, so the scaling does not touch a caller's copy. The time is converted at the
// effects' rate, so both clips have to be at that rate.
void addNormalized(Mono& m, Mono s, double t, float level) {
    normalize(s, level);
    mixInto(m, s, at(t));
}

Sound renderRequest(const Request& r) {
    // Seeded from the path and a constant, so the draws do not depend on which files were rendered
    // before this one.
    Rng rng(r.path, 0);
    switch(r.owner) {
    case Owner::family: {
        const auto f = static_cast<eSoundFamily>(r.group);
        const std::string stem = stemOf(r.path);
        Mono m;
        // Each generator returns false for a family that is not its own, so the effects are tried
        // only after the ambience has declined. Both write into the same m.
        if(!ambientSound(f, stem, m, rng) && !effectSound(f, stem, m, rng)) {
            throw std::runtime_error("no sound is designed for " + r.path);
        }
        return monoSound(std::move(m), kEffectRate);
    }
    case Owner::godSet:
        // The gods' first eight sets are spoken lines of their messages.
        if(r.set < 8) return monoSound(voiceLine(r, rng), kVoiceRate);
        return monoSound(groupEffect(r, rng), kEffectRate);
    case Owner::heroSet:
        if(r.set == static_cast<int>(HeroSet::voice)) return monoSound(voiceLine(r, rng), kVoiceRate);
        return monoSound(groupEffect(r, rng), kEffectRate);
    case Owner::monsterSet:
    case Owner::satyrSet:
        // The satyr shares the monsters' set numbering, so this one test serves both owners.
        if(r.set == static_cast<int>(MonsterSet::voice)) return monoSound(voiceLine(r, rng), kVoiceRate);
        return monoSound(groupEffect(r, rng), kEffectRate);
    case Owner::walkerVoice:
    case Owner::godVoice:
    case Owner::heroVoice:
    case Owner::monsterVoice: return monoSound(voiceLine(r, rng), kVoiceRate);
    // The only case that passes on a finished Sound: the track brings its own rate and channel
    // count.
    case Owner::music: return musicTrack(r);
    }
    // Reached only when the owner matches none of the cases above.
    throw std::runtime_error("no sound is designed for " + r.path);
}

// An MP3's bit rate follows the channel count, 96 for stereo and 64 for mono. For a WAVE file the
// rfind() from position 0 is a test for a prefix, so the folder has to open the path.
std::string encodeRequest(const Request& r, const Sound& s) {
    if(isMp3(r.path)) return mp3Bytes(s, s.channels == 2 ? kMusicKbps : kVoiceKbps);
    // The first ambient layer's pure tones and the jingles keep 16 bits;
    // the effects and the busy second layer go logarithmic, at half the size.
    const bool tonal = r.owner == Owner::music || r.path.rfind("Audio/Ambient/Layer1/", 0) == 0;
    return wavBytes(s, tonal ? WaveFormat::pcm16 : WaveFormat::mulaw);
}

namespace {

// f0, syllables per second, formant scale, pitch range, breath, brightness.
VoiceSpec spec(float f0, float rate, float formants, float range, float breath = 0.08f, float bright = 0.45f) {
    // The fields are named because the arguments come in another order: rate is the second
    // argument and formants the third. Roughness and vibrato are not set here and keep VoiceSpec's
    // defaults.
    VoiceSpec v{.f0 = f0, .formants = formants, .rate = rate, .range = range, .breath = breath, .bright = bright};
    return v;
}

// Scales for the formants: 1 leaves them in place, and 1.17 moves them up by 17 percent, as in a
// shorter vocal tract. The tables go below 1 for bigger, darker voices.
constexpr float kMan = 1.0f;
constexpr float kWoman = 1.17f;

} // namespace

VoiceSpec walkerVoice(eWalkerVoice v) {
    using W = eWalkerVoice;
    // Each kind of walker has its own pitch and pace: the tired newcomers
    // slow, the disgruntled quick and jumpy, the vendors bright and chatty,
    // the soldiers low and clipped.
    switch(v) {
    case W::imm: return spec(118, 3.4f, kMan, 2.5f, 0.12f);
    case W::emi: return spec(108, 2.8f, kMan, 2.0f, 0.14f, 0.35f);
    case W::omg: return spec(128, 5.6f, kMan, 5.5f, 0.1f, 0.55f);
    case W::pla: return spec(102, 2.4f, kMan, 1.6f, 0.3f, 0.3f);
    case W::stn: return spec(96, 3.8f, 0.96f, 2.6f, 0.12f);
    case W::act: return spec(142, 4.6f, kMan, 6.5f, 0.06f, 0.6f);
    case W::phl: return spec(112, 3.3f, kMan, 3.5f, 0.08f, 0.45f);
    case W::art: return spec(124, 4.0f, kMan, 3.0f);
    case W::ast: return spec(132, 3.0f, kMan, 2.6f, 0.1f, 0.4f);
    case W::inv: return spec(150, 5.4f, kMan, 4.5f, 0.06f, 0.6f);
    case W::ath: return spec(136, 5.0f, kMan, 4.0f, 0.1f, 0.55f);
    case W::cmp: return spec(128, 4.8f, kMan, 4.2f, 0.1f, 0.55f);
    case W::cop: return spec(100, 3.6f, 0.97f, 2.4f, 0.12f);
    case W::slv: return spec(106, 3.7f, 0.98f, 2.6f, 0.12f);
    case W::sup: return spec(124, 5.4f, kMan, 4.5f, 0.1f, 0.55f);
    case W::bht: return spec(110, 3.9f, kMan, 3.0f, 0.1f);
    case W::dht: return spec(116, 4.1f, kMan, 3.2f, 0.1f);
    case W::clk: return spec(134, 5.0f, 1.05f, 2.8f, 0.05f, 0.6f);
    case W::cur: return spec(146, 3.4f, 1.04f, 3.0f, 0.1f, 0.4f);
    case W::fsh: return spec(104, 3.8f, kMan, 3.0f, 0.12f);
    case W::gro: return spec(205, 4.4f, kWoman, 3.5f, 0.1f, 0.5f);
    case W::tdr: return spec(190, 4.2f, kWoman, 3.2f, 0.1f, 0.5f);
    case W::gth: return spec(122, 4.0f, kMan, 3.4f);
    case W::urc: return spec(117, 3.9f, kMan, 3.0f);
    case W::shp: return spec(112, 3.7f, kMan, 3.6f);
    case W::hlr: return spec(198, 3.2f, kWoman, 2.8f, 0.12f, 0.4f);
    case W::lmb: return spec(90, 3.6f, 0.94f, 2.6f, 0.12f);
    case W::nob: return spec(120, 3.0f, kMan, 4.0f, 0.06f, 0.5f);
    case W::pdl: return spec(215, 5.3f, kWoman, 4.5f, 0.08f, 0.6f);
    case W::pre: return spec(126, 3.5f, kMan, 3.5f);
    case W::rch: return spec(98, 4.2f, 0.97f, 3.0f);
    case W::sch: return spec(138, 4.0f, kMan, 3.2f, 0.08f, 0.5f);
    case W::trd: return spec(122, 4.8f, kMan, 4.8f, 0.08f, 0.55f);
    case W::trs: return spec(108, 4.3f, kMan, 4.0f, 0.1f);
    case W::tri: return spec(100, 4.4f, kMan, 3.4f, 0.12f, 0.55f);
    case W::wtc: return spec(110, 3.8f, kMan, 2.4f, 0.08f);
    case W::wtb: return spec(208, 4.0f, kWoman, 3.2f, 0.1f, 0.5f);
    case W::fdv: return spec(196, 4.8f, kWoman, 4.0f);
    case W::flv: return spec(182, 4.6f, kWoman, 3.6f);
    case W::oiv: return spec(212, 4.4f, kWoman, 3.8f);
    case W::wiv: return spec(176, 4.2f, kWoman, 4.2f);
    case W::arv: return spec(118, 4.6f, kMan, 3.2f);
    case W::htr: return spec(126, 4.0f, kMan, 3.6f);
    case W::chv: return spec(114, 4.2f, kMan, 3.4f);
    case W::crt: return spec(112, 4.0f, kMan, 3.0f);
    case W::cht: return spec(104, 4.6f, kMan, 3.0f, 0.1f, 0.55f);
    case W::hpl: return spec(98, 4.8f, 0.97f, 2.6f, 0.1f, 0.55f);
    case W::hsm: return spec(108, 4.6f, kMan, 2.8f, 0.1f, 0.55f);
    case W::rbl: return spec(114, 5.0f, kMan, 3.4f, 0.1f, 0.55f);
    case W::acf: return spec(218, 4.8f, kWoman, 3.6f, 0.08f, 0.6f);
    case W::count: break;
    }
    // A middling voice for count and for values outside the enumeration. As the switch has no
    // default label, a compiler can warn when a new walker has no case.
    return spec(120, 4.0f, kMan, 3.0f);
}

VoiceSpec godVoice(int god) {
    // Aphrodite, Apollo, Ares, Artemis, Athena, Atlas, Demeter, Dionysus,
    // Hades, Hephaestus, Hera, Hermes, Koralith, Tesk.
    static const VoiceSpec gods[14] = {
        spec(220, 3.2f, kWoman, 4.0f, 0.1f, 0.6f),   spec(135, 3.4f, kMan, 3.5f, 0.06f, 0.7f),
        spec(88, 3.6f, 0.92f, 3.0f, 0.12f, 0.5f),    spec(232, 3.6f, kWoman, 3.5f, 0.08f, 0.65f),
        spec(200, 3.0f, kWoman, 3.0f, 0.06f, 0.6f),  spec(62, 2.4f, 0.85f, 2.0f, 0.12f, 0.4f),
        spec(190, 2.8f, kWoman, 3.0f, 0.1f, 0.5f),   spec(122, 3.8f, kMan, 5.0f, 0.1f, 0.55f),
        spec(70, 2.6f, 0.88f, 2.4f, 0.16f, 0.35f),   spec(84, 3.2f, 0.93f, 2.6f, 0.14f, 0.45f),
        spec(205, 2.9f, kWoman, 3.2f, 0.06f, 0.55f), spec(150, 4.6f, kMan, 4.5f, 0.06f, 0.7f),
        spec(100, 3.0f, 0.95f, 2.8f, 0.1f, 0.5f),    spec(95, 2.7f, 0.94f, 3.0f, 0.08f, 0.55f),
    };
    // The index has to follow the order listed above the table. Out-of-range numbers take the
    // nearest end instead of reading past the table: -1 gives the first entry and 14 the last.
    return gods[std::clamp(god, 0, 13)];
}

VoiceSpec heroVoice(int hero) {
    // Achilles, Atalanta, Bellerophon, Hercules, Jason, Odysseus, Perseus,
    // Theseus.
    static const VoiceSpec heroes[8] = {
        spec(118, 4.2f, kMan, 4.0f, 0.06f, 0.65f), spec(224, 4.4f, kWoman, 4.0f, 0.06f, 0.65f),
        spec(128, 4.0f, kMan, 3.6f, 0.06f, 0.6f),  spec(92, 3.6f, 0.93f, 3.4f, 0.08f, 0.6f),
        spec(124, 4.0f, kMan, 3.8f, 0.06f, 0.6f),  spec(110, 3.4f, kMan, 3.2f, 0.06f, 0.55f),
        spec(132, 4.2f, kMan, 3.8f, 0.06f, 0.65f), spec(116, 4.0f, kMan, 3.6f, 0.06f, 0.6f),
    };
    // Clamped as for the gods, so 8 gives the last hero.
    return heroes[std::clamp(hero, 0, 7)];
}

namespace {

// A cry of a voice: at least this breathy, this rough and bright, with this
// vibrato, lasting between shortest and longest, its vowel and its pitch
// moving as given.
struct Cry {
    // grunt(), groan() and shout() fill this struct by position, so moving a field here silently
    // changes the meaning of their numbers.
    float breath, rough, bright, vibrato;
    float shortest, longest;
    Vowel from, to;
    float glide[3];
    double attack, release;
};

Mono cry(const VoiceSpec& v, const Cry& k, Rng& rng) {
    VoiceSpec s = v;
    // Breath is a lower bound, while roughness, brightness and vibrato are replaced outright. For
    // a grunt's 0.22, a voice at 0.08 rises to 0.22 and one at 0.3 stays there. Pitch and formants
    // are kept, so the speaker remains recognizable.
    s.breath = std::max(v.breath, k.breath);
    s.rough = k.rough;
    s.bright = k.bright;
    s.vibrato = k.vibrato;
    const Call c{rng.range(k.shortest, k.longest), k.from, k.to, {k.glide[0], k.glide[1], k.glide[2]}, k.attack,
                 k.release};
    // The cry is made at the effects' rate, even for a speaker whose spoken lines use the higher
    // voice rate.
    return call(s, c, kEffectRate, rng);
}

} // namespace

Mono grunt(const VoiceSpec& v, Rng& rng) {
    // Short, with a pitch that falls from 3 to -3 and no vibrato.
    return cry(v, {0.22f, 0.3f, 0.5f, 0.0f, 0.17f, 0.28f, Vowel::a, Vowel::schwa, {3, 1, -3}, 0.012, 0.08}, rng);
}

Mono groan(const VoiceSpec& v, Rng& rng) {
    // The longest of the three cries, with the deepest fall, from 4 to -7, and a slow release, so
    // that it dies away.
    return cry(v, {0.3f, 0.45f, 0.4f, 0.25f, 0.7f, 1.05f, Vowel::a, Vowel::u, {4, 1, -7}, 0.03, 0.35}, rng);
}

Mono shout(const VoiceSpec& v, Rng& rng) {
    // The pitch climbs to 4 and ends at 2, still above its start, where the other two cries end
    // below theirs.
    return cry(v, {0.15f, 0.2f, 0.6f, 0.0f, 0.32f, 0.45f, Vowel::a, Vowel::e, {0, 4, 2}, 0.02, 0.12}, rng);
}

// Each branch only fills in a voice and a call; the single synthesis at the end turns them into
// sound. At most one of the three flags is set, and a kind other than 1, 2 or 3 gives the plain
// call. An animal that matches no branch gets the horse's neigh.
Mono animalCall(const std::string& animal, int kind, Rng& rng) {
    const bool hurt = kind == 1;
    const bool dying = kind == 2;
    const bool attacking = kind == 3;
    VoiceSpec v;
    Call c;
    if(animal == "sheep" || animal == "goat") {
        // A bleat, the goat's higher and quicker in its tremble.
        const bool goat = animal == "goat";
        v = {.f0 = (goat ? 420.0f : 290.0f) * rng.range(0.9f, 1.1f), .formants = goat ? 1.35f : 1.25f,
             .breath = 0.12f, .bright = 0.45f, .vibrato = goat ? 1.3f : 0.9f, .vibratoHz = goat ? 11.0f : 8.0f,
             .rough = goat ? 0.55f : 0.35f};
        // The base length of 0.55 to 0.8 is scaled by state: dying stretches it to between 0.77
        // and 1.12, hurt cuts it to between 0.33 and 0.48. Attack and release are left to Call's
        // defaults.
        c = {rng.range(0.55f, 0.8f) * (dying ? 1.4f : hurt ? 0.6f : 1.0f), Vowel::e, Vowel::a,
             {hurt ? 3.0f : 0.0f, 1, dying ? -7.0f : -1.5f}};
    } else if(animal == "cattle") {
        v = {.f0 = rng.range(100, 128), .formants = 0.72f, .breath = 0.16f, .bright = 0.35f, .rough = 0.25f};
        c = {rng.range(1.1f, 1.5f) * (hurt ? 0.5f : dying ? 1.3f : 1.0f), Vowel::u, Vowel::a,
             {attacking ? 2.0f : 0.0f, 2.5f, dying ? -8.0f : -2.0f}, 0.12, 0.35};
    } else if(animal == "boar") {
        // Grunts; a squeal when hurt.
        const bool squeal = dying || hurt;
        // The squeal changes register altogether, from about 100 Hz to about 580, and its formants
        // rise with it. Roughness stays the same for both.
        v = {.f0 = squeal ? rng.range(520, 640) : rng.range(85, 110), .formants = squeal ? 1.2f : 0.8f,
             .breath = 0.45f, .bright = 0.4f, .rough = 0.85f};
        c = {dying ? 0.8 : hurt ? 0.3 : rng.range(0.12f, 0.2f), Vowel::o, squeal ? Vowel::i : Vowel::u,
             {0, squeal ? 3.0f : 1.0f, dying ? -9.0f : -2.0f}, 0.015, 0.06};
    } else if(animal == "wolf" && attacking) {
        // The wolf's three branches depend on their order: attack first, then hurt or dying, and
        // the howl takes whatever is left.
        v = {.f0 = rng.range(65, 80), .formants = 0.9f, .breath = 0.55f, .rough = 1.0f}; // a snarl
        c = {rng.range(0.5f, 0.7f), Vowel::a, Vowel::o, {-2, 2, 0}};
    } else if(animal == "wolf" && (hurt || dying)) {
        v = {.f0 = rng.range(650, 760), .formants = 1.2f, .breath = 0.15f, .rough = 0.2f}; // a yelp
        c = {dying ? 0.9 : 0.22, Vowel::i, Vowel::u, {3, 0, dying ? -12.0f : -5.0f}};
    } else if(animal == "wolf") {
        // A howl.
        v = {.f0 = rng.range(380, 450), .formants = 1.05f, .breath = 0.08f, .bright = 0.4f, .vibrato = 0.25f,
             .vibratoHz = 5.0f};
        c = {rng.range(1.6f, 2.0f), Vowel::u, Vowel::u, {-5, 2, -4}, 0.25, 0.5};
    } else if(animal == "deer") {
        v = {.f0 = rng.range(520, 640), .formants = 1.3f, .breath = 0.2f, .bright = 0.4f, .rough = 0.3f};
        // Only dying changes a deer's call; hurt and attacking sound like the plain one.
        c = {dying ? 0.9 : rng.range(0.22f, 0.34f), Vowel::a, Vowel::e, {2, 0, dying ? -9.0f : -4.0f}, 0.015, 0.1};
    } else {
        // A horse's neigh: a high, trembling fall.
        v = {.f0 = rng.range(520, 620), .formants = 1.1f, .breath = 0.2f, .bright = 0.45f, .vibrato = 1.6f,
             .vibratoHz = 13.0f, .rough = 0.45f};
        // Hurt shortens the neigh from about 1.1 to about 0.45, while dying keeps the length and
        // deepens the fall from -9 to -14.
        c = {(hurt ? 0.45f : 1.1f) * rng.range(0.9f, 1.1f), Vowel::i, Vowel::a, {2, 0, dying ? -14.0f : -9.0f}, 0.04,
             0.3};
    }
    return call(v, c, kEffectRate, rng);
}

// Adds to what dst already holds and does not lengthen it. The root has to be above zero, because
// the octave loop below would never lift a zero to 1500.
void shimmer(Mono& dst, int at, int rate, double dur, double rootHz, float gain, Rng& rng) {
    // Partials high above the root on a major pentatonic, each swelling and
    // twinkling at its own pace.
    const int n = samples(dur, rate);
    static const double ratios[] = {4, 5, 6, 8, 9, 10, 12, 15, 16};
    for(const double r : ratios) {
        // Octave shifts bring each partial into 1500 to 5000 Hz and keep its note. With a root of
        // 220, ratio 4 gives 880 and is doubled to 1760, while 16 gives 3520 and stays. The band
        // is wider than an octave, so the second loop cannot push a partial back above the top.
        double f = rootHz * r;
        while(f > 5000) f /= 2;
        while(f < 1500) f *= 2;
        const double phase0 = rng.uni();
        const double twinkle = rng.range(3.0f, 9.0f);
        // Partials enter at different moments within the first 40 percent, but they all run to the
        // same end.
        const double start = rng.range(0.0f, static_cast<float>(dur * 0.4));
        // Amounts to between a sixth and a third of gain for each of the nine partials, so their
        // sum can exceed gain.
        const float g = gain * rng.range(0.5f, 1.0f) / 9.0f * 3.0f;
        for(int i = samples(start, rate); i < n; ++i) {
            // The layer may hang over either end of dst: samples before its start are skipped, and
            // the loop stops at its end because j only grows.
            const long j = at + i;
            if(j >= static_cast<long>(dst.size())) break;
            if(j < 0) continue;
            const double t = static_cast<double>(i) / rate;
            // The envelope counts from the partial's own start, the oscillators from the layer's.
            // The release takes 60 percent of the time left, so most of each partial is a fade.
            const float e = arEnv(t - start, 0.15, dur - start, (dur - start) * 0.6);
            // Swings between 0.1 and 1, so the twinkle never silences a partial completely.
            const float tw = 0.55f + 0.45f * sine(phase0 + twinkle * t);
            dst[static_cast<size_t>(j)] += sine(phase0 + f * t) * e * tw * g;
        }
    }
}

} // namespace audiogen
