/*
 * Turns the bytes of one episode slot into a city's building permissions, sanctuary gods, monument
 * records and goals, and into the episode's texts. The readers take the bytes strictly in
 * sequence, and slots that name nothing are still consumed so that the next field is found.
 * Monuments pass through a list in three steps: readPakMonuments fills it, readPakMonumentParts
 * adds one episode's permissions, and applyPakMonuments copies the allowed entries into a city's
 * record. Goals about quests or monsters look up the city's events by index, so those events must
 * be in the episode before readPakGoals runs.
 */
#include "import/epakepisode.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "board/eavailablebuildings.h"
#include "board/eresourcetype.h"
#include "buildings/ebuildingtype.h"
#include "buildings/pyramids/epyramid.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "events/egameevent.h"
#include "events/egodquestevents.h"
#include "events/emonsterinvasioneventbase.h"
#include "import/epakconversions.h"
#include "text/egametexts.h"

namespace {
// The building type of each position of the building table: greek, then
// atlantean; -1 where the position stands for none.
constexpr int gBuildingTable[56][2] = {
    {51, 51},   {27, 27},   {53, 53},   {40, 40},   {-1, 34},   {35, 35},   {39, 39},
    {36, 36},   {37, 37},   {9, 15},    {8, 13},    {4, 10},    {54, 54},   {55, 55},
    {7, 11},    {5, 12},    {16, 16},   {61, 61},   {6, 14},    {65, 65},   {17, 17},
    {66, 66},   {67, 67},   {68, 68},   {-1, -1},   {-1, -1},   {70, 70},   {-1, -1},
    {71, 71},   {75, 75},   {-1, -1},   {57, 57},   {58, 58},   {59, 59},   {79, 79},
    {81, 81},   {80, 80},   {82, 82},   {83, 83},   {64, 64},   {60, 60},   {3, 3},
    {-1, 191},  {-1, 63},   {87, 87},   {89, 89},   {93, 93},   {92, 92},   {95, 95},
    {86, 86},   {84, 84},   {90, 90},   {91, 91},   {88, 88},   {94, 94},   {85, 85}};

// The number is cast without a check, so callers must first rule out the -1 of an empty table
// position.
eBuildingType building(int type) { return static_cast<eBuildingType>(type); }


// The buildings a city resource allows, with -1 after the last; atlantean
// only for oranges, black marble and orichalc.
void allowForResource(eAvailableBuildings& record, eResourceType r, bool atlantean) {
    const auto allow = [&record](std::initializer_list<int> types) {
        for(const int t : types) record.allow(building(t), -1);
    };
    // None of the types allowed here occurs in gBuildingTable, so readPakAvailableBuildings does
    // not disallow them, whichever of the two readers runs first.
    switch(r.value()) {
    case eResourceType::urchin: allow({29}); break;
    case eResourceType::fish: allow({28}); break;
    case eResourceType::cheese: allow({31}); break;
    case eResourceType::carrots: allow({25}); break;
    case eResourceType::onions: allow({26}); break;
    case eResourceType::wheat: allow({24}); break;
    case eResourceType::oranges:
        if(atlantean) allow({33, 23});
        break;
    case eResourceType::wood: allow({49}); break;
    case eResourceType::bronze: allow({52}); break;
    case eResourceType::marble: allow({50}); break;
    case eResourceType::grapes: allow({32, 22}); break;
    case eResourceType::olives: allow({32, 21}); break;
    case eResourceType::fleece: allow({30}); break;
    case eResourceType::blackMarble:
        if(atlantean) allow({126});
        break;
    case eResourceType::orichalc:
        if(atlantean) allow({125});
        break;
    default: break;
    }
}

std::string godNameOf(eGodType god) { return gameText(157, godTextIndex(god)); }

// The goal kind of a goal id's low byte.
int goalKind(int id) {
    // Ids 0 to 5 keep their number and the others move, such as 6 to 12 or 10 to 11. An id without
    // a case, such as 11, is reported and becomes kind 0, so readPakGoals still adds a goal for
    // it, with the record's second value as the amount.
    switch(id) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 12;
    case 7: return 6;
    case 8: return 13;
    case 9: return 7;
    case 10: return 11;
    case 14: return 8;
    case 15: return 14;
    case 16: return 15;
    default: break;
    }
    std::printf("Invalid episode goal id %i\n", id);
    return 0;
}

