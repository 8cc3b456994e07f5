#pragma once

#include <memory>

#include "ui/ewidget.h"

class eTexture;

// A picture drawn scaled to the widget's size, for a place that gives a
// picture less room than the picture has.
class eScaledPicture : public eWidget {
public:
    using eWidget::eWidget;

    // The picture (null draws nothing); the size stays.
    void setPicture(const std::shared_ptr<eTexture>& picture) { mPicture = picture; }
    const std::shared_ptr<eTexture>& picture() const { return mPicture; }
    // The picture's own size shrunk, its proportions kept, to be at most
    // maxHeight high (at least 1 x 1); 0 x 0 without a picture.
    void fitPicture(int maxHeight);

    // The picture's own size.
    void sizeHint(int& width, int& height) override;
    // The whole picture stretched over the widget's rectangle.
    void paintEvent(ePainter& painter) override;

private:
    std::shared_ptr<eTexture> mPicture;
};
