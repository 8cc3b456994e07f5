/*
 * Ties the fourteen gods to the rest of the game by number: character types, name texts, target
 * buildings, fight results, textures and missiles. The enum values 0 to 13 serve as table indices
 * and offsets, so reordering the enum would break the tables and arithmetic here. The fight table
 * is the one piece of shared mutable state; it is filled during static initialisation, and later
 * lookups can still add to it.
 */
#include "characters/gods/egodtype.h"

#include <algorithm>
#include <initializer_list>

#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"

namespace {
bool validGod(eGodType type) {
    const int t = static_cast<int>(type);
    return t >= 0 && t <= 13;
}

bool godTargetsOneOf(eBuildingType type, std::initializer_list<int> types) {
    const int t = static_cast<int>(type);
    return std::find(types.begin(), types.end(), t) != types.end();
}
}

// Character types 81 to 94 map to gods by subtracting 81, so 87 gives 6, Demeter. Any other type
// returns Aphrodite, which is also the answer for 81; only the optional ok flag tells the two
// apart.
eGodType godTypeFromCharacterType(eCharacterType type, bool* ok) {
    const int t = static_cast<int>(type);
    const bool god = t >= 81 && t <= 94;
    if(ok) *ok = god;
    return god ? static_cast<eGodType>(t - 81) : eGodType::aphrodite;
}

// The inverse offset of godTypeFromCharacterType: god 13 becomes character type 94. An invalid god
// yields null before the cast can name an unrelated character.
std::shared_ptr<eCharacter> createGod(eGodType type, eGameBoard* board) {
    if(!validGod(type)) return nullptr;
    return createCharacter(static_cast<eCharacterType>(81 + static_cast<int>(type)), board);
}

int godTextIndex(eGodType type) {
    // Text group 157 holds Tesk 0, Koralith 1, Demeter 2, Apollo 3, Artemis
    // 4, Ares 5, Aphrodite 6, Hermes 7, Athena 8, Hephaestus 9, Dionysus 10,
    // Hades 11, Hera 12, Atlas 13.
    static constexpr int kIndices[13] = {6, 3, 5, 4, 8, 13, 2, 10, 11, 9, 12, 7, 1};
    const int t = static_cast<int>(type);
    // Tesk, 13, has no table entry because its index is 0 anyway. Values outside the enum take the
    // same path, so godName gives them Tesk's name.
    if(t < 0 || t > 12) return 0;
    return kIndices[t];
}

std::string godName(eGodType type) { return gameText(157, godTextIndex(type)); }

// Decides by building type alone, with no look at the building's state or owner. Ares accepts
// nothing and Tesk accepts every type, while a god value without a case gets false.
bool isGodTargetBuilding(eGodType god, eBuildingType type) {
    switch(god) {
    case eGodType::aphrodite: return godTargetsOneOf(type, {2, 3, 16});
    case eGodType::apollo: {
        const int t = static_cast<int>(type);
        return t >= 4 && t <= 15;
    }
    case eGodType::ares: return false;
    case eGodType::artemis: return godTargetsOneOf(type, {27, 35});
    case eGodType::athena: return godTargetsOneOf(type, {21, 32, 44, 53});
    case eGodType::atlas: return godTargetsOneOf(type, {49, 50, 55, 56});
    case eGodType::demeter:
        return godTargetsOneOf(type, {24, 25, 26, 30, 31, 32, 33, 34, 35, 42});
    case eGodType::dionysus: return godTargetsOneOf(type, {22, 32, 45, 54});
    case eGodType::hades: return godTargetsOneOf(type, {51, 52, 125});
    case eGodType::hephaestus: return godTargetsOneOf(type, {51, 52, 55, 64, 125, 126});
    case eGodType::hera: return godTargetsOneOf(type, {23, 33, 42, 43, 44, 45, 46, 47, 63});
    case eGodType::hermes: return godTargetsOneOf(type, {37, 38});
    case eGodType::koralith: return godTargetsOneOf(type, {28, 29, 38, 60});
    case eGodType::tesk: return true;
    }
    return false;
}

// A function-local static is built on first use, so the filler below can run during static
// initialisation without depending on the order in which globals are constructed.
eGodFightTable& godFightTable() {
    static eGodFightTable table;
    return table;
}

