/*
 * Turns a Sound's float samples into the bytes of a WAVE or MP3 file. Both writers first run the
 * samples through pcm(), so clipping and rounding are the same for either format. wavBytes() then
 * lays out the chunks by hand with put16() and put32(), while mp3Bytes() feeds LAME in pieces and
 * patches the first frame at the end. A failing encoder is reported by a std::runtime_error.
 */
#include "codec.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <lame/lame.h>

namespace audiogen {

namespace {

// Adding 0.5 before the floor rounds to the nearest step: 0.5 becomes 16383.5, then 16384. The
// clamp keeps the cast in range, and the symmetric scale turns -1 into -32767, so -32768 is not
// produced.
int16_t toPcm(float x) {
    const float c = std::clamp(x, -1.0f, 1.0f);
    return static_cast<int16_t>(std::floor(c * 32767.0f + 0.5f));
}

std::vector<int16_t> pcm(const Sound& s) {
    std::vector<int16_t> out(s.samples.size());
    for(size_t i = 0; i < out.size(); ++i) out[i] = toPcm(s.samples[i]);
    return out;
}

void put32(std::string& s, uint32_t v) {
    for(int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

// G.711 mu-law: sign, a three-bit exponent and a four-bit mantissa of the
// biased magnitude, all bits inverted.
uint8_t toMulaw(int16_t sample) {
    int x = sample;
    const int sign = x < 0 ? 0x80 : 0;
    if(x < 0) x = -x;
    // The bias of 132 sets bit 7 or a higher one, so the search below ends on a set bit; the cap
    // keeps the sum at 32767, within bit 14. A sample of 1000 gives 1132, whose top bit is 10:
    // exponent 3, mantissa 1, and 0x31 inverted is 0xCE.
    x = std::min(x, 32635) + 0x84;
    int exponent = 7;
    for(int mask = 0x4000; (x & mask) == 0 && exponent > 0; mask >>= 1) --exponent;
    const int mantissa = (x >> (exponent + 3)) & 0x0F;
    return static_cast<uint8_t>(~(sign | (exponent << 4) | mantissa));
}

// Lets a unique_ptr own the encoder, so that it is closed on the throwing paths too.
struct LameClose {
    void operator()(lame_global_flags* g) const { lame_close(g); }
};

} // namespace

Sound monoSound(Mono m, int rate) {
    Sound s;
    s.rate = rate;
    s.channels = 1;
    s.samples = std::move(m);
    return s;
}

Sound stereoSound(const Stereo& st, int rate) {
    Sound s;
    s.rate = rate;
    s.channels = 2;
    s.samples.resize(st.size() * 2);
    for(size_t i = 0; i < st.size(); ++i) {
        s.samples[2 * i] = st.l[i];
        s.samples[2 * i + 1] = st.r[i];
    }
    return s;
}

std::string wavBytes(const Sound& sound, WaveFormat format) {
    const std::vector<int16_t> data = pcm(sound);
    const bool mulaw = format == WaveFormat::mulaw;
    const int bytesPerSample = mulaw ? 1 : 2;
    const auto bytes = static_cast<uint32_t>(data.size() * static_cast<size_t>(bytesPerSample));
    // A non-linear format carries two more bytes of format and a "fact"
    // chunk with the number of frames.
    const uint32_t fmtSize = mulaw ? 18 : 16;
    const uint32_t factSize = mulaw ? 12 : 0;
    std::string s;
    s.reserve(44 + 14 + bytes + 1);
    s += "RIFF";
    // Counts what follows this field, pad byte included, whereas the data chunk's own size leaves
    // the pad out. Three mono mu-law samples give 4 + 26 + 12 + 8 + 3 + 1 = 54, in a file of 62
    // bytes.
    put32(s, 4 + (8 + fmtSize) + factSize + 8 + bytes + (bytes & 1));
    s += "WAVEfmt ";
    put32(s, fmtSize);
    put16(s, mulaw ? 7 : 1);
    put16(s, static_cast<uint16_t>(sound.channels));
    put32(s, static_cast<uint32_t>(sound.rate));
    put32(s, static_cast<uint32_t>(sound.rate * sound.channels * bytesPerSample));
    put16(s, static_cast<uint16_t>(sound.channels * bytesPerSample));
    put16(s, static_cast<uint16_t>(8 * bytesPerSample));
    if(mulaw) {
        put16(s, 0);
        s += "fact";
        put32(s, 4);
        put32(s, static_cast<uint32_t>(sound.frames()));
    }
    s += "data";
    put32(s, bytes);
    for(const int16_t v : data) {
        if(mulaw) {
            s += static_cast<char>(toMulaw(v));
        } else {
            put16(s, static_cast<uint16_t>(v));
        }
    }
    if(bytes & 1) s += '\0'; // chunks are padded to an even size
    return s;
}

std::string mp3Bytes(const Sound& sound, int kbps) {
    std::unique_ptr<lame_global_flags, LameClose> g(lame_init());
    if(!g) throw std::runtime_error("the MP3 encoder cannot start");
    lame_global_flags* const gf = g.get();
    lame_set_in_samplerate(gf, sound.rate);
    lame_set_out_samplerate(gf, sound.rate);
    lame_set_num_channels(gf, sound.channels);
    lame_set_mode(gf, sound.channels == 2 ? JOINT_STEREO : MONO);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, 7);
    lame_set_bWriteVbrTag(gf, 1);
    lame_set_write_id3tag_automatic(gf, 0);
    if(lame_init_params(gf) < 0) throw std::runtime_error("the MP3 encoder refuses its settings");

    const std::vector<int16_t> data = pcm(sound);
    const int frames = static_cast<int>(sound.frames());
    std::string out;
    std::vector<unsigned char> buf;
    const int chunk = 16384;
    // Room for the worst case of one chunk: 20480 + 7200 = 27680 bytes.
    buf.resize(static_cast<size_t>(chunk * 5 / 4 + 7200));
    for(int at = 0; at < frames; at += chunk) {
        const int n = std::min(chunk, frames - at);
        int k = 0;
        if(sound.channels == 2) {
            // The count n is in frames, but the offset is in interleaved samples and so is
            // doubled.
            k = lame_encode_buffer_interleaved(gf, const_cast<short*>(data.data() + 2 * static_cast<size_t>(at)), n,
                                               buf.data(), static_cast<int>(buf.size()));
        } else {
            k = lame_encode_buffer(gf, data.data() + at, nullptr, n, buf.data(), static_cast<int>(buf.size()));
        }
        // Zero is no error: the encoder holds samples back until it can put out a frame.
        if(k < 0) throw std::runtime_error("the MP3 encoder failed");
        out.append(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(k));
    }
    // Drains the samples still held back; this has to come before the tag is fetched, as the tag
    // describes the whole stream.
    const int k = lame_encode_flush(gf, buf.data(), static_cast<int>(buf.size()));
    if(k < 0) throw std::runtime_error("the MP3 encoder failed");
    out.append(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(k));
    // The stream starts with room for the Info frame; it is known now.
    std::vector<unsigned char> tag(2880);
    const size_t t = lame_get_lametag_frame(gf, tag.data(), tag.size());
    // Overwrites the reserved frame in place, so the length stays the same. A size of zero means
    // there is no tag, and the stream is left as it is.
    if(t > 0 && t <= out.size()) std::memcpy(out.data(), tag.data(), t);
    return out;
}

std::string encoderVersion() {
    return std::string("lame ") + get_lame_version();
}

} // namespace audiogen
