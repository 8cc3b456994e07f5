#pragma once

#include "board/estdpointer.h"
#include "characters/actions/egodaction.h"

class eSanctuary;

// A god attacking a city (action type id 11): it appears on a random tile
// of the city, makes for the part of the city it cares most about,
// cursing and striking what it passes, fighting the friendly gods it
// meets and knocking down buildings in its way, wanders, makes for a
// second target, wanders again and vanishes.
class eGodAttackAction : public eGodAction {
public:
    // Stage 0; each of the six timers starts at randomInt mod 2,000 (in
    // the saved order); no sanctuary.
    explicit eGodAttackAction(eCharacter* character);
    // Clears the god-away flag of the sanctuary that sent the god.
    ~eGodAttackAction() override;

    // While the god walks, its range acts in order until one casts (the
    // search for a god to fight never ends the list); Atlas then freezes
    // the citizens on his tile, walking or not; then the walk's step.
    void increment(int ms) override;
    // 0 appear on a random tile of the city (or leave the board), 1 the
    // arrival effect and the first target, 2 patrol, 3 the second target,
    // 4 patrol, 5 vanish, 6 leave the board. The next stage is stored
    // first.
    bool decide() override;
    // After the god-monster action: stage, the curse, targeted-curse,
    // attack, targeted-attack, god-fight and special timers, and the
    // sanctuary's io-id (resolved after the load). A stage outside 0-6, a
    // negative timer or a building that is no sanctuary fails the read.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Walks to a hot spot of the god's favoured buildings, knocking down
    // what stands in the way; no path teleports the god near it.
    void goToAttackTarget();
    // On a tile: Dionysus brings three satyrs, Hades kills the citizens
    // of every city and curses the attacked city's palace.
    void arrivalEffect();

    int stage() const { return mStage; }
    void setStage(int s) { mStage = s; }
    int curseTimer() const { return mCurseTimer; }
    void setCurseTimer(int t) { mCurseTimer = t; }
    int targetedCurseTimer() const { return mTargetedCurseTimer; }
    void setTargetedCurseTimer(int t) { mTargetedCurseTimer = t; }
    int attackTimer() const { return mAttackTimer; }
    void setAttackTimer(int t) { mAttackTimer = t; }
    int targetedAttackTimer() const { return mTargetedAttackTimer; }
    void setTargetedAttackTimer(int t) { mTargetedAttackTimer = t; }
    int godFightTimer() const { return mGodFightTimer; }
    void setGodFightTimer(int t) { mGodFightTimer = t; }
    // Apollo's plague and Aphrodite's eviction.
    int specialTimer() const { return mSpecialTimer; }
    void setSpecialTimer(int t) { mSpecialTimer = t; }
    eSanctuary* sanctuary() const { return mSanctuary.get(); }
    void setSanctuary(eSanctuary* s);

    // The attack period of the god: the aggressive one for Ares, Artemis,
    // Athena and Tesk.
    int attackPeriod() const;

private:
    // The range acts of one increment; true when one started a cast.
    bool rangeActs(int ms);
    // Atlas's touch: every citizen on his tile stands still for 20,000 ms
    // and then dies with a corpse.
    void freezeWalkers();

    int mStage = 0;
    int mCurseTimer = 0;
    int mTargetedCurseTimer = 0;
    int mAttackTimer = 0;
    int mTargetedAttackTimer = 0;
    int mGodFightTimer = 0;
    int mSpecialTimer = 0;
    eStdPointer<eSanctuary> mSanctuary;
};
