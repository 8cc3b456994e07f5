/*
 * Turns a god into a plain function that rates a building type. godHeatGetter picks one of five
 * instances of the godHeatOf template, and each instance tests its types in a fixed order:
 * excluded types, grove plants, favoured types, the rest. No state is kept between calls.
 */
#include "characters/gods/egodheatgetter.h"

namespace {
// The favoured types of a heat function and how it rates grove plants.
enum class eGodHeatKind { houses, culture, workshops, storage, food };

bool godHeatNeverAttracts(int t) {
    return t == 1 || (t >= 18 && t <= 20) || (t >= 57 && t <= 59) || t == 69 ||
           (t >= 71 && t <= 114) || t == 123 || t == 124 || (t >= 127 && t <= 190);
}

bool godHeatFavoured(eGodHeatKind kind, int t) {
    switch(kind) {
    case eGodHeatKind::houses: return t == 2 || t == 3;
    case eGodHeatKind::culture: return t >= 4 && t <= 9;
    case eGodHeatKind::workshops:
        return (t >= 49 && t <= 52) || t == 55 || t == 64;
    case eGodHeatKind::storage: return t >= 35 && t <= 37;
    case eGodHeatKind::food: return t >= 24 && t <= 34;
    }
    return false;
}

template <eGodHeatKind Kind>
eHeat godHeatOf(eBuildingType type) {
    const int t = static_cast<int>(type);
    if(godHeatNeverAttracts(t)) return {0, 0};
    // The houses and workshops kinds match neither branch here and drop to the general rating: 22
    // under workshops is not favoured, so it gives {2, 5}.
    if(t >= 21 && t <= 23) {
        if constexpr(Kind == eGodHeatKind::food) return {2, 3};
        if constexpr(Kind == eGodHeatKind::storage || Kind == eGodHeatKind::culture) {
            return {0, 0};
        }
    }
    if(godHeatFavoured(Kind, t)) return {10, 5};
    return {2, 5};
}
}

std::function<eHeat(eBuildingType)> godHeatGetter(eGodType god) {
    using K = eGodHeatKind;
    switch(god) {
    case eGodType::aphrodite: return godHeatOf<K::houses>;
    case eGodType::apollo:
    case eGodType::hermes: return godHeatOf<K::culture>;
    case eGodType::ares:
    case eGodType::athena:
    case eGodType::atlas:
    case eGodType::hephaestus: return godHeatOf<K::workshops>;
    case eGodType::hades:
    case eGodType::tesk: return godHeatOf<K::storage>;
    case eGodType::artemis:
    case eGodType::demeter:
    case eGodType::dionysus:
    case eGodType::hera:
    case eGodType::koralith: return godHeatOf<K::food>;
    }
    // An empty std::function throws std::bad_function_call when invoked, so a caller holding an
    // unchecked god value must test the result first.
    return {};
}
