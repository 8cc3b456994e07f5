#pragma once

#include <memory>

#include "ui/eframedwidget.h"

class eGameEvent;

// The list of an event's triggers: a row per trigger, "(n) name" with n
// its template events when the list was built; a row opens the event list
// of that trigger, as large as this list.
class eTriggerSelectionWidget : public eFramedWidget {
public:
    explicit eTriggerSelectionWidget(eMainWindow* window) : eFramedWidget(window) {}

    // Builds the rows inside the size the opener gave.
    void initialize(const std::shared_ptr<eGameEvent>& event);
};
