#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "board/ecityid.h"
#include "board/eeventdata.h"
#include "board/eplayercitytarget.h"
#include "board/eorientation.h"
#include "board/estdpointer.h"
#include "board/eterrain.h"
#include "board/eresourcetype.h"
#include "ui/emainwidget.h"
#include "ui/game/eviewmode.h"

class eGameBoard;
class eTile;
class eTexture;
class eLabel;
class eFlatButton;
class eFramedButton;
class eFramedLabel;
class eFramedWidget;
class eMessageBox;
class eTopBarWidget;
class eGameMenu;
class eArmyMenu;
class eTerrainEditMenu;
class eMiniMap;
class ePatrolBuildingBase;
class eEnlistedForces;
class eBuilding;
class eAgoraBase;
class eCharacter;
class eButton;
class eInfoWidget;
class eCharacterInfoWidget;
class eTradePost;
class eTerrainTextures;
class eBuildingTextures;
class eFrameBoardSteps;
struct eTilePaintContext;
struct eTilePaintOp;
using eTilePaintLog = std::vector<eTilePaintOp>;
struct eMessageType;
struct eReasonMessage;
struct eGameViewSettings;
enum class eEvent;
enum class eHeroType;

// A board message waiting while another message box is shown: a copy of the
// board's record with the message's title and body.
struct eQueuedMessage {
    eEventData record;
    std::string title;
    std::string body;
};

// A tip on show: whom it concerns, its text as raised (before any city
// name is put in front), its button and the frame count after which it goes.
struct eTip {
    ePlayerCityTarget target;
    std::string text;
    eFlatButton* button;
    int expiry;
};

// The screen on which a board is played or edited: the isometric view of
// one board with the game menu on its right, the top bar above it, the army
// menu and the terrain edit menu that take the game menu's place when
// needed, and, in the scenario editor, a column of editor buttons.
//
// The main window builds it in this order: constructor, setBoard, size,
// initialize, restoreViewSettings. Its definitions are split by concern:
// egamewidget.cpp (the object, its board hook-up, children, dialogs and
// autosave), egamewidgetgeometry.cpp (offsets, zoom, direction, the tile
// under a pixel, the visible tiles, the viewed city and its buy box),
// egamewidgetmessages.cpp (message boxes, tips, questions, the pause label),
// egamewidgeteditor.cpp (the scenario editor's buttons and district tools),
// egamewidgetinput.cpp (keys, mouse, brush, selections and orders),
// egamewidgetguides.cpp (patrol guide editing and the erase tints),
// egamewidgetinfo.cpp (the info panels), egamewidgetpaint.cpp (the frame
// and the board's clock), egamewidgettiles.cpp (the tile pass: ground,
// markers, layers of a tile), egamewidgetbuildingpaint.cpp (buildings)
// and egamewidgetcharacterpaint.cpp (characters, missiles, banners,
// guides and markers).
class eGameWidget : public eMainWidget {
public:
    // The members at their initial values; builds nothing else.
    explicit eGameWidget(eMainWindow* window);
    // Detaches from the board first, so that it no longer calls into the
    // view; the widget part deletes the children.
    ~eGameWidget() override;

