/*
 * Steps the game view through a list of tiles, one per press: initialize stores the list and ties
 * the press to showNextTile, which keeps its place in mNextTile between presses.
 */
#include "ui/game/emonumentbutton.h"

#include "buildings/ebuilding.h"
#include "ui/game/egamewidget.h"

void eMonumentButton::initialize(const std::string& text, const std::vector<eTile*>& tiles,
                                 eGameWidget* view, const std::vector<eStdPointer<eBuilding>>& monuments) {
    mTiles = tiles;
    mMonuments = monuments;
    setColourStyle(2);
    setNoPadding();
    setTinyFontSize();
    setText(text);
    fitContent();
    setMouseEnterAction([this]() { setColourStyle(0); });
    setMouseLeaveAction([this]() { setColourStyle(2); });
    // The view pointer is captured as it stands, so the view must outlive the presses.
    setPressAction([this, view]() { showNextTile(view); });
}

void eMonumentButton::showNextTile(eGameWidget* view) {
    if(mTiles.empty()) return;
    // With three tiles the index runs 0, 1, 2; the 3 left after the last press becomes 0 here.
    if(mNextTile < 0 || static_cast<size_t>(mNextTile) >= mTiles.size()) mNextTile = 0;
    const size_t i = static_cast<size_t>(mNextTile);
    // The tile of a monument that is gone may belong to a board that is gone.
    if(i < mMonuments.size() && !mMonuments[i].get()) return;
    if(view) view->viewTile(mTiles[i]);
    mNextTile++;
}
