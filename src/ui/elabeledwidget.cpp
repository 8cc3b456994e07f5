/*
 * Sets a label and a given widget side by side, centred in height, and separately draws a line in
 * two colours.
 */
#include "ui/elabeledwidget.h"

#include <SDL2/SDL_render.h>

#include "ui/elabel.h"
#include "ui/epainter.h"

void eLabeledWidget::initialize(const std::string& text, eWidget* widget) {
    auto* const label = new eLabel(text, window());
    label->fitContent();
    addWidget(label);
    addWidget(widget);
    stackHorizontally(padding());
    fitContent();
    // Needs the height settled by fitContent: a child 20 high in a widget 30 high gets y = 5.
    for(eWidget* c : children()) c->setY((height() - c->height()) / 2);
}

void eLineWidget::sizeHint(int& width, int& height) {
    width = static_cast<int>(2 * interfaceScale());
    height = width;
}

void eLineWidget::paintEvent(ePainter& painter) {
    SDL_Renderer* const r = painter.renderer();
    if(!r) return;
    SDL_SetRenderDrawColor(r, 132, 170, 197, 255);
    const SDL_Rect all{painter.x(), painter.y(), width(), height()};
    SDL_RenderFillRect(r, &all);
    SDL_SetRenderDrawColor(r, 0, 65, 99, 255);
    // Drawn over the full fill; at height 4 it covers rows 2 and 3.
    const SDL_Rect lower{painter.x(), painter.y() + height() / 2, width(), height() / 2};
    SDL_RenderFillRect(r, &lower);
}