    // ---- the object (egamewidget.cpp) ----
    // The widget refresh, then the digit textures again.
    void refresh() override;
    // Detaches the view from the board it holds (in the city editor the
    // plans are rebuilt from the buildings and the buildings erased first)
    // and attaches it to board: installs the board's nine interface
    // callbacks, sets the music mode, and takes the altitude bounds. The
    // board already held changes nothing; null only detaches.
    void setBoard(eGameBoard* board);
    eGameBoard* board() const { return mBoard.get(); }
    // Builds the children: game menu, army menu, top bar, terrain edit
    // menu, the editor's buttons (editor boards only) and the city info
    // box; then the zoom of the first enabled texture size. Once, after
    // setBoard and after the view has its size.
    void initialize();
    // The view state a saved game keeps: pause, speed index, time step,
    // offsets, zoom, the board's direction (0 without a live board) and a
    // copy of the bookmarks.
    eGameViewSettings viewSettings() const;
    // Applies a saved view state: the pause (toggled only when it differs),
    // speed index and time step as stored, zoom, the board's direction, the
    // offsets (each clamped and followed up), the rotate buttons and the
    // bookmarks. It recomputes neither the edge altitudes nor the
    // mini-maps' direction.
    void restoreViewSettings(const eGameViewSettings& settings);
    // Four entries (zoom 0 to 3) of the digits "0" to "9" rendered at 10,
    // 20, 30 and 40 points.
    void updateDigitTextures();
    // Adds the dialog centred over the board area below the top bar and
    // shows it as a closable event dialog.
    void openDialog(eWidget* dialog) override;
    // The board's episode-complete callback: the victory screen over the
    // view, the episode's victory voice (or one mission-victory piece), and
    // dialogOpen, which nothing clears.
    void showEpisodeComplete();
    // The current episode's introduction again, as a closable dialog.
    void showEpisodeIntroduction();
    // The saved-game dialogs of the in-game main menu: accept saves or
    // loads folder + name + ".et"; a name that is empty, "." or ".." or
    // holds a slash or a backslash leaves the dialog open.
    void openSaveDialog();
    void openLoadDialog();
    // The board's new-year callback: waits for the board's workers, then
    // saves "autosave history.et" in the leader's save folder.
    void autosave();
    // The board's enlist callback: the enlist dialog on the world screen
    // when that is current, else on the view.
    void openEnlistForcesDialog(eEnlistedForces& forces, std::vector<eCityId>& cityIds,
                                std::vector<std::string>& names,
                                std::vector<eHeroType>& heroTypes,
                                std::function<void(eEnlistedForces&, eResourceType)>& action,
                                std::vector<eResourceType>& resources);
    // The board's message callback (egamewidgetmessages.cpp): for the
    // human player only, the message's sound, its box (queued while one is
    // open, urgent ones first) or view jump, and its event-list entry.
    void handleBoardEvent(eEvent event, eEventData& data);
    // How many board messages went to the event list.
    int listedEvents() const { return mListedEvents; }

