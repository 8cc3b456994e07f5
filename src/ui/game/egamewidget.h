#pragma once

#include <map>
#include <utility>

#include "board/estdpointer.h"
#include "ui/emainwidget.h"

class eGameBoard;
struct eGameViewSettings;

// The screen on which a board is played or edited. The main window creates
// it for a board and keeps it while the world map is shown.
//
// Only what the main window needs exists so far: the board it shows and
// detaching from it. The view itself (painting, input, menus, the board's
// callbacks) comes with the game view.
class eGameWidget : public eMainWidget {
public:
    explicit eGameWidget(eMainWindow* window);
    // Detaches from the board first, so that it no longer calls into the
    // view.
    ~eGameWidget() override;

    // Detaches the view from the board it holds and attaches it to board;
    // null only detaches. The board's new-year callback saves the history
    // autosave in the leader's folder.
    void setBoard(eGameBoard* board);
    eGameBoard* board() const { return mBoard.get(); }

    // Adds the dialog and centres it over the view.
    void openDialog(eWidget* dialog) override;

    // The view state a saved game keeps: pause, speed index, time step,
    // offsets, zoom, the board's rotation (0 without a live board) and a
    // copy of the bookmarks.
    eGameViewSettings viewSettings() const;
    // Applies a saved view state: pause, speed index and time step as
    // stored, zoom, the board's rotation (when the board is alive), the
    // offsets and the bookmarks.
    void restoreViewSettings(const eGameViewSettings& settings);

    bool paused() const { return mPaused; }
    int speedIndex() const { return mSpeedIndex; }
    int timeStep() const { return mTimeStep; }
    int dx() const { return mDx; }
    int dy() const { return mDy; }
    int zoom() const { return mZoom; }
    const std::map<int, std::pair<int, int>>& bookmarks() const { return mBookmarks; }

private:
    eStdPointer<eGameBoard> mBoard;
    bool mPaused = false;
    int mSpeedIndex = 1;
    int mTimeStep = 10;
    int mDx = 0;
    int mDy = 0;
    int mZoom = 1;
    // F1-F4 view bookmarks: key 1-4 to a tile's coordinates.
    std::map<int, std::pair<int, int>> mBookmarks;
};
