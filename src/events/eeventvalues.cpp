#include "events/eeventvalues.h"

#include "campaign/eworldcity.h"

void eCityEventValue::setCity(const std::shared_ptr<eWorldCity>& city) {
    mCity = city;
    const eCityId id = city ? city->cityId() : -1;
    mMinId = id;
    mMaxId = id;
}
