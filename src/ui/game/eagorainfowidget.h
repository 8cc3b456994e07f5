#pragma once

#include "board/eresourcetype.h"
#include "ui/eframedbutton.h"
#include "ui/game/eemployingbuildinginfowidget.h"

class eAgoraBase;
class eLabel;

// The panel of a common or grand agora, also opened for its vendors, its
// empty spaces and the roads through it: six goods buttons in two rows
// over the employment frame.
class eAgoraInfoWidget : public eEmployingBuildingInfoWidget {
public:
    using eEmployingBuildingInfoWidget::eEmployingBuildingInfoWidget;

    // A click on a goods button switches the deliveries of the vendor of
    // those goods; nothing without one, or once the agora is gone.
    void initialize(eAgoraBase* agora);
};

// One goods button of the agora panel: the goods' name, their icon with
// the vendor's stock and a line with the vendor's state.
class eAgoraButton : public eFramedButton {
public:
    using eFramedButton::eFramedButton;

    // Builds the content: a body of 123 x 80 (times the interface scale)
    // 5 in from the top-left corner, the button 10 larger.
    void initialize(eAgoraBase* agora, eResourceType resource);
    // The state line: no vendor, deliveries off, stocked, or waiting for
    // goods; re-fitted to its text. The stock number stays as it was.
    void updateStatus(eAgoraBase* agora, eResourceType resource);

    eLabel* statusLabel() const { return mStatusLabel; }

private:
    // Owned by the button's body.
    eLabel* mStatusLabel = nullptr;
};
