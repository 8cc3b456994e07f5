#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Writers of the older game's adventure data for tests, benchmarks and fuzz
// seeds: imploded blocks (bit by bit, or compressed from data), the world
// tables of a first map and whole map blocks, and files to read them from.

using ePakBytes = std::vector<uint8_t>;

// Writes an imploded block's body (mode byte 0, the dictionary byte and the
// bit stream) code by code.
class ePakBitWriter {
public:
    // dictionaryBits 4, 5 or 6; other values are written as they stand, for
    // blocks that must fail.
    explicit ePakBitWriter(int dictionaryBits, int modeByte = 0);

    void literal(uint8_t b);
    // length 2-518; distance as the format counts it (0 repeats the last
    // byte): up to 255 for length 2, else up to the window's size - 1.
    void copy(int length, int distance);
    void end();
    // n raw bits, least significant first.
    void bits(uint32_t value, int n);

    // The body; a partly filled last byte is padded with 0 bits.
    const ePakBytes& body() const { return mBytes; }

private:
    void code(int code, int length);

    int mDictionaryBits;
    ePakBytes mBytes;
    int mBitCount = 0;
};

// The body of data compressed greedily (the longest match within the
// window, searched along hash chains), or as literals only; ends with the
// end marker.
ePakBytes pakImplode(const ePakBytes& data, int dictionaryBits, bool literalsOnly = false);
// A block as the files hold it: N (int32, little-endian) and the body.
ePakBytes pakBlock(const ePakBytes& body);
ePakBytes pakImplodedBlock(const ePakBytes& data, int dictionaryBits = 6,
                           bool literalsOnly = false);

// Little-endian appends.
void pakPut16(ePakBytes& out, uint16_t v);
void pakPut32(ePakBytes& out, int32_t v);
void pakPutZeros(ePakBytes& out, size_t n);

// One city of the world tables, as the bytes of its record and detail.
struct ePakCitySpec {
    uint16_t x = 419;
    uint16_t y = 369;
    int namePlace = 0;
    int type = 2;           // the file's type byte
    int nameId = 255;       // 255: the name below
    std::string name = "City";
    int leaderId = 255;     // 255: the leader below
    std::string leader = "Leader";
    int nationOrDirection = 0;
    int relationship = 0;
    int economic = 2;
    int military = 3;
    uint16_t demandAmount = 100;
    uint16_t tributeAmount = 500;
    int tributeResource = 0;
    int attitude = 50;
    int activeByte = 1;     // 0 marks the city inactive
    int hiddenByte = 0;     // 4 hides it
    std::array<uint8_t, 4> buys{};
    std::array<uint8_t, 4> sells{};
    // Yearly limits by goods byte (the byte at 96 + goods byte).
    std::array<uint8_t, 256> limits{};
};

// The world tables of a first map: records with their details and the
// route table, in either layout.
class ePakWorldWriter {
public:
    explicit ePakWorldWriter(bool expansion) : mExpansion(expansion) {}

    // Each takes the next record (and detail) slot; returns the slot.
    int addLabel(uint16_t x, uint16_t y, int textId, const std::string& inlineText = "");
    int addCity(const ePakCitySpec& city);
    // The pair of the f-th and g-th cities made (g < f) trades by water.
    void setRoute(int g, int f);

    // The record table, padded to the layout's size (9,999 bytes, or 14,400
    // in the expansion's layout: the decoded vector, with its last 0, is
    // then 10,000 or more than 10,000 bytes).
    ePakBytes records() const;
    const ePakBytes& details() const { return mDetails; }
    // Large enough for every pair of the cities made.
    ePakBytes routes() const;
    bool expansion() const { return mExpansion; }
    size_t recordSize() const { return mExpansion ? 72 : 40; }
    size_t detailSize() const { return mExpansion ? 572 : 476; }

private:
    uint8_t* newSlot();

    bool mExpansion;
    ePakBytes mRecords;
    ePakBytes mDetails;
    int mCities = 0;
    std::vector<std::pair<int, int>> mRoutes;
};

