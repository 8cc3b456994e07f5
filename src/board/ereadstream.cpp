#include "board/ereadstream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <istream>

#include "board/egameboard.h"
#include "board/ewritestream.h"

namespace {
int32_t getInt32(const uint8_t* in) {
    const uint32_t u = static_cast<uint32_t>(in[0]) |
                       (static_cast<uint32_t>(in[1]) << 8) |
                       (static_cast<uint32_t>(in[2]) << 16) |
                       (static_cast<uint32_t>(in[3]) << 24);
    return static_cast<int32_t>(u);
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
    return false;
}

size_t eReadStream::readBytes(void* dst, size_t n) {
    if(n == 0 || mFailed) return 0;
    if(!mSrc && !mBuffer) return 0;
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

bool eReadStream::readRawByte(uint8_t& b) {
    return readExact(&b, 1);
}

bool eReadStream::readInt32(int32_t& v) {
    uint8_t bytes[4];
    if(!readExact(bytes, 4)) return false;
    v = getInt32(bytes);
    return true;
}

void eReadStream::readInt(int32_t& v) {
    int32_t i;
    if(readInt32(i)) v = i;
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

void eReadStream::addFixup(const eFixup& f) {
    mFixups.push_back(f);
}

void eReadStream::handleFixups() {
    // Calls may queue further calls; those run too, in order.
    for(size_t i = 0; i < mFixups.size(); i++) {
        const auto f = mFixups[i];
        if(f) f();
    }
    mFixups.clear();
}
