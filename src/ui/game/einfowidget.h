#pragma once

#include <string>
#include <vector>

#include "ui/eframedwidget.h"

class eGameWidget;
class eLabel;
class eOkButton;

// The base of the info panels and of the fulfil dialog: a framed panel
// (frame type 1) with a title at the top, an OK button at the bottom right
// and a column of content widgets between them. It takes left presses only,
// so a right click reaches the screen below.
class eInfoWidget : public eFramedWidget {
public:
    // The empty panel: no title, no content, no OK button.
    eInfoWidget(eMainWindow* window, eGameWidget* gameWidget, bool smallWidth,
                bool smallHeight);

    // Sizes the panel by interface size (660 x 540 or, with the small
    // flags, 480 x 400 at scale 1), centres it in its parent when it has
    // one, adds the title at the top centre and the OK button 2p in from
    // the bottom-right corner (no press action of its own).
    void initialize(const std::string& title);

    using eWidget::addWidget;
    // Appends a content widget of the given height: p below the previous
    // one (the first right under the title), 2p in from the sides; a
    // central widget gives up that height and p.
    void addWidget(eWidget* w, int height);
    eWidget* addEmptyWidget(int height);
    // A small-font label wrapped to the content width.
    void addText(const std::string& text);
    // A framed sub-panel (frame type 2) of that height; returns its inner
    // content widget, p in from the frame.
    eWidget* addFramedWidget(int height);
    // An empty widget taking the remaining height; null when the panel has
    // one already.
    eWidget* addCentralWidget();
    // The height still free for content: panel height - 6p - title height -
    // (p + height) per content widget.
    int remainingHeight() const;

    // Taken for the left button only.
    bool mousePressEvent(const eMouseEvent& e) override;

    eGameWidget* gameWidget() const { return mGameWidget; }
    bool smallWidth() const { return mSmallWidth; }
    bool smallHeight() const { return mSmallHeight; }
    const std::vector<eWidget*>& contentWidgets() const { return mContentWidgets; }
    eLabel* titleLabel() const { return mTitleLabel; }
    eWidget* centralWidget() const { return mCentralWidget; }
    eOkButton* okButton() const { return mOkButton; }

private:
    bool mSmallWidth = false;
    bool mSmallHeight = false;
    eGameWidget* mGameWidget = nullptr;
    // Children of the panel, in the order added; not owned here.
    std::vector<eWidget*> mContentWidgets;
    eLabel* mTitleLabel = nullptr;
    eWidget* mCentralWidget = nullptr;
    eOkButton* mOkButton = nullptr;
};