// A cell of the older grids (x the column, y the row, from the corner of
// the map's square); 0xffff lies outside every map.
struct ePakCell {
    uint16_t x = 0xffff;
    uint16_t y = 0xffff;
};

// Everything a map block holds that the reader uses.
struct ePakMapSpec {
    static constexpr int grid = 228;

    ePakMapSpec();

    int32_t size = 228;
    // grid x grid cells each, row after row.
    std::vector<int32_t> terrain;
    ePakBytes scrub;
    ePakBytes heights;
    // The grid cell of map cell (x, y): (x + off, y + off).
    int offset() const { return (grid - size) / 2; }
    size_t index(int x, int y) const {
        return static_cast<size_t>(y + offset()) * grid + (x + offset());
    }

    std::array<ePakCell, 4> wolves;
    std::array<ePakCell, 8> fish;
    std::array<ePakCell, 8> urchins;
    std::array<ePakCell, 8> landInvasions;
    std::array<ePakCell, 8> seaInvasions;
    std::array<ePakCell, 4> deer;
    ePakCell entry;
    ePakCell exit;
    std::array<ePakCell, 8> disasters;
    ePakCell riverEntry;
    ePakCell riverExit;
    std::array<ePakCell, 4> boars;
    std::array<ePakCell, 3> monsters;
    std::array<ePakCell, 3> disembarks;
    std::array<ePakCell, 3> landslides;

    // The world part, written for a first map only.
    bool first = true;
    ePakBytes worldRecords;
    ePakBytes routes;
    ePakBytes details;
    // Written as they stand (18 or 21 values for the reader), then zeros
    // up to 35.
    std::vector<int32_t> prices;
    uint8_t mapId = 1;

    int dictionaryBits = 6;
    // 4, 37 or 38: the block of that item (the terrain, scrub or height
    // grid) is written with mode byte 1, so that it fails.
    int brokenGrid = 0;
};

// The block as a file holds it after its "MAPS" tag.
ePakBytes writePakMapBlock(const ePakMapSpec& spec);
// The world tables of the writer put into a first map's spec.
void setPakWorld(ePakMapSpec& spec, const ePakWorldWriter& world);
// A map of the given size with varied terrain, heights, scrub, roads and
// every marker, for benchmarks and seeds.
ePakMapSpec variedPakMap(int size = 228);

// Bytes of an adventure-like file: the prefix, then each block after a
// "MAPS" tag; offsets gets the offset of each block.
ePakBytes pakMapsFile(const std::vector<ePakBytes>& blocks, std::vector<int32_t>& offsets,
                      size_t prefix = 0);

// One event record of an adventure's episode slot (124 bytes). Ranges are
// fixed, minimum, maximum.
struct ePakEventSpec {
    uint8_t type = 0;
    uint8_t delayMonths = 0;
    std::array<uint16_t, 3> items{};
    std::array<uint16_t, 3> amount{};
    uint16_t quest = 0;
    std::array<uint16_t, 3> years{};
    std::array<uint16_t, 3> place{};
    uint16_t followUp = 0;
    uint16_t occurrence = 0;
    uint16_t disabled = 0;
    uint16_t warning = 0;
    uint16_t selector = 0;
    std::array<uint16_t, 3> targets{};
    uint16_t aggressiveness = 0;
    int16_t effect = 0;
    std::array<uint16_t, 3> secondPlace{};
    uint16_t subtype = 0;
    uint16_t attacker = 0;
    uint16_t wave = 0;
};
ePakBytes pakEventRecord(const ePakEventSpec& e);

// One goal record (76 bytes): the goal id and values 1 to 4.
struct ePakGoalSpec {
    uint16_t id = 0;
    std::array<uint16_t, 4> values{};
};
ePakBytes pakGoalRecord(const ePakGoalSpec& g);

// A sparse adventure file: every table at its offset for the version, zeros
// elsewhere, the map blocks behind "MAPS" tags after the last goal table.
// Slots 0-9 are the parent episodes, 10-13 the colonies.
class ePakAdventureWriter {
public:
    // Past the last goal table of either version.
    static constexpr size_t sBaseSize = 843000;

