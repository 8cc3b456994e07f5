/*
 * Sound is made and shaped here in plain float buffers: noise sources and filter designs,
 * operations over whole buffers, and generators that add a struck, plucked or noisy sound into an
 * existing buffer at a sample offset. The generators clip to the destination instead of growing
 * it, so the caller sizes it first. Random numbers come from the Rng passed in, and the order of
 * draws is part of the result. The reverb feeds samples through delay lines that keep state from
 * one sample to the next.
 */
#include "dsp.h"

#include <algorithm>
#include <array>

namespace audiogen {

namespace {

struct SineTable {
    // One entry more than a full cycle, so that sine() can read gSineTable[i + 1] when i is 4095.
    std::array<float, kSineSize + 1> v;
    SineTable() {
        for(int i = 0; i <= kSineSize; ++i)
            v[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTau * i / kSineSize));
    }
};

const SineTable kTable;

} // namespace

// The table is filled during static initialisation; a sine() call from another file's static
// initialiser may come earlier and read zeros.
const float* const gSineTable = kTable.v.data();

float PinkNoise::next(Rng& rng) {
    const float w = rng.sym();
    b0 = 0.99765f * b0 + w * 0.0990460f;
    b1 = 0.96300f * b1 + w * 0.2965164f;
    b2 = 0.57000f * b2 + w * 1.0526913f;
    return (b0 + b1 + b2 + w * 0.1848f) * 0.25f;
}

float BrownNoise::next(Rng& rng) {
    // The leak of 0.998 pulls the random walk back towards zero. y settles near 0.18 RMS, so the
    // output is about 0.64 RMS and its peaks can pass 1.
    y = (y + 0.02f * rng.sym()) * 0.998f;
    return y * 3.5f;
}

namespace {
// Holds a cutoff between 5 and 19845 Hz at a rate of 44100, short of half the rate, where tan() in
// Svf::tune() would blow up. The rate must be at least 12, or the limits cross.
double clampF(double f, int rate) {
    return std::clamp(f, 5.0, 0.45 * rate);
}
} // namespace

Biquad Biquad::make(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad q;
    q.b0 = static_cast<float>(b0 / a0);
    q.b1 = static_cast<float>(b1 / a0);
    q.b2 = static_cast<float>(b2 / a0);
    q.a1 = static_cast<float>(a1 / a0);
    q.a2 = static_cast<float>(a2 / a0);
    return q;
}

Biquad Biquad::lowpass(double f, double qf, int rate) {
    const double w = kTau * clampF(f, rate) / rate;
    const double cs = std::cos(w);
    const double alpha = std::sin(w) / (2 * qf);
    return make((1 - cs) / 2, 1 - cs, (1 - cs) / 2, 1 + alpha, -2 * cs, 1 - alpha);
}

Biquad Biquad::highpass(double f, double qf, int rate) {
    const double w = kTau * clampF(f, rate) / rate;
    const double cs = std::cos(w);
    const double alpha = std::sin(w) / (2 * qf);
    return make((1 + cs) / 2, -(1 + cs), (1 + cs) / 2, 1 + alpha, -2 * cs, 1 - alpha);
}

Biquad Biquad::bandpass(double f, double qf, int rate) {
    const double w = kTau * clampF(f, rate) / rate;
    const double cs = std::cos(w);
    const double alpha = std::sin(w) / (2 * qf);
    return make(alpha, 0, -alpha, 1 + alpha, -2 * cs, 1 - alpha);
}

// Sets coefficients and leaves the integrator state alone, so it may be called between samples.
// The floor on q caps k at 20; band() multiplies by k to bring its peak to 1.
void Svf::tune(double f, double q, int rate) {
    const double g = std::tan(M_PI * clampF(f, rate) / rate);
    const double kk = 1.0 / std::max(q, 0.05);
    const double b1 = 1.0 / (1.0 + g * (g + kk));
    a1 = static_cast<float>(b1);
    a2 = static_cast<float>(g * b1);
    a3 = static_cast<float>(g * g * b1);
    k = static_cast<float>(kk);
}

