#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/echaractertype.h"
#include "characters/heroes/eherotype.h"

// The monsters, in their fixed order (character type = 95 + value).
enum class eMonsterType : int {
    calydonianBoar = 0,
    cerberus = 1,
    chimera = 2,
    cyclops = 3,
    dragon = 4,
    echidna = 5,
    harpies = 6,
    hector = 7,
    hydra = 8,
    kraken = 9,
    maenads = 10,
    medusa = 11,
    minotaur = 12,
    scylla = 13,
    sphinx = 14,
    talos = 15,
    satyr = 16
};

class eCharacter;
class eGameBoard;
enum class eGodType;

// 95-111 give the monster (ok true); any other type gives the Calydonian
// boar (ok false).
eMonsterType monsterTypeFromCharacterType(eCharacterType type, bool* ok = nullptr);
// A new monster of the type, not yet placed; empty outside 0-16.
std::shared_ptr<eCharacter> createMonster(eMonsterType type, eGameBoard* board);
// Game text group 190 at the monster's text index; outside 0-16 the index is
// -1, which gives an empty name.
std::string monsterName(eMonsterType type);
// The hero who fights the monster; Jason for the satyr and any value not
// listed.
eHeroType monsterSlayer(eMonsterType type);
// The monster the god sends; Talos for a value outside 0-13.
eMonsterType godMonsterType(eGodType god);
// The monster an older game's file names by its id; Talos for 9 and for
// every id not listed.
eMonsterType monsterTypeFromClassicId(int id);
// Appends the values 0-15 in order (never the satyr; without Echidna and the
// Harpies when excludeGodless is set) with labels "<monster> (<god>,
// <slayer>)", or "<monster> (<slayer>)" when withGod is clear; "-" stands for
// the god of a monster no god sends.
void monsterTypesAndNames(std::vector<eMonsterType>& values, std::vector<std::string>& labels,
                          bool excludeGodless, bool withGod);
