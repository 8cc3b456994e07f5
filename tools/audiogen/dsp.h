#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "hash.h"

// The signal toolkit of the audio generator: plain float buffers,
// oscillators, noise, filters, envelopes, plucked strings, struck bodies and
// a small reverb. Everything is deterministic: randomness comes from a
// generator seeded by the file name.
namespace audiogen {

inline constexpr double kTau = 6.283185307179586;

using Mono = std::vector<float>;

struct Stereo {
    Mono l;
    Mono r;
    explicit Stereo(size_t n = 0) : l(n), r(n) {}
    size_t size() const { return l.size(); }
};

// Uniform and signed random numbers from SplitMix64.
class Rng {
public:
    explicit Rng(uint64_t seed) : mGen(seed) {}
    // Seeded by a name and a number.
    Rng(std::string_view name, int64_t n) : mGen(artgen::seededBy(name, n)) {}
    // [0, 1)
    float uni() { return static_cast<float>(mGen.next() >> 40) * (1.0f / 16777216.0f); }
    // [-1, 1)
    float sym() { return uni() * 2.0f - 1.0f; }
    // [lo, hi)
    float range(float lo, float hi) { return lo + (hi - lo) * uni(); }
    int pick(int lo, int hi) { return mGen.range(lo, hi); }
    bool chance(float p) { return uni() < p; }
    uint64_t next() { return mGen.next(); }

private:
    artgen::SplitMix64 mGen;
};

// Samples for seconds at a rate.
inline int samples(double seconds, int rate) {
    return static_cast<int>(seconds * rate + 0.5);
}

// A sine of a phase given in cycles, from a table (fast and exact enough).
inline constexpr int kSineSize = 4096;
extern const float* const gSineTable; // kSineSize + 1 entries
inline float sine(double cycles) {
    const double x = (cycles - std::floor(cycles)) * kSineSize;
    const int i = static_cast<int>(x);
    const float w = static_cast<float>(x - i);
    return gSineTable[i] + (gSineTable[i + 1] - gSineTable[i]) * w;
}

// Pink noise (Paul Kellet's economy filter) and brown noise from white.
class PinkNoise {
public:
    float next(Rng& rng);

private:
    float b0 = 0, b1 = 0, b2 = 0;
};
class BrownNoise {
public:
    float next(Rng& rng);

private:
    float y = 0;
};

// One-pole low pass; cutoff in Hz.
class OnePole {
public:
    OnePole() = default;
    OnePole(double cutoff, int rate) { set(cutoff, rate); }
    void set(double cutoff, int rate) { a = static_cast<float>(1.0 - std::exp(-kTau * cutoff / rate)); }
    float lp(float x) { return y += a * (x - y); }
    float hp(float x) { return x - lp(x); }

private:
    float a = 1;
    float y = 0;
};

// A second-order filter (transposed direct form II) with the usual designs.
class Biquad {
public:
    static Biquad lowpass(double f, double q, int rate);
    static Biquad highpass(double f, double q, int rate);
    // Peak gain 1 at f.
    static Biquad bandpass(double f, double q, int rate);
    float run(float x) {
        const float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
    // Keeps the state: for filters swept a block at a time.
    void retune(const Biquad& o) {
        b0 = o.b0;
        b1 = o.b1;
        b2 = o.b2;
        a1 = o.a1;
        a2 = o.a2;
    }

private:
    static Biquad make(double b0, double b1, double b2, double a0, double a1, double a2);
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1 = 0, z2 = 0;
};

// A state-variable filter whose cutoff may change every sample.
class Svf {
public:
    // Band pass (peak 1) and low pass of x at cutoff f with resonance q.
    void tune(double f, double q, int rate);
    float band(float x) {
        run(x);
        return bp * k;
    }
    float low(float x) {
        run(x);
        return lp;
    }

private:
    void run(float x) {
        const float v3 = x - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        bp = v1;
        lp = v2;
    }
    float a1 = 0, a2 = 0, a3 = 0, k = 1;
    float ic1 = 0, ic2 = 0, bp = 0, lp = 0;
};

// An envelope a sample at a time: a linear rise over `attack` seconds, then
// an exponential fall with time constant `decay` (no exp per sample).
class AttackFall {
public:
    AttackFall(double attack, double decay, int rate)
        : mRise(std::max(1, static_cast<int>(attack * rate))), mK(std::exp(-1.0 / (decay * rate))) {}
    float next() {
        if(mI < mRise) return static_cast<float>(++mI) / static_cast<float>(mRise);
        mV *= mK;
        return static_cast<float>(mV);
    }

private:
    int mRise;
    int mI = 0;
    double mK;
    double mV = 1.0;
};

// Envelopes of a time t in seconds.
// Rises over attack (smoothly), then decays exponentially with time constant decay.
inline float adEnv(double t, double attack, double decay) {
    if(t < 0) return 0;
    const double a = t < attack ? 0.5 - 0.5 * std::cos(M_PI * t / attack) : 1.0;
    return static_cast<float>(a * std::exp(-std::max(0.0, t - attack) / decay));
}
// Rises over attack, holds, falls over release (raised cosines); zero
// outside [0, length].
inline float arEnv(double t, double attack, double length, double release) {
    // 0.5 - 0.5 cos(pi x) is 0.5 - 0.5 sine(x / 2 + 1/4).
    if(t < 0 || t > length) return 0;
    if(attack > 0 && t < attack) return 0.5f - 0.5f * sine(0.5 * t / attack + 0.25);
    if(release > 0 && t > length - release) return 0.5f - 0.5f * sine(0.5 * (length - t) / release + 0.25);
    return 1;
}

// Adds f(i) into dst[at + i] for i from 0 while at + i lies before the end
// (f is called for every such i, also where at + i < 0, so that stateful
// makers stay in step).
template <class F>
void addEach(Mono& dst, int at, int n, F f) {
    for(int i = 0; i < n; ++i) {
        const long j = static_cast<long>(at) + i;
        if(j >= static_cast<long>(dst.size())) break;
        const float v = f(i);
        if(j >= 0) dst[static_cast<size_t>(j)] += v;
    }
}

// Adds src into dst from sample offset at, scaled by gain; what falls past
// the end of dst is dropped.
void mixInto(Mono& dst, const Mono& src, int at, float gain = 1.0f);
void mixInto(Stereo& dst, const Mono& src, int at, float gain, float pan);
void scale(Mono& m, float gain);
float peak(const Mono& m);
float peak(const Stereo& s);
// Scales so that the peak is target (nothing for silence).
void normalize(Mono& m, float target);
void normalize(Stereo& s, float target);
// Raised-cosine fades at both ends.
void fadeEdges(Mono& m, int rate, double in, double out);
void fadeEdges(Stereo& s, int rate, double in, double out);
// The buffer at another rate (linear interpolation; for sounds with little
// above a quarter of the lower rate).
Mono resample(const Mono& m, int from, int to);
// A chorus: the sound with two copies of itself under slowly wandering
// delays, as of several voices together.
Mono chorus(const Mono& m, int rate, float depth, Rng& rng);
// Cuts the silence at the end, keeping `keep` seconds after the last
// sample above threshold.
void trimTail(Mono& m, int rate, float threshold = 1e-4f, double keep = 0.05);
// Removes a constant offset with a gentle high pass (20 Hz).
void dcBlock(Mono& m, int rate);
// Filters the whole buffer.
void lowpass(Mono& m, double f, int rate, double q = 0.707);
void highpass(Mono& m, double f, int rate, double q = 0.707);

// A struck body: decaying modes at ratios of a base frequency, excited by a
// short noise burst of `hardness` (0 soft, 1 hard), added into dst at
// offset at.
struct Mode {
    float ratio;
    float gain;
    float decay; // seconds
};
void strike(Mono& dst, int at, int rate, double base, const std::vector<Mode>& modes, float gain, float hardness,
            Rng& rng);
// Mode sets of common materials.
const std::vector<Mode>& woodModes();
const std::vector<Mode>& metalModes();
const std::vector<Mode>& bellModes();
const std::vector<Mode>& stoneModes();
const std::vector<Mode>& tubeModes();

// A plucked string (Karplus-Strong) of freq for dur seconds, brightness 0-1.
void pluck(Mono& dst, int at, int rate, double freq, double dur, float gain, float brightness, Rng& rng);

// A short burst of filtered noise: centre frequency, q, length and attack.
void noiseBurst(Mono& dst, int at, int rate, double centre, double q, double length, double attack, float gain,
                Rng& rng);

// A small stereo reverb (parallel combs and allpasses); wet 0-1, size 0-1.
Stereo reverb(const Mono& dry, int rate, float wet, float size, float damping);
Stereo reverb(const Stereo& dry, int rate, float wet, float size, float damping);
// The same reverb folded to one channel.
Mono reverbMono(const Mono& dry, int rate, float wet, float size, float damping);

// Equal-tempered frequency of a MIDI note.
inline double noteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

} // namespace audiogen
