/*
 * Joins hippodrome pieces into a track, counts its horses, pays its monthly prize and runs its
 * races. buildLoop walks from neighbour to neighbour and fills mPieces, giving each piece a
 * pointer back and its position. buildLanes derives both lanes from that list, so it has to run
 * after the list has changed. nextMonth pays for a closed loop with enough horses and starts a
 * race once no horse is left. stopRace and the destructor cut the pieces' pointers back to the
 * track.
 */
#include "buildings/culture/ehippodrome.h"

#include <algorithm>
#include <string>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/echeckedrefs.h"
#include "board/egameboard.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "characters/echaracter.h"
#include "characters/eracinghorse.h"

eHippodrome::eHippodrome(eCityId cityId, eGameBoard* board)
    : mCityId(cityId), mBoard(board) {}

eHippodrome::~eHippodrome() {
    releasePieces();
}

void eHippodrome::releasePieces() {
    for(const auto& e : mPieces) {
        // A piece that has meanwhile joined another track keeps its pointer to that one.
        if(e.piece && e.piece->hippodrome() == this) e.piece->setHippodrome(nullptr);
    }
}

eHippodrome::ePieceEntry& eHippodrome::appendPiece(eHippodromePiece* piece, int direction) {
    piece->setHippodrome(this);
    takeWalkerOffBoard(piece->cart());
    // The size before the push is the new piece's position. The reference returned below holds
    // only until the next append, which may move the vector's storage.
    piece->setIndex(static_cast<int>(mPieces.size()));
    mPieces.push_back({piece, direction});
    return mPieces.back();
}

void eHippodrome::buildLoop(eHippodromePiece* start) {
    releasePieces();
    mPieces.clear();
    mFinishIndex = -1;
    if(!start) {
        buildLanes();
        return;
    }
    appendPiece(start, 0);
    eHippodromePiece* previous = nullptr;
    while(true) {
        const int current = static_cast<int>(mPieces.size()) - 1;
        eHippodromePiece* const piece = mPieces[current].piece;
        if(mFinishIndex == -1 && piece->kind() == 5) mFinishIndex = current;
        const auto n = piece->neighbours();
        // The start may go on with a single neighbour, but for a later piece the only neighbour is
        // taken as the way back, so the track ends open there.
        if(n.empty() || (previous && n.size() == 1)) break;
        // The first neighbour other than the one just left wins, so at the start the order in
        // which neighbours() looks decides which way round the loop is walked.
        const auto next = std::find_if(n.begin(), n.end(), [previous](const auto& e) {
            return e.first != previous;
        });
        if(next == n.end()) break;
        // Set before the closing test, so that the last piece of a closed loop also points towards
        // the start.
        mPieces[current].direction = next->second;
        if(next->first == start) break;
        // A piece already in the loop closes a circle that does not pass
        // through the start: the walk would go round it for ever, so the
        // track ends there, open.
        if(next->first->hippodrome() == this) break;
        previous = piece;
        appendPiece(next->first, next->second);
    }
    buildLanes();
}

bool eHippodrome::isComplete() const {
    if(mPieces.size() < 4) return false;
    const auto n = mPieces.back().piece->neighbours();
    const eHippodromePiece* const first = mPieces.front().piece;
    return std::any_of(n.begin(), n.end(), [first](const auto& e) { return e.first == first; });
}

int eHippodrome::horsesNeeded() const {
    if(!isComplete()) return 0;
    const size_t n = mPieces.size();
    if(n < 23) return 4;
    if(n < 59) return 8;
    if(n < 199) return 12;
    return 24;
}

int eHippodrome::prize() const {
    // Needs and prizes step up at different lengths: 22 pieces with 4 horses earn 20, but a 23rd
    // piece raises the need to 8 and the same 4 horses earn 0.
    if(!isComplete() || mHorses < horsesNeeded()) return 0;
    const size_t n = mPieces.size();
    if(n < 11) return 10;
    if(n < 23) return 20;
    if(n < 35) return 40;
    if(n < 59) return 60;
    if(n < 99) return 100;
    if(n < 199) return 200;
    return 500;
}

void eHippodrome::nextMonth() {
    const int p = prize();
    if(p <= 0 || !mBoard) return;
    eBoardPlayer* const owner = mBoard->boardPlayer(playerOfCity(mBoard, mCityId));
    // The booking also follows the human player's yearly drachmas.
    if(owner) owner->addDrachmas(p, 5);
    // Horses that are gone leave null entries. Unless they are dropped first, the list would not
    // become empty and no further race would start.
    std::erase_if(mRacingHorses, [](const auto& h) { return !h; });
    if(mRacingHorses.empty()) startRace();
}

bool eHippodrome::isRacing() const {
    return std::any_of(mRacingHorses.begin(), mRacingHorses.end(),
                       [](const auto& h) { return static_cast<bool>(h); });
}

