#include "ui/game/etitledwidget.h"

#include "ui/elabel.h"
#include "ui/game/edatawidget.h"

void eTitledWidget::initialize(const std::string& title) {
    setNoPadding();
    // Wrapped at the section's width, as it may be wider.
    const int gap = panelSpacing(interfaceScale());
    mTitleLabel = newTinyLabel(window(), title);
    wrapPanelText(*mTitleLabel, width(), gap);
    mTitleLabel->setLineAlignment(eAlignment::hcenter);
    mTitleLabel->fitContent();
    addWidget(mTitleLabel);
    mTitleLabel->setX((width() - mTitleLabel->width()) / 2);
    mContentWidget = new eWidget(window());
    mContentWidget->setNoPadding();
    mContentWidget->setWidth(width());
    addWidget(mContentWidget);
    stackVertically(gap);
    fitHeight();
}

void eTitledWidget::restack() {
    // The entries a spacing apart, as the title from them.
    const int gap = panelSpacing(interfaceScale());
    mContentWidget->stackVertically(gap);
    mContentWidget->fitHeight();
    stackVertically(gap);
    fitHeight();
}