    ePakAdventureWriter(bool version2, bool atlantean);

    bool version2() const { return mVersion2; }
    void set8(size_t offset, uint8_t v);
    void set16(size_t offset, uint16_t v);

    void setParentCount(uint8_t n) { set8(8, n); }
    void setColonyFollows(int p, uint8_t v) { set8(104 + 356 * static_cast<size_t>(p), v); }
    void setStartYear(int16_t year) { set16(7140, static_cast<uint16_t>(year)); }
    void setDrachmas(uint16_t d) { set16(7172, d); }
    void setCampaignMessages(uint16_t id1, uint16_t id2);
    void setOpponentGod(int k, uint8_t id) { set8(35736 + 4 * static_cast<size_t>(k), id); }
    void setFriendlyGod(int k, uint8_t id) { set8(35784 + 4 * static_cast<size_t>(k), id); }
    void setMonster(uint8_t id) { set8(35832, id); }
    void setHeader(uint8_t b) { set8(mVersion2 ? 836249 : 835185, b); }

    // The 56 values of a slot's building table (position 3 is four bytes).
    void setBuildings(int slot, const std::array<uint8_t, 56>& values);
    void setMessages(int slot, uint16_t id1, uint16_t id2);
    // Up to 10 (12 in version 2) bytes.
    void setCityResources(int slot, const std::vector<uint8_t>& bytes);
    void setSanctuaries(int slot, const std::array<uint8_t, 6>& bytes, uint8_t max);
    void setMonumentCount(int slot, uint8_t n);
    void setMonument(int slot, int k, uint8_t id, uint8_t god, uint8_t permission);
    // The count and the records.
    void setEvents(int slot, const std::vector<ePakEventSpec>& events);
    void setEventCount(int slot, uint8_t n);
    void setGoals(int slot, const std::vector<ePakGoalSpec>& goals);
    void setGoalCount(int slot, uint8_t n);

    void addMap(const ePakBytes& block) { mMaps.push_back(block); }
    // The file: the tables, then "MAPS" and each block.
    ePakBytes bytes() const;

    size_t sanctuaryBlock(int slot) const {
        return 35944 + (mVersion2 ? 300u : 224u) * static_cast<size_t>(slot);
    }
    size_t eventTable(int slot) const {
        return (mVersion2 ? 39938u : 38874u) + 18600u * static_cast<size_t>(slot);
    }

private:
    size_t goalCount(int slot) const;
    size_t goalTable(int slot) const;

    bool mVersion2;
    ePakBytes mBytes;
    std::vector<ePakBytes> mMaps;
};

// A world of a parent city, four colonies and a rival, for adventures.
ePakWorldWriter pakAdventureWorld();
// A world of "Home" (a parent city, or of the given type byte) and one
// colony, "Colony".
ePakWorldWriter pakHomeAndColonyWorld(int homeType = 0);
// Records of every kind the import makes, varied by index, each valid for
// an adventure whose opponent god 0 and independent monster are set; some
// follow up the next record.
ePakEventSpec variedPakEvent(int index);
// An adventure with every table filled: parents parent episodes (all
// slots' tables are written), opponent god 0, friendly gods 0-2 and the
// independent monster set, eventsPerSlot events and six goals in every
// slot, the parent map (with pakAdventureWorld) and a colony map for each
// colony of maps - 1.
ePakAdventureWriter fullPakAdventure(bool version2, bool atlantean, int maps, int mapSize,
                                     int eventsPerSlot, int parents = 10);

// A file of the given bytes in the system's temporary folder, removed when
// this goes.
class ePakTempFile {
public:
    explicit ePakTempFile(const ePakBytes& bytes);
    explicit ePakTempFile(const uint8_t* data, size_t size);
    ~ePakTempFile();
    ePakTempFile(const ePakTempFile&) = delete;
    ePakTempFile& operator=(const ePakTempFile&) = delete;

    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};
