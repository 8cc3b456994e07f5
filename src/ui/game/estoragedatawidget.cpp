#include "ui/game/estoragedatawidget.h"

#include <algorithm>
#include <string>

#include "board/eboardcity.h"
#include "ui/elabel.h"
#include "ui/escaledpicture.h"
#include "ui/game/eviewmodebutton.h"

void eStorageDataWidget::initialize() {
    mViewModeButton = addViewModeButton(4, 5);
    eDataWidget::initialize();

    const int g = spacing();
    const int uiSize = resolution().uiSize();
    mTypes = eResourceType::fromMask(eResourceType::allBasic);
    const int n = static_cast<int>(mTypes.size());
    // The longer column's rows, 2g apart, take the inner widget's height at
    // most: an icon taller than its share is drawn smaller. A row is as
    // high as its count at least; where such rows do not fit 2g apart they
    // stand closer, a spacing apart at least.
    const int rows = n / 2 + 1;
    const int ih = innerWidget()->height();
    mIconHeight = std::max(1, (ih - (rows - 1) * 2 * g) / rows);
    const eLabel* const probe = newTinyLabel(window(), "-");
    mRowHeight = std::max(mIconHeight, probe->height());
    delete probe;
    mRowGap = 2 * g;
    if(rows * mRowHeight + (rows - 1) * mRowGap > ih) mRowGap = std::max(g, (ih - rows * mRowHeight) / (rows - 1));

    eWidget* const first = createColumn(uiSize, 0, n / 2 + 1, mTypes, mCountLabels);
    eWidget* const second = createColumn(uiSize, n / 2 + 1, n, mTypes, mCountLabels);
    auto* const block = new eWidget(window());
    block->setNoPadding();
    block->addWidget(first);
    block->addWidget(second);
    first->setX(0);
    second->setX(first->width() + 10 * g);
    block->fitContent();
    innerWidget()->addWidget(block);
    block->align(eAlignment::center);
    // The counts stand left of their rows' boxes.
    block->setX(block->x() + 2 * g);
}

eWidget* eStorageDataWidget::createColumn(int uiSize, int first, int last,
                                          const std::vector<eResourceType>& types,
                                          std::vector<eLabel*>& countLabels) {
    eMainWindow* const w = window();
    const int g = spacing();
    auto* const column = new eWidget(w);
    column->setNoPadding();
    for(int i = first; i < last; i++) {
        auto* const row = new eWidget(w);
        row->setNoPadding();
        auto* const icon = new eScaledPicture(w);
        icon->setPicture(eResourceType::icon(uiSize, types[static_cast<size_t>(i)]));
        icon->setNoPadding();
        icon->fitPicture(mIconHeight);

        // A point the count's right edge hangs on.
        auto* const anchor = new eWidget(w);
        anchor->setNoPadding();
        anchor->resize(0, 0);
        eLabel* const count = newTinyLabel(w, "-");
        countLabels.push_back(count);
        anchor->addWidget(count);
        count->setX(0 - count->width());

        row->addWidget(anchor);
        row->addWidget(icon);
        anchor->setX(0);
        icon->setX(anchor->width() + 2 * g);
        row->fitContent();
        row->setHeight(std::max(row->height(), mRowHeight));
        icon->align(eAlignment::vcenter);
        count->setY(0 - count->height() / 2);
        anchor->align(eAlignment::vcenter);
        column->addWidget(row);
    }
    column->stackVertically(mRowGap);
    column->fitContent();
    return column;
}

void eStorageDataWidget::updateData() {
    eBoardCity* const city = viewedBoardCity();
    if(!city) return;
    city->recountResources();
    const std::vector<eStockEntry>& stock = city->stock();
    for(size_t i = 0; i < mCountLabels.size() && i < mTypes.size(); i++) {
        // The entry of the label's own good, wherever it stands.
        int n = 0;
        for(const eStockEntry& e : stock) {
            if(e.type == mTypes[i]) {
                n = e.count;
                break;
            }
        }
        eLabel* const label = mCountLabels[i];
        label->setText(std::to_string(n));
        label->fitContent();
        label->setX(label->parent()->width() - label->width());
    }
}
