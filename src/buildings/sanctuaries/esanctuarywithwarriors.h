#pragma once

#include <memory>
#include <vector>

#include "buildings/sanctuaries/esanctuary.h"

class eSoldierBanner;

// A sanctuary that keeps two banners of its god's warriors (amazons for
// Artemis, Ares's warriors for Ares).
class eSanctuaryWithWarriors : public eSanctuary {
public:
    using eSanctuary::eSanctuary;

    // Once complete: raises the missing banners, and every 20 s the first
    // banner short of soldiers gains one; then the sanctuary's tick.
    void timeChanged(int ms) override;
    // The sanctuary's erase, then the banners leave their city's lists.
    void erase() override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The most banners a sanctuary keeps.
    static constexpr int sMaxBanners = 2;

    int bannerTime() const { return mBannerTime; }
    const std::vector<std::shared_ptr<eSoldierBanner>>& warriorBanners() const {
        return mBanners;
    }

private:
    // The name of the banner at the index: game text 138, 30-31 for
    // Artemis, 32-33 for Ares.
    std::string bannerName(int index) const;
    void addBanner(const std::shared_ptr<eSoldierBanner>& banner);

    int mBannerTime = 0;
    std::vector<std::shared_ptr<eSoldierBanner>> mBanners;
};

class eAresSanctuary : public eSanctuaryWithWarriors {
public:
    eAresSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};

class eArtemisSanctuary : public eSanctuaryWithWarriors {
public:
    eArtemisSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};
