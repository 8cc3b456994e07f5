/*
 * Builds the bytes of test adventure files in memory. Filled-in specs pass through the world and
 * map writers into pakImplode(), which drives ePakBitWriter, and come out as size-prefixed blocks.
 * The adventure writer works differently: it patches a zeroed base at fixed offsets, and bytes()
 * appends the map blocks behind it. The sample maps, worlds and events follow fixed arithmetic, so
 * equal arguments give equal bytes. ePakTempFile holds a result on disk for as long as the object
 * lives.
 */
#include "support/pakfixtures.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {
// The code lengths of the format's two codes, and their canonical codes:
// shorter codes first, codes of one length in symbol order.
constexpr std::array<int, 16> kLengthBits = {2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7};
// Symbol s covers the lengths from its base up to base + 2^extra - 1. Symbol 9 has base 12 and 2
// extra bits, so it covers 12 to 15, and symbol 10 goes on from 16. Symbols 0 and 1 are out of
// order, as length 3 has the shortest code.
constexpr std::array<int, 16> kLengthBase = {3,  2,  4,  5,  6,  7,  8,   9,
                                             10, 12, 16, 24, 40, 72, 136, 264};
constexpr std::array<int, 16> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

// The 64 lengths fill the code space exactly: 1 code of 2 bits, 2 of 4, 4 of 5, 15 of 6, 26 of 7
// and 16 of 8 take 64 + 32 + 32 + 60 + 52 + 16 = 256 of 256 parts. Changing one length alone
// breaks this.
int distanceBits(int symbol) {
    if(symbol == 0) return 2;
    if(symbol <= 2) return 4;
    if(symbol <= 6) return 5;
    if(symbol <= 21) return 6;
    if(symbol <= 47) return 7;
    return 8;
}

// Goes through the lengths in rising order, counting the code up for each symbol and doubling it
// at each step to a longer length. For the length code, symbol 0 gets 00, and symbols 1 to 3 get
// 010, 011 and 100. Lengths must lie between 1 and 8.
std::vector<int> canonicalCodes(const std::vector<int>& lengths) {
    std::vector<int> codes(lengths.size());
    int code = 0;
    for(int length = 1; length <= 8; length++) {
        for(size_t s = 0; s < lengths.size(); s++) {
            if(lengths[s] == length) codes[s] = code++;
        }
        code <<= 1;
    }
    return codes;
}

// Built on the first call and shared afterwards, as are the two distance tables below.
const std::vector<int>& lengthCodes() {
    static const std::vector<int> codes =
            canonicalCodes(std::vector<int>(kLengthBits.begin(), kLengthBits.end()));
    return codes;
}

const std::vector<int>& distanceLengths() {
    static const std::vector<int> lengths = [] {
        std::vector<int> l(64);
        for(int s = 0; s < 64; s++) l[s] = distanceBits(s);
        return l;
    }();
    return lengths;
}

const std::vector<int>& distanceCodes() {
    static const std::vector<int> codes = canonicalCodes(distanceLengths());
    return codes;
}
}

// Two header bytes precede the bit stream: the mode, then the dictionary bits. copy() splits
// distances by that same number, so a reader has to take it from here.
ePakBitWriter::ePakBitWriter(int dictionaryBits, int modeByte) : mDictionaryBits(dictionaryBits) {
    mBytes.push_back(static_cast<uint8_t>(modeByte));
    mBytes.push_back(static_cast<uint8_t>(dictionaryBits));
}

// Packs the low n bits of value, lowest first, filling each byte from bit 0 up. A zero byte is
// added only when a bit needs it, so the unused top bits of the last byte stay 0. At a byte
// boundary, bits(5, 3) gives 0x05.
void ePakBitWriter::bits(uint32_t value, int n) {
    for(int i = 0; i < n; i++) {
        if(mBitCount % 8 == 0) mBytes.push_back(0);
        if((value >> i) & 1) mBytes.back() |= static_cast<uint8_t>(1 << (mBitCount % 8));
        mBitCount++;
    }
}

// The order is the opposite of bits(), so the code goes out one bit at a time. Code 010 of length
// 3 is written as 1, 0, 1.
void ePakBitWriter::code(int code, int length) {
    // Most significant bit first, every bit inverted.
    for(int i = length - 1; i >= 0; i--) bits(((code >> i) & 1) ^ 1, 1);
}

// Costs 9 bits, one more than the plain byte. The byte goes out raw whatever mode the constructor
// was given.
void ePakBitWriter::literal(uint8_t b) {
    bits(0, 1);
    bits(b, 8);
}

// Writes a flag, the coded length with its extra bits, then the distance as a coded high part and
// raw low bits. distance is one less than the number of bytes back. With 6 dictionary bits,
// copy(13, 200) uses length symbol 9 with extra value 1, then high symbol 200 >> 6 = 3 and low
// bits 200 & 63 = 8. Lengths run from 2 to 518, since 519 would read as the end mark.
void ePakBitWriter::copy(int length, int distance) {
    int symbol = 0;
    for(int s = 0; s < 16; s++) {
        if(length >= kLengthBase[s] && length < kLengthBase[s] + (1 << kLengthExtra[s])) {
            symbol = s;
            break;
        }
    }
    bits(1, 1);
    code(lengthCodes()[symbol], kLengthBits[symbol]);
    bits(static_cast<uint32_t>(length - kLengthBase[symbol]), kLengthExtra[symbol]);
    // The high part has to stay below 64, so a copy of length 2, with just 2 low bits, can have a
    // distance of at most 255.
    const int low = length == 2 ? 2 : mDictionaryBits;
    const int high = distance >> low;
    code(distanceCodes()[high], distanceLengths()[high]);
    bits(static_cast<uint32_t>(distance & ((1 << low) - 1)), low);
}

