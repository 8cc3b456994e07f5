#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class eTexture;

// A good of the economy. Every single good is one bit of a 32-bit integer,
// so sets of goods are masks made by or-ing values. The type behaves like an
// int32 with named values: it converts to and from int32 implicitly, so
// masks, switches and comparisons work as on plain integers.
class eResourceType {
public:
    enum eValue : int32_t {
        none = 0,
        urchin = 0x1,
        fish = 0x2,
        meat = 0x4,
        cheese = 0x8,
        carrots = 0x10,
        onions = 0x20,
        wheat = 0x40,
        oranges = 0x80,
        grapes = 0x100,
        olives = 0x200,
        wine = 0x400,
        oliveOil = 0x800,
        fleece = 0x1000,
        wood = 0x2000,
        bronze = 0x4000,
        marble = 0x8000,
        armor = 0x10000,
        sculpture = 0x20000,
        orichalc = 0x40000,
        blackMarble = 0x80000,
        horse = 0x100000,
        chariot = 0x200000,
        silver = 0x400000,
        drachmas = 0x800000,

        food = 0xff,            // the eight foods
        allBasic = 0xfffff,     // the twenty tradeable goods
        allCarried = 0x3fffff   // every good a cart may carry
    };

    constexpr eResourceType() = default;
    constexpr eResourceType(eValue v) : mValue(v) {}
    constexpr eResourceType(int32_t v) : mValue(v) {}

    constexpr operator int32_t() const { return mValue; }
    constexpr int32_t value() const { return mValue; }

    eResourceType& operator|=(int32_t m) { mValue |= m; return *this; }
    eResourceType& operator&=(int32_t m) { mValue &= m; return *this; }

    // The single types whose bits are set in mask, in the fixed order
    // drachmas, silver, urchin .. sculpture, horse, chariot, orichalc,
    // black marble. Bits that name no type are ignored.
    static std::vector<eResourceType> fromMask(int32_t mask);

    static std::string name(eResourceType type);
    static std::string namePlural(eResourceType type);
    // Icon of the good in the interface textures of the given size; empty
    // when the type has no icon or the interface textures are not loaded.
    static std::shared_ptr<eTexture> icon(int uiSize, eResourceType type);
    static int defaultPrice(eResourceType type);
    static int cartCapacity(eResourceType type);

    // Which icon of the interface textures shows the type: one per good,
    // one for any food, one shared by silver and drachmas; -1 for none.
    static int iconIndex(eResourceType type);

    // Game text group and index of the two names (index -1 for none).
    struct eTextRef { int group; int index; };
    static eTextRef nameText(eResourceType type);
    static eTextRef namePluralText(eResourceType type);

private:
    int32_t mValue = none;
};

template <>
struct std::hash<eResourceType> {
    size_t operator()(eResourceType t) const noexcept {
        return std::hash<int32_t>()(t.value());
    }
};
