/*
 * Turns a request for music into a finished stereo sound. musicTrack picks a style from the
 * request's group and line and compose builds the piece: Composer writes notes in beats and scale
 * degrees, Arranger turns them into sample offsets and pitches and renders them into the mono
 * buffers of Parts, mixdown joins these under one reverb, and master sets the level and the fades.
 * Jingles skip that path and place their notes at fixed seconds. One random generator is passed by
 * reference through all of it, so adding, removing or reordering a draw changes everything drawn
 * after it.
 */
#include <algorithm>
#include <cmath>

#include "design.h"
#include "instruments.h"
#include "kit.h"

// The music: the menu's slow piece, the calm city pieces and the driving
// battle pieces, each one to two minutes of a few simple instruments over a
// chord progression, and the short jingles of the episodes. A piece is
// composed from its style: a key and mode, a tempo and metre, the
// instruments, the progressions of its two sections and a length; the
// melodies are made from motifs that repeat and vary.
namespace audiogen {

namespace {

// Semitones above the root for the seven degrees of a mode. Each table starts at 0 and rises while
// staying below 12, so pitchOf can add whole octaves on top.
struct Scale {
    int steps[7];
};
constexpr Scale kMajor{{0, 2, 4, 5, 7, 9, 11}};
constexpr Scale kMixolydian{{0, 2, 4, 5, 7, 9, 10}};
constexpr Scale kDorian{{0, 2, 3, 5, 7, 9, 10}};
constexpr Scale kMinor{{0, 2, 3, 5, 7, 8, 10}};
constexpr Scale kLydian{{0, 2, 4, 6, 7, 9, 11}};
constexpr Scale kPhrygian{{0, 1, 3, 5, 7, 8, 10}};
constexpr Scale kHarmonicMinor{{0, 2, 3, 5, 7, 8, 11}};

// Division that rounds down for negative a too, with b positive: floorDiv(-1, 7) is -1 and
// floorDiv(-8, 7) is -2, where plain division would give 0 and -1. Degrees below the root depend
// on this.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The midi note of a scale degree (0 the root; 7 the root an octave up).
int pitchOf(int root, const Scale& s, int degree) {
    // Degree 9 in D major (root 62) is octave 1, step 2: 62 + 12 + 4 = 78. Degree -1 is octave -1,
    // step 6: 62 - 12 + 11 = 61. The index therefore stays within 0..6 for negative degrees as
    // well.
    const int octave = floorDiv(degree, 7);
    return root + 12 * octave + s.steps[degree - octave * 7];
}

// The place of a degree within its octave, 0..6. mod7(-1) is 6, where the % operator would give -1
// and miss the comparisons with chord tones.
int mod7(int d) {
    return d - 7 * floorDiv(d, 7);
}

// How accompany breaks a chord up over the bar. The ostinato also changes the bass, which then
// holds one note over two bars.
enum class Accomp { arpeggio, strum, marimba, ostinato };
// The drum pattern of a bar. Drive and march have hits up to the fourth beat and need four beats a
// bar; lilt fills a bar of three. Drive also gives compose a longer intro and a drier reverb.
enum class Groove { none, soft, lilt, drive, march };

// The tables below fill this struct by position, so a field added or moved here must be added or
// moved in each of their entries too.
struct Style {
    int root;
    Scale scale;
    double bpm;
    int beats; // per bar: 3 or 4
    Instrument lead;
    Instrument lead2;
    Accomp accomp;
    Instrument accompWith;
    Groove groove;
    bool pad;
    Instrument bass;
    // Each entry is a scale degree, 0 for the home chord, on which a chord of every other scale
    // step is built. The final bar takes its chord from progA[0], so a progression A starts with 0
    // to end at home.
    int progA[4];
    int progB[4];
    // With 1, an eight-bar section runs through its four chords twice; with 2, once.
    int barsPerChord;
    double seconds;
    bool sparse; // long notes: the menu's slow melody
};

// Times are in beats from the start of the eight-bar section, not of the piece; Arranger::notes
// adds the section's first bar.
struct Note {
    double beat;
    double len;
    int degree; // of the scale, from the root
    float vel;
};

// Rhythms of a two-bar phrase, in beats.
const std::vector<std::vector<double>>& rhythms(int beats) {
    // Each pattern must add up to two bars, 8 beats here and 6 in the set for three. A shorter one
    // leaves a gap before the next phrase and a longer one runs into it. Lengths are multiples of
    // a half, which doubles hold exactly, so melody can compare beat positions with ==.
    static const std::vector<std::vector<double>> four = {
        {1, 1, 1, 1, 2, 2},        {1.5, 0.5, 1, 1, 3, 1},     {0.5, 0.5, 1, 2, 1, 1, 2}, {2, 1, 1, 2, 2},
        {1, 0.5, 0.5, 2, 1, 1, 2}, {1.5, 0.5, 2, 1.5, 0.5, 2}, {1, 1, 0.5, 0.5, 1, 3, 1}, {0.5, 0.5, 0.5, 0.5, 2, 4}};
    static const std::vector<std::vector<double>> three = {{1, 1, 1, 2, 1}, {2, 1, 3},           {1.5, 0.5, 1, 1, 1, 1},
                                                           {1, 2, 1, 1, 1}, {0.5, 0.5, 1, 1, 3}, {2, 0.5, 0.5, 2, 1}};
    return beats == 3 ? three : four;
}

// These patterns add up to 8 beats, so a sparse style must have four beats a bar.
const std::vector<std::vector<double>>& sparseRhythms() {
    static const std::vector<std::vector<double>> slow = {{3, 1, 4}, {2, 2, 4}, {4, 2, 2}, {3, 1, 2, 2}};
    return slow;
}

// Writes the notes of a piece without rendering anything. It keeps references to the style and the
// generator, so both must outlive it.
class Composer {
public:
    Composer(const Style& s, Rng& rng) : mS(s), mRng(rng) {}

