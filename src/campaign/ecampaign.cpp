#include "campaign/ecampaign.h"

#include "board/egameboard.h"
#include "campaign/eworldcity.h"

eCampaign::eCampaign() {
    for(const eResourceType type : eResourceType::fromMask(eResourceType::allBasic)) {
        prices[type] = eResourceType::defaultPrice(type);
    }
}

eCampaign::~eCampaign() = default;
