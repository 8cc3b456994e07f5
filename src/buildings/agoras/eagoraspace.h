#pragma once

#include <memory>

#include "buildings/ebuilding.h"

class eAgoraBase;

// An empty space of an agora (type 41, 2 x 2): drawn as one of the
// agora-space images; a vendor placed there replaces it.
class eAgoraSpace : public eBuilding {
public:
    eAgoraSpace(const std::shared_ptr<eAgoraBase>& agora, eGameBoard* board, eCityId cityId);

    // An agora-space image chosen by the building's seed.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // Maintenance reaches the agora as well.
    int provide(int kind, int amount) override;

    eAgoraBase* agora() const { return mAgora.get(); }

private:
    std::shared_ptr<eAgoraBase> mAgora;
};
