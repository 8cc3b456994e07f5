#pragma once

#include <vector>

// One pyramid an episode asks for, as the editor edits it.
struct ePyramidSettings {
    // Its building type, 127 to 180.
    int type = 0;
    // One entry per level, level 0 first: true black, false white.
    std::vector<bool> levels;
};
