/*
 * Sets up a palace on a test board piece by piece. The palace first claims its rectangle, then
 * single palace tiles fill the strip beside it, and the two renderers are made last over the same
 * palace. Positions without a tile are skipped.
 */
#include "support/agorapalacetestutil.h"

#include "buildings/agoras/eagoraspace.h"

eTestPalace placeTestPalace(eGameBoard& board, int x, int y, bool rotated, eCityId cityId) {
    eTestPalace r;
    r.palace = makeSelfRef<ePalace>(&board, rotated, cityId);
    const int w = r.palace->width();
    const int h = r.palace->height();
    r.palace->setTileRect({x, y, w, h});
    r.palace->setCentreTile(tileAtXY(&board, x, y));
    for(int i = x; i < x + w; i++) {
        for(int j = y; j < y + h; j++) {
            eTile* const t = tileAtXY(&board, i, j);
            if(!t) continue;
            t->setBuilding(r.palace);
            r.palace->addUnderTile(t);
        }
    }
    // The strip follows the longer side. From (0, 0), an unrotated 8 x 4 palace gets (0..7, 4) and
    // a rotated 4 x 8 one gets (4, 0..7).
    const int n = rotated ? h : w;
    for(int k = 0; k < n; k++) {
        const int tx = rotated ? x + w : x + k;
        const int ty = rotated ? y + k : y + h;
        eTile* const t = tileAtXY(&board, tx, ty);
        if(!t) continue;
        const auto tile = makeSelfRef<ePalaceTile>(&board, k % 2, cityId);
        tile->setTileRect({tx, ty, 1, 1});
        tile->setCentreTile(t);
        tile->addUnderTile(t);
        t->setBuilding(tile);
        r.palace->addTile(tile.get());
        r.tiles.push_back(tile);
    }
    r.first = makeSelfRef<ePalace1Renderer>(r.palace);
    r.second = makeSelfRef<ePalace2Renderer>(r.palace);
    return r;
}

eAgoraBase* agoraOfTestSpace(const eBuilding& space) {
    const auto s = dynamic_cast<const eAgoraSpace*>(&space);
    return s ? s->agora() : nullptr;
}
