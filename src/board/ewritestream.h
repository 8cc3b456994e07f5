#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <vector>

#include <SDL_rect.h>

#include "board/etileintlistmap.h"

class eTile;
class eBuilding;
class eCharacter;
class eCharacterAction;
class eBanner;
class eSoldierBanner;
class eGameEvent;
class eWorldCity;
class eWalkableObject;
class eHasResourceObject;
class eCharacterActionFunction;
class eGodAct;
class eObsticleHandler;

// Turns values into the little-endian bytes of the saved format, either into
// a file stream or into a caller-owned memory buffer of fixed capacity.
// A write that does not fit or that the file refuses makes the stream fail;
// a failed stream stays failed and drops every further write.
class eWriteStream {
public:
    // The format version this program writes.
    static constexpr int32_t sFormatVersion = 3;

    explicit eWriteStream(std::ostream& dst);
    eWriteStream(void* buffer, size_t capacity);

    bool failed() const { return mFailed; }
    const std::string& error() const { return mError; }
    // Bytes written into the memory buffer so far.
    uint64_t length() const { return mLength; }
    // From now on every int32 written is also appended to the list (null:
    // none), for checks of the values a saved form holds.
    void setIntRecord(std::vector<int32_t>* record) {
        mIntRecord = record;
        mOnlyLimits = false;
    }
    // As setIntRecord, but only the ints at the int32 limits (INT_MAX or
    // INT_MIN) join the list, for checks that count them.
    void setLimitRecord(std::vector<int32_t>* record) {
        mIntRecord = record;
        mOnlyLimits = true;
    }
    // With a record and no output: a tile-to-list map already in `seen`
    // (one a building shares with its walkers, met again in the same scan)
    // records only its size; its entries were recorded where first met.
    void setSeenMaps(std::vector<const eTileIntListMap*>* seen) { mSeenMaps = seen; }

    // Writes n raw bytes; returns n, or 0 when nothing was written.
    size_t writeBytes(const void* data, size_t n);

    // One byte; a bool is written as exactly 0 or 1.
    template <typename T>
        requires std::integral<T> || std::is_enum_v<T>
    void writeByte(T v) {
        if constexpr (std::is_same_v<T, bool>) writeRawByte(v ? 1 : 0);
        else writeRawByte(static_cast<uint8_t>(v));
    }
    void writeBool(bool v) { writeRawByte(v ? 1 : 0); }

    void writeInt(int32_t v) {
        if(!mIntRecord && mBuffer && !mFailed && mCapacity - mLength >= 4) {
            const uint32_t u = static_cast<uint32_t>(v);
            uint8_t* const out = mBuffer + mLength;
            out[0] = static_cast<uint8_t>(u);
            out[1] = static_cast<uint8_t>(u >> 8);
            out[2] = static_cast<uint8_t>(u >> 16);
            out[3] = static_cast<uint8_t>(u >> 24);
            mLength += 4;
            return;
        }
        writeIntSlow(v);
    }
    template <typename T>
        requires (!std::same_as<T, int32_t>) &&
                 (std::integral<T> || std::is_enum_v<T> ||
                  (std::is_class_v<T> && std::is_convertible_v<T, int32_t>))
    void writeInt(T v) { writeInt(static_cast<int32_t>(v)); }

    void writeDouble(double v);
    // 4 bytes, IEEE 754 single.
    void writeFloat(float v);
    void writeString(const std::string& s);
    void writeRect(const SDL_Rect& r);
    // Present flag, then x and y of the tile.
    void writeTile(const eTile* tile);
    // Tag string, then the current format version.
    void writeFormatHeader(const std::string& tag);

    // Object references: the object's io-id (given by its board just
    // before writing), -1 for none.
    void writeBuildingRef(const eBuilding* building);
    void writeCharacterRef(const eCharacter* character);
    void writeCharacterActionRef(const eCharacterAction* action);
    void writeBannerRef(const eBanner* banner);
    void writeSoldierBannerRef(const eSoldierBanner* banner);
    void writeGameEventRef(const eGameEvent* event);
    void writeWorldCityRef(const eWorldCity* city);

    // Polymorphic members: a present byte, then the int32 type number and
    // the object's own fields.
    void writeWalkable(const eWalkableObject* walkable);
    void writeHasResource(const eHasResourceObject* resource);
    void writeActionCallback(const eCharacterActionFunction* callback);
    void writeGodAct(const eGodAct* act);
    void writeObstacleHandler(const eObsticleHandler* handler);

    // int32 number of entries; per entry the tile reference, int32 n and
    // the n values.
    void writeTileIntListMap(const eTileIntListMap& map);

private:
    // The common case, room left in a memory buffer, inline; files, a full
    // buffer and a failed stream go the long way.
    void writeRawByte(uint8_t b) {
        if(mBuffer && !mFailed && mLength < mCapacity) {
            mBuffer[mLength++] = b;
            return;
        }
        writeBytes(&b, 1);
    }
    void writeIntSlow(int32_t v);
    void fail(const std::string& why);

    std::ostream* mDst = nullptr;
    uint8_t* mBuffer = nullptr;
    uint64_t mLength = 0;
    uint64_t mCapacity = 0;
    bool mFailed = false;
    std::string mError;
    std::vector<int32_t>* mIntRecord = nullptr;
    bool mOnlyLimits = false;
    void record(int32_t v) {
        if(!mOnlyLimits || v == INT32_MAX || v == INT32_MIN) mIntRecord->push_back(v);
    }
    std::vector<const eTileIntListMap*>* mSeenMaps = nullptr;
};
