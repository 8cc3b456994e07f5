#pragma once

#include "ui/game/einfowidget.h"

class eHippodrome;

// The panel of a hippodrome's track, opened for any of its pieces: whether
// a race runs, whether the loop is closed, its length, the prize and the
// horses it has against those it needs.
class eHippodromeInfoWidget : public eInfoWidget {
public:
    using eInfoWidget::eInfoWidget;

    void initialize(eHippodrome* hippodrome);
};

// The index of the text that describes a complete track of the given
// number of pieces.
int hippodromeLengthTextIndex(int pieces);
