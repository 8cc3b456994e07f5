/*
 * Edits a date through a day field, a month button and a year field, and hands it over only when
 * OK finds it valid. The month lives in mMonth, while the day and year are read back from their
 * fields by date(). On OK, takes() decides: a valid date goes to the accept action and the dialog
 * closes, otherwise refusal() supplies the text that showRefusal() lays out under the fields.
 */
#include "ui/editor/edatewidget.h"

#include <algorithm>

#include "board/etexthelpers.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/ecentreddialog.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/enumlineedit.h"

namespace {
// The OK button in the bottom-right corner, 1.5 paddings in from both edges.
void placeOk(eWidget& ok, int p) {
    ok.align(eAlignment::right | eAlignment::bottom);
    // Fractions are cut off: with a padding of 9 and an aligned x of 200, 186.5 becomes 186.
    ok.move(static_cast<int>(ok.x() - 1.5 * p), static_cast<int>(ok.y() - 1.5 * p));
}
} // namespace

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
    // Each name is tried on the button to find the widest, so the button keeps one width for all
    // twelve and the year field beside it can stay put.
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
    // Measured before the OK button is added, so the hint covers the fields alone; the button is
    // then aligned to the finished size.
    sizeHint(bw, bh);
    resize(bw + 4 * p, bh + 4 * p);

    mOkButton = new eOkButton(w);
    mOkButton->setPressAction([this, acceptAction]() {
        const eDate d = date();
        // A refused date returns here, so the accept action is not called and the dialog stays
        // open.
        if(!takes(d)) return showRefusal(refusal(d));
        if(acceptAction) acceptAction(d);
        deleteLater();
    });
    addWidget(mOkButton);
    placeOk(*mOkButton, p);
}

namespace {
// The month is tested before daysInMonth() is asked about it. An empty day field reads 0 and fails
// here.
bool dayTaken(const eDate& d) {
    return d.month >= 0 && d.month <= 11 && d.day >= 1 && d.day <= daysInMonth(d.month);
}
// The year field's own range runs through 0, so 0 has to be refused separately.
bool yearTaken(const eDate& d) { return d.year != 0 && d.year >= -9999 && d.year <= 9999; }
} // namespace

bool eDateWidget::takes(const eDate& d) { return dayTaken(d) && yearTaken(d); }

std::string eDateWidget::refusal(const eDate& d) {
    if(!dayTaken(d)) {
        const int last = daysInMonth(d.month);
        std::string text = languageText("date_day_outside");
        replaceAll(text, "%1", std::to_string(last));
        return text;
    }
    if(!yearTaken(d)) return languageText("date_year_outside");
    return {};
}

void eDateWidget::showRefusal(const std::string& text) {
    const int p = padding();
    // The label is made on the first refusal and reused by later ones, which only change its text.
    if(!mMessage) {
        mMessage = new eLabel(window());
        mMessage->setSmallFontSize();
        mMessage->setNoPadding();
        addWidget(mMessage);
    }
    mMessage->setText(text);
    mMessage->fitContent();
    int fieldsBottom = 0;
    for(const eWidget* f : {static_cast<eWidget*>(mDayEdit), static_cast<eWidget*>(mMonthButton),
                            static_cast<eWidget*>(mYearEdit)}) {
        fieldsBottom = std::max(fieldsBottom, f->y() + f->height());
    }
    mMessage->move(2 * p, fieldsBottom + p);
    // The OK button goes under the message, so that neither covers the
    // other; the dialog grows about its centre.
    const int oldWidth = width();
    const int oldHeight = height();
    // Neither side shrinks when a later message is shorter. With a padding of 10, a message at y
    // 60 and 15 high and a button 30 high, the height needed is 60 + 15 + 10 + 30 + 15 = 130.
    const int w = std::max(oldWidth, mMessage->width() + 4 * p);
    const int h = mMessage->y() + mMessage->height() + p + mOkButton->height() +
                  static_cast<int>(1.5 * p);
    resize(w, std::max(oldHeight, h));
    move(x() - (width() - oldWidth) / 2, y() - (height() - oldHeight) / 2);
    placeOk(*mOkButton, p);
}

// Before initialize() only the month is kept, and initialize() then uses it for the button's name
// and the day's maximum. The month must be 0 to 11, as it also indexes the month names.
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
        // Day 31 becomes 30 in a month of 30 days, and an empty field, read as 0, becomes 1.
        mDayEdit->setValue(std::clamp(mDayEdit->value(), 1, last));
    }
    if(mMonthButton) mMonthButton->setText(gameText(160, month));
}

void eDateWidget::openMonthChooser() {
    openChooser(window(), 4, mMonthNames, [this](int i) { chooseMonth(i); });
}