// Length symbol 15 with all eight extra bits set stands for 264 + 255 = 519, and no distance
// follows it. A body taken before this call has no end mark.
void ePakBitWriter::end() {
    bits(1, 1);
    code(lengthCodes()[15], kLengthBits[15]);
    bits(255, 8);
}

// Greedy compressor: at each position it takes the longest match among up to 16 earlier positions
// with the same hash, or else writes a literal. A match may run into the bytes it is producing, so
// 1000 zeros become one literal and two copies, of 518 and 481 bytes, from one byte back. Empty
// data gives just the header and the end mark.
ePakBytes pakImplode(const ePakBytes& data, int dictionaryBits, bool literalsOnly) {
    ePakBitWriter w(dictionaryBits);
    const size_t n = data.size();
    if(literalsOnly) {
        for(const uint8_t b : data) w.literal(b);
        w.end();
        return w.body();
    }
    // The farthest a copy can reach: 64 high distance symbols times 2^dictionaryBits, or 4096
    // bytes for 6 bits.
    const size_t window = size_t(64) << dictionaryBits;
    constexpr size_t maxLength = 518;
    constexpr int maxChain = 16;
    // head holds the newest position for each hash, and prev links a position to the one before it
    // with the same hash; -1 ends the chain. Positions only get older along a chain, so the search
    // can stop at the first one beyond the window.
    std::vector<int64_t> head(1 << 16, -1);
    std::vector<int64_t> prev(n, -1);
    const auto hash = [&data](size_t i) {
        return ((data[i] * 2654435761u) ^ (data[i + 1] * 40503u) ^ (data[i + 2] * 97u)) & 0xffff;
    };
    const auto insert = [&](size_t i) {
        // The hash reads three bytes, so the last two positions are never entered. The search
        // below keeps the same bound.
        if(i + 2 >= n) return;
        const auto h = hash(i);
        prev[i] = head[h];
        head[h] = static_cast<int64_t>(i);
    };
    size_t i = 0;
    while(i < n) {
        size_t best = 0;
        size_t bestBack = 0;
        if(i + 2 < n) {
            int64_t candidate = head[hash(i)];
            for(int chain = 0; candidate >= 0 && chain < maxChain; chain++) {
                const size_t back = i - static_cast<size_t>(candidate);
                if(back > window) break;
                // A match is capped at what one copy can carry and at the bytes left. It is
                // compared from its first byte, since different bytes can share a hash.
                const size_t limit = std::min(maxLength, n - i);
                size_t len = 0;
                while(len < limit && data[candidate + len] == data[i + len]) len++;
                if(len > best) {
                    best = len;
                    bestBack = back;
                    if(len == limit) break;
                }
                candidate = prev[candidate];
            }
        }
        // Shorter matches go out as literals, although the format has a length 2. The distance is
        // passed less one, as the stream counts from 0.
        if(best >= 3) {
            w.copy(static_cast<int>(best), static_cast<int>(bestBack - 1));
            // Every position the copy covers is entered, so that later matches can start inside
            // it.
            for(size_t k = 0; k < best; k++) insert(i + k);
            i += best;
        } else {
            w.literal(data[i]);
            insert(i);
            i++;
        }
    }
    w.end();
    return w.body();
}

