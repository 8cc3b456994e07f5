/*
 * Builds numbered rows of buttons, stacks them in a list and puts such a list in a scroll area
 * with an add button below. A click travels from a row's inner button through the row's action,
 * which carries the row's current index, to the list's public callbacks. Whenever rows come or go
 * the list is laid out again from mRows, which also renumbers them; the scrolling wrapper then
 * refits its heights after the caller's callback.
 */
#include "ui/ebuttonslist.h"

#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/escrollwidget.h"

void eListButton::initialize(const std::string& text, int index, bool framedBackground,
                             bool small, bool removable) {
    setPadding(0);
    mNumberLabel = new eLabel(std::to_string(index + 1), window());
    if(small) {
        mNumberLabel->setTinyFontSize();
        mNumberLabel->setHalfPadding();
    }
    mNumberLabel->fitContent();
    // Makes the number's box square, as wide as it is high.
    mNumberLabel->setWidth(mNumberLabel->height());
    addWidget(mNumberLabel);
    setIndex(index);

    mTextButton = new eFramedButton(text, window());
    mTextButton->setRenderBackground(false);
    if(small) {
        mTextButton->setTinyFontSize();
        mTextButton->setHalfPadding();
    }
    mTextButton->disableUnderline();
    mTextButton->setRenderBackground(framedBackground);
    // mIndex is read at the click, not captured, so a row that has moved up after a removal
    // reports its new place.
    mTextButton->setPressAction([this]() {
        if(mPressAction) mPressAction(mIndex);
    });
    mTextButton->fitContent();
    addWidget(mTextButton);
    fitContent();

    if(removable) {
        mRemoveButton = new eCancelButton(window());
        mRemoveButton->setPressAction([this]() {
            if(mRemoveAction) mRemoveAction(mIndex);
        });
        addWidget(mRemoveButton);
        // Added after the row was fitted, so it does not affect the row's height; it is centred in
        // it instead. A 20 high button in a 40 high row lies at y 10.
        mRemoveButton->setY((height() - mRemoveButton->height()) / 2);
    }
}

void eListButton::setIndex(int index) {
    mIndex = index;
    if(mNumberLabel) mNumberLabel->setText(std::to_string(index + 1));
}

void eButtonsListWidget::initialize(bool withAddButton, bool removable) {
    if(withAddButton) {
        mAddRowButton = new eFramedButton(languageText("add"), window());
        if(mSmallSize) {
            mAddRowButton->setSmallFontSize();
            mAddRowButton->setSmallPadding();
        }
        mAddRowButton->fitContent();
        mAddRowButton->disableUnderline();
        mAddRowButton->setPressAction([this]() {
            if(addAction) addAction();
        });
    }
    mRemovable = removable;
    updateLayout();
}

void eButtonsListWidget::updateLayout() {
    // The rows are only detached here. mRows still holds them, and the loop adds them back in
    // order.
    removeAllWidgets();
    const int w = width();
    int sum = 0;
    for(int i = 0; i < static_cast<int>(mRows.size()); i++) {
        eListButton* const row = mRows[static_cast<size_t>(i)];
        addWidget(row);
        row->setWidth(w);
        // The text button takes what the others leave: in a list 300 wide with a number and a
        // remove button of 20 each, it gets 260.
        int textWidth = w - row->numberLabel()->width();
        if(row->removeButton()) textWidth -= row->removeButton()->width();
        row->textButton()->setWidth(textWidth);
        row->spreadHorizontally();
        row->setY(sum);
        row->setIndex(i);
        // Rows 30 high with a padding of 5 start at 0, 35 and 70.
        sum += row->height() + padding();
    }
    if(mAddRowButton) {
        addWidget(mAddRowButton);
        // Follows the last row, or lies at the top when there are none.
        mAddRowButton->setY(sum);
        mAddRowButton->setWidth(w);
    }
}

int eButtonsListWidget::addButton(const std::string& text) {
    const int index = static_cast<int>(mRows.size());
    auto* const row = new eListButton(window());
    // The framing, size and removable settings are read as the row is made; changing them later
    // leaves existing rows as they are.
    row->initialize(text, index, mFramedRows, mSmallSize, mRemovable);
    row->setPressAction([this](int i) {
        if(buttonPressAction) buttonPressAction(i);
    });
    row->setRemoveAction([this](int i) { removeRow(i); });
    mRows.push_back(row);
    updateLayout();
    return index;
}

void eButtonsListWidget::removeRow(int index) {
    if(index < 0 || index >= static_cast<int>(mRows.size())) return;
    eListButton* const row = mRows[static_cast<size_t>(index)];
    // Erased before the layout, so that the row is not added back and the rows after it get their
    // new numbers.
    mRows.erase(mRows.begin() + index);
    updateLayout();
    // Detached by the layout; deleted after the frame, since the click that
    // removes it is still being handled.
    row->deleteLater();
    // Called last, with the index the row had before removal; the list has already closed up by
    // then.
    if(buttonRemoveAction) buttonRemoveAction(index);
}

// The widget must have its size and padding before this call, since every measure below is worked
// out from them once.
void eScrollButtonsList::initialize() {
    const int w = width();
    const int h = height();
    const int p = padding();
    setType(1);

    mAddRowButton = new eFramedButton(languageText("add"), window());
    if(mSmallSize) {
        mAddRowButton->setSmallFontSize();
        mAddRowButton->setSmallPadding();
    }
    mAddRowButton->fitContent();
    mAddRowButton->move(2 * p, h - 2 * p - mAddRowButton->height());
    mAddRowButton->disableUnderline();

    auto* const complete = new eScrollWidgetComplete(window());
    addWidget(complete);
    // With a height of 400, a padding of 10 and an add button 30 high, the area is 320 high and
    // ends at 340, one padding above the button at 350.
    complete->resize(w - 4 * p, h - 5 * p - mAddRowButton->height());
    complete->move(2 * p, 2 * p);
    complete->initialize();
    const int listWidth = complete->width() - complete->scrollBar()->width() - complete->padding();
    mAddRowButton->setWidth(listWidth);

    mContent = new eWidget(window());
    mContent->resize(listWidth - 2 * p, 0);
    mList = new eButtonsListWidget(window());
    mList->setFramedRows(true);
    // The list's own initialize is not called, so it has no add button inside the scrolled
    // content; the one made above stays fixed below it.
    mList->setRemovable(true);
    mList->resize(listWidth - 2 * p, 0);
    mList->updateLayout();
    mContent->addWidget(mList);
    mContent->setPadding(0);
    mContent->fitContent();
    complete->scrollWidget()->setScrollArea(mContent);
    addWidget(mAddRowButton);
}

void eScrollButtonsList::setButtonPressAction(std::function<void(int)> f) {
    if(!mList) return;
    // The heights are refitted after the callback, which may itself have changed the rows. An
    // empty f leaves just the refit.
    mList->buttonPressAction = [this, f](int i) {
        if(f) f(i);
        updateHeights();
    };
}

void eScrollButtonsList::setAddAction(std::function<void()> f) {
    if(!mAddRowButton) return;
    mAddRowButton->setPressAction([this, f]() {
        if(f) f();
        updateHeights();
    });
}

void eScrollButtonsList::setButtonRemoveAction(std::function<void(int)> f) {
    if(!mList) return;
    mList->buttonRemoveAction = [this, f](int i) {
        if(f) f(i);
        updateHeights();
    };
}

void eScrollButtonsList::updateHeights() {
    if(!mList) return;
    // The list goes first, because the content's height is fitted around it.
    mList->fitHeight();
    mContent->fitHeight();
}
