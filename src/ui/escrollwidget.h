#pragma once

#include <string>

#include "ui/ewidget.h"

class eFramedWidget;
class eLabel;
class eSmallDownButton;
class eSmallUpButton;

// A viewport showing a content widget shifted up by the scroll offset and
// clipped to the viewport. The content is not a child: the viewport owns it
// and sends mouse hit tests on to it (the redirect) at the scrolled
// position. The arrow keys and the optional small arrows move 35 pixels, a
// wheel unit 10, whatever the interface scale.
class eScrollWidget : public eWidget {
public:
    explicit eScrollWidget(eMainWindow* window) : eWidget(window) {}
    ~eScrollWidget() override;

    // Takes ownership of content (a widget without a parent); a previous
    // content is deleted.
    void setScrollArea(eWidget* content);
    // Gives the content back to the caller (who then owns it); the viewport
    // shows nothing until the next setScrollArea.
    eWidget* takeScrollArea();
    // Clamps the offset to the content, updates the redirect offset and
    // shows each arrow only while there is more to scroll that way.
    void updateScroll();
    // Small arrows at the top right and bottom right; the viewport has its
    // final size.
    void addScrollButtons();

    // Moves the offset by delta (within the int range); the caller then
    // calls updateScroll.
    void scrollBy(int64_t delta);
    void setScrollOffset(int offset) { mScrollOffset = offset; }
    int scrollOffset() const { return mScrollOffset; }
    eWidget* content() const { return mContent; }
    eSmallUpButton* upButton() const { return mUpButton; }
    eSmallDownButton* downButton() const { return mDownButton; }

    void refresh() override;
    void paintEvent(ePainter& painter) override;
    bool keyPressEvent(const eKeyPressEvent& e) override;
    bool mouseWheelEvent(const eMouseWheelEvent& e) override;

private:
    int mScrollOffset = 0;
    eWidget* mContent = nullptr;
    eSmallUpButton* mUpButton = nullptr;
    eSmallDownButton* mDownButton = nullptr;
};

// A column of an up and a down button that scroll one viewport.
class eScrollBar : public eWidget {
public:
    explicit eScrollBar(eMainWindow* window) : eWidget(window) {}

    // The buttons at the top and the bottom of a bar of this height, as wide
    // as the up button.
    void initialize(int height);
    void setScrollWidget(eScrollWidget* w) { mScrollWidget = w; }
    eScrollWidget* scrollWidget() const { return mScrollWidget; }

private:
    eScrollWidget* mScrollWidget = nullptr;
};

// A framed viewport with a scroll bar at its right.
class eScrollWidgetComplete : public eWidget {
public:
    explicit eScrollWidgetComplete(eMainWindow* window) : eWidget(window) {}

    // Builds the bar and the frame for the size the owner gave; the viewport
    // sits int(10 x scale) / 2 inside the frame.
    void initialize();
    // How far the viewport sits inside the frame at an interface size:
    // int(10 x scale) / 2, that is 2, 5, 7 and 10.
    static int inset(int uiSize);
    eScrollBar* scrollBar() const { return mScrollBar; }
    eScrollWidget* scrollWidget() const { return mScrollWidget; }

private:
    eScrollBar* mScrollBar = nullptr;
    eScrollWidget* mScrollWidget = nullptr;
};

// A text in a simple frame while it fits, in a scrolling view when not.
class eTextScroller : public eWidget {
public:
    explicit eTextScroller(eMainWindow* window) : eWidget(window) {}

    // After the owner gave the size.
    void initialize();
    void setText(const std::string& text);

    eFramedWidget* frame() const { return mFrame; }
    eLabel* frameLabel() const { return mFrameLabel; }
    eLabel* scrollLabel() const { return mScrollLabel; }
    eScrollWidgetComplete* scrollArea() const { return mScrollArea; }

private:
    eFramedWidget* mFrame = nullptr;
    eLabel* mFrameLabel = nullptr;
    eLabel* mScrollLabel = nullptr;
    eScrollWidgetComplete* mScrollArea = nullptr;
};
