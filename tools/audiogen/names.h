#pragma once

#include <vector>

#include "request.h"

namespace audiogen {

// Every file that the sound registry (its families, the god, hero, monster
// and satyr groups, the walker voice sets) and the music player register,
// with the set that registers it, in registration order, below the older
// game's data folder. Taken from the registry and the music player
// themselves, loaded over a folder that does not exist.
std::vector<Request> registeredAudio();

} // namespace audiogen
