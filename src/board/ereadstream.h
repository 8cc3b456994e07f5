#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

#include "board/etileintlistmap.h"

class eTile;
class eGameBoard;
class eWorldBoard;
class eBuilding;
class eCharacter;
class eCharacterAction;
class eBanner;
class eSoldierBanner;
class eGameEvent;
class eWorldCity;
class eInvasionHandler;
class eWalkableObject;
class eHasResourceObject;
class eCharacterActionFunction;
class eGodAct;
class eObsticleHandler;

// Turns the bytes written by eWriteStream back into values, from a file
// stream or from a caller-owned memory buffer of known size. Reads never run
// past the end of the input: a truncated input, a negative or impossible
// string length or count makes the stream fail. A failed stream stays failed;
// every later read yields zero, false or empty. Callers test failed() once at
// the end of a load (or wherever a bad count would cost much).
class eReadStream {
public:
    using eFixup = std::function<void()>;

    explicit eReadStream(std::istream& src);
    eReadStream(const void* buffer, size_t size);

    bool failed() const { return mFailed; }
    const std::string& error() const { return mError; }
    // Bytes read so far.
    uint64_t position() const { return mPos; }
    // Bytes left in the input, or -1 when the input's size is not known.
    int64_t remaining() const;

    // Copies n raw bytes; returns n, or 0 when they could not be read (the
    // destination is then left unchanged).
    size_t readBytes(void* dst, size_t n);

    // One byte; for bools any non-zero byte is true.
    template <typename T>
        requires std::integral<T> || std::is_enum_v<T>
    void readByte(T& v) {
        uint8_t b = 0;
        if (!readRawByte(b)) return;
        if constexpr (std::is_same_v<T, bool>) v = b != 0;
        else v = static_cast<T>(b);
    }
    void readBool(bool& v) { readByte(v); }

    void readInt(int32_t& v) {
        int32_t i;
        if(readInt32(i)) v = i;
    }
    template <typename T>
        requires (!std::same_as<T, int32_t>) &&
                 (std::integral<T> || std::is_enum_v<T> ||
                  (std::is_class_v<T> && std::is_convertible_v<T, int32_t> &&
                   std::is_constructible_v<T, int32_t>))
    void readInt(T& v) {
        int32_t i = 0;
        if (!readInt32(i)) return;
        v = static_cast<T>(i);
    }

    // An int32 that later play adds to, multiplies or indexes with: outside
    // lo .. hi (the values play itself produces) the stream fails naming
    // the field, and v is left unchanged.
    void readIntInRange(int32_t& v, int64_t lo, int64_t hi, const char* field);
    // An int32 of which only the low 16 bits are kept.
    void readInt32AsU16(uint16_t& v);
    template <typename T>
        requires std::is_enum_v<T>
    void readIntInRange(T& v, int64_t lo, int64_t hi, const char* field) {
        int32_t i = static_cast<int32_t>(v);
        readIntInRange(i, lo, hi, field);
        v = static_cast<T>(i);
    }
    // Fails the stream naming the field when v lies outside lo .. hi (for
    // values read earlier or derived from several fields); true when the
    // stream has not failed.
    bool checkRange(int64_t v, int64_t lo, int64_t hi, const char* field);

    void readDouble(double& v);
    // 4 bytes, IEEE 754 single.
    void readFloat(float& v);
    void readString(std::string& s);
    void readRect(SDL_Rect& r);
    // Reads a tile reference (present flag, x, y) and returns the board's
    // tile there, or null (also for coordinates off the board).
    eTile* readTile(eGameBoard* board);

    // Reads a list count: fails the stream (and gives 0) when the count is
    // negative or when count elements of at least minElementBytes each
    // cannot fit in what is left of the input.
    int32_t readCount(size_t minElementBytes = 1);
    void readCount(int32_t& count, size_t minElementBytes = 1) {
        count = readCount(minElementBytes);
    }

    // Reads the format tag and version.
    void readFormatHeader();
    // Reads the header of the file at path and checks its tag: a wrong tag
    // prints the invalid-format message and returns false; a newer version
    // prints a warning and returns true.
    bool readAndCheckFormatHeader(const std::string& path,
                                  const std::string& expectedTag);
    const std::string& formatTag() const { return mFormatTag; }
    int32_t formatVersion() const { return mFormatVersion; }