// The military kind of a banner id of a military-strength goal.
int militaryKind(int id) {
    // An unknown id falls back to 2, the kind of id 11, so the goal is kept.
    switch(id) {
    case 11: return 2;
    case 12: return 0;
    case 13: return 1;
    case 57: return 6;
    default: break;
    }
    std::printf("Invalid banner type id %i\n", id);
    return 2;
}

// The event of the city's list that a quest or slay goal refers to: from
// index start down to 0, the first that the test accepts.
template <typename T>
T* goalEvent(eEpisode& episode, eCityId cityId, int start) {
    // The index counts event records, because readPakEvents leaves an empty slot for a record that
    // made no event. Removing those slots before the goals are read would shift the indices.
    const auto& list = episode.events[cityId];
    // For an empty list this is -1, and the loop does not run. A start past the end begins at the
    // last event instead.
    const int last = static_cast<int>(list.size()) - 1;
    for(int i = std::min(start, last); i >= 0; i--) {
        // An empty slot casts to null and is passed over like an event of another kind.
        if(T* const e = dynamic_cast<T*>(list[static_cast<size_t>(i)].get())) return e;
    }
    return nullptr;
}
}

int pakBuildingAt(int position, bool atlantean) {
    // A position outside the table gives the same -1 as an empty one. Inside it the column depends
    // on the file: position 9 is type 9 in a greek file and 15 in an atlantean one.
    if(position < 0 || position >= static_cast<int>(std::size(gBuildingTable))) return -1;
    return gBuildingTable[position][atlantean ? 1 : 0];
}

void readPakAvailableBuildings(eEpisode& episode, QFile& reader, bool atlantean, eCityId cityId) {
    eAvailableBuildings& record = episode.availableBuildings[cityId];
    for(int position = 0; position < static_cast<int>(std::size(gBuildingTable)); position++) {
        const int value = pakReadByte(reader);
        // Each value is one byte followed by one skipped byte, but the fourth is followed by
        // three, so the table takes 56 * 2 + 2 = 114 bytes.
        reader.skip(position == 3 ? 3 : 1);
        const int type = pakBuildingAt(position, atlantean);
        // A position without a type is still read and printed, with an empty name. Once the reader
        // has failed the values are 0, so the remaining types are disallowed.
        if(value != 1) {
            const std::string name = type < 0 ? std::string() : buildingTypeName(building(type));
            std::printf("%s %i\n", name.c_str(), value);
            if(type >= 0) record.disallow(building(type));
        } else if(type >= 0) {
            record.allow(building(type), -1);
        }
    }
    std::printf("\n");
}

void readPakEpisodeTexts(eEpisode& episode, QFile& reader) {
    // The ids lie 12 bytes apart and the call consumes 14 bytes. An id that names no message
    // leaves the episode's present texts as they are.
    const int id1 = reader.readU16();
    reader.skip(10);
    const int id2 = reader.readU16();
    if(pakValidMessageId(id1)) {
        episode.introMessageId = static_cast<uint16_t>(id1);
        const eGameMessage& m = gameMessage(id1);
        episode.title = m.title;
        episode.introduction = m.content;
        if(auto* const colony = dynamic_cast<eColonyEpisode*>(&episode)) {
            colony->selection = m.subtitle;
        }
    }
    if(pakValidMessageId(id2)) {
        episode.completionMessageId = static_cast<uint16_t>(id2);
        episode.completion = gameMessage(id2).content;
    }
}

