#pragma once

#include <vector>

#include "board/estdpointer.h"
#include "ui/game/edatawidget.h"

class eBuilding;
class eLabel;
class eScrollWidget;

// The appeal advisor: the appeal overlay and the viewed city's monuments,
// one button per kind of commemorative monument (kinds 0-8) and then one
// per god honoured by a god monument, in ascending god order, each naming
// the monument and how many there are; a click on one shows its monuments
// in turn. While the city has none a text says so.
class eAppealDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    // The view-mode button (14, 17) -> 23, the frame, the title, the
    // (empty) column of buttons scrolling in the rest of the panel and the
    // text of no monuments.
    void initialize() override;

    eViewModeButton* viewModeButton() const { return mViewModeButton; }
    eLabel* noMonumentsLabel() const { return mNoMonumentsLabel; }
    eWidget* monumentsWidget() const { return mMonumentsWidget; }
    // The viewport the column scrolls in when it is taller than the rest
    // of the panel.
    eScrollWidget* monumentsScroll() const { return mMonumentsScroll; }
    // The monuments the buttons were last built from.
    const std::vector<eStdPointer<eBuilding>>& monuments() const { return mMonuments; }

protected:
    // Rebuilds the buttons when the viewed city's monuments differ from
    // those last shown: another length or order, or a shown one gone.
    void updateData() override;

private:
    // The button of the commemoratives of the kind in mMonuments; none
    // without one.
    void addCommemorativeButton(int kind, int nameIndex);
    // A button of the name over the monuments.
    void addMonumentButton(const std::string& name, const std::vector<eBuilding*>& group);

    eViewModeButton* mViewModeButton = nullptr;
    eLabel* mNoMonumentsLabel = nullptr;
    eWidget* mMonumentsWidget = nullptr;
    eScrollWidget* mMonumentsScroll = nullptr;
    std::vector<eStdPointer<eBuilding>> mMonuments;
};

// The index in game text group 133 of the name of a commemorative kind 0-8;
// -1 for any other kind (no button).
int commemorativeNameText(int kind);
