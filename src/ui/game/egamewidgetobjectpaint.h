#pragma once

// Helpers shared by the painters of what stands on a tile (buildings,
// characters, missiles, banners, markers).

#include <array>
#include <memory>

#include "textures/etexturecollection.h"
#include "ui/game/eviewmode.h"

class eBuilding;
class eTexture;
enum class eDifficulty;

// Entry i of a collection modulo its size (negative i counted from the
// end); null for an empty collection.
inline const std::shared_ptr<eTexture>* objectPaintFrame(const eTextureCollection& c, long long i) {
    if(c.empty()) return nullptr;
    const long long n = c.size();
    return &c.getTexture(static_cast<int>(((i % n) + n) % n));
}

// What an advisor view shows over a building: a column of segments in a
// set (1-5), the supply icons, or nothing.
struct eColumnChoice {
    bool shown = false;
    int segments = 0;
    int set = 0;
    bool supplies = false;
};
// The column or the supply icons of the building in the view mode, the
// risks read at the difficulty.
eColumnChoice viewModeColumn(eViewMode mode, const eBuilding& building, eDifficulty difficulty);

// Which goods a house lacks, in icon order (food, fleece, oil, then for an
// elite house wine, arms, horses); the number of goods written (0 for
// another building).
int supplyLacks(const eBuilding& building, std::array<bool, 6>& lacks);

// The soldier banner's top for its kind: 0-2 the normal tops (or with the
// alternative banner the second set's 3rd, 1st and 2nd), 4 the first
// normal top; -1 for none. Kind 3, 5, anything else: none. Which set:
// alternative true for the second.
struct eBannerTopChoice {
    int index = -1;
    bool alternative = false;
};
eBannerTopChoice bannerTopOf(int kind, bool alternativeBanner);

// The marker icon of a board marker kind: 0-11 the building container's
// bannerTop0-11 (the interface sheet's images 28-39), 12 the deer top, -1
// none.
int markerIconOf(int kind);
