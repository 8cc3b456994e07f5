#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "buildings/ebuildingtype.h"
#include "characters/echaractertype.h"
#include "textures/eeffecttextures.h"

// The gods, in their fixed order (character type = 81 + value, sanctuary
// building type = 96 + value).
enum class eGodType {
    aphrodite = 0,
    apollo = 1,
    ares = 2,
    artemis = 3,
    athena = 4,
    atlas = 5,
    demeter = 6,
    dionysus = 7,
    hades = 8,
    hephaestus = 9,
    hera = 10,
    hermes = 11,
    koralith = 12,
    tesk = 13
};

class eCharacter;
class eGameBoard;

// 81-94 give the god (ok true); any other type gives Aphrodite (ok false).
eGodType godTypeFromCharacterType(eCharacterType type, bool* ok = nullptr);
// A new god of the type, not yet placed; empty outside 0-13.
std::shared_ptr<eCharacter> createGod(eGodType type, eGameBoard* board);
// The index of the god's name in game text group 157; 0 outside 0-12.
int godTextIndex(eGodType type);
std::string godName(eGodType type);
// Whether the god's targeted acts may choose a building of the type (every
// type for Tesk, none for Ares and for a value outside 0-13).
bool isGodTargetBuilding(eGodType god, eBuildingType type);

// Which god wins a fight between two gods: filled once at start-up and read
// through godFightWinner.
using eGodFightTable = std::map<std::pair<eGodType, eGodType>, eGodType>;
eGodFightTable& godFightTable();
// Puts the winner of every one of the 196 ordered pairs in the table,
// over any pair remembered before. Symmetric; a god paired with itself
// wins. Runs when the program starts.
void fillGodFightTable();
// The table's winner of the ordered pair; a pair the table lacks is
// remembered with the first fighter as the winner.
eGodType godFightWinner(eGodType a, eGodType b);

// Loads the god's sheet in every enabled size; nothing outside 0-13.
void loadGodTextures(eGodType type);
// Loads the sheet of the god's missile in every enabled size and names its
// set in the effect container; null outside 0-13.
eEffectSet godMissileTextures(eGodType type);

// Appends the values 0-13 in order, each with its name (text 157 at its
// godTextIndex), for the editor's god choosers.
void godTypesAndNames(std::vector<eGodType>& values, std::vector<std::string>& labels);
