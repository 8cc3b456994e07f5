#pragma once

#include "ui/ewidget.h"

// A plain white bar filled in proportion to how far a count has come; the
// unfilled part is not drawn.
class eProgressBar : public eWidget {
public:
    explicit eProgressBar(eMainWindow* window) : eWidget(window) {}

    // 10 x padding wide, 2 x padding high.
    void sizeHint(int& width, int& height) override;
    // Fills width x (value - minimum) / (maximum - minimum), truncated, from
    // the left; nothing when maximum is not above minimum. The value is
    // clamped to the range for the drawing.
    void paintEvent(ePainter& painter) override;

    // The filled width for the current value.
    int filledWidth() const;

    void setMinimum(int v) { mMinimum = v; }
    void setMaximum(int v) { mMaximum = v; }
    void setValue(int v) { mValue = v; }
    int minimum() const { return mMinimum; }
    int maximum() const { return mMaximum; }
    int value() const { return mValue; }

private:
    int mMinimum = 0;
    int mMaximum = 100;
    int mValue = 0;
};
