/*
 * Turns typed values into saved bytes, for a file, a memory buffer or no output at all. The larger
 * writers split their value into ints, bytes and nested objects; the bytes end in writeBytes,
 * which picks the output and detects failure, except that small writes into a buffer with room are
 * stored inline. As a failed stream drops all further bytes, a caller can write a whole object and
 * ask failed() once at the end.
 */
#include "board/ewritestream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "board/ehasresourceobject.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "buildings/markers/ebanner.h"
#include "buildings/ebuilding.h"
#include "campaign/eworldcity.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/echaracteractionfunction.h"
#include "characters/actions/eobsticlehandler.h"
#include "characters/echaracter.h"
#include "characters/gods/egodact.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/egameevent.h"

namespace {
// Lowest byte first whatever the machine's own order: 258 gives 2, 1, 0, 0 and -1 gives four bytes
// of 255. The inline path of writeInt lays out the same bytes, so the two have to change together.
void putInt32(uint8_t* out, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    out[0] = static_cast<uint8_t>(u);
    out[1] = static_cast<uint8_t>(u >> 8);
    out[2] = static_cast<uint8_t>(u >> 16);
    out[3] = static_cast<uint8_t>(u >> 24);
}
}

eWriteStream::eWriteStream(std::ostream& dst) : mDst(&dst) {}

// A null buffer gets capacity 0 and leaves the stream without output: writes then store nothing
// yet do not fail, and only the int record sees values.
eWriteStream::eWriteStream(void* buffer, size_t capacity)
    : mBuffer(static_cast<uint8_t*>(buffer)),
      mCapacity(buffer ? capacity : 0) {}

void eWriteStream::fail(const std::string& why) {
    if(mFailed) return;
    mFailed = true;
    mError = why;
    printf("Write error: %s\n", why.c_str());
}

size_t eWriteStream::writeBytes(const void* data, size_t n) {
    if(mFailed) return 0;
    if(n == 0) return 0;
    if(mDst) {
        mDst->write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
        if(!*mDst) {
            fail("the file refused the data");
            return 0;
        }
        return n;
    }
    if(mBuffer) {
        // Comparing with the room left cannot wrap, as mLength never exceeds mCapacity. With 10
        // bytes of capacity and 8 used, a write of 4 is refused whole; no part of it is copied.
        if(n > mCapacity - mLength) {
            fail("the data does not fit in the buffer of " +
                 std::to_string(mCapacity) + " bytes");
            return 0;
        }
        std::memcpy(mBuffer + mLength, data, n);
        mLength += n;
        return n;
    }
    return 0;
}

void eWriteStream::writeIntSlow(int32_t v) {
    // Recorded before any output is considered, so a stream without one still feeds the record.
    if(mIntRecord) record(v);
    uint8_t bytes[4];
    putInt32(bytes, v);
    writeBytes(bytes, 4);
}

void eWriteStream::writeDouble(double v) {
    static_assert(sizeof(double) == 8);
    uint64_t u;
    std::memcpy(&u, &v, 8);
    uint8_t bytes[8];
    for(int i = 0; i < 8; i++) {
        bytes[i] = static_cast<uint8_t>(u >> (8*i));
    }
    writeBytes(bytes, 8);
}

void eWriteStream::writeFloat(float v) {
    static_assert(sizeof(float) == 4);
    uint32_t u;
    std::memcpy(&u, &v, 4);
    uint8_t bytes[4];
    // Goes to writeBytes and not through writeInt, which keeps the bits of a float out of the int
    // record.
    putInt32(bytes, static_cast<int32_t>(u));
    writeBytes(bytes, 4);
}

void eWriteStream::writeString(const std::string& s) {
    if(s.size() > static_cast<size_t>(INT32_MAX)) {
        fail("a text is too long to be saved");
        return;
    }
    // The length counts bytes and no terminator follows, so the text may itself hold zero bytes.
    writeInt(static_cast<int32_t>(s.size()));
    writeBytes(s.data(), s.size());
}

void eWriteStream::writeRect(const SDL_Rect& r) {
    writeInt(r.x);
    writeInt(r.y);
    writeInt(r.w);
    writeInt(r.h);
}

void eWriteStream::writeTile(const eTile* tile) {
    writeBool(tile != nullptr);
    if(!tile) return;
    writeInt(tile->x());
    writeInt(tile->y());
}

