// The game view's keyboard and mouse: the key map, the buttons in each
// state, panning, the terrain brush, selections and orders, the wheel's
// zoom steps and the in-game main menu.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <SDL2/SDL.h>

#include "app/emainwindow.h"
#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/eagoraspace.h"
#include "buildings/agoras/evendor.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "buildings/markers/ebanner.h"
#include "buildings/services/epatrolbuilding.h"
#include "characters/boats/etrireme.h"
#include "characters/echaracter.h"
#include "characters/echaractertype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/game/egamemainmenu.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/game/echaracterinfowidget.h"
#include "ui/game/einfowidget.h"
#include "ui/game/eworldwidget.h"

namespace {

bool terrainMenuShown(const eTerrainEditMenu* menu) { return menu && menu->isVisible(); }

// Whether a banner or boat of the city is the player's to command: any in
// the editor, else only the human player's.
bool commandable(const eGameBoard& board, eCityId cityId, bool editor) {
    return editor || playerOfCity(&board, cityId) == board.activePlayerId();
}

// The human player's commandable war boats on the tile that are not yet
// selected join the selection.
void selectTriremes(eGameBoard& board, const eTile* tile, bool editor) {
    for(const auto& c : tile->characters()) {
        if(!c || c->type() != static_cast<int>(eCharacterType::trireme) || c->selected()) {
            continue;
        }
        const auto trireme = dynamic_cast<eTrireme*>(c.get());
        if(!trireme || !trireme->isCommandable()) continue;
        if(!commandable(board, c->cityId(), editor)) continue;
        board.selectCharacter(c.get());
    }
}

// The live banner standing on the tile, or null.
eSoldierBanner* liveBanner(const eTile* tile) {
    eSoldierBanner* const b = tile->soldierBanner();
    return b && !b->deleted() ? b : nullptr;
}

} // namespace

// ---- keys ----

bool eGameWidget::keyPressEvent(const eKeyPressEvent& e) {
    if(mDialogOpen) return true;
    const auto changeSpeed = [this](int by) {
        mSpeedIndex = std::clamp(mSpeedIndex + by, 0, mMaxSpeedIndex);
        mTimeStep = mSpeeds[static_cast<size_t>(mSpeedIndex)];
    };
    switch(e.key) {
    case SDL_SCANCODE_P: togglePause(); break;
    case SDL_SCANCODE_R:
        mPreviewFlipped = !mPreviewFlipped;
        mPreviewTime = (mPreviewTime / 150) * 150 + 150;
        mPreviewRotation = mPreviewRotation >= 3 ? 0 : mPreviewRotation + 1;
        break;
    case SDL_SCANCODE_ESCAPE: openGameMainMenu(); break;
    case SDL_SCANCODE_LEFTBRACKET:
    case SDL_SCANCODE_KP_MINUS: changeSpeed(-1); break;
    case SDL_SCANCODE_RIGHTBRACKET:
    case SDL_SCANCODE_KP_PLUS: changeSpeed(1); break;
    case SDL_SCANCODE_F1:
    case SDL_SCANCODE_F2:
    case SDL_SCANCODE_F3:
    case SDL_SCANCODE_F4: {
        const int n = e.key - SDL_SCANCODE_F1 + 1;
        if(e.ctrl) storeBookmark(n);
        else gotoBookmark(n);
        break;
    }
    case SDL_SCANCODE_RIGHT: setDx(mDx - 35); break;
    case SDL_SCANCODE_LEFT: setDx(mDx + 35); break;
    case SDL_SCANCODE_DOWN: setDy(mDy - 35); break;
    case SDL_SCANCODE_UP: setDy(mDy + 35); break;
    default: break;
    }
    return true;
}

void eGameWidget::openGameMainMenu() {
    if(mMessageBox) return;
    eGameBoard* const board = mBoard.get();
    if(board) {
        if(board->editorMode()) return;
        // Nothing runs on the workers while the menu may save.
        board->waitForWorkers();
    }
    auto* const menu = new eGameMainMenu(window());
    menu->resize(width() / 4, height() / 2);
    eMainWindow* const w = window();
    menu->initialize([menu]() { menu->deleteLater(); }, [this]() { openSaveDialog(); },
                     [this]() { openLoadDialog(); }, [w]() { quitToMainMenu(w); });
    addWidget(menu);
    menu->move((width() - menu->width()) / 2, (height() - menu->height()) / 2);
    if(w) w->showEventDialog(menu, true);
}

