#pragma once

#include <functional>
#include <vector>

#include "ui/eframedwidget.h"

class eFramedButton;

// The in-game main menu that Escape opens over the game view: resume, save,
// load and leave to the main menu. The view sizes it, gives it the four
// actions and shows it as a closable dialog.
class eGameMainMenu : public eFramedWidget {
public:
    using eAction = std::function<void()>;
    using eFramedWidget::eFramedWidget;

    // Keeps the four actions and builds one framed button per action, in
    // this order ("resume_game", save, load, leave), each fitted to its
    // text, centred horizontally, with equal gaps above, between and below
    // them. The menu has its size already.
    void initialize(const eAction& resumeAction, const eAction& saveAction,
                    const eAction& loadAction, const eAction& quitAction);

    const eAction& resumeAction() const { return mResumeAction; }
    const eAction& saveAction() const { return mSaveAction; }
    const eAction& loadAction() const { return mLoadAction; }
    const eAction& quitAction() const { return mQuitAction; }
    // The entries' buttons, top to bottom.
    const std::vector<eFramedButton*>& buttons() const { return mButtons; }

private:
    eAction mResumeAction;
    eAction mSaveAction;
    eAction mLoadAction;
    eAction mQuitAction;
    std::vector<eFramedButton*> mButtons;
};
