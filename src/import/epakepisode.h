#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/ecityid.h"
#include "buildings/ebuildingtype.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"
#include "import/qfile.h"

class eEpisode;

// The readers of one episode slot of an older-game adventure file. Each
// continues from the reader's position, reads through the reader's
// primitives (which give 0 once its ok flag is clear) and never stops
// early; what it reads for a city goes into the episode's maps under that
// city's id. Progress is printed to standard output.

// A god of the adventure's shared opponent or friendly gods.
struct ePakGod {
    bool valid = false;
    eGodType type = eGodType::aphrodite;
};

// The adventure's independent monster.
struct ePakMonster {
    bool valid = false;
    eMonsterType type = eMonsterType::hydra;
};

using ePakOpponentGods = std::array<ePakGod, 4>;
using ePakFriendlyGods = std::array<ePakGod, 6>;

// A monument of an atlantean adventure, as its episodes allow it.
struct ePakMonument {
    bool allowed = false;
    int32_t type = 127;
    std::vector<bool> parts;
};

// The most monument entries a sanctuary block holds.
inline constexpr int gPakMaxMonuments = 23;

// The next byte while the reader's ok flag is set, else 0.
inline uint8_t pakReadByte(QFile& reader) { return reader.ok ? reader.readU8() : 0; }
// A message id counts in 1-65534; 0 and 65535 mean none.
inline bool pakValidMessageId(int id) { return id >= 1 && id <= 65534; }
// Moves to the offset while the reader's ok flag is set.
inline void pakSeek(QFile& reader, int64_t offset) {
    if(reader.ok) reader.seek(offset);
}

// The building table: 56 permission values, each position standing for a
// building type (some differ in an atlantean file). A value of 1 allows the
// type, any other value disallows it.
void readPakAvailableBuildings(eEpisode& episode, QFile& reader, bool atlantean, eCityId cityId);
// The building type of a table position, -1 for a position without one.
int pakBuildingAt(int position, bool atlantean);
// The two message ids: the episode's title, introduction (and a colony's
// selection text) and its completion text.
void readPakEpisodeTexts(eEpisode& episode, QFile& reader);
// The city's raw resources (10 bytes, 12 in version 2), each allowing the
// buildings that work it.
void readPakCityResources(eEpisode& episode, QFile& reader, eCityId cityId);
// One byte per friendly god (non-zero: its sanctuary may be built), then
// the sanctuary limit.
void readPakSanctuaries(eEpisode& episode, QFile& reader, const ePakFriendlyGods& gods,
                        eCityId cityId);
// The monument entries of a sanctuary block (at most gPakMaxMonuments,
// with a message for more) appended to the list.
void readPakMonuments(QFile& reader, std::vector<ePakMonument>& list);
// One permission and parts byte per entry of the list for this episode; an
// entry once allowed stays allowed.
void readPakMonumentParts(QFile& reader, std::vector<ePakMonument>& list);
// The allowed entries become the city's monument records, unless built.
void applyPakMonuments(const std::vector<ePakMonument>& list, eEpisode& episode, eCityId cityId);
// One goal record appended to the episode's goals; a goal naming an event
// of the city's list that is not there is dropped.
void readPakGoals(eEpisode& episode, QFile& reader, eCityId cityId);
