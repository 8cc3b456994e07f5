/*
 * Shows a board's cities as rows and links each row to its city by index alone. The getter is
 * asked again at every press instead of ids being stored, so its order has to match the rows.
 * Adding goes through the city chooser, and removing and opening look the id up first.
 */
#include "ui/editor/ecityonboardselectionwidget.h"

#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/echoosecitydialog.h"
#include "ui/editor/ecitysettingswidget.h"

namespace {
// The id at index of ids; false outside them.
bool cityOnBoardAt(const std::vector<eCityId>& ids, int index, eCityId& id) {
    if(index < 0 || index >= static_cast<int>(ids.size())) return false;
    id = ids[static_cast<size_t>(index)];
    return true;
}
} // namespace

void eCityOnBoardSelectionWidget::initialize(const eGetter& getter, const eCityAction& add,
                                             const eCityAction& remove, eGameBoard* board,
                                             eWorldBoard* world) {
    mGetter = getter;
    mBoard = board;
    mWorld = world;
    eScrollButtonsList::initialize();
    if(mGetter) {
        for(const eCityId id : mGetter()) {
            // Without a world the row is still added, since leaving one out would shift the
            // indices of those after it.
            list()->addButton(world ? world->cityName(id) : std::string("Invalid"));
            updateHeights();
        }
    }
    setButtonPressAction([this](int index) { openCitySettings(index); });
    setAddAction([this, add]() { chooseCityForButtonsList(this, mGetter, add, mWorld); });
    // The list has dropped the row already; the board still holds its city
    // at the same index.
    setButtonRemoveAction([this, remove](int index) {
        // The id is looked up before the board changes: for row 1 of three, the getter's second id
        // is removed.
        eCityId id = -1;
        if(!mGetter || !remove || !cityOnBoardAt(mGetter(), index, id)) return;
        remove(id);
    });
}

eCitySettingsWidget* eCityOnBoardSelectionWidget::openCitySettings(int index) {
    eCityId id = -1;
    if(!mGetter || !cityOnBoardAt(mGetter(), index, id)) return nullptr;
    auto* const settings = new eCitySettingsWidget(window());
    settings->setType(0);
    // This size lasts only when the city or world is missing; otherwise initialize sets its own.
    settings->resize((2 * width()) / 3, (2 * height()) / 3);
    settings->initialize(mWorld ? mWorld->city(id) : nullptr, mBoard, mWorld);
    return showCentredDialog(window(), settings) ? settings : nullptr;
}
