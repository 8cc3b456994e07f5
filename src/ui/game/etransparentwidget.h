#pragma once

#include <functional>
#include <memory>

#include "ui/ewidget.h"

class eWorldCity;

// An invisible marker over something drawn by its parent (an army or a
// city of the world map): it takes left presses and releases, clicks, and
// becomes the hovered widget so that its tooltip shows.
class eTransparentWidget : public eWidget {
public:
    using eAction = std::function<void()>;

    using eWidget::eWidget;

    void setPressAction(const eAction& a) { mPressAction = a; }
    void setReleaseAction(const eAction& a) { mReleaseAction = a; }

    // Left button only: the press action (when set), then the click sound.
    bool mousePressEvent(const eMouseEvent& e) override;
    // Left button only: the release action (when set).
    bool mouseReleaseEvent(const eMouseEvent& e) override;
    bool mouseEnterEvent(const eMouseEvent& e) override;
    bool mouseLeaveEvent(const eMouseEvent& e) override;
    bool mouseMoveEvent(const eMouseEvent& e) override;

private:
    eAction mPressAction;
    eAction mReleaseAction;
};

// The marker of a world city. In the scenario editor it holds its city,
// which a drag with the left button moves over the map (the parent).
class eCityTransparentWidget : public eTransparentWidget {
public:
    using eTransparentWidget::eTransparentWidget;

    // Set only in editor mode: the city a drag moves.
    void setCity(const std::shared_ptr<eWorldCity>& city) { mCity = city; }
    const std::shared_ptr<eWorldCity>& city() const { return mCity; }

    // Left button: remembers where the press was, then as the base.
    bool mousePressEvent(const eMouseEvent& e) override;
    // With the left button held and a city held, the city's position
    // becomes the point under the mouse that the press grabbed, as
    // fractions of the parent's size. Always taken.
    bool mouseMoveEvent(const eMouseEvent& e) override;

private:
    std::shared_ptr<eWorldCity> mCity;
    int mPressX = 0;
    int mPressY = 0;
};