void eHippodrome::startRace() {
    if(!mBoard) return;
    for(int i = 0; i < mHorses; i++) {
        // Horse 5, for example, runs in lane 1 with a head start of (5 / 2) * 50 = 100 and speed
        // 0.5 + 0.25 = 0.75.
        const auto horse = makeSelfRef<eRacingHorse>(mBoard, i, i % 2 == 0 ? mLane0 : mLane1);
        // Registers the horse on the tile under it, which owns it from then
        // on; the pairs start staggered.
        horse->incTime((i / 2) * 50);
        horse->setSpeed(0.5 + 0.05 * i);
        mRacingHorses.emplace_back(horse);
    }
}

void eHippodrome::stopRace() {
    for(const auto& e : mPieces) {
        if(!e.piece) continue;
        if(e.piece->hippodrome() == this) e.piece->setHippodrome(nullptr);
        takeWalkerOffBoard(e.piece->cart());
    }
    // The number of delivered horses stays, and buildLoop does not reset it either.
    mPieces.clear();
    for(const auto& h : mRacingHorses) {
        eRacingHorse* const horse = h.get();
        if(!horse) continue;
        // The tile's list may hold the horse's last owner.
        const auto keep = horse->ref<eRacingHorse>();
        horse->setTile(nullptr);
    }
    mRacingHorses.clear();
}

void eHippodrome::buildLanes() {
    mLane0.clear();
    mLane1.clear();
    if(!isComplete()) return;
    const int n = pieceCount();
    if(mFinishIndex < 0 || mFinishIndex >= n) return;
    const ePieceEntry& finish = mPieces[static_cast<size_t>(mFinishIndex)];
    const SDL_Rect& r = finish.piece->tileRect();
    // appendLane continues from a lane's last point, so each lane needs this first point, on the
    // finish piece's edge towards smaller y.
    mLane0.push_back({static_cast<double>(r.x + 1), static_cast<double>(r.y), 0.});
    mLane1.push_back({static_cast<double>(r.x + 2), static_cast<double>(r.y), 0.});
    // Starting with the finish piece when it leads towards larger x, else
    // with the piece after it, ending with the finish piece.
    const int first = finish.direction == 1 ? mFinishIndex : mFinishIndex + 1;
    for(int k = 0; k < n; k++) {
        // The modulo also covers a finish piece at the end of the list: with n = 12, finish 11 and
        // direction 3, first is 12, so the walk visits pieces 0 to 11.
        const eHippodromePiece* const p = mPieces[static_cast<size_t>((first + k) % n)].piece;
        p->appendLane(mLane0);
        p->appendLane(mLane1);
    }
}

void eHippodrome::read(eReadStream& src) {
    int finish = -1;
    int horses = 0;
    src.readInt(finish);
    src.readInt(horses);
    readFailOutside(src, "hippodrome horses", horses, 0, 24);
    // The references may be resolved after this call has returned, so the callbacks test this weak
    // pointer before they touch the track.
    const std::weak_ptr<bool> alive = mAlive;
    src.readCharacterRef(mBoard, [this, alive](eCharacter* c) {
        if(!alive.expired()) mCart = c;
    });
    // A piece is two int32.
    const int32_t n = src.readCount(8);
    readFailOutside(src, "hippodrome finish index", finish, -1, n - 1);
    // A bad header stops here, before the present loop and race are given up.
    if(src.failed()) return;
    releasePieces();
    mPieces.clear();
    mRacingHorses.clear();
    mFinishIndex = finish;
    mHorses = horses;
    mIdlePiece = 0;
    eReadStream* const stream = &src;
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        int direction = 0;
        src.readInt(direction);
        readFailOutside(src, "hippodrome piece direction", direction, 0, 3);
        readBuildingRefOf<eHippodromePiece>(src, mBoard, "hippodrome piece",
                                            [this, alive, stream, direction](eHippodromePiece* p) {
            if(alive.expired() || stream->failed()) return;
            if(!p) {
                stream->fail("hippodrome piece names no building");
                return;
            }
            appendPiece(p, direction);
        });
    }
    if(src.failed()) return;
    // Added after the piece references, since buildLanes needs the pieces their callbacks append.
    src.addFixup([this, alive, stream]() {
        if(alive.expired() || stream->failed()) return;
        buildLanes();
    });
}

void eHippodrome::write(eWriteStream& dst) const {
    dst.writeInt(mFinishIndex);
    dst.writeInt(mHorses);
    dst.writeCharacterRef(mCart.get());
    dst.writeInt(static_cast<int32_t>(mPieces.size()));
    for(const auto& e : mPieces) {
        dst.writeInt(e.direction);
        dst.writeBuildingRef(e.piece);
    }
}

void eHippodrome::setCart(eCharacter* c) { mCart = c; }
