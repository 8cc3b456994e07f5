#pragma once

#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"
#include "characters/actions/ecollectresourceactioncallbacks.h"

class eTile;
class eGrowerAction;

// A grower's work on a grove plant is done (callback 28): the tile is free
// again, the plant is tended and, when ripe, picked.
class eGRA_workOnDecisionFinish : public eCharacterActionFunction {
public:
    eGRA_workOnDecisionFinish(eGameBoard& board, eGrowerAction* owner = nullptr,
                              eTile* tile = nullptr, int buildingType = 0);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eGrowerAction* owner() const { return mOwner.get(); }
    eTile* tile() const { return mTile; }
    int buildingType() const { return mBuildingType; }

private:
    eStdPointer<eGrowerAction> mOwner;
    eTile* mTile;
    int mBuildingType;
};

// A grower's work was dropped (callback 29): the tile is free again.
class eGRA_workOnDecisionDeleteFail : public eCRA_collectFail {
public:
    explicit eGRA_workOnDecisionDeleteFail(eGameBoard& board, eTile* tile = nullptr)
        : eCRA_collectFail(board, eActionCallbackId::GRA_workOnDecisionDeleteFail, tile) {}
};
