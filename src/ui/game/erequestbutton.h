#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/ebuttonbase.h"

class eDataWidget;
class eGodQuestEvent;
class eReceiveRequestEvent;
class eTexture;
class eTroopsRequestEvent;

// A row of the overview's list of what is asked of the human player: a mark
// telling whether the demand can be met now (checked at every paint), an
// icon and a name, left to right; the name turns gold while hovered. A left
// click starts meeting the demand. The button's own text stays empty.
class eRequestButton : public eButtonBase {
public:
    using eButtonBase::eButtonBase;

    // Builds the row; the caller sets its width first.
    void initialize(const std::shared_ptr<eTexture>& icon, const std::string& text,
                    const std::function<bool()>& readyCheck);
    // The ready mark (images 419-422 of the paneling) or the not-ready one
    // (415-418), the first image of the set.
    void setReady(bool ready);
    // The mark from the ready check, then the label's paint.
    void paintEvent(ePainter& painter) override;

    bool ready() const { return mReady; }
    eLabel* readyLabel() const { return mReadyLabel; }
    eLabel* iconLabel() const { return mIconLabel; }
    eLabel* textLabel() const { return mTextLabel; }

private:
    std::function<bool()> mReadyCheck;
    eLabel* mReadyLabel = nullptr;
    eLabel* mIconLabel = nullptr;
    eLabel* mTextLabel = nullptr;
    bool mReady = false;
};

// The panel's board and game view, read when a button is clicked (the game
// view is given to the panel after its list was first built). The actions
// hold their event weakly and do nothing once it has left the human
// player's list.

// A god's quest: the god's quest icon and name; ready while the first hall
// of the quest's hero among the player's cities has its hero. A click asks
// whether to send the hero, or tells that the hero has not come yet.
class eGodQuestButton : public eRequestButton {
public:
    using eRequestButton::eRequestButton;
    void initialize(eDataWidget& panel, eGodQuestEvent& quest);
};

// A request for goods: the good's icon and the asking city's name; ready
// while one of the player's cities holds the count asked. A click asks
// whether to send the goods from the first such city, or tells that no
// city holds enough.
class eResourceRequestButton : public eRequestButton {
public:
    using eRequestButton::eRequestButton;
    void initialize(eDataWidget& panel, eReceiveRequestEvent& request);
};

// A request for troops: the troops icon and the asking city's name; ready
// while a banner of the player is not abroad or a hall's hero is not away.
// A click offers the forces to send.
class eTroopsRequestButton : public eRequestButton {
public:
    using eRequestButton::eRequestButton;
    void initialize(eDataWidget& panel, eTroopsRequestEvent& request);
};

// The quest icon of the god in the interface textures of the size: images
// 171-182 of the storage bays by the god's text index, the Hera and Atlas
// pictures of their own sheet; none for another value.
std::shared_ptr<eTexture> godQuestIcon(int uiSize, int god);
