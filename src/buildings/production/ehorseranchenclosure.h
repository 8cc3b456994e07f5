#pragma once

#include <memory>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/ebuildingwithresource.h"

class eCharacter;
class eHorseRanch;

// The fenced ground of a horse ranch (type 62, 4 x 4, no employees, always
// working) where the bred horses wander, at most 6, until a cart takes
// them, the newest first.
class eHorseRanchEnclosure : public eBuildingWithResource {
public:
    static constexpr int sMaxHorses = 6;

    eHorseRanchEnclosure(eGameBoard* board, eCityId cityId);
    // Takes every horse off the board.
    ~eHorseRanchEnclosure() override;

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // Each horse's current sprite where it stands, in list order.
    std::vector<eOverlay> getOverlays(int size) const override;
    // Maintenance fills both the enclosure and its ranch.
    int provide(int kind, int amount) override;
    // Erases the ranch too; nothing once erased.
    void erase() override;
    // The building's common record (not the resource building's), then
    // the number of horses and each horse's io id. More than 6 horses or
    // a horse reference to another kind of character fail the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Horses only: removes up to n, the newest first.
    int take(eResourceType mask, int n) override;
    int count(eResourceType mask) const override;

    // A new horse on the centre tile wandering over the enclosure; false
    // with 6 horses already or without a centre tile.
    bool addHorse();
    // The newest horse leaves the board; false without horses.
    bool removeHorse();
    // The horses still on the board.
    int horseCount() const;
    std::vector<eCharacter*> horses() const;

    eHorseRanch* ranch() const { return mRanch.get(); }
    void setRanch(eHorseRanch* r);

private:
    // Drops the horses that have left the board.
    void pruneHorses();
    // The horses were `before`: when their number changed, the workers'
    // copies of the enclosure and its ranch take it, and horses where there
    // were none may give a waiting cart work.
    void horsesChanged(int before);

    std::vector<eStdPointer<eCharacter>> mHorses;
    eStdPointer<eHorseRanch> mRanch;
};
