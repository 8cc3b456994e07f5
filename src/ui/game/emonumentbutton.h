#pragma once

#include <string>
#include <vector>

#include "board/estdpointer.h"
#include "ui/ebuttonbase.h"

class eBuilding;
class eGameWidget;
class eTile;

// A gold text in the tiny font that turns white under the mouse; each
// left click centres the game view on the next of its monuments, from the
// first again after the last.
class eMonumentButton : public eButtonBase {
public:
    explicit eMonumentButton(eMainWindow* window) : eButtonBase(window) {}

    // The text, the monuments' centre tiles and the view the clicks move.
    // When monuments are given (one per tile), a click on a monument that
    // is gone does nothing.
    void initialize(const std::string& text, const std::vector<eTile*>& tiles, eGameWidget* view,
                    const std::vector<eStdPointer<eBuilding>>& monuments = {});
    // Centres the view on the tile at nextTile (0 again past the last one)
    // and moves on by one.
    void showNextTile(eGameWidget* view);

    int nextTile() const { return mNextTile; }
    const std::vector<eTile*>& tiles() const { return mTiles; }

private:
    int mNextTile = 0;
    std::vector<eTile*> mTiles;
    std::vector<eStdPointer<eBuilding>> mMonuments;
};