    // Deferred calls run after the whole input is read, in queue order.
    void addFixup(eFixup f);
    void handleFixups();
    size_t fixupCount() const { return mFixups.size(); }

    // Object references: each reads an int32 io-id and queues a fix-up that
    // hands the setter the object of the board's (or world board's) list
    // whose io-id it is, or nothing for -1, for a number no object has and
    // without a board. Setters that store into an object must check that
    // the object still exists when the fix-ups run.
    void readBuildingRef(eGameBoard* board, std::function<void(eBuilding*)> setter);
    // The same, except that for -1 nothing is queued and the setter never
    // runs: for links mostly saved empty (a road's), whose setters do
    // nothing with null. The setter is made only for a saved link.
    template <typename Setter>
    void readSavedBuildingRef(eGameBoard* board, Setter&& setter) {
        int32_t id = -1;
        if(!readRefId(id) || id == -1) return;
        queueBuildingRef(board, id, std::forward<Setter>(setter));
    }
    void readCharacterRef(eGameBoard* board, std::function<void(eCharacter*)> setter);
    void readCharacterActionRef(eGameBoard* board,
                                std::function<void(eCharacterAction*)> setter);
    // Markers (eBanner, spawners included).
    void readBannerRef(eGameBoard* board, std::function<void(eBanner*)> setter);
    // The setter gets a shared pointer that shares the banner's ownership.
    void readSoldierBannerRef(eGameBoard* board,
            std::function<void(const std::shared_ptr<eSoldierBanner>&)> setter);
    void readGameEventRef(eGameBoard* board, std::function<void(eGameEvent*)> setter);
    // The setter gets the shared pointer held in the world board's list.
    void readWorldCityRef(eWorldBoard* board,
            std::function<void(const std::shared_ptr<eWorldCity>&)> setter);
    void readInvasionHandlerRef(eGameBoard* board,
                                std::function<void(eInvasionHandler*)> setter);

    // Polymorphic members saved as a present byte, an int32 type number and
    // the object's fields. Each gives null when the present byte is 0. A
    // type number the family's factory does not know fails the stream (the
    // fields that follow cannot be skipped) and gives null.
    std::shared_ptr<eWalkableObject> readWalkable();
    std::shared_ptr<eHasResourceObject> readHasResource();
    std::shared_ptr<eCharacterActionFunction> readActionCallback(eGameBoard* board);
    std::shared_ptr<eGodAct> readGodAct(eGameBoard* board);
    std::shared_ptr<eObsticleHandler> readObstacleHandler(eGameBoard* board);

    // A new map read entry by entry: tile reference, int32 n, n int32.
    // Entries whose tile is not on the board are read and dropped.
    std::shared_ptr<eTileIntListMap> readTileIntListMap(eGameBoard* board);

    // Guards the readers of objects saved inside one another (actions,
    // callbacks) against damaged input nesting them without end: while a
    // guard is alive the depth is one more; past the limit the stream fails
    // and ok() is false.
    class eNestingGuard {
    public:
        explicit eNestingGuard(eReadStream& src);
        ~eNestingGuard();
        eNestingGuard(const eNestingGuard&) = delete;
        eNestingGuard& operator=(const eNestingGuard&) = delete;
        bool ok() const { return mOk; }
    private:
        eReadStream& mSrc;
        bool mOk;
    };
    static constexpr int sMaxNesting = 128;

    // Where fix-ups find objects by io-id: the first one of the list that
    // carries the id. A list whose every io-id equals its index (checked
    // once per run of the fix-ups) is indexed directly; any other list
    // through a map of each io-id to its first index.
    struct eIoIdIndex {
        bool fBuilt = false;
        bool fNumbered = false;
        size_t fSize = 0;
        std::unordered_map<int32_t, size_t> fFirst;
    };

    // Makes the stream fail with a message (for readers that detect bad data).
    void fail(const std::string& why);

