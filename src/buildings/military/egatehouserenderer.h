#pragma once

#include <memory>

#include "buildings/ebuildingrenderer.h"

class eGatehouse;

// One end of a gatehouse being placed, for the game view's preview: kind 1
// draws the end's tower, kind 0 the end's tower with the two arch pieces.
class eGatehouseRenderer : public eBuildingRenderer {
public:
    eGatehouseRenderer(bool rotated, int kind, const std::shared_ptr<eGatehouse>& gatehouse);

    // Sprite 0 of the gatehouse's set.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // Kind 1: that sprite at (0, 0). Kind 0: the arch pieces, moved and
    // ordered for the view rotation. Any other kind: none.
    std::vector<eBuilding::eOverlay> getOverlays(int size) const override;
    int width() const override { return 2; }
    int height() const override { return 2; }
    bool isPlain() const override { return true; }

    bool rotated() const { return mRotated; }
    int kind() const { return mKind; }
    const std::shared_ptr<eGatehouse>& gatehouse() const { return mGatehouse; }

private:
    bool mRotated;
    int mKind;
    std::shared_ptr<eGatehouse> mGatehouse;
};