    // ---- view geometry, scrolling and zoom (egamewidgetgeometry.cpp) ----
    // Board tile coordinates of the tile under the view pixel, altitude
    // taken into account; may lie off the board.
    void pixelToTile(int px, int py, int& x, int& y) const;
    // The hovered tile (and the terrain brush around it) taken again from
    // the pointer's pixel: after the pointer moved and after the view moved
    // under it (keys, edges, wheel, bookmarks, mini-maps, rotation). While
    // a left drag holds, the pointer counts where it leaves the board area
    // as on the area's edge. Nothing before the pointer was first seen,
    // nor within a move of the view that holds it (mHoverHolds).
    void updateHover();
    // The pointer's pixel as a press, move or release gives it, and the
    // hovered tile under it.
    void pointerAt(int x, int y);
    // The same after the view moved under the pointer; a terrain brush
    // held down paints the tiles it comes over.
    void viewMovedUnderPointer();
    // Whether the middle of the tile lies on the board the player sees:
    // inside the view, left of the side menu and below the top bar.
    bool tileInSight(int x, int y) const;
    // Whether a tile of the dragged rectangle is built on and previewed:
    // every tile when the press and the hovered tile are one (a click),
    // else only a tile in sight, so that a drag never builds under the side
    // menu or the top bar or off the view.
    bool inDragSight(int x, int y) const;
    // Every tile of the w x h rectangle from (x, y) is in drag sight.
    bool rectInDragSight(int x, int y, int w, int h) const;
    // The board area (the view less the game menu) as board fractions.
    void viewSize(double& fw, double& fh) const;
    // The centre of the board area as board fractions.
    void viewCentre(double& fx, double& fy) const;
    // Scrolls so that the board fraction lies at the centre.
    void setViewFraction(double fx, double fy);
    // Scrolls so that the middle of the tile's view cell lies at the
    // centre (to the pixel), so that centreTileOfView gives the tile back
    // wherever the clamp leaves the view alone; null does nothing.
    void viewTile(eTile* tile);
    // The tile at the centre of the board area (the view cell that holds
    // it, tileW wide and half tileH high), or null.
    eTile* centreTileOfView() const;
    // Whether the tile lies in the board area (border included); the
    // board's tile-visible callback.
    bool isTileVisible(eTile* tile) const;
    // Set one offset, clamp it and follow it up (mini-maps, viewChanged,
    // the press pixel); the change made.
    int setDx(int dx);
    int setDy(int dy);
    // Keeps the offsets within the board's bounds; nothing while the
    // terrain edit menu is visible.
    void clampOffsets();
    // Switches to the tile size of a texture size (the first enabled one
    // when that is not enabled), keeping the view's centre.
    void setZoom(int zoom);
    // Turns the board's view keeping the centre tile at the centre.
    void setRotation(int direction);
    // F1-F4: the centre tile's coordinates under key 1-4, and back.
    void storeBookmark(int key);
    void gotoBookmark(int key);
    // The halved altitude bounds of the edges on the screen's upper and
    // lower sides, and of the whole board.
    void updateEdgeAltitudes();
    void updateAltitudeRange();
    // The three mini-maps follow the view's size, its centre and direction,
    // and are told of changed tiles.
    void updateMiniMapsView();
    void updateMiniMapsRect();
    void updateMiniMapsDirection();
    // After the board's cities or size changed: each mini-map shows the
    // record of the board's direction, redrawn whole with its cities, and
    // centred again on the view.
    void updateMiniMapsCity();
    void markMiniMapTiles(const std::vector<eTile*>& tiles);
    // The three mini-maps that exist.
    std::vector<eMiniMap*> miniMaps() const;
    // The visible tiles, back to front; with a chance of 1 in 250 while no
    // sound plays, the ambient sound of a tile near the middle.
    void forEachVisibleTile(const std::function<void(eTile*)>& fn);
    // The tile whose ambient sound this frame plays, from the draws of the
    // shared generator, for the visible view cells [c0, c1) x [r0, r1); null
    // when a sound plays, the draw misses or the cell holds no tile.
    eTile* ambientSoundTile(int c0, int c1, int r0, int r1) const;
    // What the frame does when viewChanged is set: the centre tile, the
    // viewed city, its selections and the city info box.
    void updateViewedCity();
    // Fills and shows the box of a board city that can be bought.
    void showCityInfo(eCityId cityId);
    // The buy button's action: the player buys the city for the price, or
    // gets a tip when the treasury does not cover it.
    void buyCity(eCityId cityId, int price, int playerId);
    // The view cell (column, row) showing the storage cell in the board's
    // direction; the inverse of eGameBoard::tileAtView.
    void viewCellOf(const eTile* tile, int& column, int& row) const;
    // The view tile coordinates (i, j) of the view cell (column, row): row =
    // i + j and column = (i + j) / 2 - j. Unlike the board's grid formula
    // this also holds for view row -1, which direction 3 uses.
    static void viewTileOfCell(int column, int row, int& i, int& j) {
        j = row / 2 - column;
        i = row - j;
    }
    // Columns and rows of the view in the board's direction (0 without a
    // live board).
    int rotatedWidth() const;
    int rotatedHeight() const;
    // The width of the board area: the view less the game menu.
    int areaWidth() const;
    // The height of the top bar (0 without one).
    int topBarHeight() const;

    // ---- messages, tips, questions, pause (egamewidgetmessages.cpp) ----
    // Shows a message box now, or queues the message (at the front with
    // first) while one is shown; messages for other players are dropped.
    void showMessage(eEventData& record, const eMessageType& message, bool first);
    // The message with its first "[reason_phrase]" replaced by the record's
    // reason, or by the message's own phrase when the record has none.
    void showReasonMessage(eEventData& record, const eReasonMessage& message, bool first);
    // A tip over the board area for 200 painted frames; an identical tip on
    // show and tips for others are not shown.
    void showTip(const ePlayerCityTarget& target, const std::string& text);
    // Stacks the tips under the pause label, or from 5 x padding.
    void layoutTips();
    // Removes the tips whose expiry lies below frameCount.
    void expireTips();
    // A modal question over the board area; dialogOpen until answered.
    void showQuestion(const std::string& title, const std::string& text,
                      std::function<void()> accept);
    // Pauses or resumes, showing or removing the pause label.
    void togglePause();
    // Whether a tip or message of that target concerns the human player.
    bool concernsPlayer(int kind, eCityId cityId, int playerId) const;

    // ---- editor tools (egamewidgeteditor.cpp) ----
    // The district button's action: marks the button, sets the district
    // edited in the board and every board city.
    void selectDistrict(int index, int count, const std::vector<eFramedButton*>& buttons);
    // The conditions button's action: the ready conditions of the viewed
    // city's district being edited, in a list dialog.
    void openDistrictConditions();

