#include "ui/game/egamemainmenu.h"

void eGameMainMenu::initialize(const eAction& resumeAction, const eAction& saveAction,
                               const eAction& loadAction, const eAction& quitAction) {
    mResumeAction = resumeAction;
    mSaveAction = saveAction;
    mLoadAction = loadAction;
    mQuitAction = quitAction;
    // Not yet available: wire in here (the four entries).
}