void mixInto(Mono& dst, const Mono& src, int at, float gain) {
    for(size_t i = 0; i < src.size(); ++i) {
        const long j = at + static_cast<long>(i);
        // A negative offset skips the start of src: at -30, src[30] lands on dst[0].
        if(j < 0) continue;
        if(j >= static_cast<long>(dst.size())) break;
        dst[static_cast<size_t>(j)] += src[i] * gain;
    }
}

void mixInto(Stereo& dst, const Mono& src, int at, float gain, float pan) {
    // Constant-power pan: -1 left, 1 right.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * M_PI / 4;
    // At the centre both sides get 0.7071 * 1.4142 = 1; fully left gives 1.414 on the left and 0
    // on the right.
    mixInto(dst.l, src, at, gain * static_cast<float>(std::cos(angle)) * 1.41421356f);
    mixInto(dst.r, src, at, gain * static_cast<float>(std::sin(angle)) * 1.41421356f);
}

void scale(Mono& m, float gain) {
    for(float& x : m) x *= gain;
}

float peak(const Mono& m) {
    float p = 0;
    for(const float x : m) p = std::max(p, std::fabs(x));
    return p;
}

float peak(const Stereo& s) {
    return std::max(peak(s.l), peak(s.r));
}

void normalize(Mono& m, float target) {
    const float p = peak(m);
    if(p > 1e-9f) scale(m, target / p);
}

void normalize(Stereo& s, float target) {
    // One gain for both channels keeps the balance: peaks of 0.5 and 0.25 with target 1 become 1
    // and 0.5.
    const float p = peak(s);
    if(p < 1e-9f) return;
    scale(s.l, target / p);
    scale(s.r, target / p);
}