    // The bar counts from the start of the section, so each section begins on the first chord of
    // its progression. With two bars a chord, bars 0 to 7 give entries 0, 0, 1, 1, 2, 2, 3, 3.
    int chordAt(const int prog[4], int bar) const { return prog[(bar / mS.barsPerChord) % 4]; }

    // The chord tone (as a degree) nearest to target.
    int nearestChordTone(int chord, int target, int avoid = -1000) const {
        // Chord tones lie 0, 2 and 4 steps above the chord's degree, in any octave. The scan runs
        // upwards and replaces only on a smaller distance, so the lower note wins a tie: for chord
        // 1 and target 9, both 8 and 10 are one step away and 8 is taken.
        int best = target;
        int bestDist = 1000;
        for(int d = target - 4; d <= target + 4; ++d) {
            const int m = mod7(d - chord);
            if(m != 0 && m != 2 && m != 4) continue;
            if(d == avoid) continue;
            const int dist = std::abs(d - target);
            if(dist < bestDist) {
                bestDist = dist;
                best = d;
            }
        }
        return best;
    }

    // The degree nearest to target whose place in the scale is one of want.
    static int nearestOf(int target, std::initializer_list<int> want) {
        // Widens the search a step at a time, looking below before above. From 10 with want {0} it
        // finds 7, three steps down; from 11 it finds 14, since 8 is not a root. Six steps either
        // way cover all seven places of the scale.
        for(int dist = 0; dist < 7; ++dist) {
            for(const int d : {target - dist, target + dist}) {
                for(const int w : want) {
                    if(mod7(d) == w) return d;
                }
            }
        }
        return target;
    }

    // One eight-bar melody over a progression: phrases a, a', b, a''.
    std::vector<Note> melody(const int prog[4]) {
        const auto& pool = mS.sparse ? sparseRhythms() : rhythms(mS.beats);
        // Two rhythms serve the whole melody: ra for phrases 0, 1 and 3, rb for phrase 2. As
        // phrase 3 shares its rhythm with phrase 0, the motif's notes line up with it one for one.
        // Both draws may pick the same pattern.
        const std::vector<double>& ra = pool[static_cast<size_t>(mRng.pick(0, static_cast<int>(pool.size()) - 1))];
        const std::vector<double>& rb = pool[static_cast<size_t>(mRng.pick(0, static_cast<int>(pool.size()) - 1))];
        std::vector<Note> out;
        int prev = 9;
        // The direction the line is moving in, 1 up or -1 down. It carries over from phrase to
        // phrase, as does prev.
        int dir = mRng.chance(0.5f) ? 1 : -1;
        std::vector<int> motif;
        for(int phrase = 0; phrase < 4; ++phrase) {
            const std::vector<double>& rhythm = phrase == 2 ? rb : ra;
            const double start = phrase * 2.0 * mS.beats;
            double pos = 0;
            for(size_t k = 0; k < rhythm.size(); ++k) {
                const double beat = start + pos;
                const int bar = static_cast<int>(beat / mS.beats);
                const int chord = chordAt(prog, bar);
                // The first beat of a bar, and in four also the third. Strong notes are fitted to
                // the chord; the others may be passing notes outside it.
                const bool strong = std::fmod(beat, mS.beats) == 0.0 || (mS.beats == 4 && std::fmod(beat, 4.0) == 2.0);
                const bool last = k + 1 == rhythm.size();
                int d;
                if(phrase == 3 && k < motif.size() && !last) {
                    // The motif comes back, fitted to its chord.
                    d = strong ? nearestChordTone(chord, motif[k]) : motif[k];
                } else if(k == 0 && phrase == 0) {
                    // Opens around degree 9, the third in the upper octave. Over chord 0 that is 9
                    // itself; over chord 3 the nearest tone is 10.
                    d = nearestChordTone(chord, 9);
                } else if(strong) {
                    d = nearestChordTone(chord, prev + dir * mRng.pick(1, 2));
                } else if(mRng.chance(0.15f)) {
                    // Now and then a weak note leaps; otherwise it moves a single step in the
                    // current direction.
                    d = prev + dir * mRng.pick(2, 3);
                } else {
                    d = prev + dir;
                }
                if(last) {
                    // Phrases end open (on the second or fifth) or, at the
                    // end, home.
                    d = phrase == 3   ? nearestOf(d, {0})
                        : phrase == 1 ? nearestOf(d, {4, 1})
                                      : nearestChordTone(chord, d);
                }
                // Keeps the melody within degrees 4 to 15, a little over an octave and a half, and
                // turns the line round when it would leave. This comes after the choice of the
                // note, so prev and the motif also hold the limited value.
                if(d > 15 || d < 4) {
                    dir = -dir;
                    d = std::clamp(d, 4, 15);
                }
                if(mRng.chance(0.3f)) dir = -dir;
                // Only the first phrase is remembered, with its degrees as finally placed; the
                // last phrase reads them back by position.
                if(phrase == 0) motif.push_back(d);
                const float vel = (strong ? 0.95f : 0.78f) + 0.08f * mRng.sym();
                out.push_back({beat, rhythm[k], d, vel});
                prev = d;
                pos += rhythm[k];
            }
        }
        return out;
    }