void readPakCityResources(eEpisode& episode, QFile& reader, eCityId cityId) {
    eAvailableBuildings& record = episode.availableBuildings[cityId];
    const int count = reader.isVersion2 ? 12 : 10;
    for(int i = 0; i < count; i++) {
        eResourceType r = eResourceType::none;
        if(reader.ok) {
            const int byte = reader.readU8();
            // The flag is tested again because the read itself can clear it; the 0 it then gives
            // must not be taken for a resource byte.
            if(reader.ok) r = pakCityResource(byte, reader.isVersion2);
        }
        if(r == eResourceType::none) {
            std::printf("none\n");
            continue;
        }
        std::printf("%s\n", eResourceType::name(r).c_str());
        allowForResource(record, r, reader.isAtlantean);
    }
    std::printf("\n");
}

void readPakSanctuaries(eEpisode& episode, QFile& reader, const ePakFriendlyGods& gods,
                        eCityId cityId) {
    for(const ePakGod& god : gods) {
        // The byte is read before the god is tested: an invalid slot still occupies its byte, and
        // skipping the read would pair later gods with the wrong bytes.
        const int byte = pakReadByte(reader);
        if(!god.valid) continue;
        if(byte != 0) episode.friendlyGods[cityId].push_back(static_cast<int>(god.type));
        std::printf("%s %i\n", godNameOf(god.type).c_str(), byte);
    }
    std::printf("\n");
    // The limit stays 0 when the reader has failed.
    int limit = 0;
    if(reader.ok) {
        reader.skip(6);
        limit = pakReadByte(reader);
    }
    episode.maxSanctuaries[cityId] = limit;
    std::printf("max sanctuaries %i\n", limit);
    std::printf("\n");
}

void readPakMonuments(QFile& reader, std::vector<ePakMonument>& list) {
    int count = pakReadByte(reader);
    reader.skip(3);
    // Only the entries up to the limit are read, so after a larger count the reader stands behind
    // the last entry kept, not behind the block.
    if(count > gPakMaxMonuments) {
        std::printf("Monument count %i above %i\n", count, gPakMaxMonuments);
        count = gPakMaxMonuments;
    }
    for(int k = 0; k < count; k++) {
        const int id = pakReadByte(reader);
        if(reader.ok) reader.skip(3);
        int type = static_cast<int>(pakPyramidType(id));
        // These three types stand for a monument whose god is given separately, and the next byte
        // selects the god's own type. For other types that byte is skipped, so an entry takes 12
        // bytes either way.
        if(type == 134 || type == 148 || type == 162) {
            bool valid = false;
            const eGodType god = pakGodType(pakReadByte(reader), valid);
            type = static_cast<int>(pyramidTypeForGod(building(type), god));
        } else {
            reader.skip(1);
        }
        if(reader.ok) reader.skip(7);
        list.push_back({false, type, {}});
    }
}

void readPakMonumentParts(QFile& reader, std::vector<ePakMonument>& list) {
    for(ePakMonument& m : list) {
        const int b = pakReadByte(reader);
        const bool allowedHere = b >= 64;
        // Values from 64 up carry the permission, and the parts are in the low bits. A byte of 197
        // is allowed with bits 5, so parts 0 and 2 are set and a monument of three parts prints as
        // b w b.
        const int bits = b >= 192 ? b - 192 : b >= 64 ? b - 64 : b;
        const int n = pyramidClass(building(m.type));
        // The parts are replaced on each call, even for an entry allowed by an earlier episode, so
        // the list holds the parts of the episode read last.
        m.parts.assign(static_cast<size_t>(std::max(n, 0)), false);
        for(int i = 0; i < n; i++) m.parts[static_cast<size_t>(i)] = ((bits >> i) & 1) != 0;
        m.allowed = m.allowed || allowedHere;
        if(reader.ok) reader.skip(11);
        if(!m.allowed) continue;
        std::string line = buildingTypeName(building(m.type));
        for(const bool p : m.parts) line += p ? " b" : " w";
        std::printf("%s\n", line.c_str());
    }
    std::printf("\n");
}

