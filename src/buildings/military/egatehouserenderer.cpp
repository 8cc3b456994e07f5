/*
 * Draws one 2 x 2 end of a gatehouse that is being placed, either the tower alone or the pair of
 * arch pieces. The sprites and their base offsets come from the shared gatehouse object, and the
 * renderer moves and orders the pieces for the board's rotation. Without a gatehouse it yields
 * neither texture nor overlays.
 */
#include "buildings/military/egatehouserenderer.h"

#include <utility>

#include "board/egameboard.h"
#include "buildings/military/egatehouse.h"
#include "textures/etexturecollection.h"

eGatehouseRenderer::eGatehouseRenderer(bool rotated, int kind,
                                       const std::shared_ptr<eGatehouse>& gatehouse)
    : eBuildingRenderer(gatehouse, sGatehouse), mRotated(rotated), mKind(kind),
      mGatehouse(gatehouse) {}

std::shared_ptr<eTexture> eGatehouseRenderer::getTexture(int size) const {
    const eTextureCollection* const set = mGatehouse ? mGatehouse->spriteSet(size) : nullptr;
    if(!set || set->empty()) return nullptr;
    return set->getTexture(0);
}

std::vector<eBuilding::eOverlay> eGatehouseRenderer::getOverlays(int size) const {
    if(!mGatehouse) return {};
    if(mKind == 1) {
        eBuilding::eOverlay o;
        o.texture = getTexture(size);
        return {o};
    }
    if(mKind != 0) return {};
    eBuilding::eOverlay first = mGatehouse->firstArchPiece(size);
    eBuilding::eOverlay second = mGatehouse->secondArchPiece(size);
    const eGameBoard* const b = mGatehouse->getBoard();
    const int rotation = b ? b->rotation() : 0;
    bool swapped = false;
    // Rotation 2 exchanges only the textures; both offsets and the list order stay as they are.
    if(rotation == 2) {
        std::swap(first.texture, second.texture);
    } else if(rotation == 1) {
        if(mRotated) {
            first.x += 2;
            first.y -= 2;
            second.x += 1;
            second.y -= 1;
        } else {
            first.x -= 1;
            first.y += 2;
            second.x -= 2;
            second.y += 1;
            swapped = true;
        }
    } else if(rotation == 3) {
        if(mRotated) {
            first.x += 2;
            first.y -= 1;
            second.x += 1;
            second.y -= 2;
            swapped = true;
        } else {
            first.x -= 2;
            first.y += 2;
            second.x -= 1;
            second.y += 1;
        }
    }
    // For a rotated gatehouse in rotation 3 the first piece moves by (+2, -1), the second by (+1,
    // -2), and the second is listed ahead of the first.
    if(swapped) return {second, first};
    return {first, second};
}
