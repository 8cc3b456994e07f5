/*
 * Turns the id bytes of the older game's files into the program's enums and indices by table,
 * switch or range check. The functions keep no state and do not call each other. An unknown id
 * prints a message and still gives a usable value, so an import can go on. For gods and monsters a
 * valid flag tells that default from a real match; elsewhere only the message does.
 */
#include "import/epakconversions.h"

#include <array>
#include <iterator>
#include <cstdio>

#include "buildings/ebuildingtype.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"

eResourceType pakResourceType(int byte, bool version2) {
    using R = eResourceType;
    static constexpr std::array<R::eValue, 7> foods = {R::urchin, R::fish,    R::meat,  R::cheese,
                                                       R::carrots, R::onions, R::wheat};
    static constexpr std::array<R::eValue, 6> materials = {R::wood,   R::bronze, R::marble,
                                                           R::grapes, R::olives, R::fleece};
    // Oranges take byte 8 in version 2 and push the materials up by one: byte 9 is bronze in
    // version 1 (index 1) and wood in version 2 (index 0).
    const int v = version2 ? 1 : 0;
    if(byte == 0) return R::none;
    if(byte >= 1 && byte <= 7) return foods[byte - 1];
    if(version2 && byte == 8) return R::oranges;
    if(byte >= 8 + v && byte <= 13 + v) return materials[byte - 8 - v];
    // Past the materials the two versions are listed apart, as their distance is not constant:
    // armor to wine lie 3 higher in version 2, drachmas and food 4 higher. Bytes not listed fall
    // through to the message.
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
    // Id 3 ends here too, between the known ids 2 and 4.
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
    // The default is the last placement, not 0 as for nations and directions.
    return 3;
}

int pakMapId(int id) {
    if(id >= 1 && id <= 7) return id - 1;
    // Three ids share picture 7, so the ids after them drop by 3 to leave no gap: 11 gives 8 and
    // 14 gives 11.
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

eGodType pakGodType(int id, bool& valid) {
    // By id: the older game's order of the gods.
    static constexpr int gods[] = {13, 12, 6, 1, 3, 2, 0, 11, 4, 9, 7, 8, 10, 5};
    // Set on both paths, so the caller need not initialise it. The limit follows the table's size.
    valid = id >= 0 && id < static_cast<int>(std::size(gods));
    // The table holds eGodType's numeric values, so renumbering that enum would silently change
    // the result: id 2 gives value 6.
    if(valid) return static_cast<eGodType>(gods[id]);
    std::printf("Invalid god id %i\n", id);
    return eGodType::tesk;
}

eBuildingType pakPyramidType(int id) {
    // The ids map to four separate runs of eBuildingType values, 127-134, 148, 162 and 176-180, so
    // id 112 gives 178. These numbers must be kept in step with the enum.
    if(id >= 100 && id <= 107) return static_cast<eBuildingType>(127 + id - 100);
    if(id == 108) return static_cast<eBuildingType>(148);
    if(id == 109) return static_cast<eBuildingType>(162);
    if(id >= 110 && id <= 114) return static_cast<eBuildingType>(176 + id - 110);
    std::printf("Invalid pyramid type id %i\n", id);
    return static_cast<eBuildingType>(127);
}

eMonsterType pakMonsterType(int byte, bool& valid) {
    // By byte; -1 names no monster.
    static constexpr int monsters[] = {8, 9, 1, 3, 12, 11, 0, -1, 15, 7, 13, 10, 14, 2, 6, 5};
    // The range is tested before the table is indexed; byte 7 is in range but fails on its -1
    // entry.
    valid = byte >= 0 && byte < static_cast<int>(std::size(monsters)) && monsters[byte] >= 0;
    if(valid) return static_cast<eMonsterType>(monsters[byte]);
    std::printf("Invalid monster id %i\n", byte);
    // Only a filler: with valid cleared, the caller must not take this as a hydra.
    return eMonsterType::hydra;
}

eResourceType pakCityResource(int byte, bool version2) {
    using R = eResourceType;
    // Indexed by the byte itself, with entry 0 as padding.
    static constexpr std::array<R::eValue, 14> version1 = {
        R::none, R::urchin, R::fish, R::meat, R::cheese, R::carrots, R::onions,
        R::wheat, R::wood, R::bronze, R::marble, R::grapes, R::olives, R::fleece};
    static constexpr std::array<R::eValue, 18> version2Bytes = {
        R::none, R::urchin, R::fish, R::meat, R::cheese, R::carrots, R::onions,
        R::wheat, R::oranges, R::wood, R::bronze, R::marble, R::grapes, R::olives,
        R::fleece, R::none, R::blackMarble, R::orichalc};
    if(byte == 0) return R::none;
    if(!version2 && byte > 0 && byte < static_cast<int>(version1.size())) return version1[byte];
    // Entry 15 is padding that keeps black marble at 16. Byte 15 is shut out here so that it
    // prints the message instead of giving none silently.
    if(version2 && byte > 0 && byte < static_cast<int>(version2Bytes.size()) && byte != 15) {
        return version2Bytes[byte];
    }
    std::printf("Invalid city resource byte %i\n", byte);
    return R::none;
}
