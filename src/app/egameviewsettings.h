#pragma once

#include <array>
#include <map>
#include <utility>

class eReadStream;
class eWriteStream;
class eGameBoard;

// Board ticks per board update for each speed index of the game view.
inline constexpr std::array<int, 6> gameSpeeds{2, 10, 25, 50, 100, 100};
// Zoom indexes are texture sizes: 0 tiny to 3 large.
inline constexpr int gameZoomCount = 4;
// Bookmarks are the keys 1 to 4.
inline constexpr int gameBookmarkCount = 4;

// The game view's state kept in saved games, ahead of the campaign: pause,
// speed, scroll position, zoom, view rotation and the bookmarked tiles.
struct eGameViewSettings {
    bool paused = false;
    // Index into gameSpeeds.
    int speedIndex = 1;
    // Board time advanced per update at that speed.
    int timeStep = 10;
    // View offsets in pixels.
    int dx = 0;
    int dy = 0;
    // Texture size index of the view.
    int zoom = 1;
    // The board's view rotation, 0 to 3.
    int rotation = 0;
    // Bookmark key (1 to 4) to the bookmarked tile's x and y.
    std::map<int, std::pair<int, int>> bookmarks;

    // The defaults with paused set: what is saved without a game view and
    // shown after an episode start.
    static eGameViewSettings pausedDefaults();

    // Byte paused, int32 speed index, time step, dx, dy, zoom, rotation,
    // int32 bookmark count, then key, x, y per bookmark in key order.
    void write(eWriteStream& dst) const;
    // Reads what write wrote; a repeated key keeps the last pair. The
    // stream fails naming the field for a speed index outside gameSpeeds, a
    // time step outside the smallest and largest speed, a zoom outside
    // 0-3, a rotation outside 0-3, more than four bookmarks or a key
    // outside 1-4; the settings are then unchanged.
    void read(eReadStream& src);
    // Fails the stream naming the field when a bookmarked tile lies off the
    // board (or there is no board to hold it); true when the stream has not
    // failed.
    bool checkBookmarks(eReadStream& src, const eGameBoard* board) const;

    bool operator==(const eGameViewSettings&) const = default;
};
