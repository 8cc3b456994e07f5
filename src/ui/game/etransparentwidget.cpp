/*
 * Turns left presses and releases into callbacks and accepts hover events, while the city variant
 * adds dragging: the press stores where the widget was grabbed, and each move places the city
 * relative to the parent map.
 */
#include "ui/game/etransparentwidget.h"

#include "audio/esounds.h"
#include "campaign/eworldcity.h"

bool eTransparentWidget::mousePressEvent(const eMouseEvent& e) {
    if(e.button != eMouseButton::left) return false;
    if(mPressAction) mPressAction();
    eSounds::playFamily(eSoundFamily::button);
    return true;
}

bool eTransparentWidget::mouseReleaseEvent(const eMouseEvent& e) {
    if(e.button != eMouseButton::left) return false;
    if(mReleaseAction) mReleaseAction();
    return true;
}

bool eTransparentWidget::mouseEnterEvent(const eMouseEvent&) { return true; }
bool eTransparentWidget::mouseLeaveEvent(const eMouseEvent&) { return true; }
bool eTransparentWidget::mouseMoveEvent(const eMouseEvent&) { return true; }

bool eCityTransparentWidget::mousePressEvent(const eMouseEvent& e) {
    if(e.button != eMouseButton::left) return false;
    mPressX = e.x;
    mPressY = e.y;
    return eTransparentWidget::mousePressEvent(e);
}

bool eCityTransparentWidget::mouseMoveEvent(const eMouseEvent& e) {
    const eWidget* const map = parent();
    if((e.buttons & eMouseButton::left) && mCity && map && map->width() > 0 && map->height() > 0) {
        // Subtracting the press point keeps the grabbed spot under the cursor. A widget 40 wide at
        // 100, pressed at 5 and now at 15, has its centre at 130, or 0.25 of a map 520 wide.
        const double x = width() / 2 + this->x() + e.x - mPressX;
        const double y = height() / 2 + this->y() + e.y - mPressY;
        mCity->setPosition(x / map->width(), y / map->height());
    }
    return true;
}
