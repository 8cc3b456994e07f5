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
