/*
 * Forwards the texture, the overlays and the span to the building it holds; without a building it
 * answers with no texture, no overlays and a 0 x 0 span.
 */
#include "buildings/ebuildingrenderer.h"

eBuildingRenderer::eBuildingRenderer(const std::shared_ptr<eBuilding>& building)
    : eBuildingRenderer(building, sPlain) {}

// A null building gives a null board, so callers may pass one.
eBuildingRenderer::eBuildingRenderer(const std::shared_ptr<eBuilding>& building, int kind)
    : eObject(building ? building->getBoard() : nullptr), mBuilding(building),
      mRendererKind(kind) {}

std::shared_ptr<eTexture> eBuildingRenderer::getTexture(int size) const {
    return mBuilding ? mBuilding->getTexture(size) : nullptr;
}

std::vector<eBuilding::eOverlay> eBuildingRenderer::getOverlays(int size) const {
    if(!mBuilding) return {};
    return mBuilding->getOverlays(size);
}

int eBuildingRenderer::width() const { return mBuilding ? mBuilding->width() : 0; }

int eBuildingRenderer::height() const { return mBuilding ? mBuilding->height() : 0; }

bool eBuildingRenderer::isPlain() const { return true; }