    // The same melody with some long notes turned into two (a neighbour
    // note before the return).
    std::vector<Note> vary(const std::vector<Note>& m) {
        std::vector<Note> out;
        for(const Note& n : m) {
            // The pieces last a half, a quarter and a quarter of the note, so the total length is
            // kept and later notes stay in place. A four-beat note at beat 4 becomes notes at 4, 6
            // and 7 lasting 2, 1 and 1 beats.
            if(n.len >= 2 && mRng.chance(0.35f)) {
                const int step = mRng.chance(0.5f) ? 1 : -1;
                out.push_back({n.beat, n.len / 2, n.degree, n.vel});
                out.push_back({n.beat + n.len / 2, n.len / 4, n.degree + step, n.vel * 0.85f});
                out.push_back({n.beat + n.len * 0.75, n.len / 4, n.degree, n.vel * 0.9f});
            } else {
                out.push_back(n);
            }
        }
        return out;
    }

    // The chord's notes near the accompaniment's register.
    std::vector<int> voicing(int chord) const {
        std::vector<int> v;
        // The tones are folded by octaves into root - 5 to root + 7 and then sorted, so chords
        // change with small moves. Chord 4 in D major is 69, 73, 76, which becomes 61, 64, 69:
        // v[0] is the lowest note, not necessarily the chord's root.
        for(const int k : {0, 2, 4}) v.push_back(pitchOf(mS.root, mS.scale, chord + k));
        for(int& p : v) {
            while(p > mS.root + 7) p -= 12;
            while(p < mS.root - 5) p += 12;
        }
        std::sort(v.begin(), v.end());
        return v;
    }

private:
    const Style& mS;
    Rng& mRng;
};

// The parts of a piece, each its own buffer until the mix.
struct Parts {
    // All six get the same length, and mixdown takes the size of its stereo buffer from lead
    // alone.
    Mono lead, accomp, pad, bass, drums, shine;
    explicit Parts(size_t n) : lead(n), accomp(n), pad(n), bass(n), drums(n), shine(n) {}
};

// Renders notes and drum hits into the buffers of Parts. Positions come in as bars and beats of
// the whole piece and are turned into samples here. Style, parts and generator are held by
// reference and must outlive it.
class Arranger {
public:
    Arranger(const Style& s, Parts& p, Rng& rng) : mS(s), mP(p), mRng(rng), mBeat(60.0 / s.bpm) {}

    int sample(double beat) const { return samples(beat * mBeat, kMusicRate); }
    double seconds(double beats) const { return beats * mBeat; }

    // The melody on an instrument; the low winds an octave down.
    void notes(const std::vector<Note>& m, Instrument in, double bar0) {
        // The closing lead note in compose follows the same split of instruments, so a change here
        // has to be made there too.
        const int transpose = in == Instrument::horn || in == Instrument::reed ? -12 : 0;
        for(const Note& n : m) {
            const double beat = bar0 * mS.beats + n.beat;
            // Each start is shifted by a few random milliseconds so the tune doesn't sound
            // mechanical, and a note sounds for 92 percent of its length to leave a small gap
            // before the next.
            playNote(in, mP.lead, sample(beat) + samples(0.008 * mRng.sym(), kMusicRate), kMusicRate,
                     noteHz(pitchOf(mS.root, mS.scale, n.degree) + transpose), seconds(n.len) * 0.92, n.vel, mRng);
        }
    }

