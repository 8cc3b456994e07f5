/*
 * Shows a tall content through a smaller clipped viewport and builds the scroll bar, the framed
 * viewport and the text view around it. Buttons, keys and the wheel first move the offset with
 * scrollBy, which does not know the content's height; updateScroll then limits it and hands it to
 * the redirect, so a change of the offset needs both calls in that order. Painting shifts the
 * content by the same offset, which keeps what is seen and what the mouse hits together.
 */
#include "ui/escrollwidget.h"

#include <algorithm>

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_scancode.h>

#include "board/eintmath.h"
#include "ui/ebutton.h"
#include "ui/eframedwidget.h"
#include "ui/elabel.h"
#include "ui/epainter.h"
#include "ui/evaluewidgets.h"

namespace {
constexpr int gArrowStep = 35;
constexpr int gWheelStep = 10;
} // namespace

eScrollWidget::~eScrollWidget() { delete mContent; }

void eScrollWidget::setScrollArea(eWidget* content) {
    // Setting the current content again must not delete it, as it is used below; the call then
    // only limits the offset anew.
    if(mContent != content) delete mContent;
    mContent = content;
    setRedirectWidget(content);
    updateScroll();
}

eWidget* eScrollWidget::takeScrollArea() {
    eWidget* const content = mContent;
    mContent = nullptr;
    // Without this, hit tests would still go to a widget that the caller may delete. The offset
    // stays, and the next setScrollArea limits it to the new content.
    setRedirectWidget(nullptr);
    return content;
}

void eScrollWidget::scrollBy(int64_t delta) { mScrollOffset = clampedAdd(mScrollOffset, delta); }

void eScrollWidget::updateScroll() {
    const int h = height();
    int range = 0;
    if(!mContent) {
        mScrollOffset = 0;
    } else {
        // Content 500 high in a viewport of 200 gives a range of 300, so an offset of 320 becomes
        // 300. Content shorter than the viewport gives 0 and cannot scroll.
        range = std::max(0, mContent->height() - h);
        mScrollOffset = std::clamp(mScrollOffset, 0, range);
    }
    setRedirectOffset(0, mScrollOffset);
    if(mUpButton) mUpButton->setVisible(mContent && mScrollOffset > 0);
    if(mDownButton) mDownButton->setVisible(mContent && mScrollOffset < range);
}

void eScrollWidget::addScrollButtons() {
    auto* const up = new eSmallUpButton(window());
    addWidget(up);
    up->align(eAlignment::right | eAlignment::top);
    up->setPressAction([this]() {
        scrollBy(-gArrowStep);
        updateScroll();
    });
    auto* const down = new eSmallDownButton(window());
    addWidget(down);
    down->align(eAlignment::right | eAlignment::bottom);
    down->setPressAction([this]() {
        scrollBy(gArrowStep);
        updateScroll();
    });
    mUpButton = up;
    mDownButton = down;
    // Both arrows are known to updateScroll from here on; this call gives them their first
    // visibility.
    updateScroll();
}

void eScrollWidget::refresh() {
    eWidget::refresh();
    if(mContent) mContent->refresh();
}

void eScrollWidget::paintEvent(ePainter& painter) {
    if(!mContent) return;
    SDL_Renderer* const r = painter.renderer();
    // The clip is taken before the painter is shifted, so it stays on the viewport while the
    // content moves under it.
    const SDL_Rect clip{painter.x(), painter.y(), width(), height()};
    if(r) SDL_RenderSetClipRect(r, &clip);
    painter.save();
    painter.translate(0, -mScrollOffset);
    mContent->paintTree(painter);
    painter.restore();
    if(r) SDL_RenderSetClipRect(r, nullptr);
}

// The vertical arrow keys are used up here even at the ends of the range or without content. Other
// keys go to the content with the pointer's height moved into its coordinates: y 20 at offset 100
// becomes 120.
bool eScrollWidget::keyPressEvent(const eKeyPressEvent& e) {
    if(e.key == SDL_SCANCODE_UP || e.key == SDL_SCANCODE_DOWN) {
        scrollBy(e.key == SDL_SCANCODE_UP ? -gArrowStep : gArrowStep);
        updateScroll();
        return true;
    }
    if(!mContent) return false;
    eKeyPressEvent moved = e;
    moved.y = clampedAdd(e.y, mScrollOffset);
    return dispatchKeyPress(mContent, moved);
}

