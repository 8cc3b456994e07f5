#pragma once

#include <cstdint>
#include <vector>

class QFile;
class eCampaign;
class eWorldBoard;

// The world tables of an adventure's first map block, decoded whole: the
// world records (cities and place labels), the water routes and the city
// details. The expansion's layout (longer records and details, more
// prices) is used when the record table is longer than 10000 bytes.
struct ePakWorldTables {
    std::vector<uint8_t> records;
    std::vector<uint8_t> routes;
    std::vector<uint8_t> details;

    bool expansion() const { return records.size() > 10000; }
};

// The price table of a first map block: an int32 per resource byte 1-18
// (1-21 in the expansion's layout), the one of byte 14 (15) unused; each
// sets the campaign's price of its good and is printed. Returns how many
// int32 it read.
int readPakPrices(QFile& reader, eCampaign* campaign, bool expansion);

// Adds the cities and labels of the record table to the world, in table
// order (at most 99 records, up to the first of kind 0), with their
// details, owners and teams, then the water-trade pairs of the route
// table. Bytes beyond the end of a table are never read: a record or city
// that does not fit is left out, a pair without its byte stays apart, an
// inline text ends at the table's end.
void readPakWorld(const ePakWorldTables& tables, eWorldBoard& world, bool atlantean);
