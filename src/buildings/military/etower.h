#pragma once

#include "board/estdpointer.h"
#include "buildings/eemployingbuilding.h"

class eCharacter;

// A tower (type 58, 2 x 2, 15 employees). While staffed it shoots arrows at
// enemy soldiers and boats within its range in bouts of at most 1,000 ms,
// and keeps one archer who patrols the walls; the archer standing on the
// tower is drawn over it.
class eTower : public eEmployingBuilding {
public:
    // Hit points "tower_hp_i"; loads the tower sheet and the archer sheet
    // of the tower's style.
    eTower(eGameBoard* board, eCityId cityId);
    // Takes its archer and every archer standing on its tiles off the
    // board. The employing base leaves the city's employers.
    ~eTower() override;

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The archer on the tower at (-3.5, -5.5): shooting towards the target
    // while attacking, else standing and turning every 50 frames.
    std::vector<eOverlay> getOverlays(int size) const override;
    // Unstaffed: no archer, no fire. Staffed: a new archer once the tower
    // has lacked one for "tower_spawn_period_i", then the bout against the
    // target or, every 500 ms, the search for one.
    void timeChanged(int ms) override;
    // After the employing record: missile time, search time, bout time,
    // attacking, direction, the target's io-id, spawn time and the archer's
    // io-id. A direction outside 0-7 fails the read.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // A new archer of the tower's city and style on its centre tile,
    // patrolling the walls.
    void spawnArcher();

    int missileTime() const { return mMissileTime; }
    int searchTime() const { return mSearchTime; }
    int boutTime() const { return mBoutTime; }
    bool attacking() const { return mAttacking; }
    // The eOrientation towards the target.
    int direction() const { return mDirection; }
    eCharacter* target() const { return mTarget.get(); }
    int spawnTime() const { return mSpawnTime; }
    eCharacter* archer() const { return mArcher.get(); }

private:
    // The archer exists and is still on the board.
    bool hasLiveArcher() const;

    int mMissileTime = 0;
    int mSearchTime = 0;
    int mBoutTime = 0;
    bool mAttacking = false;
    int mDirection = 0;
    eStdPointer<eCharacter> mTarget;
    int mSpawnTime = 0;
    eStdPointer<eCharacter> mArcher;
};

// The idle archer's direction for an animation frame n: the table
// 5, 0, 3, 7, 4, 2, 6, 1 at (n / 50) modulo 8.
int towerIdleDirection(int n);
