#pragma once

#include <memory>
#include <vector>

#include "board/eobject.h"
#include "buildings/ebuilding.h"

// Paints one building, or one piece of one, for the game view: a sprite
// with overlays over a span of tiles. The plain renderer forwards to its
// building; the renderers of buildings drawn in several pieces derive from
// it with their own kind.
class eBuildingRenderer : public eObject {
public:
    // Kinds of renderer.
    static constexpr int sPlain = 0;
    static constexpr int sEliteHousing = 1;
    static constexpr int sGatehouse = 2;
    static constexpr int sPalace1 = 3;
    static constexpr int sPalace2 = 4;
    static constexpr int sStadium1 = 5;
    static constexpr int sStadium2 = 6;

    // A plain renderer (kind 0). It keeps the building alive; its board is
    // the building's.
    explicit eBuildingRenderer(const std::shared_ptr<eBuilding>& building);

    virtual std::shared_ptr<eTexture> getTexture(int size) const;
    virtual std::vector<eBuilding::eOverlay> getOverlays(int size) const;
    // The span in tiles.
    virtual int width() const;
    virtual int height() const;
    // False only for the elite housing quarters.
    virtual bool isPlain() const;

    const std::shared_ptr<eBuilding>& building() const { return mBuilding; }
    int rendererKind() const { return mRendererKind; }

protected:
    // For the renderers of the pieces of one building.
    eBuildingRenderer(const std::shared_ptr<eBuilding>& building, int kind);

private:
    std::shared_ptr<eBuilding> mBuilding;
    int mRendererKind;
};
