/*
 * Shows a text or picture from one kept texture and measures as that texture, falling back to the
 * children without one.
 */
#include "ui/elabel.h"

#include <algorithm>

#include "textures/etexture.h"
#include "ui/epainter.h"

eLabel::eLabel(eMainWindow* window) : eWidget(window), eLabelBase(window) {
    updateTextTexture();
}

eLabel::eLabel(const std::string& text, eMainWindow* window) : eLabel(window) {
    setText(text);
}

void eLabel::refresh() {
    eWidget::refresh();
    if(!text().empty()) updateTextTexture();
}

void eLabel::sizeHint(int& width, int& height) {
    renderIfDirty();
    if(const auto& tex = textTexture()) {
        width = tex->width();
        height = tex->height();
        return;
    }
    eWidget::sizeHint(width, height);
}

void eLabel::paintEvent(ePainter& painter) {
    renderIfDirty();
    if(const auto& tex = textTexture()) {
        painter.drawTextureInRect(rect(), tex, alignment());
    }
}

void eLabel::fitLargestText(const std::vector<std::string>& texts) {
    // Each text is measured by setting it on this label, so its own text must be put back at the
    // end.
    const std::string kept = text();
    int largest = 0;
    int height = this->height();
    for(const auto& t : texts) {
        setText(t);
        int w = 0;
        int h = 0;
        sizeHint(w, h);
        // Texts 40 and 60 wide with a padding of 5 give 70; without texts the width becomes 0 and
        // the height stays.
        largest = std::max(largest, w + 2 * padding());
        height = h + 2 * padding();
    }
    resize(largest, height);
    if(text() != kept) {
        setText(kept);
    }
}
