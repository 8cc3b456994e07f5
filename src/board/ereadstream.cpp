#include "board/ereadstream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <istream>

#include "board/egameboard.h"
#include "board/ehasresourceobject.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/markers/ebanner.h"
#include "buildings/ebuilding.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/echaracteractionfunction.h"
#include "characters/actions/eobsticlehandler.h"
#include "characters/echaracter.h"
#include "characters/gods/egodact.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/egameevent.h"

namespace {
int32_t getInt32(const uint8_t* in) {
    const uint32_t u = static_cast<uint32_t>(in[0]) |
                       (static_cast<uint32_t>(in[1]) << 8) |
                       (static_cast<uint32_t>(in[2]) << 16) |
                       (static_cast<uint32_t>(in[3]) << 24);
    return static_cast<int32_t>(u);
}

template <typename T>
T* rawPointer(T* p) { return p; }
template <typename T>
T* rawPointer(const std::shared_ptr<T>& p) { return p.get(); }

template <typename List>
bool hasIoId(const List& list, size_t i, int32_t id) {
    const auto p = rawPointer(list[i]);
    return p && p->ioId() == id;
}

constexpr size_t sNotFound = static_cast<size_t>(-1);

// Index in list of the object a fix-up looks for: the first one whose io-id
// is id, as a walk from the front finds it; sNotFound for negative ids and
// ids no object has. The list is looked at once per run of the fix-ups (and
// again when its size has changed since): when every object carries its own
// index as io-id, as after numbering, the object at the index is the answer;
// otherwise a map from each io-id to its first index answers, so a whole load
// costs time linear in its objects and references.
// Objects that leave a list while the fix-ups run (a placeholder replaced by
// the object saved in its place) move the later ones towards the front by
// as many places as have left: while no more than this many have left, an
// object is looked for that far before its place instead of building the
// index again for every reference.
constexpr size_t sShiftWindow = 32;

template <typename List>
size_t findIoId(eReadStream::eIoIdIndex& index, const List& list, int32_t id) {
    if(id < 0) return sNotFound;
    const size_t n = list.size();
    for(int attempt = 0; attempt < 2; attempt++) {
        const bool shrunk = index.fBuilt && n < index.fSize && index.fSize - n <= sShiftWindow;
        if(!index.fBuilt || (index.fSize != n && !shrunk) || attempt == 1) {
            index.fFirst.clear();
            index.fNumbered = true;
            for(size_t i = 0; i < n; i++) {
                const auto p = rawPointer(list[i]);
                if(!p || p->ioId() != static_cast<int64_t>(i)) index.fNumbered = false;
                if(p) index.fFirst.emplace(p->ioId(), i);
            }
            index.fBuilt = true;
            index.fSize = n;
        }
        size_t place = static_cast<size_t>(id);
        if(index.fNumbered) {
            if(place >= index.fSize) return sNotFound;
        } else {
            const auto it = index.fFirst.find(id);
            if(it == index.fFirst.end()) return sNotFound;
            place = it->second;
        }
        const size_t shift = index.fSize > n ? index.fSize - n : 0;
        for(size_t i = place > shift ? place - shift : 0; i <= place && i < n; i++) {
            if(hasIoId(list, i, id)) return i;
        }
        // Stale (an io-id changed since the list was looked at): again.
    }
    return sNotFound;
}
}

eReadStream::eReadStream(std::istream& src) : mSrc(&src) {
    // Learn the size of the file when it can be sought, so that impossible
    // lengths and counts are caught before anything is allocated for them.
    const auto start = src.tellg();
    if(start != std::streampos(-1)) {
        src.seekg(0, std::ios::end);
        const auto end = src.tellg();
        if(end != std::streampos(-1) && end >= start) {
            mSize = static_cast<uint64_t>(end - start);
            mSizeKnown = true;
        }
        src.clear();
        src.seekg(start);
    } else {
        src.clear();
    }
}

eReadStream::eReadStream(const void* buffer, size_t size)
    : mBuffer(static_cast<const uint8_t*>(buffer)),
      mSize(buffer ? size : 0), mSizeKnown(true) {}

int64_t eReadStream::remaining() const {
    if(!mSrc && !mBuffer) return 0;
    if(!mSizeKnown) return -1;
    if(mPos >= mSize) return 0;
    return static_cast<int64_t>(mSize - mPos);
}

void eReadStream::fail(const std::string& why) {
    if(mFailed) return;
    mFailed = true;
    mError = why;
    printf("Read error: %s\n", why.c_str());
}

