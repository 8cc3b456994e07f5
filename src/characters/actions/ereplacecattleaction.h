#pragma once

#include "board/estdpointer.h"
#include "characters/actions/eactionwithcomeback.h"

// A butcher leading a calf from its corral to a free cattle pen (action
// type id 32); reaching home again finishes it.
class eReplaceCattleAction : public eActionWithComeback {
public:
    // The home tile is the butcher's tile.
    eReplaceCattleAction(eCharacter* butcher, eCharacter* calf);

    bool decide() override;
    // After the comeback: the calf.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eCharacter* calf() const { return mCalf.get(); }
    void setCalf(eCharacter* c) { mCalf = c; }

private:
    eStdPointer<eCharacter> mCalf;
};
