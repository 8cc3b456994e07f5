#include "ui/editor/edatewidget.h"

#include <algorithm>

#include "app/emainwindow.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/echoosebutton.h"
#include "ui/eframedbutton.h"
#include "ui/enumlineedit.h"

void eDateWidget::initialize(std::function<void(const eDate&)> acceptAction) {
    const int p = padding();
    setType(1);
    eMainWindow* const w = window();

    mDayEdit = new eNumLineEdit(w);
    mDayEdit->setFramed(true);
    mDayEdit->setMinimum(1);
    mDayEdit->setMaximum(daysInMonth(mMonth));
    mDayEdit->setValue(10);
    mDayEdit->fitContent();

    mMonthButton = new eFramedButton(w);
    mMonthNames.clear();
    int widest = 0;
    for(int i = 0; i < 12; i++) {
        mMonthNames.push_back(gameText(160, i));
        mMonthButton->setText(mMonthNames.back());
        mMonthButton->fitContent();
        widest = std::max(widest, mMonthButton->width());
    }
    mMonthButton->setWidth(widest);
    mMonthButton->setText(mMonthNames[static_cast<size_t>(mMonth)]);
    mMonthButton->setPressAction([this]() { openMonthChooser(); });

    mYearEdit = new eNumLineEdit(w);
    mYearEdit->setFramed(true);
    mYearEdit->setMinimum(-9999);
    mYearEdit->setMaximum(9999);
    mYearEdit->setValue(-1500);
    mYearEdit->fitContent();

    addWidget(mDayEdit);
    addWidget(mMonthButton);
    addWidget(mYearEdit);
    mDayEdit->move(2 * p, 2 * p);
    mMonthButton->move(2 * p + mDayEdit->width() + p, 2 * p);
    mYearEdit->move(mMonthButton->x() + mMonthButton->width() + p, 2 * p);
    int bw = 0;
    int bh = 0;
    sizeHint(bw, bh);
    resize(bw + 4 * p, bh + 4 * p);

    auto* const ok = new eOkButton(w);
    ok->setPressAction([this, acceptAction]() {
        if(acceptAction) acceptAction(date());
        deleteLater();
    });
    addWidget(ok);
    ok->align(eAlignment::right | eAlignment::bottom);
    ok->move(static_cast<int>(ok->x() - 1.5 * p), static_cast<int>(ok->y() - 1.5 * p));
}

void eDateWidget::setDate(const eDate& d) {
    mMonth = d.month;
    if(mMonthButton) mMonthButton->setText(gameText(160, d.month));
    if(mDayEdit) {
        mDayEdit->setMinimum(1);
        mDayEdit->setMaximum(daysInMonth(d.month));
        mDayEdit->setValue(d.day);
    }
    if(mYearEdit) mYearEdit->setValue(d.year);
}

eDate eDateWidget::date() const {
    eDate d;
    d.day = mDayEdit ? mDayEdit->value() : 0;
    d.month = mMonth;
    d.year = mYearEdit ? mYearEdit->value() : 0;
    return d;
}

void eDateWidget::chooseMonth(int month) {
    if(month < 0 || month > 11) return;
    mMonth = month;
    if(mDayEdit) {
        const int last = daysInMonth(month);
        mDayEdit->setMinimum(1);
        mDayEdit->setMaximum(last);
        mDayEdit->setValue(std::clamp(mDayEdit->value(), 1, last));
    }
    if(mMonthButton) mMonthButton->setText(gameText(160, month));
}

void eDateWidget::openMonthChooser() {
    eMainWindow* const w = window();
    if(!w) return;
    auto* const chooser = new eChooseButton(w);
    chooser->setType(0);
    chooser->initialize(4, mMonthNames, [this](int i) { chooseMonth(i); }, false);
    w->showEventDialog(chooser, true);
    if(eWidget* const background = chooser->parent()) {
        chooser->move((background->width() - chooser->width()) / 2,
                      (background->height() - chooser->height()) / 2);
    }
}
