#pragma once

#include <vector>

#include "board/eresourcetype.h"
#include "ui/game/edatawidget.h"

class eLabel;

// The storage advisor: the storage overlay and, for each of the twenty
// storable goods (mask 0xfffff, in ascending bit order), its icon with
// the amount the viewed city holds: eleven rows in a first column, nine
// in a second. Every refresh first has the city recount its stock.
class eStorageDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    // The view-mode button (14, 4) -> 5, the frame and the two columns,
    // every count "-" until the first refresh.
    void initialize() override;

    eViewModeButton* viewModeButton() const { return mViewModeButton; }
    // The count labels in type order.
    const std::vector<eLabel*>& countLabels() const { return mCountLabels; }
    // The goods of the labels, in the same order.
    const std::vector<eResourceType>& types() const { return mTypes; }
    // The height the icons may take so that the eleven rows of the first
    // column fit the inner widget.
    int iconHeight() const { return mIconHeight; }

protected:
    // Recounts the viewed city's stock and shows each good's amount (0 when
    // the stock has no entry for it); without a city the labels stay.
    void updateData() override;

private:
    // A column of rows for types[first] up to (not including) types[last]:
    // each row a count right-aligned 2g left of its icon, which is at most
    // iconHeight high. The labels are appended to countLabels.
    eWidget* createColumn(int uiSize, int first, int last, const std::vector<eResourceType>& types,
                          std::vector<eLabel*>& countLabels);

    eViewModeButton* mViewModeButton = nullptr;
    std::vector<eLabel*> mCountLabels;
    std::vector<eResourceType> mTypes;
    int mIconHeight = 0;
    // The rows' least height (their icon's share or their count's height)
    // and the gap between them.
    int mRowHeight = 0;
    int mRowGap = 0;
};
