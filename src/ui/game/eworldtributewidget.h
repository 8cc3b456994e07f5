#pragma once

#include <memory>

#include "ui/ewidget.h"

class eLabel;
class eWorldCity;

// The tribute line of the world menu: what a subject city pays each year,
// or a note why a city pays none.
class eWorldTributeWidget : public eWidget {
public:
    using eWidget::eWidget;

    // The owner sizes the panel first.
    void initialize();
    void setCity(const std::shared_ptr<eWorldCity>& city);

    eLabel* caption() const { return mCaption; }
    eLabel* icon() const { return mIcon; }
    eLabel* amount() const { return mAmount; }
    eLabel* note() const { return mNote; }

private:
    eLabel* mCaption = nullptr;
    eLabel* mIcon = nullptr;
    eLabel* mAmount = nullptr;
    eLabel* mNote = nullptr;
};
