#pragma once

#include "ui/ebuttonbase.h"

// A small text button over a strip of interface pieces in the button's
// state (normal, hover, pressed, disabled). It draws nothing, text
// included, until the interface textures of its size are loaded.
class eMicroButton : public eButtonBase {
public:
    using eButtonBase::eButtonBase;

    // The label's hint at the micro height.
    void sizeHint(int& width, int& height) override;
    void paintEvent(ePainter& painter) override;

    // 18 x scale and 13 x scale, rounded half away from zero.
    int microPiece() const;
    int microHeight() const;
};
