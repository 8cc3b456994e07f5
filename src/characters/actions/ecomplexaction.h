#pragma once

#include <memory>

#include "characters/actions/echaracteraction.h"

// An action that runs one sub-action at a time and, whenever it has none
// or the one it had has ended, decides what comes next.
class eComplexAction : public eCharacterAction {
public:
    eComplexAction(eCharacter* character, eActionTypeId type)
        : eCharacterAction(character, type) {
        setComplex();
    }
    // Releases the sub-action first.
    ~eComplexAction() override;

    // No sub-action: decide. A running sub-action: advance it. An ended
    // one: drop it, then decide. A sub-action started by decide gets its
    // first milliseconds at the next call.
    void increment(int ms) override;
    // Adds the sub-action: a present byte, its type id and its body.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Chooses and starts the next sub-action (the result is not used).
    virtual bool decide() = 0;

    const std::shared_ptr<eCharacterAction>& currentAction() const { return mSubAction; }
    // Replaces the sub-action; the previous one is released (and, when
    // still running and held by nothing else, destroyed, which runs its
    // delete callback).
    void setCurrentAction(const std::shared_ptr<eCharacterAction>& action);
    // Makes a wait of ms milliseconds for the same character the sub-action.
    void wait(int ms);

private:
    std::shared_ptr<eCharacterAction> mSubAction;
};
