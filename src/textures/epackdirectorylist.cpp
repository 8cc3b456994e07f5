#include "textures/epackdirectory.h"

// Empty until the list that is written together with the packs is built in
// its place.
constinit const std::span<const ePackDirectoryEntry> packDirectoryList{};
