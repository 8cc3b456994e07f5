#pragma once

#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"

class eTile;
class eCollectResourceAction;
class eResourceCollectBuildingBase;

// A collector's work on a tile is done (callback 9): the tile is free
// again and the collecting action goes on with it.
class eCRA_collectFinish : public eCharacterActionFunction {
public:
    eCRA_collectFinish(eGameBoard& board, eTile* tile = nullptr,
                       eCollectResourceAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eTile* tile() const { return mTile; }
    eCollectResourceAction* owner() const { return mOwner.get(); }

private:
    eTile* mTile;
    eStdPointer<eCollectResourceAction> mOwner;
};

// A collector's work on a tile was interrupted (callback 10): the tile is
// free for other collectors.
class eCRA_collectFail : public eCharacterActionFunction {
public:
    explicit eCRA_collectFail(eGameBoard& board, eTile* tile = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eTile* tile() const { return mTile; }

protected:
    eCRA_collectFail(eGameBoard& board, eActionCallbackId type, eTile* tile);

private:
    eTile* mTile;
};

// A quarry cart has arrived at its building (callback 11): the building
// receives the load.
class eCRA_callCollectedActionFinish : public eCharacterActionFunction {
public:
    explicit eCRA_callCollectedActionFinish(eGameBoard& board,
                                            eResourceCollectBuildingBase* building = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eResourceCollectBuildingBase* building() const { return mBuilding.get(); }

private:
    eStdPointer<eResourceCollectBuildingBase> mBuilding;
};
