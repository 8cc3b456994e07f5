#pragma once

#include "board/estdpointer.h"
#include "buildings/eemployingbuilding.h"

class eCharacter;

// The artisans' guild (type 56, 2 x 2, 25 workers): keeps one artisan at a
// time on the board, who builds the stages of the city's monuments. It
// holds no goods.
class eArtisansGuild : public eEmployingBuilding {
public:
    eArtisansGuild(eGameBoard* board, eCityId cityId);
    // A living artisan leaves the board.
    ~eArtisansGuild() override;

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The working animation at (-1.45, -3.0).
    std::vector<eOverlay> getOverlays(int size) const override;
    // While working and with no artisan out, effective time gathers; past
    // the spawn period the next artisan leaves from the centre tile.
    void timeChanged(int ms) override;
    // The employing building's record, then the spawn time and the artisan.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eCharacter* artisan() const { return mArtisan.get(); }
    int spawnPeriod() const { return mSpawnPeriod; }
    double spawnTime() const { return mSpawnTime; }
    void setSpawnTime(double t) { mSpawnTime = t; }

private:
    bool artisanOut() const;
    void spawnArtisan();

    eStdPointer<eCharacter> mArtisan;
    int mSpawnPeriod;
    double mSpawnTime;
};
