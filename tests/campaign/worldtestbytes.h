#pragma once

#include <functional>
#include <sstream>
#include <string>

#include "board/ereadstream.h"
#include "board/ewritestream.h"

// The bytes a writer produces.
inline std::string worldBytes(const std::function<void(eWriteStream&)>& write) {
    std::ostringstream os(std::ios::binary);
    eWriteStream dst(os);
    write(dst);
    return os.str();
}

// A read stream over bytes that the caller keeps alive.
inline eReadStream worldReader(const std::string& bytes) {
    return eReadStream(bytes.data(), bytes.size());
}
