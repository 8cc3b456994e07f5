/*
 * Draws one text over a tiled frame, taking both its size and its picture from the texture kept by
 * the label base. Measuring and painting each retry a failed rendering first.
 */
#include "ui/eframedlabel.h"

#include "textures/etexture.h"
#include "ui/epainter.h"

eFramedLabel::eFramedLabel(eMainWindow* window) : eFramedWidget(window), eLabelBase(window) {}

eFramedLabel::eFramedLabel(const std::string& text, eMainWindow* window)
    : eFramedLabel(window) {
    setText(text);
}

void eFramedLabel::refresh() {
    eWidget::refresh();
    if(!text().empty()) updateTextTexture();
}

void eFramedLabel::sizeHint(int& width, int& height) {
    renderIfDirty();
    const auto& t = textTexture();
    width = t ? t->width() : 0;
    height = t ? t->height() : 0;
}

void eFramedLabel::paintEvent(ePainter& painter) {
    // Painted first so that the text lies over the frame tiles.
    eFramedWidget::paintEvent(painter);
    renderIfDirty();
    if(const auto& t = textTexture()) painter.drawTextureInRect(rect(), t, alignment());
}
