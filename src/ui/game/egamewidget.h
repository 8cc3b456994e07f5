#pragma once

#include "board/estdpointer.h"
#include "ui/emainwidget.h"

class eGameBoard;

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
    // null only detaches.
    void setBoard(eGameBoard* board);
    eGameBoard* board() const { return mBoard.get(); }

    // Adds the dialog and centres it over the view.
    void openDialog(eWidget* dialog) override;

private:
    eStdPointer<eGameBoard> mBoard;
};