    // Reads a polymorphic member saved as a present byte, an int32 type
    // number and the object's fields; null when the present byte is 0 or
    // the stream fails. create(number) gives the object to fill, or null for
    // a number it does not know: the stream then fails with "unknown <what>
    // <number>" (and the number's byte position when atByte) unless create
    // has failed it already. makeGuard(), when given, makes the guard (with
    // ok()) that is kept while the fields are read.
    template <typename Create, typename MakeGuard = std::nullptr_t>
    auto readTagged(const Create& create, const std::string& what, bool atByte,
                    const MakeGuard& makeGuard = nullptr) -> decltype(create(int32_t{}));

private:
    // The common case, a memory buffer with the bytes there, inline; the
    // rest (files, the end of the input, a failed stream) in readExact.
    bool readRawByte(uint8_t& b) {
        if(mBuffer && !mFailed && mPos < mSize) {
            b = mBuffer[mPos++];
            return true;
        }
        return readExact(&b, 1);
    }
    bool readInt32(int32_t& v) {
        if(mBuffer && !mFailed && mPos < mSize && mSize - mPos >= 4) {
            const uint8_t* const in = mBuffer + mPos;
            v = static_cast<int32_t>(static_cast<uint32_t>(in[0]) |
                                     (static_cast<uint32_t>(in[1]) << 8) |
                                     (static_cast<uint32_t>(in[2]) << 16) |
                                     (static_cast<uint32_t>(in[3]) << 24));
            mPos += 4;
            return true;
        }
        return readInt32Slow(v);
    }
    bool readInt32Slow(int32_t& v);
    bool readExact(void* dst, size_t n);

    // The indexes of the lists the fix-ups search, by list; shared with the
    // queued fix-ups so that they do not depend on where the stream lives.
    using eIoIdIndexes = std::unordered_map<const void*, eIoIdIndex>;
    // Reads a reference's io-id; false (queue nothing) once the load failed.
    bool readRefId(int32_t& id);
    void queueBuildingRef(eGameBoard* board, int32_t id, std::function<void(eBuilding*)> setter);
    template <typename Found, typename Board, typename ListOf, typename Pick>
    void queueListRef(Board* board, int32_t id, std::function<void(Found)> setter,
                      ListOf listOf, Pick pick);
    void queueRef(std::function<void(eIoIdIndexes&, int32_t)> resolve);
    // Reads an io-id and queues its look-up in the list listOf(*board)
    // gives; the setter gets pick(element found), or an empty value.
    template <typename Found, typename Board, typename ListOf,
              typename Pick = std::identity>
    void readListRef(Board* board, std::function<void(Found)> setter,
                     ListOf listOf, Pick pick = {});

    // A deque: a large load queues a call per link, which then never move.
    std::deque<eFixup> mFixups;
    std::shared_ptr<eIoIdIndexes> mIoIdIndexes = std::make_shared<eIoIdIndexes>();
    int mNesting = 0;
    std::istream* mSrc = nullptr;
    const uint8_t* mBuffer = nullptr;
    uint64_t mPos = 0;
    uint64_t mSize = 0;    // size of the memory buffer or of the file
    bool mSizeKnown = false;
    std::string mFormatTag;
    int32_t mFormatVersion = 0;
    bool mFailed = false;
    std::string mError;
};

template <typename Create, typename MakeGuard>
auto eReadStream::readTagged(const Create& create, const std::string& what, bool atByte,
                             const MakeGuard& makeGuard) -> decltype(create(int32_t{})) {
    bool present = false;
    readBool(present);
    if(!present || mFailed) return nullptr;
    int32_t number = -1;
    readInt(number);
    if(mFailed) return nullptr;
    const auto result = create(number);
    if(!result) {
        if(!mFailed) {
            std::string why = "unknown " + what + " " + std::to_string(number);
            if(atByte) why += " at byte " + std::to_string(mPos - 4);
            fail(why);
        }
        return nullptr;
    }
    if constexpr (std::is_null_pointer_v<MakeGuard>) {
        result->read(*this);
    } else {
        const auto guard = makeGuard();
        if(!guard.ok()) return nullptr;
        result->read(*this);
    }
    if(mFailed) return nullptr;
    return result;
}