void eWriteStream::writeFormatHeader(const std::string& tag) {
    writeString(tag);
    writeInt(sFormatVersion);
}

// Like the other references, this saves a number and none of the object's fields, so objects that
// point at each other cannot make the writing recurse.
void eWriteStream::writeBuildingRef(const eBuilding* building) {
    writeInt(building ? building->ioId() : -1);
}

void eWriteStream::writeCharacterRef(const eCharacter* character) {
    writeInt(character ? character->ioId() : -1);
}

void eWriteStream::writeCharacterActionRef(const eCharacterAction* action) {
    writeInt(action ? action->ioId() : -1);
}

void eWriteStream::writeBannerRef(const eBanner* banner) {
    writeInt(banner ? banner->ioId() : -1);
}

void eWriteStream::writeSoldierBannerRef(const eSoldierBanner* banner) {
    writeInt(banner ? banner->ioId() : -1);
}

void eWriteStream::writeGameEventRef(const eGameEvent* event) {
    writeInt(event ? event->ioId() : -1);
}

void eWriteStream::writeWorldCityRef(const eWorldCity* city) {
    writeInt(city ? city->ioId() : -1);
}

void eWriteStream::writeWalkable(const eWalkableObject* walkable) {
    writeWalkableObject(*this, walkable);
}

void eWriteStream::writeHasResource(const eHasResourceObject* resource) {
    writeHasResourceObject(*this, resource);
}

void eWriteStream::writeActionCallback(const eCharacterActionFunction* callback) {
    writeBool(callback != nullptr);
    if(!callback) return;
    // The type goes first because a reader has to know which class to create before it can read
    // the fields.
    writeInt(static_cast<int32_t>(callback->type()));
    callback->write(*this);
}

void eWriteStream::writeGodAct(const eGodAct* act) {
    writeBool(act != nullptr);
    if(!act) return;
    writeInt(act->type());
    act->write(*this);
}

void eWriteStream::writeObstacleHandler(const eObsticleHandler* handler) {
    writeBool(handler != nullptr);
    if(!handler) return;
    writeInt(handler->kind());
    handler->write(*this);
}

void eWriteStream::writeTileIntListMap(const eTileIntListMap& map) {
    writeInt(static_cast<int32_t>(map.size()));
    if(!mDst && !mBuffer) {
        // Nothing takes the bytes: only the int record, if any, sees the
        // entries (the monthly checks scan every patrol's map this way).
        if(!mIntRecord) return;
        if(mSeenMaps) {
            // Maps are told apart by address, so the listed ones have to stay alive while the list
            // is in use.
            if(std::find(mSeenMaps->begin(), mSeenMaps->end(), &map) != mSeenMaps->end()) return;
            mSeenMaps->push_back(&map);
        }
        for(const auto& [tile, values] : map.inOrder()) {
            if(tile) {
                record(tile->x());
                record(tile->y());
            }
            record(static_cast<int32_t>(values->size()));
            // Value by value: a range insert of eight ints costs more than
            // eight appends to a record that already has the room.
            for(const int v : *values) record(v);
        }
        return;
    }
    // The entries go out through a small buffer, byte for byte as
    // writeTile and writeInt would write them: a patrol's map runs to
    // thousands of entries.
    uint8_t buffer[512];
    size_t used = 0;
    // Makes room for the next n bytes by flushing when they would not fit. An entry with a tile
    // and eight values takes 1 + 4 + 4 + 4 + 32 = 45 bytes; after eleven (495) the twelfth gets as
    // far as its first value, which fills byte 512, and its second value triggers the flush. As n
    // is at most 4, an emptied buffer can take it.
    const auto room = [&](size_t n) {
        if(used + n <= sizeof(buffer)) return;
        writeBytes(buffer, used);
        used = 0;
    };
    const auto put = [&](int32_t v) {
        if(mIntRecord) record(v);
        room(4);
        putInt32(buffer + used, v);
        used += 4;
    };
    for(const auto& [tile, values] : map.inOrder()) {
        room(1);
        buffer[used++] = tile ? 1 : 0;
        if(tile) {
            put(tile->x());
            put(tile->y());
        }
        put(static_cast<int32_t>(values->size()));
        for(const int v : *values) put(v);
    }
    // Sends the rest, without which the last entries would be lost; for an empty map this is 0
    // bytes, which writeBytes ignores.
    writeBytes(buffer, used);
}