void eGameWidget::quitToMainMenu(eMainWindow* window) {
    if(!window) return;
    // Without a kept view (or world screen) the main menu still comes.
    if(eGameWidget* const view = window->gameWidget()) {
        view->setBoard(nullptr);
        view->deleteLater();
        window->setGameWidget(nullptr);
    }
    if(eWorldWidget* const world = window->worldWidget()) {
        world->deleteLater();
        window->setWorldWidget(nullptr);
    }
    window->showMainMenu();
}

// ---- mouse press ----

bool eGameWidget::mousePressEvent(const eMouseEvent& e) {
    mPressedButtons |= e.button;
    if(mDialogOpen) return true;
    if(mGameMenu && mGameMenu->popup()) mGameMenu->closePopup();
    // A right press during a left drag ends the drag (with its rules
    // below): nothing is built when the left button comes up.
    if(e.button == eMouseButton::right && mLeftPressed) cancelDrag();
    // The press lands where the pointer is, whatever moved since the
    // last pointer move (the view under a still pointer).
    if(e.button != eMouseButton::middle) pointerAt(e.x, e.y);
    mMovedSincePress = false;
    if(e.button != eMouseButton::middle) eSounds::playFamily(eSoundFamily::button);
    eGameBoard* const board = mBoard.get();

    if(e.button == eMouseButton::left) {
        if(mInfoWidget) return true;
        mLeftPressed = true;
        pixelToTile(e.x, e.y, mPressX, mPressY);
        mPressPixelX = e.x;
        mPressPixelY = e.y;
        if(terrainMenuShown(mTerrainEditMenu)) {
            mBrushTiles.clear();
            mBrushTileSet.clear();
            brushHoveredTiles();
        }
        ePatrolBuildingBase* const selected = liveSelectedObject();
        eTile* const tile = tileAtXY(board, mPressX, mPressY);
        if(selected && tile) {
            std::vector<std::pair<int, int>> guides = selected->patrolGuides();
            const std::pair<int, int> at{tile->x(), tile->y()};
            const auto it = std::find(guides.begin(), guides.end(), at);
            if(it != guides.end()) {
                guides.erase(it);
                selected->setPatrolGuides(guides);
            } else if(tile->hasRoad()) {
                guides.push_back(at);
                selected->setPatrolGuides(guides);
            }
            updateGuidePreview();
        }
    } else if(e.button == eMouseButton::middle) {
        mPanX = e.x;
        mPanY = e.y;
    } else if(e.button == eMouseButton::right) {
        // The first rule that applies: close the panel, leave the build
        // mode, keep the selection for the release's order, end the guide
        // editing, else open the panel of what is on the tile.
        if(mInfoWidget) {
            closeInfoWidget(mInfoWidget);
            return true;
        }
        if(mGameMenu && mGameMenu->buildMode() != eBuildingMode::none) {
            mGameMenu->clearBuildMode();
            return true;
        }
        if(board && (!board->selectedBanners().empty() || !board->selectedCharacters().empty())) {
            return true;
        }
        if(liveSelectedObject()) {
            setSelectedObject(nullptr);
            return true;
        }
        int x = 0;
        int y = 0;
        pixelToTile(e.x, e.y, x, y);
        eTile* const tile = tileAtXY(board, x, y);
        if(!tile) return true;
        std::vector<eCharacter*> candidates;
        for(const auto& c : tile->characters()) {
            if(!c || c->type() == static_cast<int>(eCharacterType::trailer)) continue;
            if(c->hp() <= 0 || c->actionType() == eCharacterActionType::die) continue;
            candidates.push_back(c.get());
        }
        eBuilding* const building = tile->building().get();
        if(!candidates.empty() && (!building || isPassableBuildingType(building->type()))) {
            mInfoWidget = openCharacterInfo(std::move(candidates));
        } else if(building) {
            eSounds::playBuildingSound(building->type());
            if(mEditorMode || playerOfCity(board, tile->cityId()) == board->activePlayerId()) {
                mInfoWidget = openBuildingInfo(building);
            }
        }
    }
    return true;
}

// ---- mouse move ----

