#pragma once

#include "characters/actions/efollowaction.h"

// True for the character types of ordinary citizens: 1, 2, 6, 7, 16, 17,
// 21, 22, 23, 26, 27, 29 to 40, 75 and 76.
bool isCitizenWalkerType(int type);

// Follows like eFollowAction and draws into the line the first citizen it
// meets on its tile, who follows it until its following ends and then dies
// with a corpse (action type id 48).
class eDionysusFollowAction : public eFollowAction {
public:
    eDionysusFollowAction(eCharacter* followed, eCharacter* character);

    // Recruits at most one citizen, then follows.
    void increment(int ms) override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The character that follows this one in the line; a follower with
    // one recruits nobody more.
    eCharacter* recruit() const { return mRecruit.get(); }
    void setRecruit(eCharacter* c) { mRecruit = c; }

private:
    eStdPointer<eCharacter> mRecruit;
};
