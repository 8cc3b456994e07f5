#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/eframedwidget.h"

class eGameEvent;

// The editor's settings panel of one event, built once from it: on the
// left a row per value the event carries (found by its run-time type) and
// the editor of its kind, on the right the timing rows every event has and,
// when it has triggers, a button listing them. Every control writes into
// the event as it changes; nothing is applied on closing.
class eEventWidgetBase : public eFramedWidget {
public:
    explicit eEventWidgetBase(eMainWindow* window) : eFramedWidget(window) {}

    // Builds the panel inside the size its opener gave, which it keeps.
    void initialize(const std::shared_ptr<eGameEvent>& event);

private:
    void addValueRows(eWidget* column, const std::shared_ptr<eGameEvent>& event);
    void addTimingRows(eWidget* column, const std::shared_ptr<eGameEvent>& event);
};

// The lowest count the event's count row offers: what its saved form
// takes, so that an edited campaign reads back (no negative army, request,
// gift or disaster size; wages fall by at most 100 percent). Changes of
// levels, supply, demand and prices may go down to -99999.
int lowestCount(const eGameEvent& event);
// The highest count the row offers: an invasion brings at most the army its
// saved form takes; the other kinds go up to 99999.
int highestCount(const eGameEvent& event);

// The values a type row offers with the texts naming them, and the
// position of a stored value among them: -1 (an empty label) for a value
// the row does not offer.
struct eTypeRowValues {
    std::vector<int> values;
    std::vector<std::string> names;
    int positionOf(int value) const;
};
// The change of a city-becomes event (kind 0-8), the kind of a received
// request and the kind of a troops request, as their rows offer them.
eTypeRowValues cityBecomesValues();
eTypeRowValues receivedRequestValues();
eTypeRowValues troopsRequestValues();
