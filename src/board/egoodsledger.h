#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board/eresourcetype.h"

// Units of goods that came into being in a city or left its goods economy,
// per good: produced by farms and workshops, consumed (raw a workshop works
// up, goods handed over to vendors) and lost (held by a building or cart
// that went). What the city's stores, workshops and carts hold changes by
// exactly what was produced less what was consumed and lost; the long test
// runs check that. A cart that fetches any food may load several foods as
// one load of food: such loads are booked as food, and only the foods
// together are conserved. Kept for the run only, not saved.
class eGoodsLedger {
public:
    void produce(eResourceType type, int n) { book(mProduced, type, n); }
    void consume(eResourceType type, int n) { book(mConsumed, type, n); }
    void lose(eResourceType type, int n) { book(mLost, type, n); }

    // Totals of one good, or of loads of mixed food for food (0 for any
    // other mask).
    int64_t produced(eResourceType type) const { return total(mProduced, type); }
    int64_t consumed(eResourceType type) const { return total(mConsumed, type); }
    int64_t lost(eResourceType type) const { return total(mLost, type); }

private:
    // One total per bit of a single good, then one for mixed food.
    using eTotals = std::array<int64_t, 33>;

    // The bit of a single good, 32 for mixed food; -1 for none or another
    // mask of several.
    static int slot(eResourceType type) {
        if(type == eResourceType::food) return 32;
        const auto bits = static_cast<uint32_t>(type.value());
        if(!std::has_single_bit(bits)) return -1;
        return std::countr_zero(bits);
    }
    static void book(eTotals& totals, eResourceType type, int n) {
        const int i = slot(type);
        if(i >= 0 && n > 0) totals[static_cast<size_t>(i)] += n;
    }
    static int64_t total(const eTotals& totals, eResourceType type) {
        const int i = slot(type);
        return i < 0 ? 0 : totals[static_cast<size_t>(i)];
    }

    eTotals mProduced{};
    eTotals mConsumed{};
    eTotals mLost{};
};
