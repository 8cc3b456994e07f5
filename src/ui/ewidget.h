#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "app/esettings.h"
#include "ui/ealignment.h"
#include "ui/emouseevent.h"

class eMainWindow;
class ePainter;
class eResourceType;
class eTexture;

// Padding presets of an interface scale, in integer arithmetic (multiply
// first, then divide, truncating).
int defaultPadding(double scale);  // int(10 x scale): 5, 10, 15, 20
int smallPadding(double scale);    // default x 3 / 4: 3, 7, 11, 15
int halfPadding(double scale);     // default / 2: 2, 5, 7, 10
int quarterPadding(double scale);  // default / 4: 1, 2, 3, 5

// A rectangle placed relative to its parent, owning its children, painting
// itself and then its visible children, and taking keyboard and mouse
// events. Every screen, dialog and control is a tree of widgets; the main
// window paints the current one and hands it every input event through the
// dispatch operations below.
//
// Ownership: a widget deletes its children when it is destroyed, but
// destruction does not detach it from its parent. A widget is therefore
// deleted only by its parent or through deleteLater, which detaches it first
// and deletes it after the frame.
class eWidget {
public:
    explicit eWidget(eMainWindow* window);

    // Re-creates what depends on the renderer; the base refreshes every
    // child, first to last.
    virtual void refresh();
    // Deletes the children and clears the class-wide pointers that point to
    // this widget.
    virtual ~eWidget();
    // The natural size of the content: the base gives the bounding box of
    // every child, visible or not (0 x 0 without children).
    virtual void sizeHint(int& width, int& height);
    // Draws the widget itself, the painter's origin being its top-left
    // corner. The base draws nothing.
    virtual void paintEvent(ePainter& painter);
    // Each handler returns true when the widget takes the event; the base
    // versions take nothing.
    virtual bool keyPressEvent(const eKeyPressEvent& e);
    virtual bool mousePressEvent(const eMouseEvent& e);
    virtual bool mouseReleaseEvent(const eMouseEvent& e);
    virtual bool mouseEnterEvent(const eMouseEvent& e);
    virtual bool mouseLeaveEvent(const eMouseEvent& e);
    // True makes the widget the hovered widget.
    virtual bool mouseMoveEvent(const eMouseEvent& e);
    virtual bool mouseWheelEvent(const eMouseWheelEvent& e);
    // Every pointer move given to a screen, in the screen's coordinates,
    // before a widget of it takes the move; the base does nothing. A screen
    // that follows the pointer over its own children too overrides it.
    virtual void screenPointerMoved(const eMouseEvent& e);
    // The press this widget took ends without its release: a dialog or
    // another screen came in front of it. The base does nothing.
    virtual void pressCancelled();

    eWidget(const eWidget&) = delete;
    eWidget& operator=(const eWidget&) = delete;

