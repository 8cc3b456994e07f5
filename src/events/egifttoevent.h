#pragma once

#include <memory>

#include "board/eresourcetype.h"
#include "events/egameevent.h"

class eWorldCity;

// A gift reaches a world city, which judges it (event type 10). The goods
// left the giving city when the gift was sent.
class eGiftToEvent : public eGameEvent {
public:
    static constexpr int sType = 10;

    eGiftToEvent(eCityId cityId, int branch, eGameBoard* board);

    // The board judges the gift for the owner of the giving city.
    void trigger() override;
    std::string longName() const override;
    // After the base: int32 count, int32 resource, the world city's io id.
    // Reading fails for a count outside 0-sMaxEventCount or a resource that
    // is neither none, one good nor drachmas.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    void initialize(const std::shared_ptr<eWorldCity>& city, eResourceType resource,
                    int count);
    const std::shared_ptr<eWorldCity>& worldCity() const { return mCity; }
    eResourceType resource() const { return mResource; }
    int count() const { return mCount; }

private:
    std::shared_ptr<eWorldCity> mCity;
    eResourceType mResource = eResourceType::none;
    int mCount = 0;
};
