/*
 * Builds the popup in two passes, because the common width is known only after each button has
 * been fitted to its own text. The second pass widens the buttons and fills column after column.
 */
#include "ui/echoosebutton.h"

#include <algorithm>

#include "ui/eframedbutton.h"

void eChooseButton::initialize(int rowsPerColumn, const std::vector<std::string>& texts,
                               const std::function<void(int)>& chosen, bool small) {
    setType(1);
    if(small) setSmallPadding();
    std::vector<eFramedButton*> buttons;
    for(size_t i = 0; i < texts.size(); i++) {
        auto* const b = new eFramedButton(window());
        b->setRenderBackground(false);
        b->disableUnderline();
        if(small) {
            b->setSmallFontSize();
            b->setSmallPadding();
        }
        b->setText(texts[i]);
        b->fitContent();
        const int index = static_cast<int>(i);
        // The deletion waits until after the frame because this function belongs to a button
        // inside the popup and is still running.
        b->setPressAction([this, chosen, index]() {
            if(chosen) chosen(index);
            deleteLater();
        });
        addWidget(b);
        buttons.push_back(b);
    }
    int w = 0;
    for(const eFramedButton* b : buttons) w = std::max(w, b->width());
    const int p = padding();
    int x = 2 * p;
    int y = 2 * p;
    int row = 0;
    for(eFramedButton* b : buttons) {
        b->setWidth(w);
        b->move(x, y);
        // With 5 texts and rowsPerColumn 2 the columns hold 2, 2 and 1 buttons.
        if(row + 1 < rowsPerColumn) {
            y += b->height() + p;
            row++;
        } else {
            row = 0;
            y = 2 * p;
            x += w + p;
        }
    }
    fitContent();
}
