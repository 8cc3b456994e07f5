/*
 * Builds the defeat screen once: the picture becomes this label's own texture, while title and
 * button are sized to their text and then placed by this widget's size, which must already be set.
 */
#include "ui/eepisodelostwidget.h"

#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/eframedbutton.h"
#include "ui/eframedlabel.h"

void eEpisodeLostWidget::initialize(const std::function<void()>& proceedAction) {
    const auto* const ui = interfaceTexturesOfSize(resolution().uiSize());
    setTexture(ui ? ui->defeatPicture : nullptr);

    auto* const title = new eFramedLabel(window());
    title->setType(1);
    title->setHugeFontSize();
    title->setText(gameText(62, 1));
    title->fitContent();
    addWidget(title);
    title->align(eAlignment::center);

    auto* const button = new eFramedButton(window());
    button->setRenderBackground(true);
    button->disableUnderline();
    button->setText(gameText(62, 2));
    button->fitContent();
    button->setPressAction(proceedAction);
    addWidget(button);
    button->align(eAlignment::hcenter);
    // This places the top edge, not the middle: a height of 600 gives 400.
    button->setY((2 * height()) / 3);
}
