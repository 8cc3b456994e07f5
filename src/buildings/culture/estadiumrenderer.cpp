/*
 * Picks the texture of one stadium half at each call from the stadium's orientation and the
 * board's current rotation, so turning the view needs no update here. The two subclasses differ
 * only in the kind they pass, which chooses the table to read.
 */
#include "buildings/culture/estadiumrenderer.h"

#include "board/egameboard.h"
#include "buildings/culture/estadium.h"

eStadiumHalfRenderer::eStadiumHalfRenderer(const std::shared_ptr<eStadium>& stadium, int kind)
    : eBuildingRenderer(stadium, kind), mStadium(stadium.get()) {}

std::shared_ptr<eTexture> eStadiumHalfRenderer::getTexture(int size) const {
    // Null when the renderer was constructed from an empty pointer.
    if(!mStadium) return nullptr;
    const eGameBoard* const board = mStadium->getBoard();
    const int rotation = board ? board->rotation() : 0;
    const bool rotated = mStadium->rotated();
    const int image = rendererKind() == sStadium1
                              ? eStadium::firstRendererImage(rotated, rotation)
                              : eStadium::secondRendererImage(rotated, rotation);
    return eStadium::halfImage(image, size);
}

eStadium1Renderer::eStadium1Renderer(const std::shared_ptr<eStadium>& stadium)
    : eStadiumHalfRenderer(stadium, sStadium1) {}

eStadium2Renderer::eStadium2Renderer(const std::shared_ptr<eStadium>& stadium)
    : eStadiumHalfRenderer(stadium, sStadium2) {}