    // ---- build site tests and path tools (egamewidgetsites.cpp) ----
    // The tile holds an empty agora stall (type 41) at its own centre and
    // the stall's agora has no vendor of the mask.
    bool isFreeAgoraSpace(int x, int y, eResourceType mask) const;
    // The water tile (terrain exactly 4) reaches the viewed city's river
    // entry over water within 1,000 steps.
    bool isRiverConnected(int x, int y) const;
    // The 2 x 2 shore site x..x + 1, y - 1..y and the direction it faces.
    bool shoreSite2x2(int x, int y, int& orientation) const;
    // The 3 x 3 shore site x - 1..x + 1, y - 1..y + 1 and its direction.
    bool shoreSite3x3(int x, int y, int& orientation) const;
    // A pier's shore site with room for its 4 x 4 trade post on land.
    bool canBuildPier(int x, int y, int& orientation, eCityId cityId, int playerId,
                      bool editor) const;
    bool canBuildNextToRoad(eTile* tile, eCityId cityId, int playerId, bool editor) const;
    // The road path from the hovered tile to the pressed one, the last step
    // first; false without one within 100 steps.
    bool findRoadPath(std::vector<eOrientation>& path) const;
    // The six road tiles and twelve stall tiles of an agora whose road run
    // starts at the tile; empty when the site fails.
    void agoraSiteAt(std::vector<eTile*>& tiles, eTile* start, int orientation, eCityId cityId,
                     int playerId) const;
    // The agora site near the hovered tile, one or both stall bands.
    void findAgoraSite(std::vector<eTile*>& tiles, eTile* hover, bool bothSides, int& orientation,
                       eCityId cityId, int playerId) const;

    // ---- preview variants and terrain tools (egamewidgettools.cpp) ----
    int previewVariantIndex() const { return mPreviewTime / 150; }
    // The variant shown now; -1 when no variant fits.
    int currentPreviewVariant() const;
    // The hippodrome piece kinds that join the pieces around the hovered
    // 4 x 4 site.
    void updateHippodromeVariants();
    // The function the terrain editor's tool applies to each brushed tile;
    // empty for the tools that change no tile.
    std::function<void(eTile*)> terrainTool() const;

    // ---- build action on release (egamewidgetbuild.cpp) ----
    // Carries out the terrain tool or the build mode on the tiles of the
    // drag; false when nothing was attempted.
    bool handleBuildRelease();
    // The drag's tiles, as the input handling records them.
    void setPressTile(int x, int y) {
        mPressX = x;
        mPressY = y;
    }
    // The pointer over that tile of the board.
    void setHoverTile(int x, int y) {
        mHoverX = x;
        mHoverY = y;
        mPointerOnBoard = true;
    }
    void setBrushTiles(const std::vector<eTile*>& tiles) { mBrushTiles = tiles; }
    void setPreviewFlipped(bool flipped) { mPreviewFlipped = flipped; }
    void setPreviewRotation(int rotation) { mPreviewRotation = rotation; }
    void setPreviewTime(int time) { mPreviewTime = time; }
    // The human player: the id every charge and ownership test uses.
    int humanPlayer() const;
    // How often a release played the place-building sound.
    int placeSoundCount() const { return mPlaceSoundCount; }

    // ---- keyboard and mouse (egamewidgetinput.cpp) ----
    // Every key is taken; nothing runs while dialogOpen is set.
    bool keyPressEvent(const eKeyPressEvent& e) override;
    bool mousePressEvent(const eMouseEvent& e) override;
    bool mouseMoveEvent(const eMouseEvent& e) override;
    // The pointer over the view's own bars and menus too: they cover the
    // window's top and right edges, where resting scrolls the view.
    void screenPointerMoved(const eMouseEvent& e) override;
    // A dialog or another screen came during a left drag: the drag ends
    // with nothing built or selected, as cancelDrag.
    void pressCancelled() override;
    // Ends a left drag without its release: nothing is built or selected
    // when the button comes up.
    void cancelDrag();
    // While the left button is held in the terrain editor, the brush's
    // tiles in sight join the tiles the release paints, each once.
    void brushHoveredTiles();
    // False for a release of another button than left or right while no
    // dialog is open.
    bool mouseReleaseEvent(const eMouseEvent& e) override;
    bool mouseWheelEvent(const eMouseWheelEvent& e) override;
    // Escape: the in-game main menu over the view (nothing while a message
    // box shows or in the editor).
    void openGameMainMenu();
    // The menu's leave action: the main window drops the kept game view
    // and world screen, then shows the main menu.
    static void quitToMainMenu(eMainWindow* window);
    // The tiles under the terrain brush around (x, y) for the brush kind
    // and size: a diamond (1), a square (2), none for other kinds.
    std::vector<eTile*> brushTilesAround(int x, int y, int kind, int size) const;
    // The tiles of the viewed city inside the screen rectangle between
    // the press pixel and the mouse pixel, storage columns outer.
    std::vector<eTile*> tilesInDragRect() const;

