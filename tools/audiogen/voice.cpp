#include "voice.h"

#include <algorithm>
#include <array>

namespace audiogen {

namespace {

struct Formants {
    float f[3];
};

// A man's vowel formants; the voice's scale moves them.
Formants vowelFormants(Vowel v) {
    switch(v) {
    case Vowel::a: return {{730, 1090, 2440}};
    case Vowel::e: return {{530, 1840, 2480}};
    case Vowel::i: return {{300, 2200, 2950}};
    case Vowel::o: return {{570, 840, 2410}};
    case Vowel::u: return {{320, 870, 2240}};
    case Vowel::schwa: return {{500, 1450, 2500}};
    }
    return {{500, 1500, 2500}};
}

// The glottal flow over one period (phase 0-1): opening, closing, closed.
float glottalFlow(double phase) {
    constexpr double open = 0.42;
    constexpr double close = 0.16;
    if(phase < open) return static_cast<float>(0.5 - 0.5 * std::cos(M_PI * phase / open));
    if(phase < open + close) return static_cast<float>(std::cos(M_PI * (phase - open) / (2 * close)));
    return 0;
}

// What a voice is asked to do at one moment; the renderer follows it a
// block at a time, smoothing the changes.
struct Control {
    float semitones = 0; // from the base pitch
    float amp = 0;
    Formants formants{{500, 1500, 2500}};
};

constexpr int kBlock = 32;

// Renders seconds of a voice, asking `at` for the control at each block.
template <class At>
Mono renderVoice(const VoiceSpec& v, double seconds, int rate, Rng& rng, At at) {
    const int n = samples(seconds, rate);
    Mono out(static_cast<size_t>(n));
    std::array<Svf, 4> bands;
    const float gains[4] = {1.0f, 0.55f, 0.28f, 0.12f};
    const float qs[4] = {5.5f, 9.0f, 13.0f, 8.0f};
    OnePole breathHp(900, rate);
    OnePole tone1(1400 + 5000 * v.bright, rate);
    OnePole tone2(1800 + 6000 * v.bright, rate);
    double phase = 0;
    float prevFlow = 0;
    float semis = at(0.0).semitones;
    float amp = 0;
    Formants f = at(0.0).formants;
    float jitter = 0;
    float shimmer = 1;
    int period = 0;
    for(int b = 0; b < n; b += kBlock) {
        const Control c = at(static_cast<double>(b) / rate);
        // Smoothing over about 25 ms for the pitch and the vowel.
        const float k = static_cast<float>(1.0 - std::exp(-static_cast<double>(kBlock) / (0.025 * rate)));
        const float semis0 = semis;
        const float amp0 = amp;
        semis += (c.semitones - semis) * k;
        amp += (c.amp - amp) * std::min(1.0f, k * 1.6f);
        for(int j = 0; j < 3; ++j) f.f[j] += (c.formants.f[j] * v.formants - f.f[j]) * k;
        for(int j = 0; j < 3; ++j) bands[static_cast<size_t>(j)].tune(f.f[j], qs[j], rate);
        bands[3].tune(3400 * v.formants, qs[3], rate);
        const int end = std::min(n, b + kBlock);
        const double hz0 = v.f0 * std::pow(2.0, semis0 / 12.0);
        const double hz1 = v.f0 * std::pow(2.0, semis / 12.0);
        for(int i = b; i < end; ++i) {
            const float w = static_cast<float>(i - b) / kBlock;
            const double t = static_cast<double>(i) / rate;
            const float a = amp0 + (amp - amp0) * w;
            // A semitone is a factor of about 1.0595: near enough linear for
            // a vibrato of a semitone or less.
            const double vib = 1.0 + 0.0595 * v.vibrato * sine(v.vibratoHz * t);
            const double hz = (hz0 + (hz1 - hz0) * w) * vib * (1.0 + jitter);
            phase += hz / rate;
            if(phase >= 1.0) {
                phase -= 1.0;
                ++period;
                // Each period a little off in pitch and strength when rough;
                // every other one weaker, which growls.
                jitter = v.rough * 0.035f * rng.sym();
                shimmer = 1.0f - v.rough * (0.25f * rng.uni() + ((period & 1) ? 0.35f : 0.0f));
            }
            const float flow = glottalFlow(phase);
            const float pulse = (flow - prevFlow) * static_cast<float>(rate / std::max(hz, 20.0)) * 0.12f;
            prevFlow = flow;
            const float noise = breathHp.hp(rng.sym()) * v.breath * (0.35f + 0.65f * flow) * 3.0f;
            const float x = (pulse * shimmer + noise) * a;
            float y = 0;
            for(size_t j = 0; j < 4; ++j) y += bands[j].band(x) * gains[j];
            y = tone2.lp(tone1.lp(y));
            out[static_cast<size_t>(i)] = y;
        }
    }
    return out;
}

Vowel randomVowel(Rng& rng) {
    static const Vowel bag[] = {Vowel::a, Vowel::a,     Vowel::e,     Vowel::e, Vowel::o,
                                Vowel::o, Vowel::schwa, Vowel::schwa, Vowel::i, Vowel::u};
    return bag[rng.pick(0, 9)];
}

struct Syllable {
    double start;
    double end;
    Vowel vowel;
    float semitones;
    float stress;
};

} // namespace

Mono murmur(const VoiceSpec& v, double seconds, int rate, Rng& rng) {
    // Phrases of one to three seconds with short pauses between.
    std::vector<Syllable> syl;
    std::vector<std::pair<double, double>> phrases;
    const double lead = 0.04;
    const int count = std::max(1, static_cast<int>(std::round((seconds - 0.1) / 1.6)));
    const double pause = count > 1 ? rng.range(0.12f, 0.26f) : 0.0;
    const double each = (seconds - lead - 0.12 - pause * (count - 1)) / count;
    for(int p = 0; p < count; ++p) {
        const double s = lead + p * (each + pause);
        phrases.emplace_back(s, s + each);
    }
    for(const auto& [from, to] : phrases) {
        const int n = std::max(1, static_cast<int>(std::round((to - from) * v.rate * rng.range(0.85f, 1.15f))));
        std::vector<double> weights(static_cast<size_t>(n));
        double sum = 0;
        for(double& w : weights) sum += w = rng.range(0.6f, 1.4f);
        const int stressed = rng.pick(0, n - 1);
        const bool question = rng.chance(0.25f);
        double t = from;
        for(int i = 0; i < n; ++i) {
            const double d = (to - from) * weights[static_cast<size_t>(i)] / sum;
            const double along = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
            // The phrase falls from a little above the base; one syllable is
            // stressed; a question rises at its end.
            float st = static_cast<float>(v.range * (0.3 - 0.8 * along)) + v.range * 0.35f * rng.sym();
            if(i == stressed) st += v.range * 0.7f;
            if(question && i == n - 1) st += v.range * 1.2f;
            syl.push_back({t, t + d, randomVowel(rng), st, i == stressed ? 1.0f : 0.0f});
            t += d;
        }
    }
    size_t cur = 0;
    Mono out = renderVoice(v, seconds, rate, rng, [&](double t) {
        Control c;
        while(cur + 1 < syl.size() && t >= syl[cur].end) ++cur;
        const Syllable& s = syl[cur];
        c.semitones = s.semitones;
        c.formants = vowelFormants(s.vowel);
        if(t >= s.start && t < s.end) {
            const double d = s.end - s.start;
            // Each syllable swells and dips at its edges, where a consonant
            // would be.
            c.amp =
                arEnv(t - s.start, std::min(0.045, d * 0.3), d, std::min(0.06, d * 0.35)) * (0.75f + 0.25f * s.stress);
        }
        return c;
    });
    // Soft consonants: a breath of noise at some syllable starts.
    for(const Syllable& s : syl) {
        const float r = rng.uni();
        const int at = samples(s.start, rate);
        if(r < 0.25f) {
            noiseBurst(out, at - samples(0.03, rate), rate, 4200 * v.formants, 1.2, 0.05, 0.015, 0.05f, rng);
        } else if(r < 0.4f) {
            noiseBurst(out, at - samples(0.01, rate), rate, 1400 * v.formants, 1.2, 0.014, 0.004, 0.03f, rng);
        }
    }
    return out;
}

Mono call(const VoiceSpec& v, const Call& c, int rate, Rng& rng) {
    const Formants a = vowelFormants(c.from);
    const Formants b = vowelFormants(c.to);
    return renderVoice(v, c.seconds, rate, rng, [&](double t) {
        Control k;
        const double x = std::clamp(t / c.seconds, 0.0, 1.0);
        k.semitones = x < 0.5 ? c.glide[0] + (c.glide[1] - c.glide[0]) * static_cast<float>(x * 2)
                              : c.glide[1] + (c.glide[2] - c.glide[1]) * static_cast<float>(x * 2 - 1);
        for(int j = 0; j < 3; ++j) k.formants.f[j] = a.f[j] + (b.f[j] - a.f[j]) * static_cast<float>(x);
        k.amp = arEnv(t, c.attack, c.seconds, c.release);
        return k;
    });
}

} // namespace audiogen
