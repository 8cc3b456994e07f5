/*
 * Builds two framed panels by stacking labels, and for the question a row of buttons, in an inner
 * widget that is then set inside the frame with a margin. The centring comes last, as it needs the
 * inner widget's final width.
 */
#include "ui/edialogs.h"

#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"

namespace {
// Positions count from the parent's left edge, so the widths are enough: 101 wide in a parent of
// 400 lands at 149.
void centreHorizontallyIn(eWidget* w, const eWidget* parent) {
    w->setX((parent->width() - w->width()) / 2);
}
} // namespace

void eQuestionWidget::initialize(const std::string& title, const std::string& text,
                                 std::function<void()> acceptAction,
                                 std::function<void()> cancelAction) {
    const int p = padding();
    setType(1);
    auto* const inner = new eWidget(window());
    inner->setPadding(0);
    // Measures here are multiples of the padding: with p = 10 the inner widget starts 400 wide,
    // and the question wraps at the same 400.
    inner->setWidth(40 * p);

    auto* const titleLabel = new eLabel(window());
    titleLabel->setHugeFontSize();
    titleLabel->setText(title);
    titleLabel->fitContent();
    inner->addWidget(titleLabel);

    auto* const question = new eLabel(window());
    question->setSmallFontSize();
    question->setWrapWidth(40 * p);
    question->setText(text);
    question->fitContent();
    inner->addWidget(question);
    question->setY(titleLabel->y() + titleLabel->height());

    auto* const row = new eWidget(window());
    row->setPadding(0);
    auto* const accept = new eAcceptButton(window());
    // The action runs while the dialog still exists; the deletion is put off because this function
    // belongs to one of the dialog's own buttons.
    accept->setPressAction([this, acceptAction]() {
        if(acceptAction) acceptAction();
        deleteLater();
    });
    auto* const cancel = new eCancelButton(window());
    cancel->setPressAction([this, cancelAction]() {
        if(cancelAction) cancelAction();
        deleteLater();
    });
    row->addWidget(cancel);
    cancel->move(0, 0);
    row->addWidget(accept);
    // Counted from the row's left edge, not from the cancel button's right: with p = 10 the accept
    // button starts at 80.
    accept->move(40 * p / 5, 0);
    row->fitContent();

    inner->addWidget(row);
    row->setY(question->y() + question->height() + p);
    int w = 0;
    int h = 0;
    // The size is asked for and set by hand, instead of with fitContent, to add one padding of
    // space under the buttons.
    inner->sizeHint(w, h);
    inner->resize(w, h + p);
    addWidget(inner);
    inner->move(p, p);
    resize(inner->width() + 2 * p, inner->height() + 2 * p);
    centreHorizontallyIn(titleLabel, inner);
    centreHorizontallyIn(row, inner);
}

void eMessageWidget::initialize(const std::string& title, const std::string& text) {
    const int u = defaultPadding(interfaceScale());
    setType(1);
    auto* const inner = new eWidget(window());
    inner->setPadding(0);
    inner->setWidth(80 * u);

    auto* const titleLabel = new eLabel(window());
    titleLabel->setPadding(0);
    titleLabel->setHugeFontSize();
    titleLabel->setText(title);
    titleLabel->fitContent();
    inner->addWidget(titleLabel);

    auto* const message = new eLabel(window());
    message->setPadding(0);
    message->setSmallFontSize();
    message->setWrapWidth(80 * u);
    message->setText(text);
    message->fitContent();
    inner->addWidget(message);

    auto* const hint = new eLabel(window());
    hint->setPadding(0);
    hint->setSmallFontSize();
    hint->setText(gameText(13, 1));
    hint->fitContent();
    inner->addWidget(hint);

    // The stacking has to come before fitContent, which measures the labels where they then lie.
    inner->stackVertically(2 * u);
    inner->fitContent();
    addWidget(inner);
    inner->move(2 * u, 2 * u);
    // Twice the offset of 2 * u, so the margin is equal on all sides: with u = 5 the panel is 20
    // larger than inner.
    resize(inner->width() + 4 * u, inner->height() + 4 * u);
    centreHorizontallyIn(titleLabel, inner);
    centreHorizontallyIn(hint, inner);
}
