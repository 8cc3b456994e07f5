#pragma once

#include <string>
#include <vector>

#include "dsp.h"

namespace audiogen {

// A finished sound: interleaved samples in [-1, 1].
struct Sound {
    int rate = 22050;
    int channels = 1;
    std::vector<float> samples;
    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

Sound monoSound(Mono m, int rate);
Sound stereoSound(const Stereo& s, int rate);

// How a WAVE file holds its samples: 16-bit linear, or 8-bit logarithmic
// (G.711 mu-law: half the size, its error always about 38 dB below the
// signal).
enum class WaveFormat { pcm16, mulaw };

// A RIFF WAVE file.
std::string wavBytes(const Sound& sound, WaveFormat format = WaveFormat::pcm16);
// An MPEG audio layer III stream at a constant bit rate, its first frame an
// "Info" frame that gives the encoder's delay and padding, so that decoders
// give back exactly the frames of the sound.
std::string mp3Bytes(const Sound& sound, int kbps);
// The encoder library's version (part of the cache key).
std::string encoderVersion();

} // namespace audiogen
