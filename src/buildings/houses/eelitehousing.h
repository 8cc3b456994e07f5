#pragma once

#include "buildings/houses/ehousebase.h"

class eTextureCollection;

// The elite house: building type 3, 4 x 4 tiles, five levels holding 6, 6,
// 10, 16 and 20 people. Its residents take luxury goods (wine, arms,
// horses) and its arms and horses arm the city's hoplites and horsemen. It
// has no water, hygiene, satisfaction, plague or disgruntlement. It is
// drawn per 2 x 2 quarter, the quarters' images turning with the view.
class eEliteHousing : public eHouseBase {
public:
    // Loads the elite-house sprites (the atlantean ones for an atlantean
    // house) in every enabled size.
    eEliteHousing(eGameBoard* board, eCityId cityId);

    // Drawn per tile and by its quarter renderers: no texture of its own.
    std::shared_ptr<eTexture> getTexture(int) const override { return nullptr; }
    // The quarter that holds the tile, with the image the view rotation
    // gives it; an empty entry outside the house.
    eTextureEntry getTextureEntry(int x, int y, int size) const override;
    // The level is evaluated every 1,000 ms; then the culture decay.
    void timeChanged(int ms) override;
    // Taxes move to last month; food, fleece, oil and (from level 3) wine
    // are eaten; arms and horses last.
    void nextMonth() override;
    // Maintenance, taxes, the four culture kinds and the six goods; water,
    // health, security and the rest are refused. An empty house takes
    // nothing.
    int provide(int kind, int amount) override;
    // The house base's record, then the level timer, wine, arms and horses.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    // The first that holds: no food 1; no fleece 2; no oil 3; two culture
    // kinds or fewer 4; appeal <= 5 5; no arms 7; appeal <= 7 5; no wine 6;
    // appeal <= 9 5; no horses 8; three culture kinds or fewer 4; appeal
    // <= 10 5; else 9.
    int upgradeObstacle() const override;

    int levelTimer() const { return mLevelTimer; }
    int wine() const { return mWine; }
    void setWine(int w) { mWine = w; }
    // The first military stock, 0-4.
    int arms() const { return mArms; }
    void setArms(int a) { mArms = a; }
    // The second military stock, 0-4.
    int horses() const { return mHorses; }
    void setHorses(int h) { mHorses = h; }

    // The level rules, the first that holds: no food, fleece or oil, two
    // culture kinds or fewer, or appeal <= 5: level 0; no arms or appeal
    // <= 7: 1; no wine or appeal <= 9: 2; no horses, three culture kinds or
    // fewer, or appeal <= 10: 3; otherwise 4.
    void updateLevel();

    // The collection of the house's current state in a container: entry 0
    // while empty, level + 1 with people (the atlantean set for an
    // atlantean house); null where the set has no such entry.
    const eTextureCollection* currentImages(int size) const;
    // Image i (0-4) of the current collection; empty where there is none.
    std::shared_ptr<eTexture> currentImage(int image, int size) const;
    // The seed's variant of the first quarter: image 0 or 1.
    int seedVariant() const;
    // The image (0-4) of a quarter (0 first columns and rows, 1 last
    // columns and first rows, 2 first columns and last rows, 3 last
    // columns and rows) in a view rotation.
    int quarterImage(int quarter, int rotation) const;

private:
    int mLevelTimer = 0;
    int mWine = 0;
    int mArms = 0;
    int mHorses = 0;
};
