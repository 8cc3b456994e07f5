#pragma once

#include "board/eresourcetype.h"
#include "campaign/eworldcity.h"

// Conversions of the older game's ids into the program's values. Each
// prints its message for an id it does not know and gives its default.

// Resource bytes of the older game's tables; version2 is the file's
// version-2 flag (the world tables pass their expansion layout). Byte 0 is
// none; an unknown byte prints "Invalid resource byte %i\n" and gives none.
eResourceType pakResourceType(int byte, bool version2);

// World city types: 0, 1 and 2 as they stand, 4 distant city, 5 enchanted
// place; otherwise a foreign city.
eWorldCityType pakCityType(int id);
// Nations 0-9 as they stand; otherwise 0 (greek).
int pakNationality(int id);
// Directions 0-8 as they stand; otherwise 0.
int pakDirection(int id);
// Name placements 0-3 as they stand; otherwise 3.
int pakNamePlace(int id);
// World map pictures: 1-7 give 0-6, 8, 9 and 10 give 7, 11-14 give 8-11;
// otherwise 0.
int pakMapId(int id);
// 0 ally, 1 rival, 2 vassal; otherwise ally.
eWorldCityRelationship pakRelationship(int id);

enum class eGodType;
enum class eMonsterType : int;
enum class eBuildingType;

// God ids 0-13 (valid set); any other id prints "Invalid god id %i\n",
// clears valid and gives Tesk. The files keep a god id in the low byte of
// a 16-bit field: callers pass that byte.
eGodType pakGodType(int id, bool& valid);
// Monument ids 100-114 to the monument building types; any other id prints
// "Invalid pyramid type id %i\n" and gives 127.
eBuildingType pakPyramidType(int id);
// The independent monster's byte 0-15 but 7 (valid set); any other byte
// prints "Invalid monster id %i\n" and clears valid.
eMonsterType pakMonsterType(int byte, bool& valid);
// The resource bytes of an episode's city resources: the goods up to fleece,
// oranges in version 2, and black marble (16) and orichalc (17) in version
// 2. Byte 0 gives none silently; any other byte prints "Invalid city
// resource byte %i\n" and gives none.
eResourceType pakCityResource(int byte, bool version2);
