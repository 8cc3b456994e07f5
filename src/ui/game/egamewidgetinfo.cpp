// The info panels the game view opens on a right click.
//
// Not yet available: wire in here (the panel of each building class and
// the character panel). Until then both open an empty panel, placed and
// closed as the real ones are.
#include "ui/ebutton.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/game/einfowidget.h"

namespace {

// An empty panel over the board area, left of the game menu, centred
// vertically; its OK button runs close with the panel.
eInfoWidget* showEmptyPanel(eGameWidget& view, const std::function<void(eInfoWidget*)>& close) {
    auto* const panel = new eInfoWidget(view.window(), &view, true, true);
    view.addWidget(panel);
    panel->initialize(std::string());
    const int menuWidth = view.gameMenu() ? view.gameMenu()->width() : 0;
    panel->setX((view.width() - panel->width() - menuWidth) / 2);
    panel->align(eAlignment::vcenter);
    if(eOkButton* const ok = panel->okButton()) ok->setPressAction([close, panel]() { close(panel); });
    return panel;
}

} // namespace

eInfoWidget* eGameWidget::openBuildingInfo(eBuilding* building) {
    if(!building) return nullptr;
    return showEmptyPanel(*this, [this](eInfoWidget* panel) {
        if(mInfoWidget == panel) mInfoWidget = nullptr;
        panel->deleteLater();
    });
}

eInfoWidget* eGameWidget::openCharacterInfo(std::vector<eCharacter*> characters) {
    characters.clear();
    return showEmptyPanel(*this, [this](eInfoWidget* panel) {
        if(mInfoWidget == panel) mInfoWidget = nullptr;
        panel->deleteLater();
    });
}
