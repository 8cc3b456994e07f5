#pragma once

#include <string>

#include "ui/ewidget.h"

class eLabel;

// A section of an advisor: a title centred on top and a content widget as
// wide as the section under it, its entries and the title a panel spacing
// apart.
class eTitledWidget : public eWidget {
public:
    using eWidget::eWidget;

    // The title in the tiny font over the empty content; the caller sets
    // the width first. The height fits both.
    void initialize(const std::string& title);
    // The content's children one under the other, its height fitted, then
    // the section's height.
    void restack();

    eLabel* titleLabel() const { return mTitleLabel; }
    eWidget* contentWidget() const { return mContentWidget; }

private:
    eLabel* mTitleLabel = nullptr;
    eWidget* mContentWidget = nullptr;
};
