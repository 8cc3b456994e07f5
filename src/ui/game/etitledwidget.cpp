#include "ui/game/etitledwidget.h"

#include "ui/elabel.h"
#include "ui/game/edatawidget.h"

void eTitledWidget::initialize(const std::string& title) {
    setNoPadding();
    mTitleLabel = newTinyLabel(window(), title);
    addWidget(mTitleLabel);
    mTitleLabel->setX((width() - mTitleLabel->width()) / 2);
    mContentWidget = new eWidget(window());
    mContentWidget->setNoPadding();
    mContentWidget->setWidth(width());
    addWidget(mContentWidget);
    stackVertically();
    fitHeight();
}

void eTitledWidget::restack() {
    mContentWidget->stackVertically();
    mContentWidget->fitHeight();
    stackVertically();
    fitHeight();
}
