#pragma once

#include "buildings/ebuilding.h"

// What a collapsed building leaves on each of its tiles (type 123, 1 x 1,
// never ticked). It remembers the type of the building it replaced.
class eRuins : public eBuilding {
public:
    // formerType starts at -1 (no former building).
    eRuins(eGameBoard* board, eCityId cityId);

    // Sprite number seed modulo the size's ruins list; none when the list
    // is empty.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eBuildingType formerType() const { return mFormerType; }
    void setFormerType(eBuildingType type) { mFormerType = type; }

private:
    eBuildingType mFormerType = eBuildingType::noBuilding;
};
