/*
 * Fills the panel of a hero's hall with a row for each requirement and, when all are met and the
 * hall's state is 0, a button that summons the hero. The rows are made and placed before their
 * frame, because the frame is sized by their total height. The texts are set once, so the panel
 * shows the requirements as they stood when it was filled.
 */
#include "ui/game/eheroshallinfowidget.h"

#include <string>
#include <vector>

#include "board/egameboard.h"
#include "board/estdpointer.h"
#include "buildings/ebuildingtype.h"
#include "buildings/military/eheroshall.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"

namespace {

eLabel* rowLabel(eMainWindow* window, const std::string& text, bool met) {
    auto* const label = new eLabel(window);
    label->setNoPadding();
    label->setSmallFontSize();
    label->setColourStyle(met ? 0 : 2);
    label->setText(text);
    label->fitContent();
    return label;
}

}  // namespace

void eHerosHallInfoWidget::initialize(eHerosHall* hall) {
    // Must come before requirements() is read below, or the rows could show outdated results.
    hall->updateRequirements();
    eInfoWidget::initialize(buildingName(hall));
    eMainWindow* const w = window();
    const int pad = padding();
    const eGameBoard* const board = hall->getBoard();
    const eBoardCity* const city = board ? board->boardCity(hall->cityId()) : nullptr;
    const eInterfaceTextures* const ui = interfaceTexturesOfSize(resolution().uiSize());

    std::vector<eWidget*> rows;
    int height = 0;
    int met = 0;
    for(const eHeroRequirement& r : hall->requirements()) {
        const bool isMet = r.met();
        if(isMet) met++;
        auto* const row = new eWidget(w);
        row->setNoPadding();
        row->setWidth(width() - 6 * pad);

        auto* const mark = new eLabel(w);
        mark->setNoPadding();
        // Texture 0 marks a met requirement and 1 an unmet one, so both must be there; otherwise
        // the label stays without a mark.
        if(ui && ui->panelingButton407.size() >= 2) {
            mark->setTexture(ui->panelingButton407.getTexture(isMet ? 0 : 1));
        }
        mark->fitContent();
        row->addWidget(mark);
        mark->move(0, 0);

        eLabel* const text = rowLabel(w, requirementText(r, city), isMet);
        row->addWidget(text);
        text->move(mark->width() + pad, 0);

        eLabel* const status = rowLabel(w, requirementStatusText(r, city), isMet);
        row->addWidget(status);
        // Sets the status flush with the right edge: in a row 300 wide, a status 40 wide starts at
        // 260. The row's width therefore has to be set before.
        status->move(row->width() - status->width(), 0);

        row->setY(height);
        row->fitContent();
        // Two rows 20 high with a pad of 5 start at 0 and 25 and leave height at 50, to which the
        // frame adds one more pad.
        height += row->height() + pad;
        rows.push_back(row);
    }
    eWidget* const frame = addFramedWidget(height + pad);
    for(eWidget* const row : rows) frame->addWidget(row);

    // A hall without requirements counts as having met them all, since 0 equals 0.
    const bool allMet = met == static_cast<int>(hall->requirements().size());
    if(!allMet || hall->state() != 0) return;
    auto* const button = new eFramedButton(w);
    button->setSmallFontSize();
    button->disableUnderline();
    button->setText(gameText(185, 62) + " " + gameText(163, heroAnnouncementIndex(hall->heroType())));
    button->fitContent();
    // The hall can disappear while the panel is open, so the button holds it weakly and checks it
    // at each press.
    const eStdPointer<eHerosHall> weak(hall);
    button->setPressAction([this, weak, button]() {
        eHerosHall* const h = weak.get();
        if(!h) return;
        h->summonHero();
        // Cleared so that callButton() does not return a button about to go. The deletion is
        // deferred because the button's own press action is still running.
        if(mCallButton == button) mCallButton = nullptr;
        button->deleteLater();
    });
    mCallButton = button;
    eWidget* const box = addEmptyWidget(button->height());
    box->addWidget(button);
    button->align(eAlignment::center);
}
