#include "board/ememorycopy.h"

#include <cstdio>
#include <vector>

#include "board/ereadstream.h"
#include "board/ewritestream.h"

bool eMemoryCopy::copy(const std::function<void(eWriteStream&)>& write,
                       const std::function<void(eReadStream&)>& read,
                       size_t capacity) {
    std::vector<char> buffer(capacity);
    eWriteStream dst(buffer.data(), buffer.size());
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
