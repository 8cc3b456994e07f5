/*
 * Builds the widget tree's shared behaviour: sizing, layout along an axis, ownership, painting and
 * the routing of input. Painting goes from a widget to its visible children in list order, and hit
 * tests walk the same list backwards, so the widget painted last is asked first. The dispatch
 * functions first look at the three class-wide pointers, which let a grabbing or pressed widget
 * receive input wherever the pointer is, and fall back to a hit test from the root. A widget that
 * is destroyed or hidden therefore has to drop out of those pointers. Deletion during a frame goes
 * through the window's deferred calls, so that loops and handlers still running keep valid
 * pointers.
 */
#include "ui/ewidget.h"

#include <algorithm>

#include "app/emainwindow.h"
#include "ui/epainter.h"

eWidget* eWidget::sKeyboardGrabber = nullptr;
eWidget* eWidget::sPressedWidget = nullptr;
eWidget* eWidget::sHoveredWidget = nullptr;

int defaultPadding(double scale) { return static_cast<int>(10 * scale); }
int smallPadding(double scale) { return defaultPadding(scale) * 3 / 4; }
int halfPadding(double scale) { return defaultPadding(scale) / 2; }
int quarterPadding(double scale) { return defaultPadding(scale) / 4; }

eWidget::eWidget(eMainWindow* window) : mWindow(window) {
    // The scale comes from the window, so mWindow must already be set; without a window the scale
    // of a default eResolution is used.
    mPadding = defaultPadding(interfaceScale());
}

eWidget::~eWidget() {
    // The children's destructors do not touch their parent's list, so it can be walked while they
    // are deleted. The redirect widget is not deleted through mRedirectWidget.
    for(eWidget* child : mChildren) delete child;
    mChildren.clear();
    clearClassPointers();
}

void eWidget::refresh() {
    // A child's refresh may add or remove widgets; work on a copy.
    const auto children = mChildren;
    // The copy holds plain pointers: a child removed during this loop is still refreshed, so it
    // must be given to deleteLater rather than deleted at once.
    for(eWidget* child : children) child->refresh();
}

// Measures from the widget's origin, so the children must be placed before this is called. A child
// at x = 10 that is 50 wide gives 60; one lying wholly at negative coordinates adds nothing.
void eWidget::sizeHint(int& width, int& height) {
    width = 0;
    height = 0;
    for(const eWidget* child : mChildren) {
        width = std::max(width, child->mX + child->mWidth);
        height = std::max(height, child->mY + child->mHeight);
    }
}

void eWidget::paintEvent(ePainter&) {}
bool eWidget::keyPressEvent(const eKeyPressEvent&) { return false; }
bool eWidget::mousePressEvent(const eMouseEvent&) { return false; }
bool eWidget::mouseReleaseEvent(const eMouseEvent&) { return false; }
bool eWidget::mouseEnterEvent(const eMouseEvent&) { return false; }
bool eWidget::mouseLeaveEvent(const eMouseEvent&) { return false; }
bool eWidget::mouseMoveEvent(const eMouseEvent&) { return false; }
bool eWidget::mouseWheelEvent(const eMouseWheelEvent&) { return false; }
void eWidget::screenPointerMoved(const eMouseEvent&) {}
void eWidget::pressCancelled() {}

eResolution eWidget::resolution() const {
    if(!mWindow) return eResolution();
    return mWindow->settings().resolution;
}

double eWidget::interfaceScale() const {
    // The leading :: picks the free function; the member of the same name would hide it here.
    return ::interfaceScale(resolution().uiSize());
}

void eWidget::interfaceSizeIndices(int& index, int& multiplier) const {
    index = resolution().uiSize();
    multiplier = index + 1;
}

void eWidget::move(int x, int y) {
    mX = x;
    mY = y;
}

void eWidget::resize(int width, int height) {
    mWidth = width;
    mHeight = height;
}

void eWidget::setSmallPadding() { mPadding = smallPadding(interfaceScale()); }
void eWidget::setHalfPadding() { mPadding = halfPadding(interfaceScale()); }
void eWidget::setQuarterPadding() { mPadding = quarterPadding(interfaceScale()); }

// The size comes from the virtual sizeHint, so a derived widget's own measure is used. A content
// width of 60 with padding 5 gives 70.
void eWidget::fitContent() {
    int w = 0;
    int h = 0;
    sizeHint(w, h);
    resize(w + 2 * mPadding, h + 2 * mPadding);
}

