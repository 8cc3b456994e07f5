#pragma once

#include <memory>

#include "ui/ewidget.h"

class eTexture;

// One full-screen interface picture of the window's interface size, drawn
// scaled to 400 x 300 times the scale and the zoom: types 0-11 the loading
// pictures 1-12, 12-17 the campaign maps 1-6 (loaded on first use), any
// other type loading picture 1.
class eBitmapWidget : public eWidget {
public:
    using eWidget::eWidget;

    void setPictureType(int type) { mPictureType = type; }
    void setZoom(double zoom) { mZoom = zoom; }
    int pictureType() const { return mPictureType; }
    double zoom() const { return mZoom; }

    // Null while the interface textures of the size are not there.
    std::shared_ptr<eTexture> picture() const;

    void sizeHint(int& width, int& height) override;
    // The whole picture scaled into the hint's size, whatever the widget's.
    void paintEvent(ePainter& painter) override;

private:
    int mPictureType = 0;
    double mZoom = 1.0;
};
