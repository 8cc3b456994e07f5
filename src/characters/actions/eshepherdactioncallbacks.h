#pragma once

#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"

class eShepherdAction;
class eDomesticatedAnimal;

// A herder has finished taking an animal's wool or milk (callback 40): a
// ready animal gives the herder one unit, and the animal is free and seen
// again.
class eSA_collectDecisionFinish : public eCharacterActionFunction {
public:
    eSA_collectDecisionFinish(eGameBoard& board, eShepherdAction* owner = nullptr,
                              eDomesticatedAnimal* animal = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eShepherdAction* owner() const { return mOwner.get(); }
    eDomesticatedAnimal* animal() const { return mAnimal.get(); }

private:
    eStdPointer<eShepherdAction> mOwner;
    eStdPointer<eDomesticatedAnimal> mAnimal;
};

// Taking an animal's product was interrupted (callback 41): the animal is
// free and seen again.
class eSA_collectDecisionDeleteFail : public eCharacterActionFunction {
public:
    explicit eSA_collectDecisionDeleteFail(eGameBoard& board,
                                           eDomesticatedAnimal* animal = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eDomesticatedAnimal* animal() const { return mAnimal.get(); }

private:
    eStdPointer<eDomesticatedAnimal> mAnimal;
};

// A herder has groomed an animal (callback 42): one grooming more, the
// product becomes ready after enough of them.
class eSA_groomDecisionFinish : public eCharacterActionFunction {
public:
    eSA_groomDecisionFinish(eGameBoard& board, eShepherdAction* owner = nullptr,
                            eDomesticatedAnimal* animal = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eShepherdAction* owner() const { return mOwner.get(); }
    eDomesticatedAnimal* animal() const { return mAnimal.get(); }

private:
    eStdPointer<eShepherdAction> mOwner;
    eStdPointer<eDomesticatedAnimal> mAnimal;
};

// Grooming was interrupted (callback 43): the animal is free again.
class eSA_groomDecisionDeleteFail : public eCharacterActionFunction {
public:
    explicit eSA_groomDecisionDeleteFail(eGameBoard& board,
                                         eDomesticatedAnimal* animal = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eDomesticatedAnimal* animal() const { return mAnimal.get(); }

private:
    eStdPointer<eDomesticatedAnimal> mAnimal;
};