bool eReadStream::readExact(void* dst, size_t n) {
    if(mFailed) return false;
    if(n == 0) return true;
    if(mSrc) {
        if(mSizeKnown && n > mSize - std::min(mPos, mSize)) {
            fail("unexpected end of the input at byte " + std::to_string(mPos));
            return false;
        }
        mSrc->read(static_cast<char*>(dst), static_cast<std::streamsize>(n));
        const auto got = mSrc->gcount();
        if(got < 0 || static_cast<size_t>(got) != n) {
            mPos += got > 0 ? static_cast<uint64_t>(got) : 0;
            fail("unexpected end of the input at byte " + std::to_string(mPos));
            return false;
        }
        mPos += n;
        return true;
    }
    if(mBuffer) {
        if(n > mSize - std::min(mPos, mSize)) {
            fail("unexpected end of the input at byte " + std::to_string(mPos));
            return false;
        }
        std::memcpy(dst, mBuffer + mPos, n);
        mPos += n;
        return true;
    }
    // No input at all (an empty buffer): as short as any other.
    fail("unexpected end of the input at byte " + std::to_string(mPos));
    return false;
}

size_t eReadStream::readBytes(void* dst, size_t n) {
    if(n == 0 || mFailed) return 0;
    const int64_t left = remaining();
    if(left >= 0 && n > static_cast<uint64_t>(left)) {
        fail("unexpected end of the input at byte " + std::to_string(mPos));
        return 0;
    }
    // Read into a scratch copy first so that a short read leaves the
    // destination unchanged.
    std::vector<uint8_t> tmp(n);
    if(!readExact(tmp.data(), n)) return 0;
    std::memcpy(dst, tmp.data(), n);
    return n;
}

bool eReadStream::readInt32Slow(int32_t& v) {
    uint8_t bytes[4];
    if(!readExact(bytes, 4)) return false;
    v = getInt32(bytes);
    return true;
}

void eReadStream::readIntInRange(int32_t& v, int64_t lo, int64_t hi, const char* field) {
    int32_t i;
    if(!readInt32(i)) return;
    if(checkRange(i, lo, hi, field)) v = i;
}

void eReadStream::readInt32AsU16(uint16_t& v) {
    int32_t i;
    if(readInt32(i)) v = static_cast<uint16_t>(static_cast<uint32_t>(i) & 0xffffu);
}

bool eReadStream::checkRange(int64_t v, int64_t lo, int64_t hi, const char* field) {
    if(mFailed) return false;
    if(v >= lo && v <= hi) return true;
    fail(std::string(field) + " " + std::to_string(v) + " outside " + std::to_string(lo) +
         " to " + std::to_string(hi));
    return false;
}

void eReadStream::readDouble(double& v) {
    uint8_t bytes[8];
    if(!readExact(bytes, 8)) return;
    uint64_t u = 0;
    for(int i = 0; i < 8; i++) {
        u |= static_cast<uint64_t>(bytes[i]) << (8*i);
    }
    std::memcpy(&v, &u, 8);
}

void eReadStream::readFloat(float& v) {
    uint8_t bytes[4];
    if(!readExact(bytes, 4)) return;
    const uint32_t u = static_cast<uint32_t>(getInt32(bytes));
    static_assert(sizeof(float) == 4);
    std::memcpy(&v, &u, 4);
}

void eReadStream::readString(std::string& s) {
    int32_t n = 0;
    if(!readInt32(n)) return;
    if(n < 0) {
        fail("negative text length " + std::to_string(n) +
             " at byte " + std::to_string(mPos - 4));
        return;
    }
    if(n == 0) {
        s.clear();
        return;
    }
    const int64_t left = remaining();
    if(left >= 0 && static_cast<int64_t>(n) > left) {
        fail("text length " + std::to_string(n) + " at byte " +
             std::to_string(mPos - 4) + " exceeds the input");
        return;
    }
    // Read in pieces so that a wrong length in an input of unknown size
    // cannot make us allocate the whole length up front.
    std::string result;
    const size_t chunk = 1 << 16;
    size_t left2 = static_cast<size_t>(n);
    while(left2 > 0) {
        const size_t k = std::min(chunk, left2);
        const size_t old = result.size();
        result.resize(old + k);
        if(!readExact(result.data() + old, k)) return;
        left2 -= k;
    }
    s = std::move(result);
}

void eReadStream::readRect(SDL_Rect& r) {
    SDL_Rect tmp = r;
    readInt(tmp.x);
    readInt(tmp.y);
    readInt(tmp.w);
    readInt(tmp.h);
    if(!mFailed) r = tmp;
}

