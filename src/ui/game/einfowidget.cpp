/*
 * Lays out a panel as a title, a column of content widgets and an OK button. initialize has to
 * come first, because the position of a content widget and the free height are both worked out
 * from the title label and the panel size. The other add methods end in addWidget with a height,
 * which places the widget by summing the heights of those already in mContentWidgets.
 */
#include "ui/game/einfowidget.h"

#include "ui/ebutton.h"
#include "ui/elabel.h"

eInfoWidget::eInfoWidget(eMainWindow* window, eGameWidget* gameWidget, bool smallWidth,
                         bool smallHeight)
    : eFramedWidget(window), mSmallWidth(smallWidth), mSmallHeight(smallHeight),
      mGameWidget(gameWidget) {
    setType(1);
}

void eInfoWidget::initialize(const std::string& title) {
    const double s = interfaceScale();
    const int w = static_cast<int>((mSmallWidth ? 480 : 660) * s);
    const int h = static_cast<int>((mSmallHeight ? 400 : 540) * s);
    resize(w, h);
    if(eWidget* const p = parent()) move((p->width() - w) / 2, (p->height() - h) / 2);

    mTitleLabel = new eLabel(title, window());
    mTitleLabel->fitContent();
    addWidget(mTitleLabel);
    mTitleLabel->align(eAlignment::top | eAlignment::hcenter);

    const int pad = padding();
    mOkButton = new eOkButton(window());
    addWidget(mOkButton);
    mOkButton->align(eAlignment::bottom | eAlignment::right);
    mOkButton->move(mOkButton->x() - 2 * pad, mOkButton->y() - 2 * pad);
}

void eInfoWidget::addWidget(eWidget* w, int height) {
    const int pad = padding();
    // Done before y is summed, so a widget added after the central one lands right below its
    // shrunken height.
    if(mCentralWidget) mCentralWidget->setHeight(mCentralWidget->height() - (height + pad));
    int y = mTitleLabel ? mTitleLabel->y() + mTitleLabel->height() : 0;
    for(const eWidget* c : mContentWidgets) y += pad + c->height();
    mContentWidgets.push_back(w);
    eWidget::addWidget(w);
    w->setHeight(height);
    w->setWidth(width() - 4 * pad);
    w->move(2 * pad, y);
}

eWidget* eInfoWidget::addEmptyWidget(int height) {
    auto* const w = new eWidget(window());
    addWidget(w, height);
    return w;
}

void eInfoWidget::addText(const std::string& text) {
    auto* const label = new eLabel(window());
    label->setSmallFontSize();
    // The same width addWidget sets later, so the height measured here still fits the text.
    label->setWrapWidth(width() - 4 * padding());
    label->setText(text);
    label->fitContent();
    addWidget(label, label->height());
}

eWidget* eInfoWidget::addFramedWidget(int height) {
    const int pad = padding();
    auto* const framed = new eFramedWidget(window());
    framed->setType(2);
    addWidget(framed, height);
    auto* const inner = new eWidget(window());
    inner->move(pad, pad);
    inner->resize(framed->width() - 2 * pad, framed->height() - 2 * pad);
    framed->addWidget(inner);
    return inner;
}

eWidget* eInfoWidget::addCentralWidget() {
    if(mCentralWidget) return nullptr;
    auto* const w = new eWidget(window());
    const int h = remainingHeight();
    // Set before addWidget, whose shrink step therefore runs on w itself; the setHeight that
    // follows there gives it the full h.
    mCentralWidget = w;
    addWidget(w, h);
    return w;
}

int eInfoWidget::remainingHeight() const {
    const int pad = padding();
    // With a panel of 540, p of 10 and a title of 30 this starts at 450; one content widget of 50
    // then leaves 390.
    int h = height() - 6 * pad - (mTitleLabel ? mTitleLabel->height() : 0);
    for(const eWidget* c : mContentWidgets) h -= pad + c->height();
    return h;
}

bool eInfoWidget::mousePressEvent(const eMouseEvent& e) {
    return e.button == eMouseButton::left;
}
