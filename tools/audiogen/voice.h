#pragma once

#include "dsp.h"

// Voices without words: a glottal pulse through vowel formants, shaped into
// syllables. They serve the murmured lines of walkers, gods and heroes, the
// grunts and cries of combat, and the calls of animals and monsters.
namespace audiogen {

enum class Vowel { a, e, i, o, u, schwa };

struct VoiceSpec {
    float f0 = 120;        // base pitch, Hz
    float formants = 1.0f; // formant scale: 1 a man, 1.17 a woman, 0.7 a big beast
    float rate = 4.0f;     // syllables per second
    float range = 3.0f;    // pitch movement, semitones
    float breath = 0.08f;  // aspiration noise
    float bright = 0.5f;   // 0 muffled, 1 clear
    float vibrato = 0.0f;  // depth in semitones
    float vibratoHz = 5.5f;
    float rough = 0.0f; // jitter and shimmer of the pulse, 0-1
};

// One murmured line of about `seconds`: syllables with a falling phrase
// melody, soft consonants and pauses between phrases. Not normalized.
Mono murmur(const VoiceSpec& v, double seconds, int rate, Rng& rng);

// One sustained call (a cry, a bleat, a roar): the vowel moves from `from`
// to `to` while the pitch follows glide (semitones at the start, the middle
// and the end of the call). Not normalized.
struct Call {
    double seconds = 1.0;
    Vowel from = Vowel::a;
    Vowel to = Vowel::o;
    float glide[3] = {0, 2, -3};
    double attack = 0.04;
    double release = 0.2;
};
Mono call(const VoiceSpec& v, const Call& c, int rate, Rng& rng);

} // namespace audiogen