    // ---- patrol guides and erase tints (egamewidgetguides.cpp) ----
    // Selects the patrol building whose guides are edited, with its panel;
    // null ends the editing.
    void setSelectedObject(ePatrolBuildingBase* building);
    // The selected building while it lives (not erased in this tick).
    ePatrolBuildingBase* liveSelectedObject() const;
    // Asks for the building's guided routes; the previews follow when the
    // worker hands them back. Empties the previews without a request.
    void updateGuidePreview();
    // The guided routes are in: the four previews from the building.
    void rebuildGuidePaths();
    // Appends the legs from the building's centre through the guides in
    // order; false when a guide is gone or unreachable.
    bool appendGuidePath(std::vector<eTile*>& out,
                         const std::vector<std::pair<int, int>>& guides) const;
    // The road path between two tiles, within a cost of 100.
    bool guideLegPath(eTile* from, eTile* to, std::vector<eTile*>& out) const;
    void toggleGuideDirections(eButton* button);
    // What an erase drag (or the terrain brush) would take now.
    bool isInEraseArea(int x, int y) const;
    bool isRectInEraseArea(const SDL_Rect& rect) const;
    bool isAgoraInEraseArea(eAgoraBase* agora) const;
    bool isBuildingInEraseArea(eBuilding* building) const;
    // A left click would select the building for guide editing.
    bool isGuideCandidateHovered(eBuilding* building) const;

    // ---- the frame and its clock (egamewidgetpaint.cpp) ----
    // One frame: the viewed city, the earthquake shake, the side menu, the
    // counters and tips, the board's time, edge scrolling, then every
    // visible tile back to front, the deferred sprites, the patrol route
    // and the build tool's marks.
    void paintEvent(ePainter& painter) override;
    // The board's time of one frame: rounds of the board steps (five at the
    // top speed); false when the episode is lost (the lost-episode screen
    // is then current).
    bool driveTime(eFrameBoardSteps& steps);
    // Nothing stops time: no pause, dialog, message box or info panel, at
    // most the five standing children besides the tips, not the editor.
    bool timeMayRun() const;
    // The army menu in place of the game or terrain menu, or back.
    void showArmyMenu(bool show);
    // Recomputes every tile's cached sprite for the current zoom, every
    // tile reset first.
    void refreshTileTextures();
    void updateTileTexture(eTile& tile, eTerrainTextures& terrain, eBuildingTextures& buildings);
    // The drawing point of a width x height sprite standing on board tile
    // (tx, ty) of half altitude altitude; writes x and y, returns x.
    double tileDrawPoint(int tx, int ty, double& x, double& y, int width, int height,
                         int altitude) const;
    // The tests' seam: every board draw of the next frames is recorded.
    void setPaintLog(eTilePaintLog* log) { mPaintLog = log; }
    // The board steps the frame's clock runs (null: the board's own); the
    // benchmarks time them.
    void setFrameSteps(eFrameBoardSteps* steps) { mFrameSteps = steps; }
    // The overlay view the advisors' view buttons choose.
    void setViewMode(eViewMode mode) { mViewMode = mode; }
    // The pointer as the input handling records it (the tests' seam).
    void setMousePosition(int x, int y) {
        mMouseX = x;
        mMouseY = y;
    }
    void setLeftDrag(bool pressed, bool moved, int pressPixelX, int pressPixelY) {
        mLeftPressed = pressed;
        mMovedSincePress = moved;
        mPressPixelX = pressPixelX;
        mPressPixelY = pressPixelY;
    }

    // ---- tile painting (egamewidgettiles.cpp) ----
    // The frame's context while a frame paints (null otherwise); tests set
    // their own to paint single tiles.
    eTilePaintContext* paintContext() const { return mPaintContext; }
    void setPaintContext(eTilePaintContext* context) { mPaintContext = context; }
    // Every layer of one tile, in order.
    void paintTile(eTile* tile);
    // The ground sprite and the city border dots of one tile.
    void paintTerrain(eTile* tile);
    void paintPenMarker();
    void paintAppealMarker();
    // The build tool's route tile mark and counters.
    void paintRouteTile(eTile* tile);
    void paintPairCounter(int a, int b);
    void paintCounter(int n);
    // The text p pixels right of and below the mouse.
    void paintCounterText(const std::string& text);
    // The building is the patrol building being edited, or a stall of it.
    bool isEditedPatrolBuilding(const eBuilding* building) const;