void applyPakMonuments(const std::vector<ePakMonument>& list, eEpisode& episode, eCityId cityId) {
    eAvailableBuildings& record = episode.availableBuildings[cityId];
    for(const ePakMonument& m : list) {
        if(!m.allowed) continue;
        auto& entry = record.pyramidEntry(building(m.type));
        // State 2 marks a record that must keep its state and flags; overwriting it would lose
        // them.
        if(entry.state == 2) continue;
        entry.state = 1;
        entry.flags = m.parts;
    }
}

void readPakGoals(eEpisode& episode, QFile& reader, eCityId cityId) {
    int values[5];
    for(int i = 0; i < 5; i++) {
        values[i] = reader.readU16();
        // The values lie 4 bytes apart, and the last skip completes a record of 76 bytes. The
        // whole record is consumed before any return below, so a dropped goal leaves the reader at
        // the next one.
        reader.skip(i == 4 ? 58 : 2);
    }
    const int id = values[0] & 0xff;
    const int v1 = values[1];
    const int v2 = values[2];
    const int v3 = values[3];
    const int v4 = values[4];

    const auto goal = std::make_shared<eEpisodeGoal>();
    goal->type = goalKind(id);
    switch(goal->type) {
    case 0:
    case 1:
    case 11:
    case 13:
    case 15: goal->required = v1; break;
    case 2: {
        bool valid = false;
        const eGodType god = pakGodType(v1 & 0xff, valid);
        goal->target = valid ? static_cast<int>(god) : -1;
        // With a valid god the amount is fixed at 100; otherwise the target is -1 and the amount
        // comes from the record.
        goal->required = valid ? 100 : v3;
        break;
    }
    case 3:
        goal->target = militaryKind(v1);
        goal->required = v2;
        break;
    case 4: {
        const auto* const quest = goalEvent<eGodQuestEvent>(episode, cityId, v1);
        if(!quest) return;
        goal->target = quest->god();
        goal->secondary = quest->quest();
        goal->required = 1;
        break;
    }
    case 5: {
        auto* const monster = goalEvent<eMonsterInvasionEventBase>(episode, cityId, v1);
        if(!monster) return;
        // The monster is chosen before it is asked for, as the goal needs one definite target.
        monster->chooseMonster();
        goal->target = monster->monster();
        goal->required = 1;
        break;
    }
    case 6:
        goal->target = v1;
        goal->required = 1;
        break;
    case 7: {
        goal->target = v1 < 9 ? 0 : 1;
        // Values 2 to 8 give levels 0 to 6 of target 0, and values from 10 up give levels from 0
        // of target 1: 5 becomes target 0, level 3, and 12 becomes target 1, level 2.
        int level = v1 < 9 ? v1 - 2 : v1 - 10;
        // Values 0, 1 and 9 name no house level.
        if(level < 0 || level > 100) {
            std::printf("Invalid house level id %i\n", v1);
            level = 0;
        }
        goal->secondary = level;
        goal->required = v2;
        break;
    }
    case 8:
    case 12: {
        const eResourceType r = pakResourceType(v1 & 0xff, reader.isVersion2);
        // Such goals measure one good; a saved campaign holds no other.
        if(!eEpisodeGoal::singleResource(r.value())) {
            std::printf("Invalid goal resource byte %i\n", v1 & 0xff);
            return;
        }
        goal->target = r.value();
        goal->required = v2;
        break;
    }
    case 14:
        if(v2 == 0) {
            goal->target = -1;
            goal->required = v4;
        } else {
            int type = static_cast<int>(pakPyramidType(v2 & 0xff));
            // The range covers three runs of 14 types, starting at 134, 148 and 162, within which
            // the god decides the type.
            if(type >= 134 && type <= 175) {
                bool valid = false;
                const eGodType god = pakGodType(v1 & 0xff, valid);
                type = static_cast<int>(pyramidTypeForGod(building(type), god));
            }
            goal->target = type;
            goal->required = 100;
        }
        break;
    default: break;
    }
    std::string text;
    // The text is only printed. Without a board the line is empty, but the goal is added all the
    // same.
    if(episode.board) text = goal->text(false, false, *episode.board);
    std::printf("%s\n", text.c_str());
    episode.goals.push_back(goal);
}
