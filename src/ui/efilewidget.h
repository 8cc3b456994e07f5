#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/eframedwidget.h"

class eAcceptButton;
class eCancelButton;
class eLabel;
class eLineEdit;

// A saved game found in a folder: its path and its name without the
// extension.
struct eSavedGameEntry {
    std::string path;
    std::string stem;
};

// The entries of folder (not recursive) whose name ends in exactly ".et"
// from its last dot on, files and folders alike, newest first by last write
// time in whole seconds; of two in the same second the one listed last
// wins. A folder that is missing or cannot be read, and an entry whose time
// cannot be read, leave out what cannot be read; nothing throws.
std::vector<eSavedGameEntry> listSavedGames(const std::string& folder);

// Whether a name typed into the saved-game chooser names a file of its
// folder: not empty, not "." or "..", and without a slash or backslash.
bool isSavedGameName(const std::string& name);

// The saved-game chooser: a title, a name line, the folder's saved games
// newest first (a click puts the name into the line), accept and cancel.
// Accept hides the dialog at once and, after the frame, hands folder +
// name + ".et", as the name was at the click, to the accept action; when
// that answers true it runs the cancel action, which owners use to close
// the dialog; when it answers false the dialog shows again with the
// failure message. Neither happens when the action has deleted the dialog.
// A name that isSavedGameName refuses does nothing.
class eFileWidget : public eFramedWidget {
public:
    explicit eFileWidget(eMainWindow* window) : eFramedWidget(window) { setType(0); }
    ~eFileWidget() override { *mAlive = false; }

    // folder ends with a separator; the listing is made once, here.
    void initialize(const std::string& title, const std::string& folder,
                    std::function<bool(const std::string&)> acceptAction,
                    std::function<void()> cancelAction);
    // The line shown between the buttons when the accept action fails.
    void setFailureMessage(const std::string& text) { mFailureMessage = text; }
    // The name line's text.
    std::string fileName() const;
    // folder + the name line's text + ".et".
    std::string filePath() const;

    eLabel* titleLabel() const { return mTitleLabel; }
    eAcceptButton* acceptButton() const { return mAcceptButton; }
    eCancelButton* cancelButton() const { return mCancelButton; }
    eLineEdit* nameEdit() const { return mNameEdit; }
    // Hidden until an accept fails.
    eLabel* messageLabel() const { return mMessageLabel; }
    const std::string& folder() const { return mFolder; }
    // The rows of the list, top to bottom.
    const std::vector<eWidget*>& rows() const { return mRows; }

private:
    // The failure message between the buttons.
    void showFailure();

    eLabel* mTitleLabel = nullptr;
    eAcceptButton* mAcceptButton = nullptr;
    eCancelButton* mCancelButton = nullptr;
    eLineEdit* mNameEdit = nullptr;
    eLabel* mMessageLabel = nullptr;
    std::string mFailureMessage;
    std::string mFolder;
    std::vector<eWidget*> mRows;
    // An accept waits for the end of the frame.
    bool mAcceptPending = false;
    // False once the dialog is gone: the waiting accept then does nothing.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