    // ---- the build tool on the board (egamewidgetpreview.cpp) ----
    // The bridge tool's sprite on a tile of the frame's bridge route, green
    // when the bridge can be built, else red.
    void paintBridgePreview(eTile* tile);
    // The hippodrome crossing over the hovered straight piece, drawn once
    // by the piece's front corner tile; red next to a crossing of it.
    void paintHippodromeCrossingPreview(eTile* tile);
    // One crossing piece on board tile (x, y) at the painting tile's half
    // altitude.
    void paintCrossingPiece(int x, int y, const std::shared_ptr<eTexture>& texture, bool red);
    // Over the finished board: the road or column route of a drag, the red
    // bridge where none can be built, the drag and hover marks with their
    // counters, the agora site and the hover preview, green or red.
    void paintBuildTool(eTilePaintContext& context);

    // ---- what stands on the tiles (egamewidgetbuildingpaint.cpp,
    // egamewidgetcharacterpaint.cpp), called by the tile pass ----
    // The building piece of a tile: hidden by the view, its footprint;
    // flat, its fire and blessing; else the strip of its sprite and
    // overlays that the tile's column holds, and on the front corner the
    // plague, fire, blessing and the advisor view's column or supplies.
    void paintBuilding(eTile* tile);
    // The blessed or cursed animation of the building at a point.
    void paintBlessing(const eBuilding& building, double x, double y);
    // The fire of one burning tile, at the painting tile's half altitude h.
    void paintFire(eTile* tile, int h);
    // The advisor view's column or queued supply icons at the draw point.
    void paintViewModeColumn(const eBuilding& building, double rx, double ry);
    // The characters of the tile that are large (big) or not, raw at their
    // sub-tile place; onHippodrome those on a hippodrome's road.
    void paintCharacters(eTile* tile, bool big, bool onHippodrome);
    // On a hippodrome piece's front corner, its track's characters.
    void paintHippodromeCharacters();
    // The current tile's missiles other than waves, lava, dust and horses.
    void paintMissiles();
    // The waves, lava and dust of the tile.
    void paintDisasterMissiles(eTile* tile);
    void paintSoldierBanner();
    // The guide flag of the edited patrol building on the current tile.
    void paintPatrolGuides();
    void paintEditorMarkers();
    // Digit n modulo 10 over the current tile's flag.
    void paintDigit(int n);

    // ---- info panels (egamewidgetinfo.cpp) ----
    // Builds, places (centred left of the game menu) and shows the panel
    // of the building; its OK button closes it. Null when the building
    // gets no panel. The caller stores it as the current panel.
    eInfoWidget* openBuildingInfo(eBuilding* building);
    // The same for the walkers of a tile, the front one shown.
    eCharacterInfoWidget* openCharacterInfo(std::vector<eCharacter*> characters);
    // Clears the current panel when it is this one, takes it from the view
    // and deletes it after the frame.
    void closeInfoWidget(eWidget* panel);
    void setInfoWidget(eWidget* panel) { mInfoWidget = panel; }

