#pragma once

#include "ui/ewidget.h"

class eInvasionEvent;

// The invasion's own setting: whether a foreign army is the event's own
// count ("hardcoded") or sized from the invading city ("automatic").
class eInvasionEventWidget : public eWidget {
public:
    using eWidget::eWidget;

    void initialize(eInvasionEvent* event);

    // The flag shown, copied to the event at every switch.
    bool hardcoded() const { return mHardcoded; }

private:
    bool mHardcoded = true;
};
