#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/eframedwidget.h"

// A dialog editing a selection of entries of a list of texts: a numbered
// row per chosen entry, each with a remove button, and an add button under
// the rows. Clicking a row replaces its entry, the add button appends one,
// a remove button drops one; every change hands the whole selection to the
// owner's action. The same entry may be chosen more than once.
class eMultipleSelectionWidget : public eFramedWidget {
public:
    using eSelectionAction = std::function<void(const std::vector<int>&)>;

    explicit eMultipleSelectionWidget(eMainWindow* window) : eFramedWidget(window) {}

    // For the size the owner gave. selection holds indices into texts, in
    // row order; an index outside texts gets a row showing the number and
    // stays in the selection as it was.
    void initialize(const std::vector<std::string>& texts, const eSelectionAction& action,
                    const std::vector<int>& selection);

    // The chosen indices in row order.
    const std::vector<int>& selection() const { return mSelection; }

private:
    std::vector<int> mSelection;
};
