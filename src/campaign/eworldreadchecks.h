#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "board/ereadstream.h"
#include "board/ewritestream.h"

// Checks shared by the world's readers: a value that play later adds to,
// multiplies or looks up in a table fails the stream when it is out of its
// range, and the message names the owner and the field.

// Reads an int32 into v; outside lo..hi the stream fails with
// "<who> <field> <value> outside <lo>-<hi>" ("below <lo>" for an open range).
inline void readWorldInt(eReadStream& src, int& v, int lo, int hi, const std::string& who,
                         const char* field) {
    int32_t i = 0;
    src.readInt(i);
    if(src.failed()) return;
    v = i;
    if(i >= lo && i <= hi) return;
    const std::string where = hi == INT_MAX
            ? "below " + std::to_string(lo)
            : "outside " + std::to_string(lo) + "-" + std::to_string(hi);
    src.fail(who + " " + field + " " + std::to_string(i) + " " + where);
}

// Fails the stream when v is not a finite number.
inline void checkWorldFinite(eReadStream& src, double v, const std::string& who,
                             const char* field) {
    if(src.failed() || std::isfinite(v)) return;
    src.fail(who + " " + field + " is not a finite number");
}

// Maps of int32 keys to int32 values: a count, then each key and value in
// ascending key order. Reading assigns entries, so a key read twice keeps
// the later value; a value outside lo..hi fails the stream.
template <typename Map>
void writeWorldIntMap(eWriteStream& dst, const Map& map) {
    dst.writeInt(static_cast<int32_t>(map.size()));
    for(const auto& [key, value] : map) {
        dst.writeInt(static_cast<int32_t>(key));
        dst.writeInt(static_cast<int32_t>(value));
    }
}

template <typename Map>
void readWorldIntMap(eReadStream& src, Map& map, int lo, int hi, const std::string& who,
                     const char* field) {
    const int32_t n = src.readCount(8);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        int32_t key = 0;
        src.readInt(key);
        int value = 0;
        readWorldInt(src, value, lo, hi, who, field);
        if(!src.failed()) map[typename Map::key_type(key)] = value;
    }
}
