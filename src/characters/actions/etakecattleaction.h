#pragma once

#include "board/estdpointer.h"
#include "characters/actions/eactionwithcomeback.h"

class eCorral;

// A butcher fetching grown cattle into its corral (action type id 31):
// stage 0 new, 1 searching or walking to the cattle, 2 bringing them home.
class eTakeCattleAction : public eActionWithComeback {
public:
    // The home tile is the butcher's tile.
    eTakeCattleAction(eCorral* corral, eCharacter* butcher);

    // While walking to the cattle (stage 1): every grown head of cattle on
    // the butcher's tile follows it, and it turns home (stage 2).
    void increment(int ms) override;
    // Home when lost; stage 0 or 1: a search for grown cattle; stage 2 at
    // home: one more animal in the corral (when it stands and the search
    // had not failed) and the trip ends; away: home.
    bool decide() override;
    // After the comeback: stage, the corral, searchFailed. A stage outside
    // 0-2 or a corral of another kind fails the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int stage() const { return mStage; }
    void setStage(int s) { mStage = s; }
    eCorral* corral() const { return mCorral.get(); }
    void setCorral(eCorral* c);
    bool searchFailed() const { return mSearchFailed; }
    void setSearchFailed(bool f) { mSearchFailed = f; }

private:
    bool atHome() const;
    // The walk to the nearest tile with grown cattle within 40 steps.
    void search();
    void goHome();

    int mStage = 0;
    eStdPointer<eCorral> mCorral;
    bool mSearchFailed = false;
};
