#include "board/ememorycopy.h"

#include <cstdio>
#include <vector>

#include "board/ereadstream.h"
#include "board/ewritestream.h"

bool eMemoryCopy::copy(const std::function<void(eWriteStream&)>& write,
                       const std::function<void(eReadStream&)>& read,
                       size_t capacity) {
    // Events are copied by the hundred when a campaign is imported or an
    // episode starts: each thread keeps its buffer for the next copy rather
    // than allocating and clearing a megabyte every time. A copy made while
    // another runs (from inside its write or read) takes a buffer of its own.
    thread_local std::vector<char> kept;
    thread_local bool keptInUse = false;
    std::vector<char> own;
    const bool useKept = !keptInUse;
    std::vector<char>& buffer = useKept ? kept : own;
    struct eRelease {
        bool held;
        ~eRelease() {
            if(held) keptInUse = false;
        }
    } const release{useKept};
    keptInUse = true;
    if(buffer.size() < capacity) buffer.resize(capacity);
    eWriteStream dst(buffer.data(), capacity);
    dst.writeFormatHeader("eTesk");
    if(write) write(dst);
    if(dst.failed()) {
        printf("Copy failed: %s\n", dst.error().c_str());
        return false;
    }
    // Read back only what was written.
    eReadStream src(buffer.data(), static_cast<size_t>(dst.length()));
    src.readFormatHeader();
    if(read) read(src);
    if(src.failed()) {
        printf("Copy failed: %s\n", src.error().c_str());
        return false;
    }
    src.handleFixups();
    return true;
}