    void accompany(const Composer& c, const int prog[4], double bar0, int bars, float vel) {
        for(int b = 0; b < bars; ++b) {
            // The chord follows b, the bar within this call, while bar0 only moves the sound in
            // time. The intro therefore plays the opening chords of progression A, and the first
            // section starts them again.
            const int chord = c.chordAt(prog, b);
            const std::vector<int> v = c.voicing(chord);
            const double start = (bar0 + b) * mS.beats;
            // The three voiced notes and the lowest one repeated an octave up; the patterns below
            // are indexes into this list.
            const std::vector<int> tones = {v[0], v[1], v[2], v[0] + 12};
            switch(mS.accomp) {
            case Accomp::arpeggio: {
                // One index for each eighth note: eight for a bar of four, six for a bar of three.
                // The loop runs to twice the beats, so another metre would need a table of its
                // own.
                static const int four[8] = {0, 2, 1, 2, 3, 2, 1, 2};
                static const int three[6] = {0, 1, 2, 3, 2, 1};
                const int steps = mS.beats * 2;
                for(int k = 0; k < steps; ++k) {
                    const int idx = mS.beats == 4 ? four[k] : three[k];
                    playNote(mS.accompWith, mP.accomp, sample(start + k * 0.5), kMusicRate,
                             noteHz(tones[static_cast<size_t>(idx)]), seconds(0.5), vel * (k == 0 ? 1.0f : 0.75f),
                             mRng);
                }
                break;
            }
            case Accomp::strum:
                // In four the chord is struck on beats 0 and 2 and held for two beats each; in
                // three it is struck on every beat. The three notes start 22 ms apart, from the
                // lowest up, like a hand across strings.
                for(int beat = 0; beat < mS.beats; beat += (mS.beats == 4 ? 2 : 1)) {
                    const float v2 = vel * (beat == 0 ? 1.0f : 0.7f);
                    for(size_t k = 0; k < 3; ++k) {
                        playNote(mS.accompWith, mP.accomp,
                                 sample(start + beat) + samples(0.022 * static_cast<double>(k), kMusicRate), kMusicRate,
                                 noteHz(tones[k]), seconds(mS.beats == 4 ? 2 : 1), v2, mRng);
                    }
                }
                break;
            case Accomp::marimba:
                for(int beat = 0; beat < mS.beats; ++beat) {
                    // Gives 0, 2, 1, 2 over four beats: the lowest note on the first beat, then
                    // the two upper ones in turn.
                    const int idx = beat == 0 ? 0 : 1 + (beat % 2);
                    playNote(mS.accompWith, mP.accomp, sample(start + beat), kMusicRate,
                             noteHz(tones[static_cast<size_t>(idx)] + 12), seconds(1), vel * (beat == 0 ? 1.0f : 0.7f),
                             mRng);
                }
                break;
            case Accomp::ostinato:
                // Driving eighths on the chord's root, an octave leap at the
                // end of the bar.
                for(int k = 0; k < mS.beats * 2; ++k) {
                    // The lowest voiced note an octave down, raised back by 12 on the bar's last
                    // eighth, which is k == 7 in four.
                    const int p = v[0] - 12 + (k == mS.beats * 2 - 1 ? 12 : 0);
                    playNote(mS.accompWith, mP.accomp, sample(start + k * 0.5), kMusicRate, noteHz(p), seconds(0.45),
                             vel * (k % 2 == 0 ? 1.0f : 0.7f), mRng);
                }
                break;
            }
            // Struck only where a chord begins and held for all its bars; striking it in every bar
            // would pile up overlapping copies.
            if(mS.pad && (b % mS.barsPerChord == 0)) {
                for(const int p : v) {
                    playNote(Instrument::pad, mP.pad, sample(start), kMusicRate, noteHz(p),
                             seconds(mS.beats * mS.barsPerChord), 0.8f, mRng);
                }
            }
            // The bass: the root on the first beat, the fifth half way.
            const int root = pitchOf(mS.root - 12, mS.scale, chord);
            // Keeps the bass between root - 16 and root - 5, under the accompaniment. With root 62
            // in major, chord 4 gives 57 and stays, while chord 5 gives 59 and drops to 47.
            const int low = root > mS.root - 5 ? root - 12 : root;
            if(mS.accomp != Accomp::ostinato) {
                playNote(mS.bass, mP.bass, sample(start), kMusicRate, noteHz(low), seconds(mS.beats == 4 ? 2 : 3) * 0.9,
                         0.9f, mRng);
                if(mS.beats == 4) {
                    playNote(mS.bass, mP.bass, sample(start + 2), kMusicRate, noteHz(low + 7), seconds(2) * 0.9, 0.75f,
                             mRng);
                }
            } else if(b % 2 == 0) {
                // Under the ostinato a single note covers two bars, on the chord of the first of
                // them.
                playNote(Instrument::bass, mP.bass, sample(start), kMusicRate, noteHz(low),
                         seconds(mS.beats * 2) * 0.95, 0.9f, mRng);
            }
        }
    }

