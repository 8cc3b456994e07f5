#pragma once

#include <string>

#include "ui/echeckablebutton.h"
#include "ui/game/eviewmode.h"

class eGameWidget;

// A view-mode button of an advisor panel: a click switches the game view to
// the button's overlay, or back to the plain view (0) when it is already
// shown. Its checked look follows the game view at every paint, so that the
// buttons of all panels agree, and a mode set elsewhere checks none.
class eViewModeButton : public eCheckableButton {
public:
    // Pictures 137 (normal), 138 (hover) and 139 (checked) of the new parts
    // of the window's interface size, padding int(10 x scale) / 6, fitted to
    // the first two; the text in a very small font centred over them.
    eViewModeButton(const std::string& text, eViewMode mode, eMainWindow* window);

    void paintEvent(ePainter& painter) override;

    void setGameWidget(eGameWidget* view) { mGameWidget = view; }
    eGameWidget* gameWidget() const { return mGameWidget; }
    eViewMode mode() const { return mMode; }
    eLabel* textLabel() const { return mTextLabel; }

private:
    // The click's action: nothing without a game view.
    void onCheck();

    eViewMode mMode;
    eGameWidget* mGameWidget = nullptr;
    eLabel* mTextLabel = nullptr;
};
