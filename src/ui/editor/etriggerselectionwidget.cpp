/*
 * Lists an event's triggers as buttons and opens the chosen trigger's event list. Rows and
 * triggers are matched by index, so both come from one copy of the trigger list.
 */
#include "ui/editor/etriggerselectionwidget.h"

#include <string>
#include <vector>

#include "events/eeventtrigger.h"
#include "events/egameevent.h"
#include "ui/ebuttonslist.h"
#include "ui/editor/eeventselectionwidget.h"

void eTriggerSelectionWidget::initialize(const std::shared_ptr<eGameEvent>& event) {
    if(!event) return;
    // This copy is also captured by the press action, so row numbers still fit if the event's own
    // list changes later.
    const auto triggers = event->triggers();
    std::vector<std::string> texts;
    for(const auto& t : triggers) {
        // A trigger with three events reads "(3) " and its name; the number is not updated
        // afterwards.
        texts.push_back("(" + std::to_string(t->events().size()) + ") " + t->name());
    }
    setType(1);
    const int p = padding();
    auto* const list = new eButtonsListWidget(window());
    list->resize(width() - 4 * p, height() - 4 * p);
    list->move(2 * p, 2 * p);
    list->initialize(false, false);
    list->buttonPressAction = [this, triggers](int row) {
        if(row < 0 || row >= static_cast<int>(triggers.size())) return;
        showTriggerEventList(window(), triggers[static_cast<size_t>(row)], width(), height());
    };
    addWidget(list);
    for(const std::string& t : texts) list->addButton(t);
}
