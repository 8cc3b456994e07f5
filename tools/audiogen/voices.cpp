#include <algorithm>

#include "audio/esounds.h"
#include "design.h"
#include "kit.h"

// The spoken lines: murmurs without words, each kind of speaker with its own
// pitch and pace; the gods' in a chorus with a shimmer, louder; the
// monsters' their cries.
namespace audiogen {

namespace {

constexpr int V = kVoiceRate;

// How long a line runs by its kind: the short g lines, the longer i line,
// the e and w lines between.
double lineSeconds(const std::string& stem, Rng& rng) {
    if(stem.find("_g_") != std::string::npos) return rng.range(0.8f, 1.15f);
    if(stem.find("_i_") != std::string::npos) return rng.range(1.4f, 1.9f);
    if(stem.find("_w_") != std::string::npos) return rng.range(0.9f, 1.25f);
    if(stem.find("_ev_") != std::string::npos) return rng.range(1.6f, 2.1f);
    return rng.range(1.0f, 1.45f);
}

Mono spoken(const VoiceSpec& v, double seconds, float level, Rng& rng) {
    Mono m = murmur(v, seconds, V, rng);
    m = reverbMono(m, V, 0.1f, 0.25f, 0.5f);
    dcBlock(m, V);
    normalize(m, level);
    fadeEdges(m, V, 0.01, 0.08);
    return m;
}

Mono divineLine(int god, double seconds, Rng& rng) {
    const VoiceSpec v = godVoice(god);
    Mono m = murmur(v, seconds, V, rng);
    normalize(m, 1.0f);
    m = chorus(m, V, 1.0f, rng);
    // The shimmer rings on a little after the words.
    m.resize(m.size() + static_cast<size_t>(samples(0.5, V)));
    shimmer(m, 0, V, seconds + 0.4, v.f0 * 2, 0.25f, rng);
    m = reverbMono(m, V, 0.4f, 0.75f, 0.4f);
    dcBlock(m, V);
    normalize(m, kLevelGod);
    fadeEdges(m, V, 0.01, 0.35);
    return m;
}

Mono monsterLine(int monster, Rng& rng) {
    Mono m = resample(monsterCall(monster, 0, rng), kEffectRate, V);
    m = reverbMono(m, V, 0.2f, 0.55f, 0.5f);
    trimTail(m, V);
    dcBlock(m, V);
    normalize(m, kLevelHeavy);
    fadeEdges(m, V, 0.005, 0.2);
    return m;
}

} // namespace

Mono voiceLine(const Request& r, Rng& rng) {
    const std::string stem = stemOf(r.path);
    switch(r.owner) {
    case Owner::walkerVoice:
        return spoken(walkerVoice(static_cast<eWalkerVoice>(r.group)), lineSeconds(stem, rng), kLevelVoice, rng);
    case Owner::godSet:
    case Owner::godVoice: return divineLine(r.group, lineSeconds(stem, rng), rng);
    case Owner::heroSet:
    case Owner::heroVoice: return spoken(heroVoice(r.group), lineSeconds(stem, rng), kLevelVoice * 1.15f, rng);
    case Owner::monsterSet:
    case Owner::monsterVoice: return monsterLine(r.group, rng);
    case Owner::satyrSet: return monsterLine(16, rng);
    case Owner::family:
    case Owner::music: break;
    }
    return spoken(VoiceSpec{}, lineSeconds(stem, rng), kLevelVoice, rng);
}

} // namespace audiogen
