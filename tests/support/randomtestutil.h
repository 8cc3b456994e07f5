#pragma once

#include <cstdint>
#include <functional>

#include "board/erandom.h"

// The first draw of the shared generator after reseeding it.
inline int firstDraw(uint32_t seed) {
    seedRandom(seed);
    return randomInt();
}

// A seed whose first draw satisfies the test.
template <typename Pred>
uint32_t seedWhere(Pred pred) {
    for(uint32_t s = 1;; s++) {
        if(pred(firstDraw(s))) return s;
    }
}

// A seed for which the test, given a function that makes the next draw,
// returns true; the generator is reseeded before each try.
inline uint32_t seedWhereDraws(const std::function<bool(const std::function<int()>&)>& pred) {
    const std::function<int()> draw = [] { return randomInt(); };
    for(uint32_t s = 1;; s++) {
        seedRandom(s);
        if(pred(draw)) return s;
    }
}
