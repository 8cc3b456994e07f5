#include "import/epakconversions.h"

#include <array>
#include <cstdio>

eResourceType pakResourceType(int byte, bool version2) {
    using R = eResourceType;
    static constexpr std::array<R::eValue, 7> foods = {R::urchin, R::fish,    R::meat,  R::cheese,
                                                       R::carrots, R::onions, R::wheat};
    static constexpr std::array<R::eValue, 6> materials = {R::wood,   R::bronze, R::marble,
                                                           R::grapes, R::olives, R::fleece};
    const int v = version2 ? 1 : 0;
    if(byte == 0) return R::none;
    if(byte >= 1 && byte <= 7) return foods[byte - 1];
    if(version2 && byte == 8) return R::oranges;
    if(byte >= 8 + v && byte <= 13 + v) return materials[byte - 8 - v];
    if(!version2) {
        switch(byte) {
        case 14: return R::horse;
        case 15: return R::armor;
        case 16: return R::sculpture;
        case 17: return R::oliveOil;
        case 18: return R::wine;
        case 19: return R::drachmas;
        case 21: return R::food;
        default: break;
        }
    } else {
        switch(byte) {
        case 16: return R::blackMarble;
        case 17: return R::orichalc;
        case 18: return R::armor;
        case 19: return R::sculpture;
        case 20: return R::oliveOil;
        case 21: return R::wine;
        case 23: return R::drachmas;
        case 25: return R::food;
        default: break;
        }
    }
    std::printf("Invalid resource byte %i\n", byte);
    return R::none;
}

eWorldCityType pakCityType(int id) {
    switch(id) {
    case 0: return eWorldCityType::parentCity;
    case 1: return eWorldCityType::colony;
    case 2: return eWorldCityType::foreignCity;
    case 4: return eWorldCityType::distantCity;
    case 5: return eWorldCityType::enchantedPlace;
    default: break;
    }
    std::printf("Invalid city type id %i\n", id);
    return eWorldCityType::foreignCity;
}

int pakNationality(int id) {
    if(id >= 0 && id <= 9) return id;
    std::printf("Invalid nationality id %i\n", id);
    return 0;
}

int pakDirection(int id) {
    if(id >= 0 && id <= 8) return id;
    std::printf("Invalid distant direction id %i\n", id);
    return 0;
}

int pakNamePlace(int id) {
    if(id >= 0 && id <= 3) return id;
    std::printf("Invalid name place id %i\n", id);
    return 3;
}

int pakMapId(int id) {
    if(id >= 1 && id <= 7) return id - 1;
    if(id >= 8 && id <= 10) return 7;
    if(id >= 11 && id <= 14) return id - 3;
    std::printf("Unknown pak map id %i\n", id);
    return 0;
}

eWorldCityRelationship pakRelationship(int id) {
    switch(id) {
    case 0: return eWorldCityRelationship::ally;
    case 1: return eWorldCityRelationship::rival;
    case 2: return eWorldCityRelationship::vassal;
    default: break;
    }
    std::printf("Invalid relationship id %i\n", id);
    return eWorldCityRelationship::ally;
}