    // ---- members ----
    int pressedButtons() const { return mPressedButtons; }
    bool editorMode() const { return mEditorMode; }
    bool cityEditor() const { return mCityEditor; }
    bool terrainEditor() const { return mTerrainEditor; }
    bool previewFlipped() const { return mPreviewFlipped; }
    int previewRotation() const { return mPreviewRotation; }
    const std::array<int, 6>& speeds() const { return mSpeeds; }
    int maxSpeedIndex() const { return mMaxSpeedIndex; }
    bool paused() const { return mPaused; }
    bool dialogOpen() const { return mDialogOpen; }
    int frameCount() const { return mFrameCount; }
    int previewTime() const { return mPreviewTime; }
    const std::vector<int>& previewVariants() const { return mPreviewVariants; }
    int elapsedTime() const { return mElapsedTime; }
    int speedIndex() const { return mSpeedIndex; }
    int timeStep() const { return mTimeStep; }
    const std::map<int, std::pair<int, int>>& bookmarks() const { return mBookmarks; }
    int wheelSteps() const { return mWheelSteps; }
    int minAltitude() const { return mMinAltitude; }
    int maxAltitude() const { return mMaxAltitude; }
    int upperEdgeMinAltitude() const { return mUpperEdgeMinAltitude; }
    int lowerEdgeMaxAltitude() const { return mLowerEdgeMaxAltitude; }
    int dx() const { return mDx; }
    int dy() const { return mDy; }
    bool leftPressed() const { return mLeftPressed; }
    bool movedSincePress() const { return mMovedSincePress; }
    int mouseX() const { return mMouseX; }
    int mouseY() const { return mMouseY; }
    int hoverX() const { return mHoverX; }
    int hoverY() const { return mHoverY; }
    // Whether what follows the pointer is drawn (the tool's outline and
    // preview, the erase marks, the brush and the hover tints): while a
    // left drag holds the view, or while the pointer is over the board
    // itself, neither over the side menu nor over a widget that took it.
    bool hoverShown() const { return mLeftPressed || mPointerOnBoard; }
    int pressPixelX() const { return mPressPixelX; }
    int pressPixelY() const { return mPressPixelY; }
    int pressX() const { return mPressX; }
    int pressY() const { return mPressY; }
    int panX() const { return mPanX; }
    int panY() const { return mPanY; }
    eViewMode viewMode() const { return mViewMode; }
    int zoom() const { return mZoom; }
    int tileW() const { return mTileW; }
    int tileH() const { return mTileH; }
    bool showElevation() const { return mShowElevation; }
    ePatrolBuildingBase* selectedObject() const { return mSelectedObject.get(); }
    const std::vector<eTile*>& guidePathForward() const { return mGuidePathForward; }
    const std::vector<eTile*>& guidePathThrough() const { return mGuidePathThrough; }
    const std::vector<eTile*>& guidePathBack() const { return mGuidePathBack; }
    const std::vector<eTile*>& guidePathReverse() const { return mGuidePathReverse; }
    eWidget* guidePanel() const { return mGuidePanel; }
    const std::vector<std::pair<int, int>>& savedGuides() const { return mSavedGuides; }
    eFramedLabel* pauseLabel() const { return mPauseLabel; }
    eTopBarWidget* topBar() const { return mTopBar; }
    eWidget* infoWidget() const { return mInfoWidget; }
    eMessageBox* messageBox() const { return mMessageBox; }
    const std::deque<eQueuedMessage>& messageQueue() const { return mMessageQueue; }
    eTerrainEditMenu* terrainEditMenu() const { return mTerrainEditMenu; }
    eGameMenu* gameMenu() const { return mGameMenu; }
    eArmyMenu* armyMenu() const { return mArmyMenu; }
    const std::deque<eTip>& tips() const { return mTips; }
    const std::map<int, std::vector<std::shared_ptr<eTexture>>>& digitTextures() const {
        return mDigitTextures;
    }
    const std::vector<eTile*>& brushTiles() const { return mBrushTiles; }
    const std::vector<eTile*>& brushHoverTiles() const { return mBrushHoverTiles; }
    eTile* centreTile() const { return mCentreTile; }
    eCityId viewedCity() const { return mViewedCity; }
    bool viewChanged() const { return mViewChanged; }
    eFramedWidget* cityInfoBox() const { return mCityInfoBox; }
    eLabel* cityNameLabel() const { return mCityNameLabel; }
    eLabel* cityPriceLabel() const { return mCityPriceLabel; }
    eFramedButton* cityBuyButton() const { return mCityBuyButton; }

private:
    // One offset change: the offset, the clamp, the mini-maps, viewChanged
    // and the press pixel; the clamped change.
    int changeOffset(int& offset, int& pressPixel, int value);
    // The current episode's introduction or victory screen of the view's
    // size, placed over the board area.
    void addEpisodeScreen(eWidget* screen);
    // The saved-game dialog of the in-game menu with its accept call; a
    // false answer keeps it open with the failure message.
    void openFileDialog(const std::string& title, const std::string& failure,
                        const std::function<bool(const std::string&)>& accept);
    // The mini-map action: the view follows the mini-map's centre.
    void followMiniMap(eMiniMap* miniMap);
    // The filled panel of the building by its class; null for a
    // hippodrome piece without hippodrome.
    eInfoWidget* createBuildingInfo(eBuilding* building);
    // The panel's OK button closes it.
    void installInfoClose(eInfoWidget* panel);
    // Replaces the trade post's panel by that of the owner's previous or
    // next trade post, wrapping around, and centres the view on it.
    void stepTradePost(eTradePost* post, eWidget* panel, bool next);
    // Builds the city info box (hidden).
    void createCityInfoBox();
    // Builds the scenario editor's buttons and district panel.
    void createEditorChildren();
    // The interface size's scale of the window's resolution.
    double scale() const;

