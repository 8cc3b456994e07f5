#pragma once

#include <functional>

#include "board/eresourcetype.h"
#include "ui/ewidget.h"

class eResourceButton;
class eValueButton;

// One row of the trade goods editor: the yearly limit, the good and a
// remove button, left to right.
class eTradeResourceButton : public eWidget {
public:
    explicit eTradeResourceButton(eMainWindow* window) : eWidget(window) {}

    // changed follows every change of the limit or of the good, remove the
    // remove button; either may be empty.
    void initialize(eResourceType type, int count, const std::function<void()>& changed,
                    const std::function<void()>& remove);

    eValueButton* valueButton() const { return mValueButton; }
    eResourceButton* resourceButton() const { return mResourceButton; }

private:
    // The three children side by side from x = 0, the row fitted to them,
    // the remove button centred vertically.
    void layOut();

    eValueButton* mValueButton = nullptr;
    eResourceButton* mResourceButton = nullptr;
};
