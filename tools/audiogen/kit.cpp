/*
 * Supplies the building blocks that the effects and instruments are layered from: noise sweeps,
 * blows, water, voices, horns and metal. Each generator adds to dst from sample offset at, so
 * calls can be stacked in the same buffer. Larger sounds are built from smaller ones: droplets,
 * bubbles and bird notes are chirps, wheels include creaks, and creaks, choirs and crowds are
 * synthesised voices brought to one level before mixing. Random draws vary repeated sounds.
 */
#include "kit.h"

#include <algorithm>

namespace audiogen {

void whoosh(Mono& dst, int at, int rate, double dur, double lo, double hi, float gain, Rng& rng) {
    Svf band;
    const int n = samples(dur, rate);
    addEach(dst, at, n, [&](int i) {
        const double x = static_cast<double>(i) / n;
        // The band rises from lo to hi and comes back. The power 0.7 puts the top at about 37% of
        // the way, ahead of the loudest point at the middle. Retuning every 16 samples is fine
        // enough for so slow a sweep.
        if(i % 16 == 0) band.tune(lo + (hi - lo) * std::sin(M_PI * std::pow(x, 0.7)), 1.6, rate);
        const float e = static_cast<float>(std::pow(std::sin(M_PI * x), 1.5));
        return band.band(rng.sym()) * e * gain;
    });
}

void thud(Mono& dst, int at, int rate, double f0, double dur, float gain, Rng& rng) {
    const int n = samples(dur, rate);
    double phase = 0;
    AttackFall env(0.003, dur * 0.28, rate);
    AttackFall bend(0.0, dur * 0.25, rate);
    addEach(dst, at, n, [&](int) {
        // The pitch sinks from f0 toward 55% of it as bend dies, for example from 100 toward 55
        // Hz, which gives the blow its weight.
        phase += f0 * (0.55 + 0.45 * bend.next()) / rate;
        return sine(phase) * env.next() * gain;
    });
    // The noise of the impact goes through a buffer as long as the thud, so it cannot outlast the
    // body.
    Mono puff(static_cast<size_t>(n));
    noiseBurst(puff, 0, rate, f0 * 3, 0.8, std::min(dur, 0.08), 0.002, gain * 0.5f, rng);
    mixInto(dst, puff, at);
}

void drum(Mono& dst, int at, int rate, double f0, double dur, float gain, Rng& rng) {
    const int n = samples(dur, rate);
    double p1 = 0, p2 = 0, p3 = 0;
    AttackFall bend(0.0, 0.02, rate);
    AttackFall e1(0.001, dur * 0.3, rate);
    AttackFall e2(0.001, dur * 0.15, rate);
    AttackFall e3(0.001, dur * 0.1, rate);
    addEach(dst, at, n, [&](int) {
        // The skin starts up to 60% sharp and settles within a few hundredths of a second. The
        // ratios 1.59 and 2.14 are close to those of an ideal round membrane, and the higher modes
        // die sooner.
        const double b = 1.0 + 0.6 * bend.next();
        p1 += f0 * b / rate;
        p2 += f0 * 1.59 * b / rate;
        p3 += f0 * 2.14 * b / rate;
        const float body = sine(p1) * e1.next() + 0.35f * sine(p2) * e2.next() + 0.18f * sine(p3) * e3.next();
        return body * gain;
    });
    noiseBurst(dst, at, rate, 1200 + f0 * 4, 0.6, 0.03, 0.0005, gain * 0.35f, rng);
}

void crackle(Mono& dst, int at, int rate, double dur, double perSecond, float gain, Rng& rng) {
    // Truncation can give zero, so a very short or sparse crackle is silent; rustle and bubbles
    // make at least one sound.
    const int count = static_cast<int>(dur * perSecond);
    for(int k = 0; k < count; ++k) {
        const int p = at + samples(rng.range(0, static_cast<float>(dur)), rate);
        const float g = gain * rng.range(0.15f, 1.0f) * (rng.chance(0.1f) ? 1.6f : 1.0f);
        noiseBurst(dst, p, rate, rng.range(1500, 6000), rng.range(0.8f, 3.0f), rng.range(0.002f, 0.012f), 0.0003, g,
                   rng);
    }
}

void rumbleNoise(Mono& dst, int at, int rate, double dur, double cutoff, float gain, Rng& rng) {
    const int n = samples(dur, rate);
    BrownNoise brown;
    Biquad lp = Biquad::lowpass(cutoff, 0.9, rate);
    const double wobble = rng.range(0.7f, 1.6f);
    addEach(dst, at, n, [&](int i) {
        const double t = static_cast<double>(i) / rate;
        const float mod = 0.75f + 0.25f * sine(wobble * t);
        // The attack and release shrink with dur so that both fit: a 0.8 s rumble rises over 0.2 s
        // and falls over about 0.27 s.
        return lp.run(brown.next(rng)) * mod * arEnv(t, std::min(0.3, dur / 4), dur, std::min(0.6, dur / 3)) * gain;
    });
}

void chirp(Mono& dst, int at, int rate, double f0, double f1, double dur, float gain) {
    const int n = samples(dur, rate);
    double phase = 0;
    addEach(dst, at, n, [&](int i) {
        const double x = static_cast<double>(i) / n;
        // The pitch moves by equal ratios in equal times, so 1500 to 3000 Hz passes about 2121 at
        // the middle. Both frequencies must be above zero.
        phase += (f0 * std::pow(f1 / f0, x)) / rate;
        const float e = static_cast<float>(std::sin(M_PI * std::pow(x, 0.6)));
        return sine(phase) * e * e * gain;
    });
}

void birdPhrase(Mono& dst, int at, int rate, double pitch, int notes, float gain, Rng& rng) {
    int p = at;
    for(int k = 0; k < notes; ++k) {
        const double d = rng.range(0.04f, 0.11f);
        const double f0 = pitch * rng.range(0.85f, 1.2f);
        const double f1 = f0 * (rng.chance(0.5f) ? rng.range(1.2f, 1.6f) : rng.range(0.6f, 0.85f));
        chirp(dst, p, rate, f0, f1, d, gain * rng.range(0.6f, 1.0f));
        // The next note starts after this one and a short gap, so the notes of a phrase never
        // overlap.
        p += samples(d + rng.range(0.02f, 0.07f), rate);
    }
}

void water(Mono& dst, int at, int rate, double dur, double brightness, double droplets, float gain, Rng& rng) {
    // Three bands of noise, each burbling with its own quick random swells,
    // and droplets on top.
    const int n = samples(dur, rate);
    const double centres[3] = {380, 1100, 2600 + 1200 * brightness};
    const float weights[3] = {0.8f, 1.0f, static_cast<float>(0.35 + 0.4 * brightness)};
    for(int k = 0; k < 3; ++k) {
        Biquad band = Biquad::bandpass(centres[k], 1.1, rate);
        OnePole smooth(18.0 + 6 * k, rate);
        // Higher bands change more often: 10, 18 and 26 times a second. The floor of 1 keeps the
        // modulo below from dividing by zero at a tiny rate.
        const int hold = std::max(1, rate / (10 + 8 * k));
        float target = 0.5f;
        addEach(dst, at, n, [&](int i) {
            // The product of two draws favours small values, so there are many quiet moments and
            // few strong swells. The smoothing filter turns the jumps into slopes that do not
            // click.
            if(i % hold == 0) target = rng.uni() * rng.uni() * 2.0f;
            const double t = static_cast<double>(i) / rate;
            return band.run(rng.sym()) * smooth.lp(target) * weights[k] * arEnv(t, 0.15, dur, 0.3) * gain;
        });
    }
    const int drops = static_cast<int>(dur * droplets);
    for(int k = 0; k < drops; ++k) {
        const double f = rng.range(700, 2200) * (0.8 + 0.4 * brightness);
        // Droplets start between 0.05 s and 0.15 s before the end, so dur must exceed 0.2 s when
        // there are any.
        chirp(dst, at + samples(rng.range(0.05f, static_cast<float>(dur) - 0.15f), rate), rate, f,
              f * rng.range(1.4f, 2.2f), rng.range(0.012f, 0.035f), gain * rng.range(0.2f, 0.6f));
    }
}

void surf(Mono& dst, int at, int rate, double dur, double swellSeconds, float gain, Rng& rng) {
    const int n = samples(dur, rate);
    PinkNoise pink;
    Svf lp;
    const double phase0 = rng.uni();
    addEach(dst, at, n, [&](int i) {
        const double t = static_cast<double>(i) / rate;
        // One swell value from 0 to 1 drives both cutoff and loudness, so the wave brightens as it
        // grows. The random phase starts each surf at another point of the swell.
        const double s = 0.5 - 0.5 * std::cos(kTau * (phase0 + t / swellSeconds));
        if(i % 32 == 0) lp.tune(300 + 1800 * s, 0.7, rate);
        return lp.low(pink.next(rng)) * static_cast<float>(0.25 + 0.75 * s) * arEnv(t, 0.3, dur, 0.5) * gain;
    });
}

void rustle(Mono& dst, int at, int rate, double dur, double perSecond, float gain, Rng& rng) {
    const int count = std::max(1, static_cast<int>(dur * perSecond));
    for(int k = 0; k < count; ++k) {
        // Starts stop 0.1 s before the end, so dur must be longer than that; a burst of 0.16 s can
        // still run slightly past it.
        const int p = at + samples(rng.range(0, static_cast<float>(dur) - 0.1f), rate);
        noiseBurst(dst, p, rate, rng.range(2500, 6500), 0.9, rng.range(0.04f, 0.16f), 0.02,
                   gain * rng.range(0.3f, 1.0f), rng);
    }
}

void scrape(Mono& dst, int at, int rate, double dur, double centre, float gain, Rng& rng) {
    const int n = samples(dur, rate);
    Biquad band = Biquad::bandpass(centre, 1.2, rate);
    OnePole rough(40, rate);
    addEach(dst, at, n, [&](int i) {
        const double t = static_cast<double>(i) / rate;
        // Smoothed noise made positive gives an uneven grating, and the 0.5 keeps it from dropping
        // out.
        const float r = 0.5f + std::fabs(rough.lp(rng.sym() * 4.0f));
        return band.run(rng.sym()) * r * arEnv(t, dur * 0.2, dur, dur * 0.4) * gain;
    });
}

void bubbles(Mono& dst, int at, int rate, double dur, double perSecond, double lo, double hi, float gain, Rng& rng) {
    const int count = std::max(1, static_cast<int>(dur * perSecond));
    for(int k = 0; k < count; ++k) {
        const double f = rng.range(static_cast<float>(lo), static_cast<float>(hi));
        // Low bubbles last longer, as the length goes with 1 / f: 0.08 to 0.28 s at 250 Hz, but
        // 0.02 to 0.07 s at 1000 Hz.
        const double d = rng.range(0.02f, 0.07f) * 500.0 / f * 2.0;
        chirp(dst, at + samples(rng.range(0, static_cast<float>(dur - d)), rate), rate, f, f * rng.range(1.4f, 2.2f),
              std::max(0.01, d), gain * rng.range(0.3f, 1.0f));
    }
}

void hooves(Mono& dst, int at, int rate, double dur, double tempo, float gain, Rng& rng) {
    const double step = 1.0 / tempo;
    for(double t = rng.range(0.0f, 0.1f); t < dur - 0.1; t += step * rng.range(0.94f, 1.06f)) {
        const double base = rng.range(320, 420);
        strike(dst, at + samples(t, rate), rate, base, woodModes(), gain, 0.8f, rng);
        // Each step is a pair of beats, the second higher and softer. At a tempo of 2 it follows
        // 0.14 s after the first.
        strike(dst, at + samples(t + step * 0.28, rate), rate, base * 1.12, woodModes(), gain * 0.8f, 0.8f, rng);
    }
}

void wheels(Mono& dst, int at, int rate, double dur, float gain, Rng& rng) {
    const int n = samples(dur, rate);
    BrownNoise brown;
    Biquad lp = Biquad::lowpass(260, 1.2, rate);
    const double turn = rng.range(2.2f, 3.4f);
    addEach(dst, at, n, [&](int i) {
        const double t = static_cast<double>(i) / rate;
        const float beat = 0.6f + 0.4f * sine(turn * t);
        return lp.run(brown.next(rng)) * beat * arEnv(t, 0.25, dur, 0.4) * gain;
    });
    for(int k = rng.pick(1, 2); k > 0; --k) {
        // The 0.4 s margin leaves room for the longest creak, 0.3 s, before the wheels stop; dur
        // must exceed 0.5 s.
        creak(dst, at + samples(rng.range(0.1f, static_cast<float>(dur) - 0.4f), rate), rate, gain * 0.8f, rng);
    }
}

void creak(Mono& dst, int at, int rate, float gain, Rng& rng) {
    VoiceSpec v{.f0 = rng.range(120, 230), .formants = 1.6f, .breath = 0.05f, .rough = 0.9f};
    // A creak is a very rough voice gliding between two vowels.
    const Call c{rng.range(0.18f, 0.3f), Vowel::e, Vowel::i, {0, 1.5f, -1}, 0.05, 0.08};
    Mono m = call(v, c, rate, rng);
    normalize(m, 1.0f);
    mixInto(dst, m, at, gain);
}

void choir(Mono& dst, int at, int rate, double dur, const std::vector<double>& freqs, Vowel vowel, float gain,
           Rng& rng) {
    for(const double f : freqs) {
        // Two singers to a part, a little apart in pitch and time.
        for(int k = 0; k < 2; ++k) {
            VoiceSpec v{.f0 = static_cast<float>(f * (1.0 + rng.sym() * 0.004)),
                        .formants = f > 180 ? 1.12f : 1.0f,
                        .breath = 0.1f,
                        .bright = 0.4f,
                        .vibrato = rng.range(0.12f, 0.22f),
                        .vibratoHz = rng.range(4.6f, 5.6f)};
            const Call c{dur * rng.range(0.9f, 1.0f),
                         vowel,
                         vowel == Vowel::a ? Vowel::o : Vowel::a,
                         {0, 0, 0},
                         std::min(0.4, dur * 0.3),
                         std::min(0.6, dur * 0.35)};
            Mono m = call(v, c, rate, rng);
            normalize(m, 1.0f);
            // The gain is shared among the parts, so a fuller chord is not louder. An empty list
            // never reaches this division.
            mixInto(dst, m, at + samples(rng.range(0, 0.06f), rate), gain / static_cast<float>(freqs.size()));
        }
    }
}

void crowd(Mono& dst, int at, int rate, double dur, int voices, float pitch, float gain, Rng& rng) {
    for(int k = 0; k < voices; ++k) {
        VoiceSpec v;
        const bool woman = rng.chance(0.4f);
        v.f0 = pitch * (woman ? 1.8f : 1.0f) * rng.range(0.85f, 1.18f);
        v.formants = woman ? 1.16f : rng.range(0.95f, 1.05f);
        v.rate = rng.range(3.5f, 5.5f);
        v.range = rng.range(2.0f, 4.0f);
        v.bright = 0.15f;
        // Each voice lasts at least 0.6 s, so dur should be no shorter.
        const double len = rng.range(0.6f, static_cast<float>(dur));
        const double start = rng.range(0.0f, static_cast<float>(std::max(0.01, dur - len)));
        Mono m = murmur(v, len, rate, rng);
        normalize(m, 1.0f);
        // Unrelated voices add in power, not amplitude, so the square root keeps the loudness
        // steady: 16 voices are each scaled by a quarter.
        mixInto(dst, m, at + samples(start, rate),
                gain * rng.range(0.4f, 1.0f) / std::sqrt(static_cast<float>(voices)));
    }
}

void horn(Mono& dst, int at, int rate, double freq, double dur, int harmonics, float gain, float vibrato) {
    const int n = samples(dur, rate);
    double phase = 0;
    addEach(dst, at, n, [&](int i) {
        const double t = static_cast<double>(i) / rate;
        // The vibrato comes in after the attack, as a player's would.
        const double vib = 1.0 + vibrato * 0.01 * std::min(1.0, t / 0.3) * sine(5.2 * t);
        phase += freq * vib / rate;
        // Brighter as the breath builds: the upper harmonics come in over
        // the first 80 ms.
        const double open = std::min(1.0, t / 0.08);
        // The harmonics by the recurrence sin(k x) = 2 cos(x) sin((k-1) x)
        // - sin((k-2) x).
        const float c2 = 2.0f * sine(phase + 0.25);
        float prev = 0;
        float cur = sine(phase);
        float s = 0;
        for(int h = 1; h <= harmonics; ++h) {
            if(freq * h > 0.45 * rate) break;
            // Higher harmonics open later: at 20 ms open is 0.25, so the first is at 0.5 of its
            // strength and the fourth at 0.06.
            const double weight = open < 1.0 ? std::pow(open, h * 0.5) : 1.0;
            s += cur * static_cast<float>(weight / h);
            const float next = c2 * cur - prev;
            prev = cur;
            cur = next;
        }
        return s * arEnv(t, 0.04, dur, std::min(0.15, dur * 0.3)) * gain;
    });
}

void chimes(Mono& dst, int at, int rate, const std::vector<double>& freqs, double spacing, float gain,
            const std::vector<Mode>& modes, Rng& rng) {
    for(size_t k = 0; k < freqs.size(); ++k) {
        // The first chime falls exactly at the offset. The jitter grows with k, so from the fourth
        // on neighbours can swap places.
        const int p = at + samples(spacing * static_cast<double>(k) * rng.range(0.85f, 1.15f), rate);
        strike(dst, p, rate, freqs[k], modes, gain * rng.range(0.7f, 1.0f), 0.35f, rng);
    }
}

void clash(Mono& dst, int at, int rate, double base, float gain, Rng& rng) {
    strike(dst, at, rate, base, metalModes(), gain, 1.0f, rng);
    // The ratio 1.37 is no simple interval, so the two blades clash and do not blend into one
    // note.
    strike(dst, at, rate, base * 1.37, metalModes(), gain * 0.5f, 1.0f, rng);
    noiseBurst(dst, at, rate, 5200, 1.2, 0.09, 0.001, gain * 0.35f, rng);
}

void bowShot(Mono& dst, int at, int rate, double pitch, float gain, Rng& rng) {
    pluck(dst, at, rate, pitch, 0.3, gain, 0.85f, rng);
    whoosh(dst, at + samples(0.015, rate), rate, 0.22, 900, 2800, gain * 0.45f, rng);
}

double pentatonic(double rootMidi, int step) {
    static const int scale[5] = {0, 2, 4, 7, 9};
    // Division truncates toward zero, so negative steps are shifted by 4 to round down. Step -1
    // gives octave -1 and index 4, which is 9 - 12 = 3 semitones below the root.
    const int octave = step >= 0 ? step / 5 : (step - 4) / 5;
    const int idx = step - octave * 5;
    return noteHz(rootMidi + 12 * octave + scale[idx]);
}

} // namespace audiogen
