/*
 * Keeps a list of rows and a vector of indices in step: row r shows the text of mSelection[r].
 * Replacing, adding and removing each open a chooser or act at once, update mSelection, and only
 * then report, so the owner receives the finished state.
 */
#include "ui/editor/emultipleselectionwidget.h"

#include "ui/ebuttonslist.h"
#include "ui/editor/echoicebutton.h"
#include "ui/eframedbutton.h"

namespace {
// The row text of entry index: its text, or its number when texts has no
// such entry.
std::string entryText(const std::vector<std::string>& texts, int index) {
    // With 14 texts, index 20 gives the row text "20" instead of reading past the end.
    if(index < 0 || index >= static_cast<int>(texts.size())) return std::to_string(index);
    return texts[static_cast<size_t>(index)];
}
} // namespace

void eMultipleSelectionWidget::initialize(const std::vector<std::string>& texts,
                                          const eSelectionAction& action,
                                          const std::vector<int>& selection) {
    const int p = padding();
    setType(1);
    auto* const list = new eButtonsListWidget(window());
    // Taking 4 * p off the size and moving by 2 * p leaves an equal margin on all sides: with p =
    // 10 and a width of 400, the list runs from 20 to 380.
    list->resize(width() - 4 * p, height() - 4 * p);
    list->initialize(true, true);
    list->move(2 * p, 2 * p);
    addWidget(list);

    const auto report = [this, action]() {
        if(action) action(mSelection);
    };
    list->buttonPressAction = [this, list, texts, report](int row) {
        openChooser(window(), 8, texts, [this, list, texts, report, row](int a) {
            const auto r = static_cast<size_t>(row);
            // The row number dates from the click that opened the chooser, so it is checked again
            // when the choice arrives. A negative row turns into a huge size_t and fails the same
            // test.
            if(r >= mSelection.size() || r >= list->rows().size()) return;
            list->rows()[r]->textButton()->setText(entryText(texts, a));
            mSelection[r] = a;
            report();
        });
    };
    list->addAction = [this, list, texts, report]() {
        openChooser(window(), 8, texts, [this, list, texts, report](int a) {
            list->addButton(entryText(texts, a));
            // Appended last, like the row just added, which keeps positions equal.
            mSelection.push_back(a);
            report();
        });
    };
    list->buttonRemoveAction = [this, report](int row) {
        if(row < 0 || row >= static_cast<int>(mSelection.size())) return;
        // Later indices move up by one, so row numbers from before the removal no longer fit.
        mSelection.erase(mSelection.begin() + row);
        report();
    };

    mSelection = selection;
    for(const int index : mSelection) list->addButton(entryText(texts, index));
}
