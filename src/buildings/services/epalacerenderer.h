#pragma once

#include <memory>

#include "buildings/ebuildingrenderer.h"

class ePalace;

// Draws one 4 x 4 half of a palace (the first one at the palace's corner,
// or the second): the half's image for the view rotation, and the palace's
// overlays in the rotations where this half carries them.
class ePalaceHalfRenderer : public eBuildingRenderer {
public:
    std::shared_ptr<eTexture> getTexture(int size) const override;
    std::vector<eBuilding::eOverlay> getOverlays(int size) const override;
    int width() const override { return 4; }
    int height() const override { return 4; }
    bool isPlain() const override { return true; }

    ePalace* palace() const { return mPalace; }

protected:
    ePalaceHalfRenderer(const std::shared_ptr<ePalace>& palace, int kind);

private:
    ePalace* mPalace;
};

// The first half (renderer kind 3).
class ePalace1Renderer : public ePalaceHalfRenderer {
public:
    explicit ePalace1Renderer(const std::shared_ptr<ePalace>& palace);
};

// The second half (renderer kind 4).
class ePalace2Renderer : public ePalaceHalfRenderer {
public:
    explicit ePalace2Renderer(const std::shared_ptr<ePalace>& palace);
};
