/*
 * Answers what a good is called, costs, looks like and loads per cart, mostly from one constant
 * table searched by exact value. Names go through a text reference first, which is then resolved
 * to a string. Silver has no row in the table, so the name and icon index methods handle it before
 * searching, while price and cart capacity fall back to 0 for it. Icons are chosen by a separate
 * switch, so a new good needs a row, a switch case and a place in the mask order.
 */
#include "board/eresourcetype.h"

#include "text/egametexts.h"
#include "textures/egametextures.h"

namespace {
// One row per type value. The position of a row is also its result in iconIndex, so inserting or
// moving rows shifts the icon indices after them.
struct eResourceInfo {
    int32_t type;
    // Does not follow the bit order: wine comes before olive oil in the enum but has index 21
    // against 20.
    int nameIndex;
    int price;
    int cart;
};

// Name index (game text groups 23 and 98), default price, units per cart.
const eResourceInfo gResourceInfo[] = {
    {eResourceType::urchin, 1, 36, 4},
    {eResourceType::fish, 2, 36, 4},
    {eResourceType::meat, 3, 45, 4},
    {eResourceType::cheese, 4, 45, 4},
    {eResourceType::carrots, 5, 30, 4},
    {eResourceType::onions, 6, 30, 4},
    {eResourceType::wheat, 7, 30, 4},
    {eResourceType::oranges, 8, 45, 4},
    {eResourceType::grapes, 12, 42, 4},
    {eResourceType::olives, 13, 38, 4},
    {eResourceType::wine, 21, 160, 4},
    {eResourceType::oliveOil, 20, 145, 4},
    {eResourceType::fleece, 14, 60, 4},
    {eResourceType::wood, 9, 75, 4},
    {eResourceType::bronze, 10, 110, 4},
    {eResourceType::marble, 11, 84, 4},
    {eResourceType::armor, 18, 200, 4},
    {eResourceType::sculpture, 19, 640, 1},
    {eResourceType::orichalc, 17, 140, 4},
    {eResourceType::blackMarble, 16, 88, 4},
    {eResourceType::horse, 15, 0, 0},
    {eResourceType::chariot, 22, 0, 0},
    {eResourceType::drachmas, 23, 0, 0},
    {eResourceType::food, 25, 0, 4},
};

// Compares whole values, not bits: 0xff finds the food row, but urchin with fish, 0x3, matches no
// row and gives null.
const eResourceInfo* infoOf(int32_t type) {
    for(const auto& i : gResourceInfo) {
        if(i.type == type) return &i;
    }
    return nullptr;
}

// The order in which fromMask lists the single types.
const int32_t gMaskOrder[] = {
    eResourceType::drachmas, eResourceType::silver,
    eResourceType::urchin, eResourceType::fish, eResourceType::meat,
    eResourceType::cheese, eResourceType::carrots, eResourceType::onions,
    eResourceType::wheat, eResourceType::oranges, eResourceType::grapes,
    eResourceType::olives, eResourceType::wine, eResourceType::oliveOil,
    eResourceType::fleece, eResourceType::wood, eResourceType::bronze,
    eResourceType::marble, eResourceType::armor, eResourceType::sculpture,
    eResourceType::horse, eResourceType::chariot,
    eResourceType::orichalc, eResourceType::blackMarble,
};

// Silver's name is a text of another group.
constexpr int gSilverGroup = 50;
constexpr int gSilverIndex = 55;
}

std::vector<eResourceType> eResourceType::fromMask(int32_t mask) {
    std::vector<eResourceType> result;
    for(const int32_t t : gMaskOrder) {
        // Tests single bits, so combined values are split up: 0x5 gives urchin, then meat, and
        // food, 0xff, gives the eight foods rather than one food entry. A mask of 0 gives an empty
        // list.
        if(mask & t) result.emplace_back(t);
    }
    return result;
}

eResourceType::eTextRef eResourceType::nameText(eResourceType type) {
    // Must be answered before the table search, which would miss silver and end at index -1.
    if(type == silver) return {gSilverGroup, gSilverIndex};
    if(type == none) return {23, 0};
    // A mask without a row of its own falls through to index -1, still with group 23.
    if(const auto i = infoOf(type)) return {23, i->nameIndex};
    return {23, -1};
}

eResourceType::eTextRef eResourceType::namePluralText(eResourceType type) {
    if(type == silver) return {gSilverGroup, gSilverIndex};
    if(const auto i = infoOf(type)) return {98, i->nameIndex};
    return {98, -1};
}

std::string eResourceType::name(eResourceType type) {
    const auto t = nameText(type);
    return gameText(t.group, t.index);
}

std::string eResourceType::namePlural(eResourceType type) {
    const auto t = namePluralText(type);
    return gameText(t.group, t.index);
}

int eResourceType::iconIndex(eResourceType type) {
    // Borrows the drachmas row: 22 rows stand before it, so silver and drachmas both give 22.
    if(type == silver) return iconIndex(drachmas);
    int index = 0;
    for(const auto& i : gResourceInfo) {
        if(i.type == type) return index;
        index++;
    }
    return -1;
}

std::shared_ptr<eTexture> eResourceType::icon(int uiSize, eResourceType type) {
    using I = eInterfaceTextures;
    // Points to a member of the texture set rather than to a texture, so the type is settled first
    // and the set of the asked size is fetched only for a type that has an icon.
    std::shared_ptr<eTexture> I::*member = nullptr;
    switch(type.value()) {
    case urchin: member = &I::urchinIcon; break;
    case fish: member = &I::fishIcon; break;
    case meat: member = &I::meatIcon; break;
    case cheese: member = &I::cheeseIcon; break;
    case carrots: member = &I::carrotsIcon; break;
    case onions: member = &I::onionsIcon; break;
    case wheat: member = &I::wheatIcon; break;
    case oranges: member = &I::orangesIcon; break;
    case food: member = &I::foodIcon; break;
    case grapes: member = &I::grapesIcon; break;
    case olives: member = &I::olivesIcon; break;
    case wine: member = &I::wineIcon; break;
    case oliveOil: member = &I::oliveOilIcon; break;
    case fleece: member = &I::fleeceIcon; break;
    case wood: member = &I::woodIcon; break;
    case bronze: member = &I::bronzeIcon; break;
    case marble: member = &I::marbleIcon; break;
    case armor: member = &I::armorIcon; break;
    case sculpture: member = &I::sculptureIcon; break;
    case orichalc: member = &I::orichalcIcon; break;
    case blackMarble: member = &I::blackMarbleIcon; break;
    case horse: member = &I::horsesIcon; break;
    case chariot: member = &I::chariotsIcon; break;
    case silver:
    case drachmas: member = &I::drachmasIcon; break;
    // Reached by none and by combined masks other than food.
    default: return nullptr;
    }
    eInterfaceTextures* const textures = interfaceTexturesOfSize(uiSize);
    if(!textures) return nullptr;
    return textures->*member;
}

int eResourceType::defaultPrice(eResourceType type) {
    // A price of 0 does not mean an unknown type: horse, chariot, drachmas and food have rows with
    // 0 too.
    if(const auto i = infoOf(type)) return i->price;
    return 0;
}

int eResourceType::cartCapacity(eResourceType type) {
    // Sculpture loads 1 per cart and the other single goods up to black marble 4; horse, chariot
    // and drachmas give 0, as does a type without a row, so check before dividing by it.
    if(const auto i = infoOf(type)) return i->cart;
    return 0;
}
