#pragma once

#include <string>

#include "ui/ewidget.h"

// A caption in front of another widget, both centred vertically.
class eLabeledWidget : public eWidget {
public:
    explicit eLabeledWidget(eMainWindow* window) : eWidget(window) { setPadding(0); }

    // widget is new and has no parent; it becomes the second child, after
    // the caption, with a gap of this widget's padding.
    void initialize(const std::string& text, eWidget* widget);
};

// A thin separator: a light upper and a dark lower half.
class eLineWidget : public eWidget {
public:
    explicit eLineWidget(eMainWindow* window) : eWidget(window) {}

    // int(2 x interface scale) in both directions.
    void sizeHint(int& width, int& height) override;
    void paintEvent(ePainter& painter) override;
};
