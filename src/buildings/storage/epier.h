#pragma once

#include "board/estdpointer.h"
#include "buildings/ebuilding.h"

class eTradePost;

// The pier of a sea trade post (type 38, 2 x 2), where its trade boats
// dock. Its orientation (0-3) is saved in front of its record by the
// building writer.
class ePier : public eBuilding {
public:
    ePier(eGameBoard* board, int orientation, eCityId cityId);

    // Sprite (orientation + view rotation) modulo 4 of the piers.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // Erases its trade post too; nothing once erased.
    void erase() override;

    int orientation() const { return mOrientation; }
    eTradePost* tradePost() const { return mTradePost.get(); }
    void setTradePost(eTradePost* p);

private:
    int mOrientation;
    eStdPointer<eTradePost> mTradePost;
};