std::vector<eTile*> eGameWidget::brushTilesAround(int x, int y, int kind, int size) const {
    std::vector<eTile*> tiles;
    const eGameBoard* const board = mBoard.get();
    if(!board || size <= 0) return tiles;
    const auto add = [&](int tx, int ty) {
        if(eTile* const t = tileAtXY(board, tx, ty)) tiles.push_back(t);
    };
    if(kind == 1) {
        // By screen row (x + y) from the top, then from the left (x - y).
        const int r = size - 1;
        for(int d = -r; d <= r; d++) {
            for(int dx = -r; dx <= r; dx++) {
                const int dy = d - dx;
                if(std::abs(dx) + std::abs(dy) <= r) add(x + dx, y + dy);
            }
        }
    } else if(kind == 2) {
        const int x0 = x - size / 2;
        const int y0 = y - size / 2;
        for(int tx = x0; tx < x0 + size; tx++) {
            for(int ty = y0; ty < y0 + size; ty++) add(tx, ty);
        }
    }
    return tiles;
}

bool eGameWidget::mouseMoveEvent(const eMouseEvent& e) {
    if(mDialogOpen) return true;
    mMovedSincePress = true;
    if(e.buttons & eMouseButton::middle) {
        // Panning: the board follows the pointer, so the press pixel keeps
        // to its board point and the hovered tile stays under the pointer
        // as it is.
        mHoverHolds++;
        setDx(mDx + e.x - mPanX);
        setDy(mDy + e.y - mPanY);
        mHoverHolds--;
        updateMiniMapsRect();
        mPanX = e.x;
        mPanY = e.y;
        return true;
    }
    pointerAt(e.x, e.y);
    // The side menu's picture takes no moves: over it the pointer has left
    // the board all the same.
    mPointerOnBoard = e.x < areaWidth();
    if(e.buttons & eMouseButton::left) brushHoveredTiles();
    return true;
}

void eGameWidget::brushHoveredTiles() {
    if(!terrainMenuShown(mTerrainEditMenu)) return;
    // The set mirrors the list; the build action empties the list.
    if(mBrushTileSet.size() != mBrushTiles.size()) {
        mBrushTileSet.clear();
        mBrushTileSet.insert(mBrushTiles.begin(), mBrushTiles.end());
    }
    for(eTile* const t : mBrushHoverTiles) {
        // A drag paints no ground the player cannot see.
        if(!inDragSight(t->x(), t->y())) continue;
        if(mBrushTileSet.insert(t).second) mBrushTiles.push_back(t);
    }
}

void eGameWidget::screenPointerMoved(const eMouseEvent& e) {
    // As the view's own move handler: nothing under a dialog, nor while
    // the middle button pans.
    if(mDialogOpen || (e.buttons & eMouseButton::middle)) return;
    mPointerSeen = true;
    mMouseX = e.x;
    mMouseY = e.y;
    // Off the board until the view's own move handler, which runs next
    // unless a widget in front of the board (a button, a panel) takes the
    // move, says otherwise.
    mPointerOnBoard = false;
}

// ---- a drag ended without its release ----

void eGameWidget::cancelDrag() {
    mLeftPressed = false;
    mMovedSincePress = false;
    mPressX = -1;
    mPressY = -1;
    mBrushTiles.clear();
    mBrushTileSet.clear();
    // The hovered tile no longer stands for a drag's end.
    updateHover();
}

void eGameWidget::pressCancelled() { cancelDrag(); }

// ---- mouse release ----

std::vector<eTile*> eGameWidget::tilesInDragRect() const {
    std::vector<eTile*> tiles;
    const eGameBoard* const board = mBoard.get();
    if(!board) return tiles;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    pixelToTile(std::min(mPressPixelX, mMouseX), std::min(mPressPixelY, mMouseY), x0, y0);
    pixelToTile(std::max(mPressPixelX, mMouseX), std::max(mPressPixelY, mMouseY), x1, y1);
    const int row0 = x0 + y0;
    const int row1 = x1 + y1;
    const int column0 = row0 / 2 - y0;
    const int column1 = row1 / 2 - y1;
    const int cMin = std::max(std::min(column0, column1), 0);
    const int cMax = std::min(std::max(column0, column1), board->width());
    const int rMin = std::max(std::min(row0, row1), 0);
    const int rMax = std::min(std::max(row0, row1), board->height());
    for(int c = cMin; c < cMax; c++) {
        for(int r = rMin; r < rMax; r++) {
            eTile* const t = board->tileAtCell(c, r);
            if(t && t->cityId() == mViewedCity) tiles.push_back(t);
        }
    }
    return tiles;
}

