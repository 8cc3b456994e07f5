/*
 * Builds the editor's scrolling list of events and the chooser that adds new ones. Two openers at
 * the end wrap one event list each, a city's or a trigger's, in get, add and remove functions, and
 * showEventList turns these into a sized, centred list widget. A row press leads to the settings
 * panel of its event. The add button leads through the chooser to addChosenEvent, which makes the
 * event, sets the defaults, stores it through add and appends its row.
 */
#include "ui/editor/eeventselectionwidget.h"

#include "app/emainwindow.h"
#include "board/edate.h"
#include "campaign/eepisode.h"
#include "events/eeventtrigger.h"
#include "events/egameevent.h"
#include "text/egametexts.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/eelementrows.h"
#include "ui/editor/eeventwidgetbase.h"

// The position in this list is what the chooser reports back, and the type beside it is what gets
// created. The types are not in numeric order: entry 3 makes type 35 and entry 4 type 5, so a name
// and its type must move together.
std::vector<eEventSelectionWidget::eKind> eEventSelectionWidget::kinds() {
    return {
            {1, gameText(156, 27)},
            {2, gameText(182, 1)},
            {3, gameText(182, 2)},
            {35, gameText(182, 0)},
            {5, gameText(156, 2)},
            {8, gameText(156, 1)},
            {11, gameText(156, 23)},
            {12, gameText(156, 4)},
            {18, languageText("military_change_long_name")},
            {19, languageText("economic_change_long_name")},
            {20, gameText(290, 6)},
            {22, gameText(35, 13)},
            {26, gameText(156, 20)},
            {27, gameText(156, 3)},
            {37, gameText(156, 24)},
            {36, gameText(156, 25)},
            {38, gameText(156, 28)},
            {28, gameText(290, 35)},
            {29, gameText(35, 2)},
            {30, gameText(35, 3)},
            {31, languageText("supply_change_short_name")},
            {32, languageText("demand_change_short_name")},
            {33, languageText("price_change_short_name")},
            {34, languageText("wage_change")},
    };
}

void setEditorEventDefaults(eGameEvent& event) {
    event.setEpisodeBound(true);
    eDate date(1, 0, -1500);
    date.addDays(150);
    event.setDate(date);
    // Placed after setDate because the warnings are laid out from the event's date; scheduled
    // earlier they would follow the old one.
    event.scheduleWarnings();
    event.setPeriod(150, 150);
    event.setRepeats(1);
}

void eEventSelectionWidget::initialize(eCityId cityId, const eGetter& get, const eAction& add,
                                       const eAction& remove, eGameBoard* board) {
    mCityId = cityId;
    mAdd = add;
    mBoard = board;
    eScrollButtonsList::initialize();
    if(get) {
        for(const auto& e : get()) {
            // A null event still gets a row, with an empty text, so that row positions stay in
            // step with positions in the list.
            list()->addButton(e ? e->delayText() : std::string());
            updateHeights();
        }
    }
    wireElementRows<eGameEvent>(
            this, get, [this](const std::shared_ptr<eGameEvent>& e) { openEventSettings(e); },
            remove);
    setAddAction([this]() { chooseNewEventType(); });
}

void eEventSelectionWidget::openEventSettings(const std::shared_ptr<eGameEvent>& event) {
    if(!event) return;
    auto* const panel = new eEventWidgetBase(window());
    // The size comes first, because the panel lays out its content inside the width and height it
    // has when initialize runs.
    panel->resize(width(), height());
    panel->initialize(event);
    showCentredDialog(window(), panel);
}

void eEventSelectionWidget::chooseNewEventType() {
    std::vector<std::string> names;
    for(const eKind& k : kinds()) names.push_back(k.name);
    openChooser(window(), 10, names, [this](int i) { addChosenEvent(i); });
}

void eEventSelectionWidget::addChosenEvent(int index) {
    // Built anew rather than kept from the opening of the chooser; index fits only because kinds()
    // gives the same order on both calls.
    const std::vector<eKind> all = kinds();
    if(index < 0 || index >= static_cast<int>(all.size())) return;
    const int type = all[static_cast<size_t>(index)].type;
    const auto event = createGameEvent(mCityId, type, mBranch, mBoard);
    if(!event) return;
    // The defaults go in before the event is stored or shown, so the panel's buttons start from
    // them and do not overwrite them later.
    setEditorEventDefaults(*event);
    // In the list before its panel opens, so closing the panel keeps it.
    if(mAdd) mAdd(event);
    openEventSettings(event);
    list()->addButton(event->delayText());
    updateHeights();
}

namespace {
eEventSelectionWidget* showEventList(eMainWindow* window, int branch, eCityId cityId,
                                     const eEventSelectionWidget::eGetter& get,
                                     const eEventSelectionWidget::eAction& add,
                                     const eEventSelectionWidget::eAction& remove,
                                     eGameBoard* board, int width, int height) {
    if(!window) return nullptr;
    auto* const list = new eEventSelectionWidget(window);
    list->setBranch(branch);
    list->resize(width, height);
    list->initialize(cityId, get, add, remove, board);
    // The pointer is handed out only when the dialog was really shown; callers must be ready for
    // null.
    return showCentredDialog(window, list) ? list : nullptr;
}
} // namespace

eEventSelectionWidget* showCityEventList(eMainWindow* window, eEpisode* episode, eCityId cityId,
                                         int width, int height) {
    if(!episode) return nullptr;
    // The getter returns a copy of the city's events, so a caller can walk it while the entry
    // changes. The functions hold the bare episode pointer, so the episode must outlive the list
    // widget.
    return showEventList(
            window, 0, cityId, [episode, cityId]() { return episode->events[cityId]; },
            [episode, cityId](const std::shared_ptr<eGameEvent>& e) {
                episode->events[cityId].push_back(e);
            },
            [episode, cityId](const std::shared_ptr<eGameEvent>& e) {
                eraseFirst(episode->events[cityId], e);
            },
            episode->board, width, height);
}

eEventSelectionWidget* showTriggerEventList(eMainWindow* window,
                                            const std::shared_ptr<eEventTrigger>& trigger,
                                            int width, int height) {
    if(!trigger) return nullptr;
    // Here the functions hold the shared pointer itself, which keeps the trigger alive as long as
    // the list can still call them.
    return showEventList(
            window, 2, trigger->cityId(), [trigger]() { return trigger->events(); },
            [trigger](const std::shared_ptr<eGameEvent>& e) { trigger->addEvent(e); },
            [trigger](const std::shared_ptr<eGameEvent>& e) { trigger->removeEvent(e); },
            trigger->board(), width, height);
}
