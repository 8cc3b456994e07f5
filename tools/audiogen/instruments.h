#pragma once

#include "dsp.h"

// The instruments of the music: each adds one note into a buffer at a
// sample offset. Frequencies in Hz, times in seconds, velocity 0-1.
namespace audiogen {

enum class Instrument { lyre, harp, flute, reed, horn, bells, marimba, pad, bass, pluckBass };

void playNote(Instrument in, Mono& dst, int at, int rate, double hz, double dur, float vel, Rng& rng);

enum class Hit { frameDrum, lowDrum, tom, tambourine, cymbal, shaker };

void playHit(Hit h, Mono& dst, int at, int rate, float vel, Rng& rng);

} // namespace audiogen
