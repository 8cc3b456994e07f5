#pragma once

#include <memory>

#include "buildings/ebuildingrenderer.h"

class eStadium;

// Draws one 5 x 5 half of a stadium: the half image that the view rotation
// and the stadium's orientation give this renderer. Overlays are the
// stadium's own (its texture entries carry them).
class eStadiumHalfRenderer : public eBuildingRenderer {
public:
    std::shared_ptr<eTexture> getTexture(int size) const override;
    std::vector<eBuilding::eOverlay> getOverlays(int) const override { return {}; }
    int width() const override { return 5; }
    int height() const override { return 5; }
    bool isPlain() const override { return true; }

    eStadium* stadium() const { return mStadium; }

protected:
    eStadiumHalfRenderer(const std::shared_ptr<eStadium>& stadium, int kind);

private:
    eStadium* mStadium;
};

// The first half's renderer (kind 5).
class eStadium1Renderer : public eStadiumHalfRenderer {
public:
    explicit eStadium1Renderer(const std::shared_ptr<eStadium>& stadium);
};

// The second half's renderer (kind 6).
class eStadium2Renderer : public eStadiumHalfRenderer {
public:
    explicit eStadium2Renderer(const std::shared_ptr<eStadium>& stadium);
};
