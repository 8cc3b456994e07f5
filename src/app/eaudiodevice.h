#pragma once

#include <SDL2/SDL_mixer.h>

// Opens the mixer on the sound device as the game plays: 44,100 Hz, signed
// 16-bit little-endian, two channels, chunks of 2,048 samples. What
// Mix_OpenAudio answers: 0 when the device opened, below 0 otherwise.
inline int openGameAudio() { return Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048); }