bool eGameWidget::mouseReleaseEvent(const eMouseEvent& e) {
    const int oldButtons = mPressedButtons;
    mPressedButtons = e.buttons;
    if(mDialogOpen) return true;
    eGameBoard* const board = mBoard.get();
    // The release acts on the tile under the pointer now (a drag's end
    // kept on the board area), not on the one of the last pointer move.
    if(e.button == eMouseButton::left || e.button == eMouseButton::right) pointerAt(e.x, e.y);

    if(e.button == eMouseButton::left) {
        if(board) {
            board->clearSelectedSoldierBanners();
            board->clearSelectedCharacters();
        }
        // Only a left press on the view starts a build or a selection: a
        // release after a press that the view ignored does neither.
        const bool pressed = mLeftPressed;
        mLeftPressed = false;
        const bool built = pressed && handleBuildRelease();
        const bool modeChosen = mGameMenu && mGameMenu->buildMode() != eBuildingMode::none;
        if(pressed && board && !built && !modeChosen) {
            if(mMovedSincePress) {
                for(eTile* const t : tilesInDragRect()) {
                    eSoldierBanner* const b = liveBanner(t);
                    if(b && !b->isSelected() && commandable(*board, b->cityId(), mEditorMode)) {
                        board->selectSoldierBanner(b);
                    }
                    selectTriremes(*board, t, mEditorMode);
                }
            } else if(eTile* const t = tileAtXY(board, mHoverX, mHoverY)) {
                if(eSoldierBanner* const b = liveBanner(t)) {
                    if(!b->isSelected() && commandable(*board, b->cityId(), mEditorMode)) {
                        board->selectSoldierBanner(b);
                    }
                } else if(!liveSelectedObject()) {
                    if(eBuilding* const building = t->building().get()) {
                        eSounds::playBuildingSound(building->type());
                        if(mEditorMode ||
                           playerOfCity(board, t->cityId()) == board->activePlayerId()) {
                            if(const auto p = dynamic_cast<ePatrolBuilding*>(building)) {
                                if(p->sendsWalkers()) setSelectedObject(p);
                            } else if(const auto v = dynamic_cast<eVendor*>(building)) {
                                if(v->agora()) setSelectedObject(v->agora());
                            } else if(const auto s = dynamic_cast<eAgoraSpace*>(building)) {
                                if(s->agora()) setSelectedObject(s->agora());
                            }
                        }
                    }
                }
                selectTriremes(*board, t, mEditorMode);
            }
        }
        mPressX = -1;
        mPressY = -1;
        return true;
    }

    if(e.button == eMouseButton::right) {
        if(!board) return true;
        eTile* const tile = tileAtXY(board, mHoverX, mHoverY);
        if(mEditorMode && tile) {
            const auto markers = tile->banners();
            for(const auto& m : markers) tile->removeBanner(m.get());
        }
        if(!(oldButtons & eMouseButton::right)) return true;
        if(!tile || tile->cityId() != mViewedCity) return true;
        std::vector<std::shared_ptr<eSoldierBanner>> banners;
        for(eSoldierBanner* const b : board->selectedBanners()) {
            if(b && b->selfRefIsSet()) banners.push_back(b->ref<eSoldierBanner>());
        }
        placeBanners(banners, tile->x(), tile->y(), board, 2);
        const std::vector<eCharacter*> boats = board->selectedCharacters();
        eTrireme::commandGroup(boats, tile->x(), tile->y(), board);
        return true;
    }
    return false;
}

// ---- wheel ----

bool eGameWidget::mouseWheelEvent(const eMouseWheelEvent& e) {
    if(mDialogOpen) return true;
    if(std::abs(mWheelSteps) <= 3) {
        mWheelSteps += e.dy;
        return true;
    }
    mWheelSteps = 0;
    const eSettings& settings = window() ? window()->settings() : currentSettings;
    std::vector<int> sizes = settings.availableSizes();
    std::sort(sizes.begin(), sizes.end());
    const auto it = std::find(sizes.begin(), sizes.end(), mZoom);
    const int p = it == sizes.end() ? 0 : static_cast<int>(it - sizes.begin());
    const int n = static_cast<int>(sizes.size());
    if(e.dy > 0) {
        if(p + 1 < n) setZoom(sizes[static_cast<size_t>(p + 1)]);
    } else if(p > 0 && p - 1 < n) {
        setZoom(sizes[static_cast<size_t>(p - 1)]);
    }
    return true;
}
