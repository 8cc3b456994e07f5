#pragma once

#include "board/estdpointer.h"
#include "characters/actions/eactionwithcomeback.h"

class eArtisansGuild;
class eSanctBuilding;
class eTile;

// The artisan's behaviour (action type id 2): look for a monument part that
// can be worked on, walk there, build its stages one after another while
// the materials last, move on to the next part, and walk home when nothing
// is left; reaching home ends the action. A failed search at the guild is
// tried again every 5 s; a part right beside the artisan in the guild is
// built from there. Its home tile is the artisan's tile when the action is
// made.
class eArtisanAction : public eActionWithComeback {
public:
    eArtisanAction(eCharacter* artisan, eArtisansGuild* guild);

    bool decide() override;
    // The comeback record, then the guild and the no-work flag.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Of the nine tiles around the artisan (columns i = 0, 1, -1, rows j =
    // 0, 1, -1), the tile of the part to build: the first qualifying j of
    // the last i that has one. A part qualifies when it has a stage left,
    // nobody works on it and it can be worked on; a pyramid part only on
    // the artisan's own tile. Null when none qualifies.
    eTile* workTileAround() const;
    // Starts the build work on the part of the tile: claims it, faces the
    // tile and makes the build action the sub-action. Nothing when the
    // monument lacks a material of the part's current stage.
    void buildOn(eTile* tile);
    // Queues the search for a part that can be worked on (refresh 261,
    // artisans' walk, one step short of a sanctuary part, onto a pyramid
    // part).
    void lookForWork();

    eArtisansGuild* guild() const { return mGuild.get(); }
    bool noWork() const { return mNoWork; }
    void setNoWork(bool n) { mNoWork = n; }

private:
    eStdPointer<eArtisansGuild> mGuild;
    bool mNoWork = false;
};

// The orientation an artisan at offset (dx, dy) from a part's tile faces
// to work on it; -1 on the tile itself (a random one is drawn then).
int artisanFacing(int dx, int dy);
