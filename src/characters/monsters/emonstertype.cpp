/*
 * Maps monsters to and from character types, gods, heroes, older file ids and display names. Most
 * lookups go through one table indexed by monster type, and monsterRecord guards its bounds. The
 * god links are held three times, in the record table, in godMonsterType and in
 * monsterTypeFromClassicId, so a change to one must be made in all.
 */
#include "characters/monsters/emonstertype.h"

#include <iterator>

#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "characters/gods/egodtype.h"
#include "text/egametexts.h"

namespace {
// One row per monster; textIndex is an entry in text group 190 and does not follow the enum order,
// e.g. the boar is type 0 but text 6.
struct eMonsterRecord {
    int textIndex;
    eHeroType slayer;
    // The god shown beside the monster in the editor's list; -1 for none.
    int god;
};

// By monster type 0-16.
constexpr eMonsterRecord kMonsterRecords[17] = {
        {6, eHeroType::theseus, 3},      // Calydonian boar, Artemis
        {2, eHeroType::hercules, 8},     // Cerberus, Hades
        {13, eHeroType::bellerophon, 5}, // Chimera, Atlas
        {3, eHeroType::odysseus, 13},    // Cyclops, Tesk
        {7, eHeroType::jason, 2},        // Dragon, Ares
        {15, eHeroType::bellerophon, -1}, // Echidna
        {14, eHeroType::atalanta, -1},   // Harpies
        {9, eHeroType::achilles, 0},     // Hector, Aphrodite
        {0, eHeroType::hercules, 4},     // Hydra, Athena
        {1, eHeroType::perseus, 12},     // Kraken, Koralith
        {11, eHeroType::achilles, 7},    // Maenads, Dionysus
        {5, eHeroType::perseus, 6},      // Medusa, Demeter
        {4, eHeroType::theseus, 11},     // Minotaur, Hermes
        {10, eHeroType::odysseus, 1},    // Scylla, Apollo
        {12, eHeroType::atalanta, 10},   // Sphinx, Hera
        {8, eHeroType::jason, 9},        // Talos, Hephaestus
        {17, eHeroType::jason, -1}};     // Satyr

// Gives null outside 0-16, which the callers turn into their own fallback.
const eMonsterRecord* monsterRecord(eMonsterType type) {
    const int t = static_cast<int>(type);
    if(t < 0 || t > 16) return nullptr;
    return &kMonsterRecords[t];
}
}

// The boar is also the answer for 95, so only ok tells a real boar from a failed lookup. For
// example 111 gives 16, the satyr, while 94 gives the boar with ok false.
eMonsterType monsterTypeFromCharacterType(eCharacterType type, bool* ok) {
    const int t = static_cast<int>(type);
    const bool monster = t >= 95 && t <= 111;
    if(ok) *ok = monster;
    return monster ? static_cast<eMonsterType>(t - 95) : eMonsterType::calydonianBoar;
}

std::shared_ptr<eCharacter> createMonster(eMonsterType type, eGameBoard* board) {
    // Rejects bad values before the cast, so the factory is only asked for types 95-111.
    if(!monsterRecord(type)) return nullptr;
    return createCharacter(static_cast<eCharacterType>(95 + static_cast<int>(type)), board);
}

std::string monsterName(eMonsterType type) {
    const eMonsterRecord* const r = monsterRecord(type);
    return gameText(190, r ? r->textIndex : -1);
}

eHeroType monsterSlayer(eMonsterType type) {
    const eMonsterRecord* const r = monsterRecord(type);
    return r ? r->slayer : eHeroType::jason;
}

// The array is ordered by god number and is the inverse of the god column in the records: god 3
// gives the boar, whose record holds god 3.
eMonsterType godMonsterType(eGodType god) {
    // By god number: Aphrodite to Tesk.
    static constexpr eMonsterType monsters[] = {
        eMonsterType::hector,   eMonsterType::scylla,     eMonsterType::dragon,
        eMonsterType::calydonianBoar, eMonsterType::hydra, eMonsterType::chimera,
        eMonsterType::medusa,   eMonsterType::maenads,    eMonsterType::cerberus,
        eMonsterType::talos,    eMonsterType::sphinx,     eMonsterType::minotaur,
        eMonsterType::kraken,   eMonsterType::cyclops};
    const int g = static_cast<int>(god);
    if(g < 0 || g >= static_cast<int>(std::size(monsters))) return eMonsterType::talos;
    return monsters[g];
}

// Gives the same pairs as godMonsterType, with 9 reaching Talos through the default.
eMonsterType monsterTypeFromClassicId(int id) {
    switch(id) {
    case 0: return eMonsterType::hector;
    case 1: return eMonsterType::scylla;
    case 2: return eMonsterType::dragon;
    case 3: return eMonsterType::calydonianBoar;
    case 4: return eMonsterType::hydra;
    case 5: return eMonsterType::chimera;
    case 6: return eMonsterType::medusa;
    case 7: return eMonsterType::maenads;
    case 8: return eMonsterType::cerberus;
    case 10: return eMonsterType::sphinx;
    case 11: return eMonsterType::minotaur;
    case 12: return eMonsterType::kraken;
    case 13: return eMonsterType::cyclops;
    default: return eMonsterType::talos;
    }
}

// Adds to both vectors without clearing them, so value and label share an index only if the
// vectors start at equal length. The boar gives "Calydonian boar (Artemis, Theseus)" in English,
// for example.
void monsterTypesAndNames(std::vector<eMonsterType>& values, std::vector<std::string>& labels,
                          bool excludeGodless, bool withGod) {
    for(int i = 0; i <= 15; i++) {
        const auto m = static_cast<eMonsterType>(i);
        // Within 0-15 these two are the only records with god -1.
        if(excludeGodless && (m == eMonsterType::echidna || m == eMonsterType::harpies)) {
            continue;
        }
        const eMonsterRecord& r = kMonsterRecords[i];
        std::string label = monsterName(m) + " (";
        if(withGod) {
            label += r.god < 0 ? std::string("-") : godName(static_cast<eGodType>(r.god));
            label += ", ";
        }
        label += heroName(monsterSlayer(m)) + ")";
        values.push_back(m);
        labels.push_back(label);
    }
}
