#pragma once

#include <vector>

#include "board/eboardpointer.h"
#include "ui/elabel.h"

class eBasicButton;
class eFramedWidget;
class eGameBoard;
class eMiniMap;

// The side menu the game view shows in place of its game menu while
// soldiers are selected: a picture with a mini-map, a caption picture, a
// grid of seven picture buttons and an empty framed box. Two of the buttons
// share one place: call the selected banners out of their houses, or send
// the selection home; only one of them shows.
class eArmyMenu : public eLabel {
public:
    using eLabel::eLabel;

    // Builds the menu at the multiplier m = interface size + 1; the send
    // home button starts hidden.
    void initialize(eGameBoard* board);

    // The game view's choice of every frame: the call-out button while a
    // selected banner is at home, else the send-home button.
    void showSelectedPanel(bool anySelectedAtHome);
    bool firstPanelShown() const;

    // The board; null once it is gone.
    eGameBoard* board() const { return mBoard.get(); }
    eMiniMap* miniMap() const { return mMiniMap; }
    eWidget* innerWidget() const { return mInnerWidget; }
    eLabel* captionLabel() const { return mCaptionLabel; }
    eBasicButton* callOutButton() const { return mCallOutButton; }
    eBasicButton* sendHomeButton() const { return mSendHomeButton; }
    eFramedWidget* box() const { return mBox; }
    // The seven buttons in the order built: two rows of two, then call
    // out, send home and the last one.
    const std::vector<eBasicButton*>& buttons() const { return mButtons; }

private:
    // Every selected banner is called out; the send-home button shows.
    void callOut();
    // The selection goes home; the call-out button shows.
    void sendHome();

    eBoardPointer mBoard;
    eMiniMap* mMiniMap = nullptr;
    eWidget* mInnerWidget = nullptr;
    eLabel* mCaptionLabel = nullptr;
    eBasicButton* mCallOutButton = nullptr;
    eBasicButton* mSendHomeButton = nullptr;
    eFramedWidget* mBox = nullptr;
    std::vector<eBasicButton*> mButtons;
};