void eWidget::fitHeight() {
    int w = 0;
    int h = 0;
    sizeHint(w, h);
    mHeight = h + 2 * mPadding;
}

void eWidget::setVisible(bool visible) {
    mVisible = visible;
    // Hit tests pass over hidden children, but dispatch sends events straight to the class-wide
    // pointers, so a hidden widget would go on receiving input if they were kept.
    if(!visible) clearClassPointers();
}

void eWidget::clearClassPointers() {
    if(sKeyboardGrabber == this) sKeyboardGrabber = nullptr;
    if(sPressedWidget == this) sPressedWidget = nullptr;
    if(sHoveredWidget == this) sHoveredWidget = nullptr;
}

namespace {
// The position on one axis by the first of its three flags that is set;
// current when none is.
int alignedPosition(eAlignment flags, eAlignment nearEdge, eAlignment farEdge,
                    eAlignment middle, int current, int parentSize, int size) {
    if(hasAlignment(flags, nearEdge)) return 0;
    if(hasAlignment(flags, farEdge)) return parentSize - size;
    // A child larger than its parent gets a negative position here and sticks out on both sides:
    // (100 - 140) / 2 = -20.
    if(hasAlignment(flags, middle)) return (parentSize - size) / 2;
    return current;
}
}

void eWidget::align(eAlignment alignment) {
    if(!mParent) return;
    // Uses the sizes as they are now; a later resize of the widget or its parent does not move it,
    // so align again after one.
    mX = alignedPosition(alignment, eAlignment::left, eAlignment::right,
                         eAlignment::hcenter, mX, mParent->mWidth, mWidth);
    mY = alignedPosition(alignment, eAlignment::top, eAlignment::bottom,
                         eAlignment::vcenter, mY, mParent->mHeight, mHeight);
}

namespace {
// The children placed one after another along an axis: the first at first,
// each next one gap after the end of the previous.
void placeInRow(const std::vector<eWidget*>& children, bool vertical,
                int first, int gap) {
    int pos = first;
    for(eWidget* child : children) {
        if(vertical) {
            child->setY(pos);
            pos += child->height() + gap;
        } else {
            child->setX(pos);
            pos += child->width() + gap;
        }
    }
}

int sumOfSizes(const std::vector<eWidget*>& children, bool vertical) {
    int sum = 0;
    for(const eWidget* child : children) {
        sum += vertical ? child->height() : child->width();
    }
    return sum;
}
}

void eWidget::stackVertically(int gap, bool visibleOnly) {
    if(!visibleOnly) return placeInRow(mChildren, true, 0, gap);
    std::vector<eWidget*> shown;
    for(eWidget* child : mChildren) {
        if(child->mVisible) shown.push_back(child);
    }
    // Hidden children keep their old position and leave no hole in the stack.
    placeInRow(shown, true, 0, gap);
}

void eWidget::stackHorizontally(int gap) { placeInRow(mChildren, false, 0, gap); }

void eWidget::layoutVertically() {
    const int count = static_cast<int>(mChildren.size());
    // Dividing by count + 1 also keeps an empty widget from dividing by zero. A height of 100 with
    // two children of 20 gives a gap of 20 and positions 20 and 60; children too large for the
    // space give a negative gap and overlap.
    const int gap = (mHeight - sumOfSizes(mChildren, true)) / (count + 1);
    placeInRow(mChildren, true, gap, gap);
}

void eWidget::layoutHorizontally() {
    const int count = static_cast<int>(mChildren.size());
    const int gap = (mWidth - sumOfSizes(mChildren, false)) / (count + 1);
    placeInRow(mChildren, false, gap, gap);
}

namespace {
// The children from 0 to the end of length with equal gaps. The gaps'
// remainder is left after the last child, or, with lastFlush, shared out a
// pixel each to the first gaps so that the last child ends at length.
void spreadInRow(const std::vector<eWidget*>& children, bool vertical, int length,
                 bool lastFlush) {
    const int count = static_cast<int>(children.size());
    // With one child, the division by count - 1 below would be by zero.
    if(count < 2) return;
    const int space = length - sumOfSizes(children, vertical);
    const int gap = space / (count - 1);
    if(!lastFlush) return placeInRow(children, vertical, 0, gap);
    // The remainder is smaller in size than the number of gaps, so it is used up before the last
    // child is placed. Three children of 20 in a length of 103 leave 43: gap 21, rest 1, positions
    // 0, 42 and 83, the last ending at 103.
    int rest = space - gap * (count - 1);
    int pos = 0;
    for(eWidget* const child : children) {
        if(vertical) child->setY(pos);
        else child->setX(pos);
        pos += (vertical ? child->height() : child->width()) + gap;
        if(rest != 0) {
            // When the children are longer than the space, gap and rest are negative and the
            // overlap is shared out the same way: a length of 55 gives gap -2, rest -1 and
            // positions 0, 17 and 35.
            const int one = rest > 0 ? 1 : -1;
            pos += one;
            rest -= one;
        }
    }
}
} // namespace

