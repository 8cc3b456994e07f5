/*
 * Turns a note or a drum hit into samples added to the caller's buffer. playNote and playHit only
 * choose a generator and its settings: plucks, drums and struck bars come from shared generators,
 * while the wind, pad, bass and cymbal sounds are computed here sample by sample. Each choice
 * scales the velocity by its own factor, which sets the balance between the instruments.
 */
#include "instruments.h"

#include <algorithm>

#include "kit.h"

namespace audiogen {

namespace {

// A band-limited sawtooth step correction.
float polyBlep(double t, double dt) {
    // t is the phase from 0 to 1 and dt its step per sample. The sawtooth falls from 1 to -1 at
    // the wrap; the correction nears 1 just before it and starts at -1 just after, so subtracting
    // it brings both sides to 0. Beyond one sample from the wrap it is zero.
    if(t < dt) {
        const double x = t / dt;
        return static_cast<float>(x + x - x * x - 1.0);
    }
    if(t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return static_cast<float>(x * x + x + x + 1.0);
    }
    return 0;
}

// A wind instrument: harmonics with the given strengths, a breath of noise
// at the start, and a vibrato that comes in after the attack.
void wind(Mono& dst, int at, int rate, double hz, double dur, float vel, const std::vector<float>& harmonics,
          float breath, float vibrato, Rng& rng) {
    const double release = 0.12;
    const int n = samples(dur + release, rate);
    double phase = rng.uni();
    Biquad chiff = Biquad::bandpass(std::min(hz * 3, 0.4 * rate), 2.0, rate);
    AttackFall puffEnv(0.0, 0.08, rate);
    addEach(dst, at, n, [&](int i) {
        const double t = static_cast<double>(i) / rate;
        // The vibrato is absent for 0.25 s and full at 0.55 s, so short notes stay straight. Its
        // depth is a fraction of the pitch: 0.004 is 0.4%.
        const double vib = 1.0 + vibrato * std::min(1.0, std::max(0.0, t - 0.25) / 0.3) * sine(5.0 * t);
        phase += hz * vib / rate;
        // The harmonics by the recurrence sin(k x) = 2 cos(x) sin((k-1) x)
        // - sin((k-2) x): one sine and one cosine a sample.
        const float s1 = sine(phase);
        const float c2 = 2.0f * sine(phase + 0.25);
        float prev = 0;
        float cur = s1;
        float s = 0;
        for(size_t h = 0; h < harmonics.size(); ++h) {
            // Harmonics near half the sample rate would fold back as false tones, so the sum stops
            // before them.
            if(hz * static_cast<double>(h + 1) > 0.45 * rate) break;
            s += cur * harmonics[h];
            const float next = c2 * cur - prev;
            prev = cur;
            cur = next;
        }
        // The fade begins 0.04 s before dur ends and runs through the added release.
        const float env = arEnv(t, 0.06, dur + release, release + 0.04);
        // The 0.15 keeps a little breath under the whole note after the first puff has died.
        const float puff = chiff.run(rng.sym()) * breath * (puffEnv.next() + 0.15f);
        return (s + puff) * env * vel;
    });
}

// A soft string pad: three sawtooths a little apart in pitch, low passed,
// swelling in and dying away.
void pad(Mono& dst, int at, int rate, double hz, double dur, float vel) {
    const double release = 0.9;
    const int n = samples(dur + release, rate);
    // Spread starting phases keep the three sawtooths from jumping together. The detuning is 0.41%
    // either way, so a 440 Hz note beats slowly against about 438 and 442 Hz.
    double p[3] = {0.0, 0.33, 0.66};
    const double detune[3] = {1.0, 1.0041, 0.9959};
    Svf lp;
    lp.tune(std::min(hz * 3.0, 2200.0), 0.6, rate);
    addEach(dst, at, n, [&](int i) {
        const double t = static_cast<double>(i) / rate;
        float s = 0;
        for(int k = 0; k < 3; ++k) {
            const double dt = hz * detune[k] / rate;
            p[k] += dt;
            // polyBlep needs a phase within 0 to 1, so the wrap must come before it.
            if(p[k] >= 1.0) p[k] -= 1.0;
            s += static_cast<float>(2.0 * p[k] - 1.0) - polyBlep(p[k], dt);
        }
        return lp.low(s) * arEnv(t, 0.5, dur + release, release) * vel * 0.33f;
    });
}

const std::vector<Mode>& marimbaModes() {
    static const std::vector<Mode> m{{1.0f, 1.0f, 0.45f}, {3.99f, 0.3f, 0.12f}, {10.2f, 0.08f, 0.03f}};
    return m;
}

const std::vector<Mode>& jingleModes() {
    static const std::vector<Mode> m{{1.0f, 1.0f, 0.09f}, {1.47f, 0.6f, 0.07f}, {2.09f, 0.4f, 0.05f}};
    return m;
}

const std::vector<Mode>& glockModes() {
    static const std::vector<Mode> m{{1.0f, 1.0f, 1.4f}, {2.76f, 0.25f, 0.5f}, {5.4f, 0.08f, 0.2f}};
    return m;
}

} // namespace

void playNote(Instrument in, Mono& dst, int at, int rate, double hz, double dur, float vel, Rng& rng) {
    switch(in) {
    // Plucked strings ring past the written length, with a floor for short notes: a lyre note of
    // 0.5 s gets 1.4 s, one of 1 s gets 1.8 s. The bells and marimba ignore dur altogether.
    case Instrument::lyre: pluck(dst, at, rate, hz, std::max(1.4, dur * 1.8), vel * 0.8f, 0.42f, rng); break;
    case Instrument::harp: pluck(dst, at, rate, hz, std::max(2.0, dur * 2.2), vel * 0.7f, 0.6f, rng); break;
    case Instrument::flute:
        wind(dst, at, rate, hz, dur, vel * 0.5f, {1.0f, 0.22f, 0.08f, 0.03f}, 0.12f, 0.004f, rng);
        break;
    case Instrument::reed:
        wind(dst, at, rate, hz, dur, vel * 0.32f, {1.0f, 0.55f, 0.5f, 0.32f, 0.22f, 0.14f, 0.08f}, 0.06f, 0.005f, rng);
        break;
    case Instrument::horn: horn(dst, at, rate, hz, dur + 0.05, 8, vel * 0.45f, 0.35f); break;
    case Instrument::bells: strike(dst, at, rate, hz, glockModes(), vel * 0.35f, 0.3f, rng); break;
    case Instrument::marimba: strike(dst, at, rate, hz, marimbaModes(), vel * 0.5f, 0.25f, rng); break;
    case Instrument::pad: pad(dst, at, rate, hz, dur, vel * 0.5f); break;
    case Instrument::bass: {
        const int n = samples(dur + 0.15, rate);
        double phase = 0;
        AttackFall fade(0.0, 0.4, rate);
        addEach(dst, at, n, [&](int i) {
            const double t = static_cast<double>(i) / rate;
            phase += hz / rate;
            const float s = sine(phase) + 0.3f * sine(phase * 2) + 0.1f * sine(phase * 3);
            return s * arEnv(t, 0.012, dur + 0.15, 0.15) * (0.55f + 0.45f * fade.next()) * vel * 0.6f;
        });
        break;
    }
    case Instrument::pluckBass: pluck(dst, at, rate, hz, std::max(0.9, dur * 1.3), vel * 0.9f, 0.28f, rng); break;
    }
}

void playHit(Hit h, Mono& dst, int at, int rate, float vel, Rng& rng) {
    switch(h) {
    case Hit::frameDrum: drum(dst, at, rate, rng.range(92, 100), 0.35, vel * 0.6f, rng); break;
    case Hit::lowDrum: drum(dst, at, rate, rng.range(58, 64), 0.55, vel * 0.8f, rng); break;
    case Hit::tom: drum(dst, at, rate, rng.range(120, 135), 0.3, vel * 0.5f, rng); break;
    case Hit::tambourine:
        noiseBurst(dst, at, rate, 8000, 1.2, 0.07, 0.001, vel * 0.25f, rng);
        strike(dst, at, rate, rng.range(5600, 6200), jingleModes(), vel * 0.05f, 0.9f, rng);
        break;
    case Hit::cymbal: {
        // A wash of high noise that fades over most of a second.
        Biquad hp = Biquad::highpass(4500, 0.7, rate);
        AttackFall env(0.002, 0.35, rate);
        const int n = samples(1.2, rate);
        for(int i = 0; i < n && at + i < static_cast<int>(dst.size()); ++i) {
            const float x = hp.run(rng.sym()) * env.next() * vel * 0.12f;
            // Samples before the buffer's start are skipped only after the filter and envelope
            // have advanced, so a hit that begins early is cut and not shifted.
            if(at + i >= 0) dst[static_cast<size_t>(at + i)] += x;
        }
        break;
    }
    case Hit::shaker: noiseBurst(dst, at, rate, 6500, 0.8, 0.05, 0.015, vel * 0.15f, rng); break;
    }
}

} // namespace audiogen