// Writes the low byte first on any host: 0x1234 becomes 34 12.
void pakPut16(ePakBytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// The unsigned cast makes the shifts bring in zeros for negative values too: -2 becomes FE FF FF
// FF.
void pakPut32(ePakBytes& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for(int i = 0; i < 4; i++) out.push_back(static_cast<uint8_t>((u >> (8 * i)) & 0xff));
}

void pakPutZeros(ePakBytes& out, size_t n) { out.insert(out.end(), n, 0); }

// The size in front counts the body alone, not its own four bytes.
ePakBytes pakBlock(const ePakBytes& body) {
    ePakBytes out;
    pakPut32(out, static_cast<int32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

ePakBytes pakImplodedBlock(const ePakBytes& data, int dictionaryBits, bool literalsOnly) {
    return pakBlock(pakImplode(data, dictionaryBits, literalsOnly));
}

// Adds a zeroed record and keeps at least one detail per slot, so one slot number indexes both
// tables. The returned pointer holds only until mRecords grows again.
uint8_t* ePakWorldWriter::newSlot() {
    mRecords.resize(mRecords.size() + recordSize(), 0);
    const size_t slots = mRecords.size() / recordSize();
    mDetails.resize(std::max(mDetails.size(), slots * detailSize()), 0);
    return mRecords.data() + mRecords.size() - recordSize();
}

int ePakWorldWriter::addLabel(uint16_t x, uint16_t y, int textId, const std::string& inlineText) {
    const int slot = static_cast<int>(mRecords.size() / recordSize());
    uint8_t* r = newSlot();
    r[0] = 2;
    r[4] = x & 0xff;
    r[5] = x >> 8;
    r[6] = y & 0xff;
    r[7] = y >> 8;
    r[24] = static_cast<uint8_t>(textId);
    // The fields above have to be set first: the resize below can move mRecords and leave r
    // pointing at freed memory.
    if(!inlineText.empty()) {
        // The text follows the record, in the next record's place.
        // In the base layout that is the next record's slot, which the
        // slots after this one leave to it.
        const size_t at = mRecords.size() - recordSize() + 40;
        // The extra byte keeps a closing zero. Rounding up to whole records keeps slot numbers
        // whole: a text that crosses the end of a record uses up the next slots, and later entries
        // are placed after them.
        const size_t end = at + inlineText.size() + 1;
        const size_t slots = (end + recordSize() - 1) / recordSize();
        mRecords.resize(std::max(mRecords.size(), slots * recordSize()), 0);
        std::memcpy(mRecords.data() + at, inlineText.data(), inlineText.size());
        mDetails.resize(std::max(mDetails.size(), slots * detailSize()), 0);
    }
    return slot;
}

// Splits a city over one slot number: its position goes into the record, and nearly all else into
// the detail. Labels use up slots as well, so the returned slot can be higher than the city's
// place among the cities.
int ePakWorldWriter::addCity(const ePakCitySpec& c) {
    const int slot = static_cast<int>(mRecords.size() / recordSize());
    uint8_t* r = newSlot();
    r[0] = 1;
    r[4] = c.x & 0xff;
    r[5] = c.x >> 8;
    r[6] = c.y & 0xff;
    r[7] = c.y >> 8;
    r[19] = static_cast<uint8_t>(c.namePlace);
    // Taken after newSlot(), which may have moved mDetails.
    uint8_t* const d = mDetails.data() + static_cast<size_t>(slot) * detailSize();
    d[2] = static_cast<uint8_t>(c.type);
    d[3] = static_cast<uint8_t>(c.nameId);
    for(int g = 0; g < 256; g++) {
        // A zero limit leaves the byte alone, which matters where the inline text of the city
        // before reaches into this detail. From good 92 on, limits share bytes with fields set
        // after this loop (96 + 92 = 188), and those fields win.
        if(c.limits[g] != 0) d[96 + g] = c.limits[g];
    }
    for(int k = 0; k < 4; k++) {
        d[188 + k] = c.buys[k];
        d[196 + k] = c.sells[k];
    }
    d[204] = static_cast<uint8_t>(c.nationOrDirection);
    d[208] = static_cast<uint8_t>(c.leaderId);
    d[212] = static_cast<uint8_t>(c.relationship);
    d[216] = static_cast<uint8_t>(c.economic);
    d[220] = static_cast<uint8_t>(c.military);
    d[228] = c.demandAmount & 0xff;
    d[229] = c.demandAmount >> 8;
    d[232] = c.tributeAmount & 0xff;
    d[233] = c.tributeAmount >> 8;
    d[236] = static_cast<uint8_t>(c.tributeResource);
    d[mExpansion ? 356 : 340] = static_cast<uint8_t>(c.attitude);
    d[mExpansion ? 368 : 352] = static_cast<uint8_t>(c.activeByte);
    d[mExpansion ? 372 : 356] = static_cast<uint8_t>(c.hiddenByte);
    // The inline name and leader; in the base layout they reach into the
    // next detail's place.
    const size_t base = static_cast<size_t>(slot) * detailSize();
    // 571 is where the leader text ends: 537 + 33 bytes + a closing zero. The resize may move
    // mDetails, so d is not to be used after it; textAt asks for the address afresh.
    if(mDetails.size() < base + 571) mDetails.resize(base + 571, 0);
    const auto textAt = [&](size_t at, const std::string& s) {
        std::memcpy(mDetails.data() + base + at, s.data(), std::min<size_t>(s.size(), 33));
    };
    if(c.nameId == 255) textAt(505, c.name);
    if(c.leaderId == 255) textAt(537, c.leader);
    mCities++;
    return slot;
}

// g and f count cities in the order of the addCity() calls, not slots, and g has to be the smaller
// one.
void ePakWorldWriter::setRoute(int g, int f) { mRoutes.emplace_back(g, f); }

// Pads to the fixed table size but never cuts, so a larger world keeps its full length.
ePakBytes ePakWorldWriter::records() const {
    ePakBytes r = mRecords;
    const size_t size = mExpansion ? 14400 : 9999;
    if(r.size() < size) r.resize(size, 0);
    return r;
}

// One 324-byte entry per pair of cities follows a 644-byte head, at index f(f - 1)/2 + g. Six
// cities make 15 pairs, and route (0, 5) is entry 10, at byte 644 + 3240 = 3884. A world with no
// pair still gets one entry.
ePakBytes ePakWorldWriter::routes() const {
    const size_t pairs = static_cast<size_t>(mCities) * (mCities - 1) / 2;
    ePakBytes r(644 + 324 * std::max<size_t>(pairs, 1), 0);
    for(const auto& [g, f] : mRoutes) {
        const size_t k = static_cast<size_t>(f) * (f - 1) / 2 + g;
        r[644 + 324 * k] = 2;
    }
    return r;
}

// The grids have the full grid x grid cells whatever the map's size, which may fill only a part of
// them.
ePakMapSpec::ePakMapSpec()
    : terrain(grid * grid, 0), scrub(grid * grid, 0), heights(grid * grid, 0) {}

namespace {
ePakBytes intGridBytes(const std::vector<int32_t>& cells) {
    ePakBytes out;
    out.reserve(cells.size() * 4);
    for(const int32_t v : cells) pakPut32(out, v);
    return out;
}

// All x values come before all y values. With spaced, each value is widened to four bytes by two
// zeros, so 3 points take 24 bytes in place of 12.
template <size_t N>
void putPoints(ePakBytes& out, const std::array<ePakCell, N>& points, bool spaced = false) {
    for(const auto& p : points) {
        pakPut16(out, p.x);
        if(spaced) pakPutZeros(out, 2);
    }
    for(const auto& p : points) {
        pakPut16(out, p.y);
        if(spaced) pakPutZeros(out, 2);
    }
}

void putCell(ePakBytes& out, const ePakCell& p) {
    pakPut16(out, p.x);
    pakPut16(out, p.y);
}

// Has the outer shape of a block, but its n bytes are plain zeros and not a compressed stream.
void putSkippedBlock(ePakBytes& out, size_t n) {
    pakPut32(out, static_cast<int32_t>(n));
    pakPutZeros(out, n);
}
}

// Parts are found by position alone, so every pad and table has to keep its place and length: a
// change to one shifts all that follows. A first map also carries the world tables, the prices,
// the details and its id. Another map has four short zero blocks in place of the first tables and
// ends after the heights.
ePakBytes writePakMapBlock(const ePakMapSpec& s) {
    const int bits = s.dictionaryBits;
    // item is the number that brokenGrid picks a grid by: 4 for terrain, 37 for scrub, 38 for
    // heights. The picked grid gets a correct size in front, but its stream has mode byte 1 and
    // holds a single literal.
    const auto grid = [&s, bits](const ePakBytes& data, int item) {
        if(s.brokenGrid == item) {
            ePakBitWriter broken(bits, 1);
            broken.literal(0);
            broken.end();
            return pakBlock(broken.body());
        }
        return pakImplodedBlock(data, bits);
    };
    const ePakBytes zeroGrid(ePakMapSpec::grid * ePakMapSpec::grid, 0);
    ePakBytes out;
    pakPutZeros(out, 6008);
    putSkippedBlock(out, 16);
    // Compressed once and written twice, here and again after the landslides.
    const ePakBytes zeroGridBlock = pakImplodedBlock(zeroGrid, bits);
    out.insert(out.end(), zeroGridBlock.begin(), zeroGridBlock.end());
    const ePakBytes terrain = grid(intGridBytes(s.terrain), 4);
    out.insert(out.end(), terrain.begin(), terrain.end());
    putSkippedBlock(out, 8);
    pakPut32(out, 7);
    // This grid stands uncompressed and has no size in front.
    out.insert(out.end(), zeroGrid.begin(), zeroGrid.end());
    putSkippedBlock(out, 4);
    pakPutZeros(out, 60);
    pakPut32(out, s.size);
    pakPutZeros(out, 604);
    putPoints(out, s.wolves);
    putPoints(out, s.fish);
    putPoints(out, s.urchins);
    pakPutZeros(out, 12);
    // The x values of both invasion lists come before the first y, so two putPoints() calls would
    // give the wrong order.
    for(const auto& p : s.landInvasions) pakPut16(out, p.x);
    for(const auto& p : s.seaInvasions) pakPut16(out, p.x);
    for(const auto& p : s.landInvasions) pakPut16(out, p.y);
    for(const auto& p : s.seaInvasions) pakPut16(out, p.y);
    pakPutZeros(out, 4);
    putPoints(out, s.deer);
    pakPutZeros(out, 80);
    putCell(out, s.entry);
    putCell(out, s.exit);
    putPoints(out, s.disasters);
    putCell(out, s.riverEntry);
    putCell(out, s.riverExit);
    pakPutZeros(out, 44);
    putPoints(out, s.boars, true);
    pakPutZeros(out, 216);
    putPoints(out, s.monsters, true);
    putPoints(out, s.disembarks, true);
    pakPutZeros(out, 276);
    putPoints(out, s.landslides, true);
    pakPutZeros(out, 436);
    out.insert(out.end(), zeroGridBlock.begin(), zeroGridBlock.end());
    pakPutZeros(out, 18628);
    const ePakBytes unusedTable(64, 3);
    if(s.first) {
        for(const ePakBytes* table : {&s.worldRecords, &s.routes, &unusedTable, &unusedTable}) {
            const ePakBytes block = pakImplodedBlock(*table, bits);
            out.insert(out.end(), block.begin(), block.end());
        }
    } else {
        for(int i = 0; i < 4; i++) putSkippedBlock(out, 12);
    }
    pakPutZeros(out, 4);
    // The price table has 35 places of four bytes in every map. With 18 prices, zeros fill the
    // other 17 places, 68 bytes.
    const size_t prices = s.first ? std::min<size_t>(s.prices.size(), 35) : 0;
    for(size_t i = 0; i < prices; i++) pakPut32(out, s.prices[i]);
    pakPutZeros(out, (35 - prices) * 4);
    const ePakBytes scrub = grid(s.scrub, 37);
    out.insert(out.end(), scrub.begin(), scrub.end());
    const ePakBytes heights = grid(s.heights, 38);
    out.insert(out.end(), heights.begin(), heights.end());
    if(s.first) {
        for(const ePakBytes* table : {&unusedTable, &s.details}) {
            const ePakBytes block = pakImplodedBlock(*table, bits);
            out.insert(out.end(), block.begin(), block.end());
        }
        out.push_back(s.mapId);
    }
    return out;
}

// Takes the tables as they are now, so cities or routes added to the world later do not reach the
// spec.
void setPakWorld(ePakMapSpec& spec, const ePakWorldWriter& world) {
    spec.first = true;
    spec.worldRecords = world.records();
    spec.routes = world.routes();
    spec.details = world.details();
}

namespace {
// The parent city both fixture worlds start with: buying goods 1 and 7.
ePakCitySpec pakHomeCity() {
    ePakCitySpec parent;
    parent.type = 0;
    parent.name = "Home";
    parent.buys = {1, 7, 0, 0};
    parent.limits[1] = 20;
    parent.limits[7] = 30;
    return parent;
}
} // namespace

// One terrain kind is drawn for each 8 x 8 block, and a road, ramps and single marks are laid over
// it. The points lie up to 12 cells from the centre, so size has to be at least 25 for all of them
// to be on the map, and no larger than the grid.
ePakMapSpec variedPakMap(int size) {
    ePakMapSpec s;
    s.size = size;
    // A small linear congruential generator: the same map every time.
    uint32_t seed = 12345;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after a few steps, so the result comes from bits
        // 16 to 30.
        return (seed >> 16) & 0x7fff;
    };
    // 0 and 0x1 are listed twice, which makes each about twice as likely as any other entry.
    static constexpr std::array<int32_t, 14> kinds = {
        0, 0, 0x1, 0x1, 0x2, 0x2 | 0x100000, 0x2 | 0x200000, 0x4, 0x4 | 0x100,
        0x20000, 0x800, 0x80 | 0x10000, 0x40000, 0x80};
    // Rounds up so that a partial block at the edge has a kind: size 20 gives 3 blocks, the last
    // for cells 16 to 19.
    const int blocks = (size + 7) / 8;
    std::vector<int32_t> blockKind(static_cast<size_t>(blocks) * blocks);
    for(auto& k : blockKind) k = kinds[next() % kinds.size()];
    for(int y = 0; y < size; y++) {
        for(int x = 0; x < size; x++) {
            const size_t i = s.index(x, y);
            int32_t flags = blockKind[static_cast<size_t>(y / 8) * blocks + x / 8];
            // The order matters: the road replaces the block's flags and a ramp replaces the road
            // where they meet, while the two rules after them only add bits.
            if(x == size / 2) flags = 0x40;                       // a road across
            if(y == size / 2 && x % 16 == 3) flags = 0x200 | 0x400 | 0x800000;  // ramps
            if((x + y) % 29 == 0) flags |= 0x10;                  // lava sites
            // This is the sign bit, so these cells are negative. Row 0 and column 0 match
            // throughout, as the product is 0 there.
            if((x * y) % 31 == 0) flags |= static_cast<int32_t>(0x80000000u);
            s.terrain[i] = flags;
            // Heights cycle through 0, 1 and 2 in bands 24 cells wide: cell (50, 30) gets (2 + 1)
            // % 3 = 0.
            s.heights[i] = static_cast<uint8_t>(((x / 24) + (y / 24)) % 3);
            s.scrub[i] = static_cast<uint8_t>((x * 3 + y) % 101);
        }
    }
    const uint16_t c = static_cast<uint16_t>(size / 2);
    const auto near = [c](int dx, int dy) {
        return ePakCell{static_cast<uint16_t>(c + dx), static_cast<uint16_t>(c + dy)};
    };
    s.entry = near(0, -10);
    s.exit = near(0, 10);
    s.riverEntry = near(-12, 0);
    s.riverExit = near(12, 0);
    // Each list has a row of its own, so no two points set here share a cell.
    for(int i = 0; i < 8; i++) {
        s.fish[i] = near(i - 4, 3);
        s.urchins[i] = near(i - 4, -3);
        s.disasters[i] = near(i - 4, 5);
        s.landInvasions[i] = near(i - 4, -6);
        s.seaInvasions[i] = near(i - 4, 7);
    }
    for(int i = 0; i < 4; i++) {
        s.wolves[i] = near(i * 2 - 4, -8);
        s.deer[i] = near(i * 2 - 4, 8);
        s.boars[i] = near(i * 2 - 4, 9);
    }
    for(int i = 0; i < 3; i++) {
        s.monsters[i] = near(i * 3 - 3, -4);
        s.disembarks[i] = near(i * 3 - 3, 4);
        s.landslides[i] = near(i * 3 - 3, 2);
    }
    ePakWorldWriter world(false);
    world.addCity(pakHomeCity());
    ePakCitySpec colony;
    colony.type = 1;
    colony.name = "Outpost";
    world.addCity(colony);
    // The label takes slot 2 but no city number, so Rival is still city 2 in the route below.
    world.addLabel(100, 200, 3);
    ePakCitySpec rival;
    rival.name = "Rival";
    rival.relationship = 1;
    rival.nationOrDirection = 2;
    rival.sells = {8, 9, 0, 0};
    rival.limits[8] = 12;
    rival.limits[9] = 16;
    world.addCity(rival);
    ePakCitySpec distant;
    distant.type = 4;
    distant.name = "Far";
    distant.nationOrDirection = 3;
    world.addCity(distant);
    world.setRoute(0, 2);
    setPakWorld(s, world);
    for(int b = 1; b <= 18; b++) s.prices.push_back(10 * b);
    s.mapId = 3;
    return s;
}

// Offsets point behind the four letters, at the block itself. With no prefix and a first block of
// 100 bytes, they are 4 and 108. Old contents of offsets are dropped.
ePakBytes pakMapsFile(const std::vector<ePakBytes>& blocks, std::vector<int32_t>& offsets,
                      size_t prefix) {
    ePakBytes out(prefix, 0);
    offsets.clear();
    for(const auto& block : blocks) {
        for(const char ch : {'M', 'A', 'P', 'S'}) out.push_back(static_cast<uint8_t>(ch));
        offsets.push_back(static_cast<int32_t>(out.size()));
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

namespace {
void putRange(ePakBytes& out, const std::array<uint16_t, 3>& r) {
    for(const uint16_t v : r) pakPut16(out, v);
}
}

// The fields and pads add up to 124 bytes. setEvents() lays records end to end, so a change in one
// pad moves every later field and record.
ePakBytes pakEventRecord(const ePakEventSpec& e) {
    ePakBytes out;
    out.push_back(e.type);
    out.push_back(e.delayMonths);
    pakPutZeros(out, 2);
    putRange(out, e.items);
    pakPutZeros(out, 2);
    putRange(out, e.amount);
    pakPut16(out, e.quest);
    putRange(out, e.years);
    pakPutZeros(out, 2);
    putRange(out, e.place);
    pakPut16(out, e.followUp);
    pakPutZeros(out, 2);
    pakPut16(out, e.occurrence);
    pakPut16(out, e.disabled);
    pakPut16(out, e.warning);
    pakPutZeros(out, 8);
    pakPut16(out, e.selector);
    putRange(out, e.targets);
    pakPut16(out, e.aggressiveness);
    pakPutZeros(out, 22);
    pakPut16(out, static_cast<uint16_t>(e.effect));
    pakPutZeros(out, 2);
    putRange(out, e.secondPlace);
    pakPut16(out, e.subtype);
    pakPutZeros(out, 13);
    pakPut16(out, e.attacker);
    pakPutZeros(out, 8);
    pakPut16(out, e.wave);
    pakPutZeros(out, 3);
    return out;
}

// A record is 76 bytes: the id in 4, three values in 4 each, and the last value with its long pad
// in 60.
ePakBytes pakGoalRecord(const ePakGoalSpec& g) {
    ePakBytes out;
    pakPut16(out, g.id);
    pakPutZeros(out, 2);
    for(size_t i = 0; i < 4; i++) {
        pakPut16(out, g.values[i]);
        pakPutZeros(out, i == 3 ? 58 : 2);
    }
    return out;
}

// The base is zero except for a mark for each flag that is set. The event and goal offsets depend
// on the version flag too.
ePakAdventureWriter::ePakAdventureWriter(bool version2, bool atlantean)
    : mVersion2(version2), mBytes(sBaseSize, 0) {
    if(version2) mBytes[39165] = 0xFF;
    if(atlantean) mBytes[7788] = 1;
}

// at() throws std::out_of_range past the base, so a wrong offset stops the test and never grows
// the buffer.
void ePakAdventureWriter::set8(size_t offset, uint8_t v) { mBytes.at(offset) = v; }

void ePakAdventureWriter::set16(size_t offset, uint16_t v) {
    set8(offset, static_cast<uint8_t>(v & 0xff));
    set8(offset + 1, static_cast<uint8_t>(v >> 8));
}

void ePakAdventureWriter::setCampaignMessages(uint16_t id1, uint16_t id2) {
    set16(35648, id1);
    set16(35652, id2);
}

// Values take every second byte, with a wider gap after the fourth: values 0 to 3 go to bytes 0,
// 2, 4 and 6, and value 4 to byte 10. Slots lie 2032 bytes apart.
void ePakAdventureWriter::setBuildings(int slot, const std::array<uint8_t, 56>& values) {
    size_t at = 8174 + 2032 * static_cast<size_t>(slot);
    for(size_t i = 0; i < values.size(); i++) {
        set8(at, values[i]);
        at += i == 3 ? 4 : 2;
    }
}

void ePakAdventureWriter::setMessages(int slot, uint16_t id1, uint16_t id2) {
    const size_t at = 8752 + 2032 * static_cast<size_t>(slot);
    set16(at, id1);
    set16(at + 12, id2);
}

// No count is written, and bytes after the list stay as they were, so a shorter list set later
// keeps the tail of the older one.
void ePakAdventureWriter::setCityResources(int slot, const std::vector<uint8_t>& bytes) {
    const size_t at = 9100 + 2032 * static_cast<size_t>(slot);
    for(size_t i = 0; i < bytes.size(); i++) set8(at + i, bytes[i]);
}

void ePakAdventureWriter::setSanctuaries(int slot, const std::array<uint8_t, 6>& bytes,
                                         uint8_t max) {
    const size_t at = sanctuaryBlock(slot);
    for(size_t i = 0; i < bytes.size(); i++) set8(at + i, bytes[i]);
    set8(at + 12, max);
}

void ePakAdventureWriter::setMonumentCount(int slot, uint8_t n) { set8(sanctuaryBlock(slot) + 16, n); }

// Monument k has 12 bytes from byte 20 of the slot's block, so k = 2 starts at byte 44. The count
// is left alone; setMonumentCount() sets it.
void ePakAdventureWriter::setMonument(int slot, int k, uint8_t id, uint8_t god,
                                      uint8_t permission) {
    const size_t at = sanctuaryBlock(slot) + 20 + 12 * static_cast<size_t>(k);
    set8(at, id);
    set8(at + 4, god);
    set8(at + 8, permission);
}

void ePakAdventureWriter::setEventCount(int slot, uint8_t n) {
    // Version 2 has these counts 1064 bytes later, while the goal data below move by 1068.
    set8((mVersion2 ? 800361u : 799297u) + 4 * static_cast<size_t>(slot), n);
}

// The count is one byte, so a list can have at most 255 events. Calling setEventCount() afterwards
// changes the count and leaves the records.
void ePakAdventureWriter::setEvents(int slot, const std::vector<ePakEventSpec>& events) {
    setEventCount(slot, static_cast<uint8_t>(events.size()));
    size_t at = eventTable(slot);
    for(const auto& e : events) {
        const ePakBytes record = pakEventRecord(e);
        for(const uint8_t b : record) set8(at++, b);
    }
}

// Slots 10 to 13 come before slots 0 to 9. Without version 2, their four counts are at 835423 and
// their tables at 835439; then come ten counts at 837263 (835439 + 4 * 456) and ten tables at
// 837303 (837263 + 10 * 4).
size_t ePakAdventureWriter::goalCount(int slot) const {
    if(slot >= 10) return (mVersion2 ? 836491u : 835423u) + 4 * static_cast<size_t>(slot - 10);
    return (mVersion2 ? 838331u : 837263u) + 4 * static_cast<size_t>(slot);
}

// Each slot has 456 bytes, room for six goal records of 76; a seventh would run into what comes
// next.
size_t ePakAdventureWriter::goalTable(int slot) const {
    if(slot >= 10) return (mVersion2 ? 836507u : 835439u) + 456 * static_cast<size_t>(slot - 10);
    return (mVersion2 ? 838371u : 837303u) + 456 * static_cast<size_t>(slot);
}

void ePakAdventureWriter::setGoalCount(int slot, uint8_t n) { set8(goalCount(slot), n); }

void ePakAdventureWriter::setGoals(int slot, const std::vector<ePakGoalSpec>& goals) {
    setGoalCount(slot, static_cast<uint8_t>(goals.size()));
    size_t at = goalTable(slot);
    for(const auto& g : goals) {
        const ePakBytes record = pakGoalRecord(g);
        for(const uint8_t b : record) set8(at++, b);
    }
}

// The offsets are dropped here: they count from the start of the maps, not of the whole result.
ePakBytes ePakAdventureWriter::bytes() const {
    std::vector<int32_t> offsets;
    ePakBytes maps = pakMapsFile(mMaps, offsets, 0);
    ePakBytes out = mBytes;
    out.insert(out.end(), maps.begin(), maps.end());
    return out;
}

ePakWorldWriter pakHomeAndColonyWorld(int homeType) {
    ePakWorldWriter w(false);
    ePakCitySpec home;
    home.type = homeType;
    home.name = "Home";
    w.addCity(home);
    ePakCitySpec colony;
    colony.type = 1;
    colony.name = "Colony";
    w.addCity(colony);
    return w;
}

// Rival is added last and so is city 5, the number used by the route and by the attacker in
// variedPakEvent(). A city added before it would change that number.
ePakWorldWriter pakAdventureWorld() {
    ePakWorldWriter world(false);
    world.addCity(pakHomeCity());
    for(int c = 0; c < 4; c++) {
        ePakCitySpec colony;
        colony.type = 1;
        colony.name = "Colony" + std::to_string(c);
        colony.x = static_cast<uint16_t>(200 + 60 * c);
        world.addCity(colony);
    }
    ePakCitySpec rival;
    rival.name = "Rival";
    rival.relationship = 1;
    rival.sells = {8, 9, 0, 0};
    world.addCity(rival);
    world.setRoute(0, 5);
    return world;
}

// Each field depends on index alone. Index 7 gives type 4, a delay of 0 and amounts ending in 4
// and 8.
ePakEventSpec variedPakEvent(int index) {
    ePakEventSpec e;
    const int kinds[] = {15, 8, 23, 2, 3, 13, 21, 4, 26, 27, 1, 19, 25, 24, 28, 20, 16, 9};
    e.type = static_cast<uint8_t>(kinds[index % 18]);
    e.delayMonths = static_cast<uint8_t>(index % 7);
    e.items = {static_cast<uint16_t>(1 + index % 13), 0xFFFF, static_cast<uint16_t>(7)};
    e.amount = {0xFFFF, static_cast<uint16_t>(1 + index % 4), static_cast<uint16_t>(5 + index % 4)};
    e.quest = static_cast<uint16_t>(index % 2);
    e.years = {0xFFFF, static_cast<uint16_t>(index % 3), static_cast<uint16_t>(2 + index % 3)};
    e.place = {0xFFFF, 1, 5};
    e.secondPlace = {5, 0, 0};
    e.occurrence = static_cast<uint16_t>(index % 3);
    e.warning = static_cast<uint16_t>(1 + index % 3);
    e.attacker = 5;
    e.targets = {1, 2, 3};
    e.aggressiveness = static_cast<uint16_t>(index % 4);
    // The cases override general values set above, so they have to come after them; a type with no
    // case keeps those values.
    switch(e.type) {
    case 4:  // a quest of god 8 with the slayer of opponent god 0's monster
        e.subtype = static_cast<uint16_t>(index % 14);
        e.selector = 0;
        break;
    case 26:  // the independent monster and opponent god 0's
        e.subtype = static_cast<uint16_t>(index % 3);
        e.items = {2, 0, 2};
        break;
    case 27:
        e.items = {static_cast<uint16_t>(index % 14), 3, 0x10C};
        break;
    case 1: {
        const int subtypes[] = {0, 1, 3, 2, 4, 5, 6, 7};
        e.subtype = static_cast<uint16_t>(subtypes[index % 8]);
        e.selector = static_cast<uint16_t>(index % 3);
        e.effect = static_cast<int16_t>(index % 3);
        break;
    }
    // Index 11 is the first of this type and takes subtype 3 and selector 11.
    case 19: {
        const int subtypes[] = {2, 3, 9, 10, 11, 13, 14, 16, 18, 24};
        e.subtype = static_cast<uint16_t>(subtypes[index % 10]);
        e.selector = static_cast<uint16_t>(index % 14);
        break;
    }
    case 25: e.wave = static_cast<uint16_t>(index % 2); break;
    default: break;
    }
    // Every fifth record follows up the next one.
    if(index % 5 == 0) e.followUp = static_cast<uint16_t>(index + 1);
    return e;
}

// Fills the header fields, then all 14 slots, then the maps. The first map alone carries the
// world; the others are one block added maps - 1 times. With maps at 0 none is added.
ePakAdventureWriter fullPakAdventure(bool version2, bool atlantean, int maps, int mapSize,
                                     int eventsPerSlot, int parents) {
    ePakAdventureWriter w(version2, atlantean);
    w.setParentCount(static_cast<uint8_t>(parents));
    w.setStartYear(-1200);
    w.setDrachmas(4000);
    w.setHeader(4);
    w.setOpponentGod(0, 11);  // Hades
    for(int k = 0; k < 3; k++) w.setFriendlyGod(k, static_cast<uint8_t>(3 + k));
    w.setFriendlyGod(3, 99);
    w.setMonster(5);  // Medusa
    for(int slot = 0; slot < 14; slot++) {
        if(slot < 10) w.setColonyFollows(slot, slot == 1 ? 1 : 0);
        std::array<uint8_t, 56> buildings;
        for(size_t i = 0; i < buildings.size(); i++) {
            // Every third value is 0, shifted by the slot so that neighbouring slots differ: slot
            // 0 clears values 0, 3 and 6, slot 1 clears 2, 5 and 8.
            buildings[i] = static_cast<uint8_t>((i + static_cast<size_t>(slot)) % 3 == 0 ? 0 : 1);
        }
        w.setBuildings(slot, buildings);
        w.setCityResources(slot, {1, 2, 7, 8, 9, 11, 12, 13, 0, 0});
        w.setSanctuaries(slot, {1, 0, 1, 0, 0, 0}, static_cast<uint8_t>(2 + slot % 3));
        if(atlantean) {
            w.setMonumentCount(slot, 3);
            w.setMonument(slot, 0, 101, 0, static_cast<uint8_t>(slot % 2 ? 64 + 1 : 0));
            w.setMonument(slot, 1, 107, 4, 192 + 1);
            w.setMonument(slot, 2, 112, 0, 200);
        }
        std::vector<ePakEventSpec> events;
        for(int i = 0; i < eventsPerSlot; i++) events.push_back(variedPakEvent(i));
        // The last record has no next one. With 6 events, index 5 would otherwise name record 6,
        // past the end.
        if(!events.empty()) events.back().followUp = 0;
        w.setEvents(slot, events);
        // Goals 4 and 5 carry the index of the last event. Without the max, an empty list would
        // turn -1 into 65535.
        const uint16_t last = static_cast<uint16_t>(std::max(eventsPerSlot - 1, 0));
        // Six goals fill the slot's table exactly.
        w.setGoals(slot, {{0, {1000, 0, 0, 0}},
                          {1, {5000, 0, 0, 0}},
                          {2, {12, 0, 4, 0}},
                          {9, {12, 30, 0, 0}},
                          {4, {last, 0, 0, 0}},
                          {5, {last, 0, 0, 0}}});
    }
    if(maps > 0) {
        ePakMapSpec first = variedPakMap(mapSize);
        // Replaces the four-city world from variedPakMap() with one that has a city 5, as the
        // events need.
        setPakWorld(first, pakAdventureWorld());
        w.addMap(writePakMapBlock(first));
        ePakMapSpec colony = variedPakMap(mapSize);
        // The world tables, prices and map id remain in the spec, but writePakMapBlock() leaves
        // them out.
        colony.first = false;
        const ePakBytes block = writePakMapBlock(colony);
        for(int m = 1; m < maps; m++) w.addMap(block);
    }
    return w;
}

ePakTempFile::ePakTempFile(const ePakBytes& bytes) : ePakTempFile(bytes.data(), bytes.size()) {}

// The process id and the counter together keep names apart between test processes running side by
// side and within one process.
ePakTempFile::ePakTempFile(const uint8_t* data, size_t size) {
    static std::atomic<int> counter{0};
    const auto name = "pak_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".pak";
    mPath = (std::filesystem::temp_directory_path() / name).string();
    // The stream closes as the constructor ends, so the bytes are flushed before a caller can open
    // the path.
    std::ofstream out(mPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

ePakTempFile::~ePakTempFile() {
    // With an error code, remove() reports a failure without throwing, which matters in a
    // destructor; a file already gone is no error.
    std::error_code ec;
    std::filesystem::remove(mPath, ec);
}
