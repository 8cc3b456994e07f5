/*
 * Builds a small form, checks it on accept, and either hands the counts on or grows to show why it
 * will not. One vertical stack, mInner, holds the fields, the buttons and later the refusal, and
 * the dialog's size is derived from it. Whenever the stack changes it must be laid out again and
 * fitted before the dialog is resized.
 */
#include "ui/editor/eboardresizedialog.h"

#include <algorithm>

#include "board/etexthelpers.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/enumlineedit.h"

namespace {
// A framed number field of the dialog's range, as wide as its largest
// value, showing value.
eNumLineEdit* boardCountField(eMainWindow* window, int value) {
    auto* const edit = new eNumLineEdit(window);
    edit->setFramed(true);
    edit->setMinimum(eBoardResizeDialog::sMinimum);
    edit->setMaximum(eBoardResizeDialog::sMaximum);
    // The largest value is shown only while fitContent measures, so the field has room for three
    // digits whatever value it starts with.
    edit->setValue(eBoardResizeDialog::sMaximum);
    edit->fitContent();
    edit->setValue(value);
    return edit;
}
} // namespace

void eBoardResizeDialog::initialize(int columns, int rows, const eAcceptAction& acceptAction) {
    mAcceptAction = acceptAction;
    eMainWindow* const w = window();
    // The margin around mInner, 15 at a scale of 1.5. showRefusal works it out the same way, and
    // the two must agree or the margin would change with the first refusal.
    const int f = static_cast<int>(interfaceScale() * 10);
    setType(1);

    mInner = new eWidget(w);
    mInner->setNoPadding();
    addWidget(mInner);
    mInner->move(f, f);

    auto* const fields = new eWidget(w);
    fields->setNoPadding();
    auto* const widthLabel = new eLabel(languageText("width"), w);
    widthLabel->fitContent();
    mWidthEdit = boardCountField(w, columns);
    auto* const heightLabel = new eLabel(languageText("height"), w);
    heightLabel->fitContent();
    mHeightEdit = boardCountField(w, rows);
    for(eWidget* const c : {static_cast<eWidget*>(widthLabel), static_cast<eWidget*>(mWidthEdit),
                            static_cast<eWidget*>(heightLabel), static_cast<eWidget*>(mHeightEdit)}) {
        fields->addWidget(c);
    }
    fields->stackHorizontally(0);
    fields->fitContent();
    // Aligned only after fitContent, as the middle depends on the row's final height.
    for(eWidget* const c : fields->children()) c->align(eAlignment::vcenter);

    auto* const buttons = new eWidget(w);
    buttons->setNoPadding();
    mAcceptButton = new eAcceptButton(w);
    mAcceptButton->setPressAction([this]() { accept(); });
    mCancelButton = new eCancelButton(w);
    mCancelButton->setPressAction([this]() { deleteLater(); });
    buttons->addWidget(mAcceptButton);
    buttons->addWidget(mCancelButton);
    buttons->fitHeight();
    // The row takes the width of the fields above it, which must be fitted by now, so that the
    // buttons spread over the same width.
    buttons->setWidth(fields->width());
    buttons->spreadHorizontally();

    mInner->addWidget(fields);
    mInner->addWidget(buttons);
    mInner->stackVertically(0);
    mInner->fitContent();
    resize(mInner->width() + 2 * f, mInner->height() + 2 * f);
}

std::string eBoardResizeDialog::refusal(int columns, int rows) {
    // Both ends belong to the range: 10 and 999 are taken, 9 and 1000 refused.
    const auto outside = [](int v) { return v < sMinimum || v > sMaximum; };
    if(!outside(columns) && !outside(rows)) return {};
    std::string text = languageText("board_size_outside");
    replaceAll(text, "%1", std::to_string(sMinimum));
    replaceAll(text, "%2", std::to_string(sMaximum));
    return text;
}

void eBoardResizeDialog::accept() {
    // An empty field reads 0, which is refused with the rest: clamping it
    // would cut the board down to the smallest size.
    const int columns = mWidthEdit->value();
    const int rows = mHeightEdit->value();
    const std::string why = refusal(columns, rows);
    if(!why.empty()) return showRefusal(why);
    // Made even only after the check, so 11 is handed on as 12 and 999 as 1000.
    if(mAcceptAction) mAcceptAction(evenCount(columns), evenCount(rows));
    deleteLater();
}

void eBoardResizeDialog::showRefusal(const std::string& text) {
    const int f = static_cast<int>(interfaceScale() * 10);
    // The label is made at the first refusal and reused by later ones, which only change its text.
    if(!mMessage) {
        mMessage = new eLabel(window());
        mMessage->setSmallFontSize();
        mMessage->setNoPadding();
        mInner->addWidget(mMessage);
    }
    mMessage->setText(text);
    mMessage->fitContent();
    mInner->stackVertically(0);
    mInner->fitContent();
    const int oldWidth = width();
    const int oldHeight = height();
    // The width never shrinks, while the height follows the stack.
    resize(std::max(oldWidth, mInner->width() + 2 * f), mInner->height() + 2 * f);
    // Moving back by half the growth keeps the centre in place: from 300 to 340 wide, x goes down
    // by 20.
    move(x() - (width() - oldWidth) / 2, y() - (height() - oldHeight) / 2);
}