void eWidget::spreadVertically(bool lastFlush) {
    spreadInRow(mChildren, true, mHeight, lastFlush);
}

void eWidget::spreadHorizontally(bool lastFlush) {
    spreadInRow(mChildren, false, mWidth, lastFlush);
}

void eWidget::addWidget(eWidget* child) {
    // The destructor deletes every entry of this list, so a child may be in it once and in no
    // other widget's list.
    mChildren.push_back(child);
    child->mParent = this;
}

void eWidget::addWidgetFirst(eWidget* child) {
    mChildren.insert(mChildren.begin(), child);
    child->mParent = this;
}

void eWidget::removeWidget(eWidget* child) {
    const auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if(it == mChildren.end()) return;
    mChildren.erase(it);
    child->mParent = nullptr;
}

void eWidget::removeAllWidgets() {
    for(eWidget* child : mChildren) child->mParent = nullptr;
    mChildren.clear();
}

void eWidget::deleteLater() {
    if(mDeletePending) return;
    // Leaving the parent first keeps the parent's destructor from deleting the widget a second
    // time if it runs before the deferred call.
    if(mParent) mParent->removeWidget(this);
    mWindow->addDeferredCall([this]() { delete this; });
    mDeletePending = true;
}

void eWidget::deleteChildrenLater() {
    for(eWidget* child : mChildren) {
        // A pending child already has its deletion queued; a second call would delete it twice.
        if(child->mDeletePending) continue;
        child->mParent = nullptr;
        mWindow->addDeferredCall([child]() { delete child; });
        child->mDeletePending = true;
    }
    mChildren.clear();
}

void eWidget::setRedirectOffset(int x, int y) {
    mRedirectX = x;
    mRedirectY = y;
}

void eWidget::paintTree(ePainter& painter) {
    painter.save();
    painter.translate(mX, mY);
    // The inner save keeps whatever paintEvent changes in the painter away from the children,
    // which start from the translation alone.
    painter.save();
    paintEvent(painter);
    painter.restore();
    // A child may hand itself to deleteLater while it paints, which takes it
    // out of this list; work on a copy (it stays alive until the frame ends).
    const auto children = mChildren;
    for(eWidget* child : children) {
        if(child->mVisible) child->paintTree(painter);
    }
    painter.restore();
}

template <typename E>
eWidget* eWidget::hitTest(eWidget* widget, const E& e,
                          bool (eWidget::*handler)(const E&),
                          bool followRedirect) {
    // This test comes before the children are tried, so a part of a child that lies outside its
    // parent cannot be hit.
    if(e.x < 0 || e.y < 0 || e.x > widget->mWidth || e.y > widget->mHeight) {
        return nullptr;
    }
    // Handlers run only on the widget that finally takes the event, but one
    // that refuses may still change the tree: the index is checked again.
    for(size_t i = widget->mChildren.size(); i-- > 0;) {
        if(i >= widget->mChildren.size()) continue;
        eWidget* child = widget->mChildren[i];
        if(!child->mVisible) continue;
        E moved = e;
        moved.x -= child->mX;
        moved.y -= child->mY;
        if(eWidget* found = hitTest(child, moved, handler, followRedirect)) {
            return found;
        }
    }
    // Reached when no child took the event. The widget's own handler is then skipped, and the
    // false passed on allows a single redirect, so widgets pointing at each other cannot recurse
    // for ever. With an offset of 100, an event at x = 30 arrives at x = 130.
    if(widget->mRedirectWidget && followRedirect) {
        E moved = e;
        moved.x += widget->mRedirectX;
        moved.y += widget->mRedirectY;
        return hitTest(widget->mRedirectWidget, moved, handler, false);
    }
    // The call is virtual through the member pointer, so an override runs although the pointer
    // names the base handler.
    return (widget->*handler)(e) ? widget : nullptr;
}