eTile* eReadStream::readTile(eGameBoard* board) {
    bool present = false;
    readByte(present);
    if(!present) return nullptr;
    int32_t x = 0;
    int32_t y = 0;
    readInt(x);
    readInt(y);
    if(mFailed || !board) return nullptr;
    // A damaged file may hold coordinates whose grid cell does not even fit
    // in an int: no board has such a tile.
    const int64_t row = static_cast<int64_t>(x) + y;
    const int64_t column = row / 2 - y;
    if(row < 0 || row > INT32_MAX || column < 0 || column > INT32_MAX) return nullptr;
    return tileAtXY(board, x, y);
}

int32_t eReadStream::readCount(size_t minElementBytes) {
    int32_t n = 0;
    if(!readInt32(n)) return 0;
    if(n < 0) {
        fail("negative count " + std::to_string(n) + " at byte " +
             std::to_string(mPos - 4));
        return 0;
    }
    const int64_t left = remaining();
    if(left >= 0 && minElementBytes > 0 &&
       static_cast<uint64_t>(n) * minElementBytes > static_cast<uint64_t>(left)) {
        fail("count " + std::to_string(n) + " at byte " +
             std::to_string(mPos - 4) + " exceeds the input");
        return 0;
    }
    return n;
}

void eReadStream::readFormatHeader() {
    readString(mFormatTag);
    readInt(mFormatVersion);
}

bool eReadStream::readAndCheckFormatHeader(const std::string& path,
                                           const std::string& expectedTag) {
    readFormatHeader();
    if(mFailed) {
        printf("Invalid file '%s': the format header could not be read.\n",
               path.c_str());
        return false;
    }
    if(mFormatTag != expectedTag) {
        printf("Invalid file '%s' format '%s', expected '%s'.\n",
               path.c_str(), mFormatTag.c_str(), expectedTag.c_str());
        return false;
    }
    if(mFormatVersion > eWriteStream::sFormatVersion) {
        printf("Attempting to read '%s' format '%s' version '%i' newer than the executable.\n",
               path.c_str(), mFormatTag.c_str(), mFormatVersion);
    }
    return true;
}

void eReadStream::addFixup(eFixup f) {
    mFixups.push_back(std::move(f));
}

void eReadStream::handleFixups() {
    if(!mIoIdIndexes) mIoIdIndexes = std::make_shared<eIoIdIndexes>();
    mIoIdIndexes->clear();
    // Calls may queue further calls; those run too, in order.
    for(size_t i = 0; i < mFixups.size(); i++) {
        // Taken out of the queue: a call that queues more may move it.
        const auto f = std::move(mFixups[i]);
        if(f) f();
    }
    mFixups.clear();
    mIoIdIndexes->clear();
}

bool eReadStream::readRefId(int32_t& id) {
    readInt(id);
    // A failed load never runs its fix-ups; queue nothing for it.
    if(mFailed) return false;
    if(!mIoIdIndexes) mIoIdIndexes = std::make_shared<eIoIdIndexes>();
    return true;
}

void eReadStream::queueRef(std::function<void(eIoIdIndexes&, int32_t)> resolve) {
    int32_t id = -1;
    if(!readRefId(id)) return;
    const auto indexes = mIoIdIndexes;
    addFixup([resolve = std::move(resolve), indexes, id]() { resolve(*indexes, id); });
}

template <typename Found, typename Board, typename ListOf, typename Pick>
void eReadStream::readListRef(Board* board, std::function<void(Found)> setter,
                              ListOf listOf, Pick pick) {
    int32_t id = -1;
    if(!readRefId(id)) return;
    queueListRef(board, id, std::move(setter), listOf, pick);
}

template <typename Found, typename Board, typename ListOf, typename Pick>
void eReadStream::queueListRef(Board* board, int32_t id, std::function<void(Found)> setter,
                               ListOf listOf, Pick pick) {
    // One queued call per reference, holding the setter itself: a load
    // queues one for every link it reads.
    addFixup([board, setter = std::move(setter), listOf, pick, indexes = mIoIdIndexes, id]() {
        std::remove_cvref_t<Found> found{};
        if(board) {
            const auto& list = listOf(*board);
            const size_t i = findIoId((*indexes)[&list], list, id);
            if(i != sNotFound) found = pick(list[i]);
        }
        if(setter) setter(found);
    });
}

void eReadStream::readBuildingRef(eGameBoard* board,
                                  std::function<void(eBuilding*)> setter) {
    int32_t id = -1;
    if(readRefId(id)) queueBuildingRef(board, id, std::move(setter));
}

void eReadStream::queueBuildingRef(eGameBoard* board, int32_t id,
                                   std::function<void(eBuilding*)> setter) {
    queueListRef(board, id, std::move(setter),
                 [](eGameBoard& b) -> auto& { return b.buildings(); }, std::identity{});
}

