#pragma once

#include <cstdint>
#include <string_view>

namespace artgen {

// FNV-1a, 64 bits: the seed of every random choice and the cache key.
struct Fnv1a {
    uint64_t value = 14695981039346656037ull;
    Fnv1a& add(std::string_view bytes) {
        for(const unsigned char c : bytes) {
            value ^= c;
            value *= 1099511628211ull;
        }
        return *this;
    }
    Fnv1a& add(int64_t v) {
        for(int i = 0; i < 8; ++i) {
            value ^= static_cast<uint64_t>(v >> (8 * i)) & 0xFF;
            value *= 1099511628211ull;
        }
        return *this;
    }
};

// SplitMix64: small, fast and the same on every machine.
class SplitMix64 {
public:
    explicit SplitMix64(uint64_t seed) : mState(seed) {}
    uint64_t next() {
        uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number from lo to hi, both included (lo <= hi).
    int range(int lo, int hi) {
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
        return lo + static_cast<int>(next() % span);
    }

private:
    uint64_t mState;
};

// The generator seeded by a sheet (or file) name and an image number.
inline SplitMix64 seededBy(std::string_view name, int64_t image) {
    return SplitMix64(Fnv1a().add(name).add(image).value);
}

} // namespace artgen
