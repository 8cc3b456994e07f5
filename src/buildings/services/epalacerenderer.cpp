/*
 * Draws a palace as two separate halves. Each renderer carries its kind, sPalace1 or sPalace2, and
 * asks ePalace which image and which half's overlays suit the palace's orientation and the board's
 * rotation. The choice is made again on each call, so a turned view needs no update here.
 */
#include "buildings/services/epalacerenderer.h"

#include "board/egameboard.h"
#include "buildings/services/epalace.h"

ePalaceHalfRenderer::ePalaceHalfRenderer(const std::shared_ptr<ePalace>& palace, int kind)
    : eBuildingRenderer(palace, kind), mPalace(palace.get()) {}

std::shared_ptr<eTexture> ePalaceHalfRenderer::getTexture(int size) const {
    if(!mPalace) return nullptr;
    eGameBoard* const board = mPalace->getBoard();
    const auto [first, second] = ePalace::halfImages(mPalace->rotated(),
                                                     board ? board->rotation() : 0);
    return ePalace::image(rendererKind() == sPalace1 ? first : second, size);
}

std::vector<eBuilding::eOverlay> ePalaceHalfRenderer::getOverlays(int size) const {
    if(!mPalace) return {};
    eGameBoard* const board = mPalace->getBoard();
    const bool first = ePalace::firstHalfDrawsOverlays(mPalace->rotated(),
                                                       board ? board->rotation() : 0);
    // Exactly one of the two kinds passes for a given rotation; otherwise the overlays would be
    // drawn twice.
    if(first != (rendererKind() == sPalace1)) return {};
    return mPalace->getOverlays(size);
}

ePalace1Renderer::ePalace1Renderer(const std::shared_ptr<ePalace>& palace)
    : ePalaceHalfRenderer(palace, sPalace1) {}

ePalace2Renderer::ePalace2Renderer(const std::shared_ptr<ePalace>& palace)
    : ePalaceHalfRenderer(palace, sPalace2) {}
