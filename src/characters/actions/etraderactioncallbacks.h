#pragma once

#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"

class eTraderAction;

// A trader's walk or trade step failed (callback 47): it walks back home.
class eTA_tradeFail : public eCharacterActionFunction {
public:
    explicit eTA_tradeFail(eGameBoard& board, eTraderAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eTraderAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eTraderAction> mOwner;
};

// One trade step at the post (callback 48): the post sells and buys within
// the trader's budgets; when nothing moves, trading is over.
class eTA_tradeFinish : public eCharacterActionFunction {
public:
    explicit eTA_tradeFinish(eGameBoard& board, eTraderAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eTraderAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eTraderAction> mOwner;
};

// A trader has reached its post (callback 49); a trade boat turns to its
// pier.
class eTA_goToTradePostFinish : public eCharacterActionFunction {
public:
    explicit eTA_goToTradePostFinish(eGameBoard& board, eTraderAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;
    // The owner's walk to its post, searched again.
    bool requeueSearch(eMoveToAction& move) override;

    eTraderAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eTraderAction> mOwner;
};
