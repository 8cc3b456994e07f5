#pragma once

#include <string>

#include "codec.h"
#include "request.h"
#include "voice.h"

enum class eSoundFamily;
enum class eWalkerVoice;

// What each registered file sounds like. Effects and ambience are WAVE files
// of one channel; spoken lines and monster calls MP3 streams of one channel;
// music MP3 streams of two channels, and the jingles WAVE files of two.
// Every WAVE file reads back to exactly its frames; so does every MP3
// stream, whose first frame tells the decoder the encoder's delay and
// padding.
namespace audiogen {

inline constexpr int kEffectRate = 22050;
inline constexpr int kVoiceRate = 44100;
inline constexpr int kVoiceKbps = 64;
inline constexpr int kMusicRate = 44100;
inline constexpr int kMusicKbps = 96;
inline constexpr int kJingleRate = 22050;

// Peak levels. The mixer plays at full volume by default and adds its
// channels, so no single sound goes near full scale; gods sound louder
// than mortals.
inline constexpr float kLevelClick = 0.28f;
inline constexpr float kLevelAmbient = 0.36f;
inline constexpr float kLevelEffect = 0.5f;
inline constexpr float kLevelHeavy = 0.6f;
inline constexpr float kLevelVoice = 0.55f;
inline constexpr float kLevelGod = 0.8f;
inline constexpr float kLevelMusic = 0.72f;

// The effects' rate, short, for the designs.
inline constexpr int kRate = kEffectRate;

// A silent clip of seconds, and a time in samples, at the effects' rate.
inline Mono clip(double seconds) {
    return Mono(static_cast<size_t>(samples(seconds, kEffectRate)));
}
inline int at(double seconds) {
    return samples(seconds, kEffectRate);
}

// Adds s, scaled to peak at level, into m from t seconds.
void addNormalized(Mono& m, Mono s, double t, float level);

// The sound of the request, before encoding.
Sound renderRequest(const Request& r);
// The bytes of the request's file: WAVE or MP3 by its name.
std::string encodeRequest(const Request& r, const Sound& s);

// The designs by area (ambient.cpp, effects.cpp, groups.cpp, voices.cpp,
// music.cpp).
// An ambient family's file (the Layer1 and Layer2 folders); false when the
// family is not an ambient one.
bool ambientSound(eSoundFamily f, const std::string& stem, Mono& out, Rng& rng);
// An effect family's file (the Wavs folder); false when the family is not
// an effect one.
bool effectSound(eSoundFamily f, const std::string& stem, Mono& out, Rng& rng);
// A god's, hero's, monster's or the satyr's effect set file.
Mono groupEffect(const Request& r, Rng& rng);
// A spoken line or a monster's call.
Mono voiceLine(const Request& r, Rng& rng);
// A music track or jingle.
Sound musicTrack(const Request& r);

// Voices and calls the designs share.
VoiceSpec walkerVoice(eWalkerVoice v);
// A god's speaking voice (0-13).
VoiceSpec godVoice(int god);
// A hero's speaking voice (0-7).
VoiceSpec heroVoice(int hero);
// A short cry of effort or pain (hit), a death groan (die), a battle shout.
Mono grunt(const VoiceSpec& v, Rng& rng);
Mono groan(const VoiceSpec& v, Rng& rng);
Mono shout(const VoiceSpec& v, Rng& rng);
// Animal calls: the stem's animal ("sheep", "goat", "cattle", "boar",
// "wolf", "deer", "horse"); kind 0 a plain call, 1 hurt, 2 dying, 3
// attacking.
Mono animalCall(const std::string& animal, int kind, Rng& rng);
// A monster's (0-15) or the satyr's (16) cry: kind 0 its call, 1 hurt, 2
// dying, 3 attacking.
Mono monsterCall(int monster, int kind, Rng& rng);
// A layer of high, slowly twinkling partials around a root: the gods'
// shimmer.
void shimmer(Mono& dst, int at, int rate, double dur, double rootHz, float gain, Rng& rng);

} // namespace audiogen