bool eScrollWidget::mouseWheelEvent(const eMouseWheelEvent& e) {
    // A positive dy scrolls towards the top: dy 3 changes the offset by -30. The 64-bit factor
    // keeps the product from overflowing.
    scrollBy(-static_cast<int64_t>(gWheelStep) * e.dy);
    updateScroll();
    return true;
}

void eScrollBar::initialize(int height) {
    auto* const up = new eBasicButton(&eInterfaceTextures::scrollUpButton, window());
    up->setPressAction([this]() {
        if(!mScrollWidget) return;
        mScrollWidget->scrollBy(-gArrowStep);
        mScrollWidget->updateScroll();
    });
    auto* const down = new eBasicButton(&eInterfaceTextures::scrollDownButton, window());
    down->setPressAction([this]() {
        if(!mScrollWidget) return;
        mScrollWidget->scrollBy(gArrowStep);
        mScrollWidget->updateScroll();
    });
    resize(up->width(), height);
    addWidget(up);
    addWidget(down);
    up->move(0, 0);
    down->move(0, height - down->height());
}

int eScrollWidgetComplete::inset(int uiSize) {
    return defaultPadding(::interfaceScale(uiSize)) / 2;
}

void eScrollWidgetComplete::initialize() {
    const int w = width();
    const int h = height();
    const int e = inset(resolution().uiSize());
    // The bar is built first because the frame's width is what the bar and one padding leave over.
    mScrollBar = new eScrollBar(window());
    mScrollBar->initialize(h);
    addWidget(mScrollBar);

    auto* const frame = new eFramedWidget(window());
    frame->setType(2);
    frame->setPadding(0);
    frame->resize(w - mScrollBar->width() - padding(), h);
    frame->move(0, 0);
    mScrollWidget = new eScrollWidget(window());
    frame->addWidget(mScrollWidget);
    mScrollWidget->move(e, e);
    // The inset is taken off at both sides: a frame 300 wide with an inset of 5 holds a viewport
    // 290 wide.
    mScrollWidget->resize(frame->width() - 2 * e, h - 2 * e);
    mScrollBar->setScrollWidget(mScrollWidget);
    addWidget(frame);
    mScrollBar->move(w - mScrollBar->width(), 0);
}

void eTextScroller::initialize() {
    const int w = width();
    const int h = height();
    mScrollArea = new eScrollWidgetComplete(window());
    // The size must be set before initialize, which reads it to lay out the bar and the frame.
    mScrollArea->resize(w, h);
    mScrollArea->initialize();
    mScrollLabel = new eLabel(window());
    const int wrap = mScrollArea->width() - mScrollArea->scrollBar()->width() -
                     3 * mScrollArea->padding();
    mScrollLabel->setWrapWidth(wrap);
    mScrollLabel->setWidth(wrap);
    mScrollLabel->setPadding(0);
    mScrollLabel->updateTextTexture();
    mScrollArea->scrollWidget()->setScrollArea(mScrollLabel);
    addWidget(mScrollArea);
    // The scrolling view and the plain frame cover the same place, so one of them is hidden;
    // setText decides which.
    mScrollArea->setVisible(false);

    mFrame = new eFramedWidget(window());
    mFrame->setPadding(0);
    mFrame->setType(2);
    mFrame->resize(w, h);
    const int m = smallPadding(interfaceScale());
    mFrameLabel = new eLabel(window());
    mFrameLabel->setPadding(0);
    mFrameLabel->setWrapWidth(w - 2 * m);
    mFrame->addWidget(mFrameLabel);
    mFrameLabel->move(m, m);
    addWidget(mFrame);
}

void eTextScroller::setText(const std::string& text) {
    // Before initialize there are no labels, and the text is dropped.
    if(!mFrame) return;
    const int m = smallPadding(interfaceScale());
    mFrameLabel->setText(text);
    mFrameLabel->fitContent();
    // The plain label is measured at its wrapped height: in a frame 200 high with a margin of 5, a
    // text taller than 190 goes to the scrolling view.
    const bool tall = mFrameLabel->height() > mFrame->height() - 2 * m;
    mFrame->setVisible(!tall);
    mScrollLabel->setText(text);
    mScrollLabel->fitContent();
    mScrollArea->setVisible(tall);
    // A new text starts at its top. setScrollOffset only stores the number, so updateScroll has to
    // follow.
    mScrollArea->scrollWidget()->setScrollOffset(0);
    mScrollArea->scrollWidget()->updateScroll();
}
