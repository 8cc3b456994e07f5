#pragma once

#include <vector>

#include "board/estdpointer.h"
#include "buildings/ebuilding.h"
#include "characters/gods/egodtype.h"

class eGodMonumentTile;

// A god's monument (type 77, 2 x 2), placed with the single paving tiles
// around it (type 78) and erased with them. The monument and its tiles
// refer to each other weakly.
class eGodMonument : public eBuilding {
public:
    // Loads the god's sanctuary sprites in every enabled size.
    eGodMonument(eGodType god, int second, eGameBoard* board, eCityId cityId);

    // Image 1 of the god's statue collection.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // Every monument tile, then the monument.
    void erase() override;

    eGodType god() const { return mGod; }
    // Kept and saved with the monument's record; nothing reads it here.
    int second() const { return mSecond; }
    // The tiles that still exist.
    std::vector<eGodMonumentTile*> tiles() const;
    // Links the tile to the monument both ways.
    void addTile(eGodMonumentTile* tile);

private:
    const eGodType mGod;
    const int mSecond;
    std::vector<eStdPointer<eGodMonumentTile>> mTiles;
};

// One paving tile of a god monument (type 78), drawn like a palace tile.
class eGodMonumentTile : public eBuilding {
public:
    eGodMonumentTile(eGameBoard* board, eCityId cityId);

    // Image 0 of the palace-tile collection.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The whole monument with all its tiles; only this tile when the
    // monument is gone.
    void erase() override;

    eGodMonument* monument() const { return mMonument.get(); }
    // Links the tile to the monument both ways (null unlinks this side).
    void setMonument(eGodMonument* monument);

private:
    friend class eGodMonument;
    eStdPointer<eGodMonument> mMonument;
};
