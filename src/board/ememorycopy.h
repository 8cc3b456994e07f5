#pragma once

#include <cstddef>
#include <functional>

class eReadStream;
class eWriteStream;

// Copies an object by value through the saved format in a memory buffer of
// fixed capacity: writes the "eTesk" header and the source with write, reads
// them back with read and then runs the read stream's fix-ups. A copy that
// does not fit in the buffer, or whose read fails, prints a message and
// returns false; the fix-ups are then not run. Each thread reuses its
// buffer from one copy to the next.
class eMemoryCopy {
public:
    static constexpr size_t sCapacity = 1000000;

    static bool copy(const std::function<void(eWriteStream&)>& write,
                     const std::function<void(eReadStream&)>& read,
                     size_t capacity = sCapacity);
};
