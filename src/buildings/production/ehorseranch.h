#pragma once

#include <memory>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/eemployingbuilding.h"

class eCartTransporter;
class eHorseRanchEnclosure;

// The horse ranch (type 61, 3 x 3, 15 employees): its cart brings wheat,
// which it eats a tenth of a unit at a time, and it breeds horses into
// its enclosure while it has wheat. Wheat is kept in hundredths of a unit.
class eHorseRanch : public eEmployingBuilding {
public:
    eHorseRanch(eGameBoard* board, eCityId cityId);
    // Takes its cart off the board.
    ~eHorseRanch() override;

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The animation, then the wheat by stock.
    std::vector<eOverlay> getOverlays(int size) const override;
    // While working: a lost cart is replaced; with wheat left, wheat is
    // eaten every wheat period and a horse bred every horse period.
    void timeChanged(int ms) override;
    // Maintenance fills both the ranch and its enclosure.
    int provide(int kind, int amount) override;
    // Erases the enclosure too; nothing once erased.
    void erase() override;
    // The employing building's record, then wheat, wheatTime, horseTime
    // and the cart's io id. Wheat outside 0-899, a negative time or a cart
    // reference to another kind of character fail the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Wheat in whole units, horses through the enclosure.
    int add(eResourceType type, int n) override;
    int take(eResourceType mask, int n) override;
    int count(eResourceType mask) const override;
    int spaceLeft(eResourceType type) const override;
    std::vector<eCartTask> cartTasks() const override;

    eHorseRanchEnclosure* enclosure() const { return mEnclosure.get(); }
    // Its horses are the enclosure's: the copies take the new number.
    void setEnclosure(eHorseRanchEnclosure* e);
    // The enclosure's horses changed: the workers' copies of the ranch,
    // which show them, take the new number, and the first horse where
    // there was none is told to the carts as the enclosure tells it.
    void enclosureHorsesChanged(bool first);
    int wheat() const { return mWheat; }
    void setWheat(int w) { mWheat = w; }
    int wheatTime() const { return mWheatTime; }
    int horseTime() const { return mHorseTime; }
    void setWheatTime(int t) { mWheatTime = t; }
    void setHorseTime(int t) { mHorseTime = t; }
    eCartTransporter* cart() const { return mCart.get(); }

    // The most wheat, in hundredths, a ranch holds in play.
    static constexpr int sMaxWheat = 899;

private:
    int mWheat = 0;
    int mWheatTime = 0;
    int mHorseTime = 0;
    eStdPointer<eHorseRanchEnclosure> mEnclosure;
    eStdPointer<eCartTransporter> mCart;
};
