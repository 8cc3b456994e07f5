// Tells whether the game can open a sound device here: the program's own
// audio start-up and nothing else. Exit code 0 when it opened, 1 when it did
// not. The start script runs it first and, on 1, starts the game with SDL's
// dummy audio driver instead of letting it end at start-up.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "app/eaudiodevice.h"

int main(int, char**) {
    if(SDL_Init(SDL_INIT_AUDIO) < 0) return 1;
    const bool opened = openGameAudio() == 0;
    if(opened) Mix_CloseAudio();
    SDL_Quit();
    return opened ? 0 : 1;
}
