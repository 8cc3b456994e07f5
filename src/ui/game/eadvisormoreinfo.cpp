// The advisor panels' more-info dialogs: the administration panel opens the
// city's finances, the employment panel its workforce allocation.
#include "ui/ebutton.h"
#include "ui/game/eadvisorpanels.h"
#include "ui/game/ecityfinanceswidget.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eworkforceallocationwidget.h"

namespace {

// The panel of the viewed city over the game view, as a dialog; nothing
// without a view or for the ids -1 and -2.
template<class tPanel>
void openCityDialog(eDataWidget& advisor, bool smallHeight) {
    eGameWidget* const view = advisor.gameWidget();
    if(!view) return;
    const eCityId c = advisor.viewedCity();
    if(c == -1 || c == -2) return;
    auto* const panel = new tPanel(advisor.window(), view, false, smallHeight);
    panel->initialize(advisor.board(), c);
    view->openDialog(panel);
}

} // namespace

void eAdminDataWidget::initialize() {
    eDataWidget::initialize();
    moreInfoButton()->show();
}

void eAdminDataWidget::openMoreInfo() { openCityDialog<eCityFinancesWidget>(*this, true); }

void eEmploymentDataWidget::initialize() {
    eDataWidget::initialize();
    moreInfoButton()->show();
}

void eEmploymentDataWidget::openMoreInfo() {
    openCityDialog<eWorkforceAllocationWidget>(*this, false);
}
