#pragma once

#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"

class eSanctBuilding;

// An artisan's build work on a monument part is done (callback 4): the
// part completes its current stage and is free again.
class eArtA_buildFinish : public eCharacterActionFunction {
public:
    explicit eArtA_buildFinish(eGameBoard& board, eSanctBuilding* building = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eSanctBuilding* building() const { return mBuilding.get(); }

private:
    eStdPointer<eSanctBuilding> mBuilding;
};

// An artisan's build work was dropped (callback 5): the part is free again.
class eArtA_buildDelete : public eCharacterActionFunction {
public:
    explicit eArtA_buildDelete(eGameBoard& board, eSanctBuilding* building = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eSanctBuilding* building() const { return mBuilding.get(); }

private:
    eStdPointer<eSanctBuilding> mBuilding;
};