// The matrix is symmetric, so the order of the fighters does not change the winner, and an edit
// must change both cells. It is not a ranking: Hera (10) beats Tesk (13), Tesk beats Hades (8),
// and Hades beats Hera, so no single strength value per god could replace it.
void fillGodFightTable() {
    // Row a, column b: the winner of a against b (0 Aphrodite ... 13 Tesk).
    static constexpr int kWinners[14][14] = {
            {0, 1, 0, 3, 4, 5, 6, 0, 8, 0, 10, 0, 12, 13},
            {1, 1, 1, 3, 4, 1, 6, 1, 8, 1, 10, 1, 12, 13},
            {0, 1, 2, 3, 4, 5, 6, 2, 8, 2, 10, 2, 12, 13},
            {3, 3, 3, 3, 4, 3, 6, 3, 8, 3, 10, 3, 12, 13},
            {4, 4, 4, 4, 4, 4, 6, 4, 8, 4, 10, 4, 12, 13},
            {5, 1, 5, 3, 4, 5, 6, 5, 8, 5, 10, 5, 12, 13},
            {6, 6, 6, 6, 6, 6, 6, 6, 8, 6, 10, 6, 12, 13},
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
            {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 12, 13},
            {0, 1, 2, 3, 4, 5, 6, 9, 8, 9, 10, 9, 12, 13},
            {10, 10, 10, 10, 10, 10, 10, 10, 8, 10, 10, 10, 12, 10},
            {0, 1, 2, 3, 4, 5, 6, 11, 8, 9, 10, 11, 12, 13},
            {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13},
            {13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 10, 13, 13, 13}};
    eGodFightTable& table = godFightTable();
    for(int a = 0; a < 14; a++) {
        for(int b = 0; b < 14; b++) {
            table[{static_cast<eGodType>(a), static_cast<eGodType>(b)}] =
                    static_cast<eGodType>(kWinners[a][b]);
        }
    }
}

namespace {
// The table is complete before anything can fight.
[[maybe_unused]] const bool sGodFightTableFilled = (fillGodFightTable(), true);
}

// try_emplace leaves an existing entry alone and inserts only when the pair is missing, so this
// lookup can modify the shared table. A remembered fallback covers one order only: asking for {b,
// a} afterwards makes b the winner of that pair.
eGodType godFightWinner(eGodType a, eGodType b) {
    eGodFightTable& table = godFightTable();
    // A pair the table lacks: the first fighter wins, and is remembered.
    const auto it = table.try_emplace({a, b}, a).first;
    return it->second;
}

void loadGodTextures(eGodType type) {
    switch(type) {
    case eGodType::aphrodite: eGameTextures::loadAphrodite(); return;
    case eGodType::apollo: eGameTextures::loadApollo(); return;
    case eGodType::ares: eGameTextures::loadAres(); return;
    case eGodType::artemis: eGameTextures::loadArtemis(); return;
    case eGodType::athena: eGameTextures::loadAthena(); return;
    case eGodType::atlas: eGameTextures::loadAtlas(); return;
    case eGodType::demeter: eGameTextures::loadDemeter(); return;
    case eGodType::dionysus: eGameTextures::loadDionysus(); return;
    case eGodType::hades: eGameTextures::loadHades(); return;
    case eGodType::hephaestus: eGameTextures::loadHephaestus(); return;
    case eGodType::hera: eGameTextures::loadHera(); return;
    case eGodType::hermes: eGameTextures::loadHermes(); return;
    case eGodType::koralith: eGameTextures::loadKoralith(); return;
    case eGodType::tesk: eGameTextures::loadTesk(); return;
    }
}

// Every case requests the sheet's load before handing back the matching eEffectTextures member, so
// a caller needs no separate load call. The two must name the same sheet when a case is added or
// changed. A value without a case loads nothing and returns null.
eEffectSet godMissileTextures(eGodType type) {
    switch(type) {
    case eGodType::aphrodite:
    case eGodType::hermes:
    case eGodType::koralith:
    case eGodType::tesk:
        eGameTextures::loadGodBlueMissile();
        return &eEffectTextures::godBlueMissile;
    case eGodType::apollo:
        eGameTextures::loadEffectSheet(&eEffectTextures::loadGodOrangeArrow);
        return &eEffectTextures::godOrangeArrow;
    case eGodType::ares:
    case eGodType::hades:
    case eGodType::hephaestus:
        eGameTextures::loadGodOrangeMissile();
        return &eEffectTextures::godOrangeMissile;
    case eGodType::artemis:
        eGameTextures::loadGodBlueArrow();
        return &eEffectTextures::godBlueArrow;
    case eGodType::athena:
    case eGodType::hera:
        eGameTextures::loadGodRedMissile();
        return &eEffectTextures::godRedMissile;
    case eGodType::atlas:
        eGameTextures::loadEffectSheet(&eEffectTextures::loadGodPinkMissile);
        return &eEffectTextures::godPinkMissile;
    case eGodType::demeter:
        eGameTextures::loadEffectSheet(&eEffectTextures::loadGodGreenMissile);
        return &eEffectTextures::godGreenMissile;
    case eGodType::dionysus:
        eGameTextures::loadEffectSheet(&eEffectTextures::loadGodPurpleMissile);
        return &eEffectTextures::godPurpleMissile;
    }
    return nullptr;
}

// Appends in enum order, keeping value and label at matching positions provided both vectors have
// equal length on entry. Neither is cleared, so a second call adds the fourteen gods again.
void godTypesAndNames(std::vector<eGodType>& values, std::vector<std::string>& labels) {
    for(int i = 0; i <= 13; i++) {
        const auto g = static_cast<eGodType>(i);
        values.push_back(g);
        labels.push_back(godName(g));
    }
}