eWidget* eWidget::hitTestKey(eWidget* widget, const eKeyPressEvent& e,
                             bool followRedirect) {
    return hitTest<eKeyPressEvent>(widget, e, &eWidget::keyPressEvent, followRedirect);
}

eWidget* eWidget::hitTestMouse(eWidget* widget, const eMouseEvent& e,
                               eMouseHandler handler, bool followRedirect) {
    return hitTest<eMouseEvent>(widget, e, handler, followRedirect);
}

eWidget* eWidget::hitTestWheel(eWidget* widget, const eMouseWheelEvent& e,
                               bool followRedirect) {
    return hitTest<eMouseWheelEvent>(widget, e, &eWidget::mouseWheelEvent,
                                     followRedirect);
}

namespace {
// The window position of a widget: its position summed over its ancestors.
SDL_Point windowPosition(const eWidget* w) {
    SDL_Point p{0, 0};
    for(; w; w = w->parent()) {
        p.x += w->x();
        p.y += w->y();
    }
    return p;
}

// The event, given relative to root, moved into target's coordinates.
template <typename E>
E translated(const E& e, const eWidget* root, const eWidget* target) {
    if(root == target) return e;
    const SDL_Point r = windowPosition(root);
    const SDL_Point t = windowPosition(target);
    E result = e;
    // Goes through window coordinates: with the root at 0 and the target at x = 100, an event at
    // 120 becomes 20.
    result.x = e.x + r.x - t.x;
    result.y = e.y + r.y - t.y;
    return result;
}
}

bool eWidget::dispatchKeyPress(eWidget* root, const eKeyPressEvent& e) {
    eWidget* target = sKeyboardGrabber ? sKeyboardGrabber : sPressedWidget;
    if(target) {
        // The handler's answer is ignored: a grabbing or pressed widget uses up the key even when
        // it refuses it.
        target->keyPressEvent(translated(e, root, target));
        return true;
    }
    return hitTestKey(root, e, false) != nullptr;
}

void eWidget::dispatchMousePress(eWidget* root, const eMouseEvent& e) {
    if(eWidget* pressed = sPressedWidget) {
        // A further press during a held one, such as a second button, stays with the widget that
        // took the first.
        pressed->mousePressEvent(translated(e, root, pressed));
        return;
    }
    sPressedWidget = hitTestMouse(root, e, &eWidget::mousePressEvent, true);
}

void eWidget::cancelPress() {
    eWidget* const pressed = sPressedWidget;
    // Cleared before the call, so that pressCancelled already sees no press in progress.
    sPressedWidget = nullptr;
    if(pressed) pressed->pressCancelled();
}

void eWidget::dispatchMouseRelease(eWidget* root, const eMouseEvent& e) {
    eWidget* const target = sPressedWidget;
    // Cleared before the handlers run, so that a press or dialog they start is not mixed up with
    // the finished one.
    sPressedWidget = nullptr;
    if(!target) {
        hitTestMouse(root, e, &eWidget::mouseReleaseEvent, true);
        return;
    }
    const eMouseEvent moved = translated(e, root, target);
    target->mouseReleaseEvent(moved);
    // The target is used again after its release handler, so a handler that closes its own widget
    // must use deleteLater. The leave is sent even if the pointer is still over it; the hit test
    // below then sends an enter to what lies there.
    target->mouseLeaveEvent(moved);
    hitTestMouse(root, e, &eWidget::mouseEnterEvent, true);
}

void eWidget::dispatchMouseMove(eWidget* root, const eMouseEvent& e) {
    root->screenPointerMoved(e);
    // While a press is held the hovered widget stays as it was, so a drag across other widgets
    // sends them no enter or leave.
    if(eWidget* pressed = sPressedWidget) {
        pressed->mouseMoveEvent(translated(e, root, pressed));
        return;
    }
    eWidget* const hovered = hitTestMouse(root, e, &eWidget::mouseMoveEvent, true);
    if(hovered == sHoveredWidget) return;
    if(sHoveredWidget) sHoveredWidget->mouseLeaveEvent(e);
    if(hovered) hovered->mouseEnterEvent(e);
    sHoveredWidget = hovered;
}

void eWidget::dispatchMouseWheel(eWidget* root, const eMouseWheelEvent& e) {
    if(eWidget* pressed = sPressedWidget) {
        pressed->mouseWheelEvent(translated(e, root, pressed));
        return;
    }
    // No redirect is followed, so a widget that has one gets the wheel in its own handler once its
    // children refuse it.
    hitTestWheel(root, e, false);
}
