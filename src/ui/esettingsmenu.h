#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/edisplaylimits.h"
#include "app/esettings.h"
#include "ui/echeckablebutton.h"
#include "ui/emainmenu.h"

class eFramedButton;

// A check box: a checkable button showing the interface's four check-box
// pictures (checked, unchecked, each also hovered), without padding.
class eCheckBox : public eCheckableButton {
public:
    // Takes the pictures of the window's interface size (none before the
    // interface textures exist).
    explicit eCheckBox(eMainWindow* window);
};

// A row of a check box and its label gap pixels to its right. The check box
// is hidden, and only the label shown, when the file at packPath does not
// exist: that texture size cannot be switched on without its pack.
eWidget* makeCheckBoxRow(eMainWindow* window, bool checked,
                         const std::function<void(bool)>& checkAction,
                         const std::string& text, int gap, const std::string& packPath);

// The settings screen: the resolution list in two columns, the full-screen
// switch and the four texture-size check boxes. It edits its own copy of the
// settings; full screen is handed on at once, the rest only by the OK
// button.
//
// Every resolution of the list is shown, but one larger than the display
// allows in the edited mode (a window or full screen) is dimmed and cannot
// be chosen: a window past the display's edges would hide its own buttons.
class eSettingsMenu : public eMainMenuBase {
public:
    using eAcceptAction = std::function<void(const eSettings&)>;
    using eFullscreenAction = std::function<void(bool)>;

    eSettingsMenu(eMainWindow* window, const eSettings& settings);

    // The sizes the display allows, given before initialize (the main
    // window gives those of the display it is on); no limit otherwise.
    void setDisplayLimits(const eDisplayLimits& limits) { mLimits = limits; }

    // Builds the screen for the size the owner gave. accept receives the
    // edited settings when OK is pressed; fullscreen the new flag at every
    // press of the full-screen button. Switching the mode while the edited
    // resolution is larger than the new mode allows chooses the largest
    // that fits (eDisplayLimits::fitting); the resolution the menu opens
    // with stays chosen, allowed or not, until the player changes it.
    void initialize(const eAcceptAction& acceptAction, const eFullscreenAction& fullscreenAction);

    const eSettings& initialSettings() const { return mInitialSettings; }
    const eSettings& editedSettings() const { return mSettings; }

private:
    struct eResolutionButton {
        eFramedButton* button;
        eResolution resolution;
    };

    // Marks the button as the selected one (the previous one unmarked) and
    // makes its resolution the edited one.
    void selectResolution(const eResolutionButton& choice);
    // Enables the buttons of the resolutions the edited mode allows.
    void enableFittingResolutions();
    // An edited resolution that the edited mode does not allow gives way to
    // the largest that it does.
    void keepResolutionWithinMode();

    eSettings mInitialSettings;
    eSettings mSettings;
    eDisplayLimits mLimits;
    std::vector<eResolutionButton> mResolutionButtons;
    // The button of the edited resolution; null when none of the list is.
    eFramedButton* mSelected = nullptr;
};
