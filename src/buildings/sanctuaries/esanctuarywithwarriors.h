#pragma once

#include <memory>
#include <vector>

#include "buildings/sanctuaries/esanctuary.h"

class eSoldierBanner;

// A sanctuary that keeps two banners of its god's warriors.
class eSanctuaryWithWarriors : public eSanctuary {
public:
    using eSanctuary::eSanctuary;

    int bannerTime() const { return mBannerTime; }
    const std::vector<std::shared_ptr<eSoldierBanner>>& warriorBanners() const {
        return mBanners;
    }

private:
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