    void groove(double bar0, int bars, bool fillAtEnd) {
        for(int b = 0; b < bars; ++b) {
            const double s = (bar0 + b) * mS.beats;
            switch(mS.groove) {
            case Groove::none: break;
            case Groove::soft:
                playHit(Hit::frameDrum, mP.drums, sample(s), kMusicRate, 0.6f, mRng);
                for(int k = 0; k < mS.beats; ++k)
                    playHit(Hit::shaker, mP.drums, sample(s + k + 0.5), kMusicRate, 0.5f, mRng);
                break;
            case Groove::lilt:
                playHit(Hit::frameDrum, mP.drums, sample(s), kMusicRate, 0.7f, mRng);
                playHit(Hit::tambourine, mP.drums, sample(s + 1), kMusicRate, 0.5f, mRng);
                playHit(Hit::tom, mP.drums, sample(s + 2), kMusicRate, 0.45f, mRng);
                break;
            case Groove::drive:
                playHit(Hit::lowDrum, mP.drums, sample(s), kMusicRate, 1.0f, mRng);
                // Low drum on beats 0 and 2 with a push at 3.5, frame drum on beats 1 and 3, and
                // the tambourine on all eight eighths, louder on the beat.
                playHit(Hit::lowDrum, mP.drums, sample(s + 2), kMusicRate, 0.85f, mRng);
                playHit(Hit::lowDrum, mP.drums, sample(s + 3.5), kMusicRate, 0.6f, mRng);
                playHit(Hit::frameDrum, mP.drums, sample(s + 1), kMusicRate, 0.9f, mRng);
                playHit(Hit::frameDrum, mP.drums, sample(s + 3), kMusicRate, 0.9f, mRng);
                for(int k = 0; k < 8; ++k)
                    playHit(Hit::tambourine, mP.drums, sample(s + 0.5 * k), kMusicRate, k % 2 ? 0.45f : 0.7f, mRng);
                // The count is within the call, so an eight-bar section gets a cymbal on its first
                // and fifth bars.
                if(b % 4 == 0) playHit(Hit::cymbal, mP.drums, sample(s), kMusicRate, 0.8f, mRng);
                break;
            case Groove::march:
                playHit(Hit::lowDrum, mP.drums, sample(s), kMusicRate, 0.9f, mRng);
                playHit(Hit::lowDrum, mP.drums, sample(s + 2), kMusicRate, 0.8f, mRng);
                for(int k = 1; k < 4; k += 2) {
                    playHit(Hit::frameDrum, mP.drums, sample(s + k), kMusicRate, 0.8f, mRng);
                    playHit(Hit::frameDrum, mP.drums, sample(s + k + 0.5), kMusicRate, 0.5f, mRng);
                }
                break;
            }
            // Four tom hits a quarter of a beat apart fill the last beat, growing from 0.6 to 0.9.
            // They are added on top of the bar's normal pattern and lead into the next section.
            if(fillAtEnd && b == bars - 1 && (mS.groove == Groove::drive || mS.groove == Groove::march)) {
                for(int k = 0; k < 4; ++k)
                    playHit(Hit::tom, mP.drums, sample(s + mS.beats - 1 + 0.25 * k), kMusicRate, 0.6f + 0.1f * k, mRng);
            }
        }
    }

