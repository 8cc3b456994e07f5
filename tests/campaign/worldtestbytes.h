#pragma once

#include <cstdint>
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

// Reads saved values one by one, to check the order of a saved form.
struct eSavedFields {
    eReadStream& src;
    int32_t i32() {
        int32_t v = -99;
        src.readInt(v);
        return v;
    }
    bool b8() {
        bool v = false;
        src.readBool(v);
        return v;
    }
    double f64() {
        double v = -99.;
        src.readDouble(v);
        return v;
    }
    std::string str() {
        std::string s;
        src.readString(s);
        return s;
    }
};
