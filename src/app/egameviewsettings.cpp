/*
 * Stores the game view's state as a flat run of fields and restores it. The stream carries no
 * field names, so read has to take the fields in exactly the order write puts them. read checks
 * ranges that need no board; checkBookmarks does the part that does.
 */
#include "app/egameviewsettings.h"

#include <algorithm>
#include <cstdint>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"

eGameViewSettings eGameViewSettings::pausedDefaults() {
    eGameViewSettings s;
    s.paused = true;
    return s;
}

void eGameViewSettings::write(eWriteStream& dst) const {
    dst.writeBool(paused);
    dst.writeInt(speedIndex);
    dst.writeInt(timeStep);
    dst.writeInt(dx);
    dst.writeInt(dy);
    dst.writeInt(zoom);
    dst.writeInt(rotation);
    // The count goes first because read needs it to know how many triples follow.
    dst.writeInt(static_cast<int32_t>(bookmarks.size()));
    for(const auto& [key, tile] : bookmarks) {
        dst.writeInt(key);
        dst.writeInt(tile.first);
        dst.writeInt(tile.second);
    }
}

void eGameViewSettings::read(eReadStream& src) {
    const auto [minStep, maxStep] = std::minmax_element(gameSpeeds.begin(), gameSpeeds.end());
    eGameViewSettings r;
    src.readBool(r.paused);
    src.readIntInRange(r.speedIndex, 0, static_cast<int64_t>(gameSpeeds.size()) - 1,
                       "view speed index");
    // This is a range check, not a table lookup: with speeds from 2 to 100, a step of 30 passes.
    src.readIntInRange(r.timeStep, *minStep, *maxStep, "view time step");
    src.readInt(r.dx);
    src.readInt(r.dy);
    src.readIntInRange(r.zoom, 0, gameZoomCount - 1, "view zoom");
    src.readIntInRange(r.rotation, 0, 3, "view rotation");
    int32_t count = 0;
    src.readIntInRange(count, 0, gameBookmarkCount, "bookmark count");
    for(int i = 0; i < count && !src.failed(); i++) {
        int32_t key = 0;
        int32_t x = 0;
        int32_t y = 0;
        src.readIntInRange(key, 1, gameBookmarkCount, "bookmark key");
        src.readInt(x);
        src.readInt(y);
        if(!src.failed()) r.bookmarks[key] = {x, y};
    }
    // The values went into a local copy, so a failure halfway leaves this object untouched.
    if(src.failed()) return;
    *this = std::move(r);
}

bool eGameViewSettings::checkBookmarks(eReadStream& src, const eGameBoard* board) const {
    for(const auto& [key, tile] : bookmarks) {
        // Coordinates whose grid cell does not fit in an int name no tile.
        const int64_t row = static_cast<int64_t>(tile.first) + tile.second;
        // Tile (5, 3) gives row 8 and column 8 / 2 - 3 = 1; tile (3, 5) gives row 8 and column -1,
        // which is off the board.
        const int64_t column = row / 2 - tile.second;
        // The order matters: tileAtXY is reached only with a board and a cell within int range.
        const bool onBoard = board && row >= 0 && row <= INT32_MAX && column >= 0 &&
                             column <= INT32_MAX && tileAtXY(board, tile.first, tile.second);
        // A range of 1 to 1 turns the yes or no into a stream failure. Without bookmarks the loop
        // is skipped, so a null board passes.
        if(!src.checkRange(onBoard ? 1 : 0, 1, 1, "bookmark tile on the board")) return false;
    }
    return !src.failed();
}