void eReadStream::readCharacterRef(eGameBoard* board,
                                   std::function<void(eCharacter*)> setter) {
    readListRef(board, std::move(setter), [](eGameBoard& b) -> auto& { return b.characters(); });
}

void eReadStream::readCharacterActionRef(eGameBoard* board,
        std::function<void(eCharacterAction*)> setter) {
    readListRef(board, std::move(setter), [](eGameBoard& b) -> auto& { return b.characterActions(); });
}

void eReadStream::readBannerRef(eGameBoard* board,
                                std::function<void(eBanner*)> setter) {
    readListRef(board, std::move(setter), [](eGameBoard& b) -> auto& { return b.banners(); });
}

void eReadStream::readSoldierBannerRef(eGameBoard* board,
        std::function<void(const std::shared_ptr<eSoldierBanner>&)> setter) {
    readListRef(board, std::move(setter),
                [](eGameBoard& b) -> auto& { return b.soldierBanners(); },
                [](eSoldierBanner* banner) { return banner->ref<eSoldierBanner>(); });
}

void eReadStream::readGameEventRef(eGameBoard* board,
                                   std::function<void(eGameEvent*)> setter) {
    readListRef(board, std::move(setter), [](eGameBoard& b) -> auto& { return b.events(); });
}

void eReadStream::readWorldCityRef(eWorldBoard* board,
        std::function<void(const std::shared_ptr<eWorldCity>&)> setter) {
    readListRef(board, std::move(setter), [](eWorldBoard& b) -> auto& { return b.cities(); });
}

void eReadStream::readInvasionHandlerRef(eGameBoard* board,
        std::function<void(eInvasionHandler*)> setter) {
    queueRef([board, setter = std::move(setter)](eIoIdIndexes&, int32_t id) {
        eInvasionHandler* const found = board ? board->invasionHandlerByIoId(id) : nullptr;
        if(setter) setter(found);
    });
}

std::shared_ptr<eWalkableObject> eReadStream::readWalkable() {
    return readWalkableObject(*this);
}

std::shared_ptr<eHasResourceObject> eReadStream::readHasResource() {
    return readHasResourceObject(*this);
}

std::shared_ptr<eCharacterActionFunction> eReadStream::readActionCallback(eGameBoard* board) {
    return readTagged(
        [this, board](int32_t id) -> std::shared_ptr<eCharacterActionFunction> {
            if(!board) {
                fail("an action callback cannot be read without a board");
                return nullptr;
            }
            return createCharacterActionFunction(*board, static_cast<eActionCallbackId>(id));
        },
        "action callback type", true, [this] { return eNestingGuard(*this); });
}

std::shared_ptr<eGodAct> eReadStream::readGodAct(eGameBoard* board) {
    return readTagged([board](int32_t id) { return createGodAct(board, id); },
                      "god act type", true, [this] { return eNestingGuard(*this); });
}

std::shared_ptr<eObsticleHandler> eReadStream::readObstacleHandler(eGameBoard* board) {
    return readTagged([board](int32_t kind) { return createObsticleHandler(board, kind); },
                      "obstacle handler kind", true);
}

std::shared_ptr<eTileIntListMap> eReadStream::readTileIntListMap(eGameBoard* board) {
    auto result = std::make_shared<eTileIntListMap>();
    // An entry is at least a one-byte tile reference and a count.
    const int32_t n = readCount(5);
    for(int32_t i = 0; i < n && !mFailed; i++) {
        eTile* const tile = readTile(board);
        const int32_t m = readCount(4);
        std::vector<int> values;
        // When the input's size is unknown the count is unchecked: reserve
        // no more than a sane amount and let the reads fail on their own.
        values.reserve(static_cast<size_t>(std::min<int32_t>(m, 4096)));
        for(int32_t j = 0; j < m && !mFailed; j++) {
            int32_t v = 0;
            readInt(v);
            values.push_back(v);
        }
        if(mFailed) break;
        // A counter list of no tile serves nobody: dropped.
        if(tile) (*result)[tile] = values;
    }
    return result;
}

eReadStream::eNestingGuard::eNestingGuard(eReadStream& src) : mSrc(src) {
    mSrc.mNesting++;
    mOk = mSrc.mNesting <= sMaxNesting && !mSrc.mFailed;
    if(mSrc.mNesting > sMaxNesting) {
        mSrc.fail("objects nested deeper than " + std::to_string(sMaxNesting) +
                  " levels at byte " + std::to_string(mSrc.mPos));
    }
}

eReadStream::eNestingGuard::~eNestingGuard() { mSrc.mNesting--; }
