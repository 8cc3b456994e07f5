#pragma once

// What tests of heroes' halls use to meet a hero's requirements.

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "buildings/ebuildingtype.h"
#include "buildings/ebuildingwithresource.h"
#include "characters/soldiers/esoldierbanner.h"

// A horse ranch of any city as the requirements see it: so many horses.
class eCountedHorseRanch : public eBuildingWithResource {
public:
    eCountedHorseRanch(eGameBoard* board, eCityId city, int horses)
        : eBuildingWithResource(board, eBuildingType::horseRanch, 3, 3, city), mHorses(horses) {}
    int count(eResourceType mask) const override {
        return mask == eResourceType::horse ? mHorses : 0;
    }

private:
    int mHorses;
};

// Meets every requirement of Jason's hall in the city: 2 horsemen banners,
// 8 horses, 64 food and 16 wine. The banners and the ranch go into keep.
inline void meetJasonsRequirements(eGameBoard& board, eBoardCity& city,
                                   std::vector<std::shared_ptr<void>>& keep) {
    city.stock() = {{eResourceType::wheat, 64}, {eResourceType::wine, 16}};
    for(int i = 0; i < 2; i++) {
        auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::horseman, &board);
        b->setCityId(city.id());
        city.registerBanner(b);
        keep.push_back(b);
    }
    keep.push_back(makeSelfRef<eCountedHorseRanch>(&board, city.id(), 8));
}
