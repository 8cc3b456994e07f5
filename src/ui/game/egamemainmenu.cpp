/*
 * Fills the in-game menu in one pass: the four actions are stored, then each is paired with its
 * text in a table whose order is the order of the buttons on screen.
 */
#include "ui/game/egamemainmenu.h"

#include <string>
#include <utility>

#include "text/egametexts.h"
#include "ui/eframedbutton.h"

void eGameMainMenu::initialize(const eAction& resumeAction, const eAction& saveAction,
                               const eAction& loadAction, const eAction& quitAction) {
    mResumeAction = resumeAction;
    mSaveAction = saveAction;
    mLoadAction = loadAction;
    mQuitAction = quitAction;
    setType(1);
    const std::pair<std::string, eAction> entries[4] = {
        {languageText("resume_game"), resumeAction},
        {gameText(1, 4), saveAction},
        {gameText(1, 3), loadAction},
        {gameText(1, 5), quitAction},
    };
    for(const auto& [text, action] : entries) {
        auto* const button = new eFramedButton(window());
        button->disableUnderline();
        button->setText(text);
        button->fitContent();
        button->setPressAction(action);
        addWidget(button);
        // Centring needs the width that fitContent gave the button: 120 in a menu of 400 gives x =
        // 140.
        button->setX((width() - button->width()) / 2);
        mButtons.push_back(button);
    }
    layoutVertically();
}
