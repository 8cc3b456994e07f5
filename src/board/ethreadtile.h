#pragma once

#include <memory>
#include <vector>

#include "board/etilebase.h"
#include "board/etilechangelog.h"
#include "board/ethreadbuilding.h"
#include "board/ethreadcharacter.h"

class eTile;

// A worker's copy of one board tile: the eTileBase fields plus the
// building's on-fire flag, copies of the characters on the tile and the
// record of the building on it. The record is the building's own
// (eBuilding::copyRecord), shared by every tile it covers in every copy and
// never changed once made. Roadblocks and mined levels are never copied
// (they stay false and 0 here).
//
// A tile fills two whole cache lines: the ground (busy, resource, terrain)
// lies in the first, the building and the characters in the second, so
// that a refresh of one part touches one line of the copy.
class alignas(64) eThreadTile : public eTileBase {
public:
    eThreadTile() = default;
    eThreadTile(int x, int y, int column, int row) : eTileBase(x, y, column, row) {}
    eThreadTile(const eThreadTile&) = default;
    eThreadTile& operator=(const eThreadTile&) = default;

    bool hasRoad() const override;
    bool hasCharacter(const eCharacterPredicate& pred) const override;
    // The record's type, kept on the tile: path searches ask it of every
    // tile they visit, and the shared record lies elsewhere in memory.
    eBuildingType buildingType() const override {
        return mEdited ? building().type() : mBuildingType;
    }
    bool buildingFlag() const override { return mOnFire; }
    void setBuildingFlag(bool flag) override { mOnFire = flag; }

    // The fields that never change during play (position, seed, fish,
    // urchin, city, slope flags), then the refresh below (main thread).
    void loadFull(const eTile& src);
    // The fields that change during play: busy, resource (clamped to
    // 0..100) and terrain (groundChange), the on-fire flag and the
    // building's record (buildingChange), the characters in order
    // (charactersChange); only the parts named by the changes
    // (eTileChangeLog::eChange bits). Main thread.
    void load(const eTile& src, uint8_t changes = eTileChangeLog::allChanges);
    // The slope flags, which change only with altitudes.
    void loadSlopes(const eTile& src);

    const std::vector<eThreadCharacter>& characters() const { return mCharacters; }
    std::vector<eThreadCharacter>& characters() { return mCharacters; }
    // The building record; an empty one (type -1) without building.
    const eThreadBuilding& building() const { return mBuilding ? *mBuilding : sNoBuilding; }
    // A record of the tile's own to fill (tests that build copies by hand).
    eThreadBuilding& editBuilding();

private:
    static const eThreadBuilding sNoBuilding;

    bool mOnFire = false;
    // The record is the tile's own, filled by hand: its type is read from it.
    bool mEdited = false;
    eBuildingType mBuildingType = eBuildingType::noBuilding;
    std::vector<eThreadCharacter> mCharacters;
    std::shared_ptr<const eThreadBuilding> mBuilding;
};
