#pragma once

#include "dsp.h"
#include "voice.h"

// Small sound makers shared by the effect, ambient and combat designs. Each
// adds into dst from sample offset `at` (what falls outside is dropped).
namespace audiogen {

// Noise whose band sweeps from lo up to hi and back over dur: a swing, a
// throw, a gust.
void whoosh(Mono& dst, int at, int rate, double dur, double lo, double hi, float gain, Rng& rng);
// A body blow: a low tone falling in pitch under a puff of low noise.
void thud(Mono& dst, int at, int rate, double f0, double dur, float gain, Rng& rng);
// A membrane drum: falling tone, two overtones and a slap of noise.
void drum(Mono& dst, int at, int rate, double f0, double dur, float gain, Rng& rng);
// Sparse crackles of a fire.
void crackle(Mono& dst, int at, int rate, double dur, double perSecond, float gain, Rng& rng);
// Low rumble of earth or a big fire.
void rumbleNoise(Mono& dst, int at, int rate, double dur, double cutoff, float gain, Rng& rng);
// A sine sweeping from f0 to f1 over dur with a quick rise and a decay: a
// bird's chirp, a droplet, a bubble.
void chirp(Mono& dst, int at, int rate, double f0, double f1, double dur, float gain);
// A bird's phrase: a few chirps around a pitch.
void birdPhrase(Mono& dst, int at, int rate, double pitch, int notes, float gain, Rng& rng);
// Running or splashing water: noise shaped by random swells, plus droplets.
void water(Mono& dst, int at, int rate, double dur, double brightness, double droplets, float gain, Rng& rng);
// Waves: slow swells of filtered noise.
void surf(Mono& dst, int at, int rate, double dur, double swellSeconds, float gain, Rng& rng);
// Leaves or cloth: high noise in short bursts.
void rustle(Mono& dst, int at, int rate, double dur, double perSecond, float gain, Rng& rng);
// A scrape (a shovel, a saw stroke): band noise with a rough amplitude.
void scrape(Mono& dst, int at, int rate, double dur, double centre, float gain, Rng& rng);
// Rising bubbles between lo and hi Hz.
void bubbles(Mono& dst, int at, int rate, double dur, double perSecond, double lo, double hi, float gain, Rng& rng);
// Hoof beats, two by two, at `tempo` pairs per second.
void hooves(Mono& dst, int at, int rate, double dur, double tempo, float gain, Rng& rng);
// A rolling wheel: low rumble beating with the wheel and a creak now and then.
void wheels(Mono& dst, int at, int rate, double dur, float gain, Rng& rng);
// A wooden creak: a rough squeak gliding a little.
void creak(Mono& dst, int at, int rate, float gain, Rng& rng);
// Voices singing the frequencies together on a vowel, swelling and
// fading over dur: a choir's chord.
void choir(Mono& dst, int at, int rate, double dur, const std::vector<double>& freqs, Vowel vowel, float gain,
           Rng& rng);
// A crowd of `voices` murmuring speakers around a pitch, heard from afar.
void crowd(Mono& dst, int at, int rate, double dur, int voices, float pitch, float gain, Rng& rng);
// A held tone of a few harmonics (1/n) with a soft attack: a horn, a reed.
void horn(Mono& dst, int at, int rate, double freq, double dur, int harmonics, float gain, float vibrato);
// A chord of bells or chimes struck one after another.
void chimes(Mono& dst, int at, int rate, const std::vector<double>& freqs, double spacing, float gain,
            const std::vector<Mode>& modes, Rng& rng);
// Blades meeting: a hard metal strike with a bright scrape.
void clash(Mono& dst, int at, int rate, double base, float gain, Rng& rng);
// A bow loosing an arrow: the string's twang and the arrow's flight.
void bowShot(Mono& dst, int at, int rate, double pitch, float gain, Rng& rng);
// A pentatonic scale note (step from a root), for chimes and melodies.
double pentatonic(double rootMidi, int step);

} // namespace audiogen
