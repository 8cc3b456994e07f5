#pragma once

#include <cstdint>
#include <vector>

#include "board/ecityid.h"
#include "import/epakepisode.h"

class eEpisode;
class eResourceEventValue;

// One event record of an adventure's episode slot (124 bytes) as read.
// Ranges hold a fixed value and a minimum and maximum that count only when
// the fixed value is 0xFFFF.
struct ePakEventRecord {
    struct eRange {
        int fixed = 0;
        int min = 0;
        int max = 0;
        // (fixed, fixed) unless fixed is 0xFFFF, else (min, max).
        int first() const { return fixed == 0xFFFF ? min : fixed; }
        int second() const { return fixed == 0xFFFF ? max : fixed; }
    };

    int type = 0;
    int delayMonths = 0;
    int items[3] = {0, 0, 0};
    eRange amount;
    int questSelector = 0;
    eRange years;
    eRange place;
    int followUp = 0;
    int occurrence = 0;
    int disabledValue = 0;
    int warningMonths = 0;
    int selector = 0;
    int targets[3] = {0, 0, 0};
    int aggressiveness = 0;
    int effectOnCity = 0;
    eRange secondPlace;
    int subtype = 0;
    int attackingCity = 0;
    int waveFlag = 0;

    // The record's bytes from the reader's position: only the type when it
    // is 0 or not listed (the rest skipped), else every field.
    void read(QFile& reader);
};

// The size of a record and the most records a slot holds.
inline constexpr int gPakEventRecordSize = 124;
inline constexpr int gPakMaxEvents = 150;

// Reads count records (at most gPakMaxEvents, with a message for more) and
// appends one entry per record to the city's root events: the event made
// from it, or an empty entry. The events are then linked by the records'
// follow-up indexes: a copy of the follow-up event, made as a template,
// goes into the trigger of the event naming it; a link that would close a
// loop is refused with a message. Goals refer to the entries by index, so
// the empty entries stay until removeEmptyEvents.
void readPakEvents(eEpisode& episode, QFile& reader, int count, eCityId cityId,
                   const ePakOpponentGods& opponents, const ePakMonster& monster);
// Drops the city's empty event entries.
void removeEmptyEvents(eEpisode& episode, eCityId cityId);
// The three resource choices of the items: each item's low byte through
// the resource bytes of the file's version; the item 0xFFFF gives none.
void setPakResources(const int (&items)[3], bool version2, eResourceEventValue& event);
// Appends the monster a selector names: 0 and 1 the monster of that
// opponent god, 2 the independent monster; nothing when its record is not
// set or for another value.
void addPakMonsterChoice(int selector, const ePakOpponentGods& opponents,
                         const ePakMonster& monster, std::vector<eMonsterType>& list);