void fadeEdges(Mono& m, int rate, double in, double out) {
    const int n = static_cast<int>(m.size());
    // Fades are cut to the buffer's length and may overlap in a short one. A zero length skips its
    // loop, so nothing is divided by zero.
    const int a = std::min(n, samples(in, rate));
    const int b = std::min(n, samples(out, rate));
    for(int i = 0; i < a; ++i) m[static_cast<size_t>(i)] *= static_cast<float>(0.5 - 0.5 * std::cos(M_PI * i / a));
    for(int i = 0; i < b; ++i) {
        m[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(0.5 - 0.5 * std::cos(M_PI * i / b));
    }
}

void fadeEdges(Stereo& s, int rate, double in, double out) {
    fadeEdges(s.l, rate, in, out);
    fadeEdges(s.r, rate, in, out);
}

Mono resample(const Mono& m, int from, int to) {
    if(from == to || m.empty()) return m;
    const size_t n = static_cast<size_t>(static_cast<double>(m.size()) * to / from);
    Mono out(n);
    for(size_t i = 0; i < n; ++i) {
        // From 22050 to 44100, out[3] reads x = 1.5, halfway between m[1] and m[2].
        const double x = static_cast<double>(i) * from / to;
        const size_t k = static_cast<size_t>(x);
        const float w = static_cast<float>(x - static_cast<double>(k));
        const float a = m[std::min(k, m.size() - 1)];
        const float b = m[std::min(k + 1, m.size() - 1)];
        out[i] = a + (b - a) * w;
    }
    return out;
}

// Both copies read from m and not from out, so they do not echo each other. The delayed tails are
// cut at the length of m, and the peak can grow to 2.4 times the input's.
Mono chorus(const Mono& m, int rate, float depth, Rng& rng) {
    Mono out = m;
    for(int copy = 0; copy < 2; ++copy) {
        const double base = (0.012 + 0.01 * copy) * rate;
        const double swing = 0.003 * rate * depth;
        const double lfo = rng.range(0.2f, 0.45f);
        const double phase = rng.uni();
        for(size_t i = 0; i < m.size(); ++i) {
            const double d = base + swing * (0.5 + 0.5 * sine(phase + lfo * static_cast<double>(i) / rate));
            const double x = static_cast<double>(i) - d;
            if(x < 0) continue;
            const size_t k = static_cast<size_t>(x);
            const float w = static_cast<float>(x - static_cast<double>(k));
            const float b = k + 1 < m.size() ? m[k + 1] : 0.0f;
            out[i] += (m[k] + (b - m[k]) * w) * 0.7f;
        }
    }
    return out;
}

void trimTail(Mono& m, int rate, float threshold, double keep) {
    size_t last = m.size();
    while(last > 0 && std::fabs(m[last - 1]) < threshold) --last;
    // The min keeps this from lengthening the buffer. In a wholly silent one last is 0, and at
    // most `keep` seconds remain.
    m.resize(std::min(m.size(), last + static_cast<size_t>(samples(keep, rate))));
}

void dcBlock(Mono& m, int rate) {
    const float r = static_cast<float>(1.0 - kTau * 20.0 / rate);
    float x1 = 0;
    float y1 = 0;
    for(float& x : m) {
        const float y = x - x1 + r * y1;
        // x1 must take the raw input before x is overwritten in place.
        x1 = x;
        y1 = y;
        x = y;
    }
}

void lowpass(Mono& m, double f, int rate, double q) {
    // The filter starts from zero state on each call, so filtering a sound in pieces leaves breaks
    // at the joins.
    Biquad b = Biquad::lowpass(f, q, rate);
    for(float& x : m) x = b.run(x);
}

void highpass(Mono& m, double f, int rate, double q) {
    Biquad b = Biquad::highpass(f, q, rate);
    for(float& x : m) x = b.run(x);
}

void strike(Mono& dst, int at, int rate, double base, const std::vector<Mode>& modes, float gain, float hardness,
            Rng& rng) {
    // The attack softens with the hardness of the striker; a hard one adds a
    // short click of noise.
    const double attack = 0.0004 + (1.0 - hardness) * 0.004;
    for(const Mode& m : modes) {
        const double f = base * m.ratio;
        // Modes near or above half the rate would alias. A skipped mode draws no phase, so
        // changing base can shift later random draws.
        if(f >= 0.45 * rate || f < 20) continue;
        // Higher modes of a soft strike sound weaker.
        const float g = gain * m.gain * (1.0f - (1.0f - hardness) * std::min(1.0f, static_cast<float>(f / 6000.0)));
        // Until the mode has fallen below what 16 bits can tell.
        const int len = samples(std::min(m.decay * std::log(std::max(g, 1e-5f) / 2e-5f), 8.0f), rate);
        // A mode with g 1 and decay 0.5 runs ln(50000) * 0.5 = 5.4 s. With g under 2e-5 the
        // logarithm is negative and the mode is dropped.
        if(len <= 0) continue;
        // A rotating phasor, shrinking by `fall` each sample: a decaying
        // sine without a sine per sample.
        const double fall = std::exp(-1.0 / (m.decay * rate));
        const double w = kTau * f / rate;
        const double c = std::cos(w) * fall;
        const double sn = std::sin(w) * fall;
        const double phase0 = kTau * rng.uni();
        double x = std::cos(phase0);
        double y = std::sin(phase0);
        const int riseN = std::max(1, samples(attack, rate));
        for(int i = 0; i < len; ++i) {
            const long j = at + i;
            if(j >= static_cast<long>(dst.size())) break;
            // Both updates need the old x, hence nx. The phasor also turns while j is negative, so
            // a strike that begins before the buffer enters it at the right phase and level.
            const double nx = x * c - y * sn;
            y = x * sn + y * c;
            x = nx;
            if(j < 0) continue;
            const double rise = i < riseN ? 0.5 - 0.5 * sine(0.5 * i / riseN + 0.25) : 1.0;
            dst[static_cast<size_t>(j)] += g * static_cast<float>(y * rise);
        }
    }
    if(hardness > 0.3f) noiseBurst(dst, at, rate, 4000, 0.8, 0.004, 0.0003, gain * 0.3f * hardness, rng);
}

// Built on the first call and then shared, so the reference stays valid. Decays of 60 ms or less
// give a knock instead of a ring.
const std::vector<Mode>& woodModes() {
    static const std::vector<Mode> m{
        {1.0f, 1.0f, 0.06f}, {2.57f, 0.45f, 0.035f}, {4.21f, 0.25f, 0.02f}, {6.3f, 0.12f, 0.012f}};
    return m;
}

const std::vector<Mode>& metalModes() {
    static const std::vector<Mode> m{
        {1.0f, 1.0f, 0.5f}, {2.76f, 0.6f, 0.35f}, {5.40f, 0.4f, 0.22f}, {8.93f, 0.25f, 0.15f}, {13.34f, 0.15f, 0.1f}};
    return m;
}

// The first mode lies an octave below the base and rings longest, so base is the loudest mode but
// not the lowest.
const std::vector<Mode>& bellModes() {
    static const std::vector<Mode> m{{0.5f, 0.35f, 2.2f}, {1.0f, 1.0f, 1.6f},  {1.19f, 0.45f, 1.2f},
                                     {1.5f, 0.3f, 1.0f},  {2.0f, 0.35f, 0.8f}, {2.74f, 0.18f, 0.5f},
                                     {3.76f, 0.1f, 0.35f}};
    return m;
}

const std::vector<Mode>& stoneModes() {
    static const std::vector<Mode> m{
        {1.0f, 1.0f, 0.025f}, {1.73f, 0.7f, 0.02f}, {2.9f, 0.5f, 0.012f}, {4.6f, 0.35f, 0.008f}};
    return m;
}

const std::vector<Mode>& tubeModes() {
    static const std::vector<Mode> m{
        {1.0f, 1.0f, 2.0f}, {2.76f, 0.35f, 1.1f}, {5.40f, 0.15f, 0.6f}, {8.93f, 0.06f, 0.3f}};
    return m;
}

void pluck(Mono& dst, int at, int rate, double freq, double dur, float gain, float brightness, Rng& rng) {
    // The period is the delay line, the averaging filter (half a sample) and
    // an allpass that tunes the fraction.
    const double period = rate / freq;
    // For 440 Hz at 44100 the period is 100.23, giving n = 99 and frac = 0.73.
    int n = static_cast<int>(period - 0.5);
    double frac = period - 0.5 - n;
    // A small fraction would put c close to 1, where the allpass settles slowly; borrowing a
    // sample keeps frac between 0.1 and 1.1.
    if(frac < 0.1) {
        n -= 1;
        frac += 1;
    }
    if(n < 2) return;
    const float c = static_cast<float>((1 - frac) / (1 + frac));
    // Loss per trip round the line, so that dur * freq trips fall by 60 dB: 2 s at 440 Hz is 880
    // trips, and rho is 0.9922.
    const float rho = static_cast<float>(std::pow(0.001, 1.0 / (dur * freq)));
    std::vector<float> line(static_cast<size_t>(n));
    OnePole tone(200 + 9000 * brightness * brightness, rate);
    float mean = 0;
    for(float& v : line) {
        v = tone.lp(rng.sym());
        mean += v;
    }
    // An offset would pass the averaging and the allpass at full strength and linger in the line,
    // so it is taken out first.
    mean /= static_cast<float>(n);
    float level = 0;
    for(float& v : line) {
        v -= mean;
        level = std::max(level, std::fabs(v));
    }
    if(level > 0) {
        for(float& v : line) v /= level;
    }
    const int len = samples(dur, rate);
    float last = 0;
    float apx = 0;
    float apy = 0;
    size_t p = 0;
    const int smooth = std::max(1, rate / 1000);
    for(int i = 0; i < len; ++i) {
        const float v = line[p];
        const float avg = 0.5f * (v + last);
        last = v;
        const float y = c * avg + apx - c * apy;
        apx = avg;
        apy = y;
        line[p] = y * rho;
        p = p + 1 == line.size() ? 0 : p + 1;
        const long j = at + i;
        if(j >= static_cast<long>(dst.size())) break;
        if(j < 0) continue;
        const float rise = i < smooth ? static_cast<float>(i) / smooth : 1.0f;
        dst[static_cast<size_t>(j)] += v * gain * rise;
    }
}

void noiseBurst(Mono& dst, int at, int rate, double centre, double q, double length, double attack, float gain,
                Rng& rng) {
    Biquad b = Biquad::bandpass(centre, q, rate);
    const int len = samples(length, rate);
    for(int i = 0; i < len; ++i) {
        const long j = at + i;
        if(j >= static_cast<long>(dst.size())) break;
        // Generator and filter also run before the start of dst, to stay in step. Past its end the
        // loop stops, so a cut burst draws fewer numbers.
        const float x = b.run(rng.sym());
        if(j < 0) continue;
        const double t = static_cast<double>(i) / rate;
        dst[static_cast<size_t>(j)] += x * gain * arEnv(t, attack, length, length - attack);
    }
}

namespace {

class Comb {
public:
    Comb(int n, float feedback, float damp) : mBuf(static_cast<size_t>(std::max(n, 1))), mFb(feedback), mDamp(damp) {}
    float run(float x) {
        const float y = mBuf[mPos];
        // The damping sits in the feedback path, so highs die first. It passes a constant at gain
        // 1, so mFb must stay below 1 for the echoes to fade.
        mStore = y * (1 - mDamp) + mStore * mDamp;
        mBuf[mPos] = x + mStore * mFb;
        mPos = mPos + 1 == mBuf.size() ? 0 : mPos + 1;
        return y;
    }

private:
    std::vector<float> mBuf;
    size_t mPos = 0;
    float mFb;
    float mDamp;
    float mStore = 0;
};

class Allpass {
public:
    explicit Allpass(int n) : mBuf(static_cast<size_t>(std::max(n, 1))) {}
    float run(float x) {
        const float b = mBuf[mPos];
        const float y = b - x;
        mBuf[mPos] = x + b * 0.5f;
        mPos = mPos + 1 == mBuf.size() ? 0 : mPos + 1;
        return y;
    }

private:
    std::vector<float> mBuf;
    size_t mPos = 0;
};

// One channel of the reverb; spread offsets the delay lengths of the right.
class Tank {
public:
    Tank(int rate, float size, float damping, int spread) {
        static const int combs[6] = {1116, 1188, 1277, 1356, 1422, 1557};
        static const int passes[4] = {556, 441, 341, 225};
        const double s = rate / 44100.0;
        // Size 0.5 gives 0.835. Near 1.11 the feedback would reach 1 and the tail would stop
        // decaying.
        const float fb = 0.70f + 0.27f * size;
        // Delays are counted for 44100 Hz and scaled to the rate. Size stretches the combs by 0.6
        // to 1.2, but not the allpasses: at 0.5, 1116 becomes 1004.
        for(const int c : combs)
            mCombs.emplace_back(static_cast<int>((c + spread) * s * (0.6 + 0.6 * size)), fb, damping);
        for(const int a : passes) mPasses.emplace_back(static_cast<int>((a + spread) * s));
    }
    float run(float x) {
        float y = 0;
        for(Comb& c : mCombs) y += c.run(x);
        for(Allpass& a : mPasses) y = a.run(y);
        return y;
    }

private:
    std::vector<Comb> mCombs;
    std::vector<Allpass> mPasses;
};

} // namespace

// Both tanks are fed the sum of the two sides, and the spread of 23 makes their tails differ. The
// output is as long as dry, so the tail needs silence at the end to ring into. Even at wet 1, half
// of the dry sound stays.
Stereo reverb(const Stereo& dry, int rate, float wet, float size, float damping) {
    Tank left(rate, size, damping, 0);
    Tank right(rate, size, damping, 23);
    Stereo out(dry.size());
    const float in = 0.04f;
    for(size_t i = 0; i < dry.size(); ++i) {
        const float x = (dry.l[i] + dry.r[i]) * in;
        out.l[i] = dry.l[i] * (1 - wet * 0.5f) + left.run(x) * wet;
        out.r[i] = dry.r[i] * (1 - wet * 0.5f) + right.run(x) * wet;
    }
    return out;
}

Stereo reverb(const Mono& dry, int rate, float wet, float size, float damping) {
    Stereo s(dry.size());
    s.l = dry;
    s.r = dry;
    return reverb(s, rate, wet, size, damping);
}

Mono reverbMono(const Mono& dry, int rate, float wet, float size, float damping) {
    Tank tank(rate, size, damping, 0);
    Mono out(dry.size());
    // Twice the input gain of the stereo version, which adds two channels: with equal sides 2 *
    // 0.04 is 0.08.
    const float in = 0.08f;
    for(size_t i = 0; i < dry.size(); ++i) out[i] = dry[i] * (1 - wet * 0.5f) + tank.run(dry[i] * in) * wet;
    return out;
}

} // namespace audiogen
