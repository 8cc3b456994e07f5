#pragma once

#include <functional>

#include "ui/eframedwidget.h"

// The in-game main menu that Escape opens over the game view: resume, save,
// load and leave to the main menu. The view sizes it, gives it the four
// actions and shows it as a closable dialog.
//
// Built so far: the four actions. The entries (one button per action) are
// not yet available: wire in here.
class eGameMainMenu : public eFramedWidget {
public:
    using eAction = std::function<void()>;
    using eFramedWidget::eFramedWidget;

    // Keeps the four actions, in this order. The menu has its size already.
    void initialize(const eAction& resumeAction, const eAction& saveAction,
                    const eAction& loadAction, const eAction& quitAction);

    const eAction& resumeAction() const { return mResumeAction; }
    const eAction& saveAction() const { return mSaveAction; }
    const eAction& loadAction() const { return mLoadAction; }
    const eAction& quitAction() const { return mQuitAction; }

private:
    eAction mResumeAction;
    eAction mSaveAction;
    eAction mLoadAction;
    eAction mQuitAction;
};