    int mPressedButtons = 0;
    bool mEditorMode = false;
    bool mCityEditor = false;
    bool mTerrainEditor = false;
    bool mPreviewFlipped = false;
    int mPreviewRotation = 0;
    std::array<int, 6> mSpeeds{2, 10, 25, 50, 100, 100};
    int mMaxSpeedIndex = 5;
    bool mPaused = false;
    bool mDialogOpen = false;
    int mFrameCount = 0;
    int mPreviewTime = 0;
    std::vector<int> mPreviewVariants;
    int mElapsedTime = 0;
    int mSpeedIndex = 1;
    int mTimeStep = 10;
    std::map<int, std::pair<int, int>> mBookmarks;
    int mWheelSteps = 0;
    int mMinAltitude = 0;
    int mMaxAltitude = 0;
    int mUpperEdgeMinAltitude = 0;
    int mLowerEdgeMaxAltitude = 0;
    int mDx = 0;
    int mDy = 0;
    bool mLeftPressed = false;
    bool mMovedSincePress = false;
    int mMouseX = -1;
    int mMouseY = -1;
    // The pointer has come to the view: the hovered tile follows it.
    bool mPointerSeen = false;
    // Offset changes under way that take the hovered tile again once, when
    // done (a jump to a place, a zoom, a turn), or not at all (the middle
    // button's pan: the board follows the pointer, the tile stays as it is).
    int mHoverHolds = 0;
    int mHoverX = -1;
    int mHoverY = -1;
    bool mPointerOnBoard = false;
    int mPressPixelX = -1;
    int mPressPixelY = -1;
    int mPressX = -1;
    int mPressY = -1;
    int mPanX = -1;
    int mPanY = -1;
    eViewMode mViewMode = 0;
    int mZoom = 1;
    int mTileW = 60;
    int mTileH = 30;
    eStdPointer<eGameBoard> mBoard;
    bool mShowElevation = true;
    eStdPointer<ePatrolBuildingBase> mSelectedObject;
    std::vector<eTile*> mGuidePathForward;
    std::vector<eTile*> mGuidePathThrough;
    std::vector<eTile*> mGuidePathBack;
    std::vector<eTile*> mGuidePathReverse;
    eWidget* mGuidePanel = nullptr;
    std::vector<std::pair<int, int>> mSavedGuides;
    eFramedLabel* mPauseLabel = nullptr;
    eTopBarWidget* mTopBar = nullptr;
    eWidget* mInfoWidget = nullptr;
    eMessageBox* mMessageBox = nullptr;
    std::deque<eQueuedMessage> mMessageQueue;
    eTerrainEditMenu* mTerrainEditMenu = nullptr;
    eGameMenu* mGameMenu = nullptr;
    eArmyMenu* mArmyMenu = nullptr;
    std::deque<eTip> mTips;
    std::map<int, std::vector<std::shared_ptr<eTexture>>> mDigitTextures;
    std::vector<eTile*> mBrushTiles;
    std::vector<eTile*> mBrushHoverTiles;
    eTile* mCentreTile = nullptr;
    eCityId mViewedCity = -1;
    bool mViewChanged = true;
    eFramedWidget* mCityInfoBox = nullptr;
    eLabel* mCityNameLabel = nullptr;
    eLabel* mCityPriceLabel = nullptr;
    eFramedButton* mCityBuyButton = nullptr;
    int mPlaceSoundCount = 0;
    // Input and guides: brushTiles as a set, and the guard that the
    // guided path callbacks hold on the view.
    std::unordered_set<eTile*> mBrushTileSet;
    std::shared_ptr<bool> mAliveGuard = std::make_shared<bool>(true);
    int mListedEvents = 0;
    // The frame's painting.
    eTilePaintContext* mPaintContext = nullptr;
    eTilePaintLog* mPaintLog = nullptr;
    eFrameBoardSteps* mFrameSteps = nullptr;
};
