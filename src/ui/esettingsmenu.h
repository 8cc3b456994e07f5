#pragma once

#include <functional>
#include <memory>
#include <string>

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
class eSettingsMenu : public eMainMenuBase {
public:
    using eAcceptAction = std::function<void(const eSettings&)>;
    using eFullscreenAction = std::function<void(bool)>;

    eSettingsMenu(eMainWindow* window, const eSettings& settings);

    // Builds the screen for the size the owner gave. accept receives the
    // edited settings when OK is pressed; fullscreen the new flag at every
    // press of the full-screen button.
    void initialize(const eAcceptAction& acceptAction, const eFullscreenAction& fullscreenAction);

    const eSettings& initialSettings() const { return mInitialSettings; }
    const eSettings& editedSettings() const { return mSettings; }

private:
    eSettings mInitialSettings;
    eSettings mSettings;
};
