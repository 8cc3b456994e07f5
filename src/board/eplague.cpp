/*
 * Keeps the list of houses a plague has infected and grows it by scanning the tiles around one
 * house.
 */
#include "board/eplague.h"

#include <algorithm>

#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/houses/esmallhouse.h"

bool ePlague::hasHouse(const eSmallHouse* house) const {
    return std::find(mHouses.begin(), mHouses.end(), house) != mHouses.end();
}

void ePlague::spread(eSmallHouse* house) {
    if(!house || !mBoard) return;
    const SDL_Rect& r = house->tileRect();
    // A house 2 tiles wide at x 10 gives 5 to 16, five tiles beyond either side.
    for(int x = r.x - 5; x < r.x + r.w + 5; x++) {
        for(int y = r.y - 5; y < r.y + r.h + 5; y++) {
            eTile* const t = tileAtXY(mBoard, x, y);
            if(!t) continue;
            const auto other = dynamic_cast<eSmallHouse*>(t->building().get());
            if(!other || other->type() != eBuildingType::commonHouse) continue;
            // Matching only the centre tile gives a house one draw however many tiles it covers.
            if(other->centreTile() != t || other->plague()) continue;
            // The starting house skips the draw.
            if(other != house && randomInt() % 2 != 0) continue;
            mHouses.push_back(other);
            other->setPlague(true);
        }
    }
}
