#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "board/ereadstream.h"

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
