#include "textures/epackdirectorylist.h"

constinit const std::span<const ePackDirectoryEntry> packDirectoryList{};
