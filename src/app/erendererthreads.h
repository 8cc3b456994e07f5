#pragma once

#include <vector>

// The threads a graphics driver starts with a renderer yield the processor
// to the game's own. A software rasteriser keeps one thread per core busy
// with the frame just presented while the main thread advances the board
// and the board's workers search paths: at the same priority the workers
// wait for a core and the frame waits for them. Linux only; elsewhere
// nothing is listed and nothing changes.
class eRendererThreads {
public:
    // The ids of the process's threads now.
    static std::vector<int> current();
    // Raises by `niceness` the nice value (lowers the priority) of every
    // thread of the process not listed in `before`; the number of threads
    // changed.
    static int lowerPriorityOfNew(const std::vector<int>& before, int niceness);
};