    // High bell notes on the chord, one a bar: a second voice for repeats.
    void shine(const Composer& c, const int prog[4], double bar0, int bars) {
        for(int b = 0; b < bars; ++b) {
            const std::vector<int> v = c.voicing(c.chordAt(prog, b));
            // A random note of the chord two octaves up. Odd bars start it a beat late so that the
            // bells don't fall into a regular pulse; its length is one second whatever the tempo.
            const int p = v[static_cast<size_t>(mRng.pick(0, 2))] + 24;
            playNote(Instrument::bells, mP.shine, sample((bar0 + b) * mS.beats + (b % 2 ? 1 : 0)), kMusicRate,
                     noteHz(p), 1.0, 0.7f, mRng);
        }
    }

private:
    const Style& mS;
    Parts& mP;
    Rng& mRng;
    double mBeat;
};

// The reverb is applied once to the finished mix, so all the instruments share one room.
Stereo mixdown(Parts& p, float reverbWet) {
    Stereo s(p.lead.size());
    mixInto(s, p.lead, 0, 1.0f, 0.05f);
    mixInto(s, p.accomp, 0, 0.55f, -0.35f);
    mixInto(s, p.pad, 0, 0.3f, 0.3f);
    mixInto(s, p.bass, 0, 0.75f, 0.0f);
    mixInto(s, p.drums, 0, 0.65f, 0.15f);
    mixInto(s, p.shine, 0, 0.35f, 0.45f);
    return reverb(s, kMusicRate, reverbWet, 0.75f, 0.45f);
}

// Composes and renders a piece in its style.
Stereo compose(const Style& st, Rng& rng) {
    // Seconds in a bar: four beats at 84 bpm last 240 / 84, about 2.86 s.
    const double bar = st.beats * 60.0 / st.bpm;
    const int introBars = st.groove == Groove::drive ? 2 : 1;
    // The wanted length is rounded to whole eight-bar sections, with at least two. For 76 s at 84
    // bpm in four, (76 - 3 * 2.86) / 22.86 is about 2.95, so 3 sections and 26 bars in all, about
    // 74 s.
    const int sections = std::max(2, static_cast<int>(std::lround((st.seconds - (introBars + 2) * bar) / (8 * bar))));
    const int totalBars = introBars + sections * 8 + 1;
    // The 4 extra seconds leave room for the last notes and the reverb to die away.
    const size_t n = static_cast<size_t>(samples(totalBars * bar + 4.0, kMusicRate));
    Parts parts(n);
    Composer c(st, rng);
    Arranger a(st, parts, rng);
    // Both themes are drawn before anything is rendered, and both are drawn even if the piece is
    // too short to reach a B section.
    const std::vector<Note> themeA = c.melody(st.progA);
    const std::vector<Note> themeB = c.melody(st.progB);
    a.accompany(c, st.progA, 0, introBars, 0.8f);
    a.groove(0, introBars, false);
    int bar0 = introBars;
    for(int s = 0; s < sections; ++s) {
        // Sections go A, A, B and round again, so B first comes third and needs at least three
        // sections.
        const bool b = s % 3 == 2;
        const int* prog = b ? st.progB : st.progA;
        if(b) {
            a.notes(themeB, st.lead2, bar0);
        } else if(s == 0) {
            a.notes(themeA, st.lead, bar0);
        } else {
            // Each return of A is varied afresh from the original theme, not from the previous
            // variation, so the changes never pile up.
            a.notes(c.vary(themeA), s % 2 ? st.lead2 : st.lead, bar0);
            a.shine(c, prog, bar0, 8);
        }
        a.accompany(c, prog, bar0, 8, 0.8f);
        // No fill in the last section, as what follows it is the closing bar and not another
        // section.
        a.groove(bar0, 8, s + 1 < sections);
        bar0 += 8;
    }
    // The last bar: home, held.
    const std::vector<int> v = c.voicing(st.progA[0]);
    const int at0 = samples(bar0 * bar, kMusicRate);
    for(const int p : v) playNote(st.accompWith, parts.accomp, at0, kMusicRate, noteHz(p), 2.5, 0.8f, rng);
    // The same register in which notes() puts degree 7: the root itself for horn and reed, an
    // octave above it for the others.
    const int home = st.lead == Instrument::horn || st.lead == Instrument::reed ? st.root : st.root + 12;
    playNote(st.lead, parts.lead, at0, kMusicRate, noteHz(home), bar * 0.95, 0.8f, rng);
    playNote(Instrument::bass, parts.bass, at0, kMusicRate, noteHz(st.root - 12), bar, 0.9f, rng);
    if(st.pad) {
        for(const int p : v) playNote(Instrument::pad, parts.pad, at0, kMusicRate, noteHz(p), bar, 0.8f, rng);
    }
    if(st.groove == Groove::drive || st.groove == Groove::march) {
        playHit(Hit::lowDrum, parts.drums, at0, kMusicRate, 1.0f, rng);
        playHit(Hit::cymbal, parts.drums, at0, kMusicRate, 1.0f, rng);
    }
    Stereo s = mixdown(parts, st.groove == Groove::drive ? 0.2f : 0.3f);
    return s;
}

// The twelve city pieces: calm, each its own key, mode, pace and
// instruments. Fields: root, scale, tempo, beats a bar, lead, second lead,
// accompaniment and its instrument, groove, pad, bass, the two
// progressions, bars a chord, seconds, long notes.
Style cityStyle(int k) {
    using I = Instrument;
    // Built once, on the first call. The size is repeated in the clamp below, which gives an index
    // outside 0..11 the nearest style; change the two together.
    static const Style styles[12] = {
        {62, kMajor, 84, 4, I::flute, I::lyre, Accomp::arpeggio, I::lyre, Groove::soft, false, I::pluckBass,
         {0, 4, 5, 3}, {3, 0, 1, 4}, 1, 76, false},
        {57, kDorian, 92, 3, I::reed, I::flute, Accomp::strum, I::lyre, Groove::lilt, false, I::bass,
         {0, 3, 0, 6}, {2, 3, 6, 0}, 1, 70, false},
        {65, kLydian, 72, 4, I::bells, I::flute, Accomp::arpeggio, I::harp, Groove::none, true, I::bass,
         {0, 1, 0, 4}, {3, 4, 5, 1}, 1, 80, false},
        {60, kMixolydian, 96, 4, I::flute, I::marimba, Accomp::marimba, I::marimba, Groove::soft, false, I::pluckBass,
         {0, 6, 3, 0}, {3, 4, 6, 0}, 1, 74, false},
        {64, kMinor, 66, 3, I::harp, I::flute, Accomp::arpeggio, I::lyre, Groove::none, true, I::bass,
         {0, 5, 2, 6}, {3, 0, 5, 4}, 1, 76, false},
        {67, kMajor, 88, 3, I::lyre, I::reed, Accomp::strum, I::harp, Groove::lilt, false, I::pluckBass,
         {0, 3, 4, 0}, {5, 3, 1, 4}, 1, 68, false},
        {62, kDorian, 76, 4, I::reed, I::bells, Accomp::arpeggio, I::harp, Groove::none, true, I::bass,
         {0, 3, 6, 3}, {2, 6, 3, 4}, 1, 80, false},
        {58, kMajor, 68, 4, I::bells, I::reed, Accomp::strum, I::lyre, Groove::none, true, I::bass,
         {0, 3, 5, 4}, {1, 4, 0, 3}, 2, 80, true},
        {69, kMinor, 100, 3, I::flute, I::lyre, Accomp::arpeggio, I::lyre, Groove::lilt, false, I::pluckBass,
         {0, 6, 5, 4}, {2, 6, 3, 4}, 1, 68, false},
        {60, kMajor, 90, 4, I::horn, I::flute, Accomp::strum, I::lyre, Groove::march, true, I::pluckBass,
         {0, 3, 4, 0}, {5, 3, 0, 4}, 1, 74, false},
        {63, kLydian, 60, 4, I::flute, I::bells, Accomp::arpeggio, I::harp, Groove::none, true, I::bass,
         {0, 1, 4, 0}, {5, 1, 2, 4}, 2, 80, true},
        {65, kMajor, 104, 4, I::flute, I::marimba, Accomp::arpeggio, I::lyre, Groove::soft, false, I::pluckBass,
         {0, 5, 3, 4}, {3, 4, 2, 5}, 1, 70, false},
    };
    return styles[std::clamp(k, 0, 11)];
}

// The six battle pieces: minor modes, fast, horns and drums; the last two
// longer.
Style battleStyle(int k) {
    using I = Instrument;
    static const Style styles[6] = {
        {57, kMinor, 132, 4, I::horn, I::reed, Accomp::ostinato, I::pluckBass, Groove::drive, true, I::bass,
         {0, 5, 6, 0}, {3, 5, 4, 4}, 1, 60, false},
        {52, kPhrygian, 140, 4, I::reed, I::horn, Accomp::ostinato, I::pluckBass, Groove::drive, true, I::bass,
         {0, 1, 0, 6}, {5, 1, 6, 0}, 1, 58, false},
        {62, kHarmonicMinor, 126, 4, I::horn, I::horn, Accomp::ostinato, I::pluckBass, Groove::march, true, I::bass,
         {0, 6, 5, 4}, {3, 0, 5, 4}, 1, 62, false},
        {55, kDorian, 144, 4, I::reed, I::horn, Accomp::ostinato, I::pluckBass, Groove::drive, false, I::bass,
         {0, 6, 3, 0}, {2, 3, 6, 4}, 1, 58, false},
        {59, kMinor, 120, 4, I::horn, I::reed, Accomp::ostinato, I::pluckBass, Groove::march, true, I::bass,
         {0, 3, 6, 2}, {5, 6, 4, 4}, 1, 92, false},
        {54, kHarmonicMinor, 136, 4, I::reed, I::horn, Accomp::ostinato, I::pluckBass, Groove::drive, true, I::bass,
         {0, 5, 3, 4}, {5, 6, 0, 4}, 1, 90, false},
    };
    // Indexes outside 0..5 take the first or last style, so the bound has to follow the size of
    // the table.
    return styles[std::clamp(k, 0, 5)];
}

// The menu piece: slow harp over soft chords, a flute in long notes; it
// loops, so it starts and ends softly.
Style menuStyle() {
    using I = Instrument;
    return {60, kMajor, 60, 4, I::flute, I::harp, Accomp::arpeggio, I::harp, Groove::none, true, I::bass,
            {0, 5, 3, 4}, {3, 0, 1, 4}, 2, 72, true};
}

// The level is set before the fades, so the quietened edges play no part in finding it.
void master(Stereo& s, float level, double fadeIn, double fadeOut) {
    normalize(s, level);
    fadeEdges(s, kMusicRate, fadeIn, fadeOut);
}

// A short piece for an episode's start or a victory.
Stereo jingle(MusicList which, Rng& rng) {
    const int R = kJingleRate;
    // Every note below is placed in seconds against these lengths. The campaign's extra 3.5 s hold
    // the choir and the second tune.
    const double len = which == MusicList::campaignVictory ? 11.0 : 7.5;
    Mono lead(static_cast<size_t>(samples(len, R)));
    Mono back(lead.size());
    Mono drums(lead.size());
    const int root = which == MusicList::missionIntro ? 62 : 60;
    auto t = [&](double s) { return samples(s, R); };
    if(which == MusicList::missionIntro) {
        // A harp rises, a horn calls, the chords settle home.
        for(int k = 0; k < 8; ++k) pluck(back, t(0.1 + 0.12 * k), R, pentatonic(root - 12, k), 2.5, 0.6f, 0.6f, rng);
        // Semitones above an octave below the root: with root 62 the call is 57, 59, 62, 64, its
        // last note held longest.
        const int call[4] = {7, 9, 12, 14};
        const double when[4] = {1.2, 1.7, 2.0, 2.5};
        for(int k = 0; k < 4; ++k)
            horn(lead, t(when[k]), R, noteHz(root + call[k] - 12), k == 3 ? 1.6 : 0.45, 7, 0.5f, 0.4f);
        // The chords on the fourth, the fifth and the root, at 3.4, 4.5 and 5.6 s. The last horn
        // note enters together with the home chord.
        const int chords[3][3] = {{5, 9, 12}, {7, 11, 14}, {0, 4, 7}};
        for(int c = 0; c < 3; ++c) {
            for(int k = 0; k < 3; ++k)
                pluck(back, t(3.4 + 1.1 * c + 0.03 * k), R, noteHz(root - 12 + chords[c][k]), 2.5, 0.5f, 0.5f, rng);
        }
        horn(lead, t(5.6), R, noteHz(root), 1.7, 7, 0.45f, 0.4f);
    } else {
        // A drum roll, a rising fanfare and a bright final chord with bells.
        for(int k = 0; k < 16; ++k) drum(drums, t(0.05 + 0.06 * k), R, 110, 0.2, 0.2f + 0.04f * k, rng);
        // A rising major chord whose last note starts at 2.22 s and is held, so it still sounds
        // when the low chord and the drum come in at 2.5 s.
        const int fan[5] = {0, 4, 7, 12, 16};
        for(int k = 0; k < 5; ++k)
            horn(lead, t(1.1 + 0.28 * k), R, noteHz(root + fan[k] - 12), k == 4 ? 2.2 : 0.3, 8, 0.5f, 0.4f);
        for(const int p : {0, 4, 7}) horn(back, t(2.5), R, noteHz(root + p - 24), 2.4, 6, 0.35f, 0.2f);
        drum(drums, t(2.5), R, 60, 0.8, 1.0f, rng);
        chimes(back, t(2.6), R, {noteHz(root + 24), noteHz(root + 28), noteHz(root + 31), noteHz(root + 36)}, 0.12,
               0.4f, tubeModes(), rng);
        if(which == MusicList::campaignVictory) {
            choir(back, t(3.2), R, 5.5, {noteHz(root - 12), noteHz(root - 8), noteHz(root - 5), noteHz(root)}, Vowel::a,
                  0.9f, rng);
            // The tune starts over the choir at 4.2 s, and its last note begins at 7.2 s and rings
            // until 9.6 s, beneath the drum and chimes struck at 7.8 s.
            const int tune[6] = {7, 9, 11, 12, 14, 12};
            for(int k = 0; k < 6; ++k)
                horn(lead, t(4.2 + 0.6 * k), R, noteHz(root + tune[k] - 12), k == 5 ? 2.4 : 0.55, 8, 0.45f, 0.4f);
            drum(drums, t(7.8), R, 60, 0.8, 1.0f, rng);
            chimes(back, t(7.8), R, {noteHz(root + 24), noteHz(root + 31), noteHz(root + 36)}, 0.1, 0.4f, tubeModes(),
                   rng);
        }
    }
    Stereo s(lead.size());
    mixInto(s, lead, 0, 1.0f, 0.1f);
    mixInto(s, back, 0, 0.7f, -0.3f);
    mixInto(s, drums, 0, 0.7f, 0.2f);
    s = reverb(s, R, 0.3f, 0.7f, 0.4f);
    normalize(s, kLevelMusic);
    fadeEdges(s, R, 0.01, 1.5);
    return s;
}

} // namespace

Sound musicTrack(const Request& r) {
    // The generator is made from the request's path, so tracks that share a style still get a
    // generator of their own.
    Rng rng(r.path, 1);
    const auto list = static_cast<MusicList>(r.group);
    switch(list) {
    case MusicList::menu: {
        Stereo s = compose(menuStyle(), rng);
        // The menu piece is set a little quieter than the others and fades in slowly; battle
        // pieces start almost at once.
        master(s, kLevelMusic * 0.9f, 1.5, 3.0);
        return stereoSound(s, kMusicRate);
    }
    case MusicList::city: {
        Stereo s = compose(cityStyle(r.line), rng);
        master(s, kLevelMusic, 0.3, 3.5);
        return stereoSound(s, kMusicRate);
    }
    case MusicList::battle: {
        Stereo s = compose(battleStyle(r.line), rng);
        master(s, kLevelMusic, 0.05, 3.0);
        return stereoSound(s, kMusicRate);
    }
    case MusicList::missionIntro:
    case MusicList::missionVictory:
    case MusicList::campaignVictory: return stereoSound(jingle(list, rng), kJingleRate);
    }
    // Reached only when the group matches none of the cases above; the result is still a piece in
    // the menu's style.
    return stereoSound(compose(menuStyle(), rng), kMusicRate);
}

} // namespace audiogen