    int x() const { return mX; }
    int y() const { return mY; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    int padding() const { return mPadding; }
    bool isVisible() const { return mVisible; }
    bool deletePending() const { return mDeletePending; }
    eWidget* parent() const { return mParent; }
    const std::vector<eWidget*>& children() const { return mChildren; }
    eMainWindow* window() const { return mWindow; }
    const std::string& tooltip() const { return mTooltip; }
    // The widget's own area in its own coordinates: {0, 0, width, height}.
    SDL_Rect rect() const { return {0, 0, mWidth, mHeight}; }
    // A copy of the window's current resolution.
    eResolution resolution() const;
    // The scale of the window's current interface size.
    double interfaceScale() const;
    // index = uiSize, multiplier = uiSize + 1: screens multiply a pixel size
    // chosen for the smallest interface by the multiplier.
    void interfaceSizeIndices(int& index, int& multiplier) const;

    void move(int x, int y);
    void setX(int x) { mX = x; }
    void setY(int y) { mY = y; }
    void resize(int width, int height);
    void setWidth(int width) { mWidth = width; }
    void setHeight(int height) { mHeight = height; }
    void setPadding(int padding) { mPadding = padding; }
    void setNoPadding() { mPadding = 0; }
    void setSmallPadding();
    void setHalfPadding();
    void setQuarterPadding();

    // Size = sizeHint plus the padding on every side.
    void fitContent();
    // The same for the height only.
    void fitHeight();

    // Showing only sets the flag; hiding also clears every class-wide
    // pointer that points to this widget (not to its children).
    void setVisible(bool visible);
    void hide() { setVisible(false); }
    void show() { setVisible(true); }
    void setTooltip(const std::string& tooltip) { mTooltip = tooltip; }

    // Places the widget in its parent by the first horizontal flag set
    // (left, right, hcenter) and the first vertical one (top, bottom,
    // vcenter); an axis without a flag is left alone, and so is a widget
    // without a parent. Halves truncate towards zero.
    void align(eAlignment alignment);

    // Layouts of the children along one axis; the other coordinate is not
    // touched, and every child counts, hidden ones too, except in
    // stackVertically with visibleOnly. Divisions truncate towards zero.
    // One after the other from 0 with gap between.
    void stackVertically(int gap = 0, bool visibleOnly = false);
    void stackHorizontally(int gap = 0);
    // Equal gaps above, between and below.
    void layoutVertically();
    void layoutHorizontally();
    // The first at 0, the last ending at the far edge (up to the remainder;
    // with lastFlush the remainder goes a pixel each to the first gaps and
    // the last ends exactly there); nothing with fewer than two children.
    void spreadVertically(bool lastFlush = false);
    void spreadHorizontally(bool lastFlush = false);

    // Appends the child and makes this widget its parent. It does not
    // detach the child from a former parent: callers removeWidget first.
    void addWidget(eWidget* child);
    // Inserts the child at the front: painted first, hit-tested last.
    void addWidgetFirst(eWidget* child);
    // Removes the first occurrence of child and clears its parent; nothing
    // when it is not a child. The caller then owns it.
    void removeWidget(eWidget* child);
    // Detaches every child; nothing is deleted.
    void removeAllWidgets();

    // Detaches the widget and deletes it after the frame, through the
    // window's deferred calls; a widget already pending queues nothing. The
    // widget stays valid until the deferred calls run.
    void deleteLater();
    // Detaches and queues the deletion of every child not yet pending, and
    // leaves the widget without children.
    void deleteChildrenLater();

    // Where a mouse hit test continues, with the event moved by (x, y), when
    // no child took the event (scroll widgets point it at their content).
    void setRedirectWidget(eWidget* widget) { mRedirectWidget = widget; }
    void setRedirectOffset(int x, int y);
    eWidget* redirectWidget() const { return mRedirectWidget; }

    // Paints the widget (painter origin at its top-left corner) and then its
    // visible children, first to last. The widget's own visible flag is the
    // caller's business.
    void paintTree(ePainter& painter);

    // Turns this widget into a row of a gift or request dialog: int(480 x
    // scale) wide, two icon gaps d = 13 x scale (rounded) high, no padding,
    // the icon at x = d and the text in the tiny font after another 2 d,
    // both centred vertically.
    void initIconRow(const std::shared_ptr<eTexture>& icon, const std::string& text);
    // The icon row of a resource's icon (none without one) of the window's
    // interface size.
    void initResourceRow(eResourceType type, const std::string& text);

    // The main loop hands every input event to one of these, with the
    // window's current widget as root and coordinates relative to it.
    // Keys: the keyboard grabber, else the pressed widget, else by hit test;
    // true when a widget took the key.
    static bool dispatchKeyPress(eWidget* root, const eKeyPressEvent& e);
    static void dispatchMousePress(eWidget* root, const eMouseEvent& e);
    static void dispatchMouseRelease(eWidget* root, const eMouseEvent& e);
    static void dispatchMouseMove(eWidget* root, const eMouseEvent& e);
    static void dispatchMouseWheel(eWidget* root, const eMouseWheelEvent& e);
    // Ends the press in progress: the pressed widget is told and forgotten,
    // so that the button's release goes to whatever lies under the pointer
    // then (a dialog that opened meanwhile) instead of finishing a drag.
    static void cancelPress();

    // The front-most widget under the event's point (relative to widget)
    // whose handler takes it; null when none does. The right and bottom
    // edges count as inside. With followRedirect, a widget whose children
    // refuse a mouse event passes it to its redirect widget instead of
    // trying its own handler.
    using eMouseHandler = bool (eWidget::*)(const eMouseEvent&);
    static eWidget* hitTestKey(eWidget* widget, const eKeyPressEvent& e,
                               bool followRedirect);
    static eWidget* hitTestMouse(eWidget* widget, const eMouseEvent& e,
                                 eMouseHandler handler, bool followRedirect);
    static eWidget* hitTestWheel(eWidget* widget, const eMouseWheelEvent& e,
                                 bool followRedirect);

    // Receives every key event while set; a text entry's screen sets it.
    static eWidget* sKeyboardGrabber;
    // Took the last mouse press: gets motion, presses, the wheel and the
    // release until the release clears it, and keys while nobody grabs them.
    static eWidget* sPressedWidget;
    // Took the last motion event by hit test: drives enter, leave and the
    // tooltip.
    static eWidget* sHoveredWidget;

private:
    template <typename E>
    static eWidget* hitTest(eWidget* widget, const E& e,
                            bool (eWidget::*handler)(const E&),
                            bool followRedirect);
    void clearClassPointers();

    int mX = 0;
    int mY = 0;
    int mWidth = 0;
    int mHeight = 0;
    int mPadding = 0;
    bool mVisible = true;
    bool mDeletePending = false;
    eWidget* mParent = nullptr;
    std::vector<eWidget*> mChildren;
    eMainWindow* mWindow = nullptr;
    std::string mTooltip;
    eWidget* mRedirectWidget = nullptr;
    int mRedirectX = 0;
    int mRedirectY = 0;
};
