#pragma once

#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"

class eSettlerAction;

// A settler's walk to a house was interrupted (callback 38): it searches
// again, unless the search itself found no house.
class eSA_findHouseFail : public eCharacterActionFunction {
public:
    explicit eSA_findHouseFail(eGameBoard& board, eSettlerAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eSettlerAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eSettlerAction> mOwner;
};

// A settler has reached a house (callback 39): its people move in, and
// once nobody is left to house the action finishes.
class eSA_findHouseFinish : public eCharacterActionFunction {
public:
    explicit eSA_findHouseFinish(eGameBoard& board, eSettlerAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eSettlerAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eSettlerAction> mOwner;
};
