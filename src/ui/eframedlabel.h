#pragma once

#include <string>

#include "ui/elabelbase.h"
#include "ui/eframedwidget.h"

// A framed panel showing one text; the text is drawn also while the frame
// cannot be.
class eFramedLabel : public eFramedWidget, public eLabelBase {
public:
    explicit eFramedLabel(eMainWindow* window);
    eFramedLabel(const std::string& text, eMainWindow* window);

    // The children, then the text rendered again when there is one.
    void refresh() override;
    // The text's size, 0 x 0 without one (children are not measured).
    void sizeHint(int& width, int& height) override;
    void paintEvent(ePainter& painter) override;
};
