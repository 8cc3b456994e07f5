#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "ui/ebuttonslist.h"

class eEpisode;
class eEventTrigger;
class eGameBoard;
class eGameEvent;

// The editor's list of one list of events: a city's root events in an
// episode or a trigger's template events. A row per event reads its delay
// text as it was when the row was made; a row press opens the event's
// settings panel, the add button the choice of the new event's kind, and a
// removed row takes its event out of the list. The widget owns no event: it
// reaches the list through the three functions it is given.
class eEventSelectionWidget : public eScrollButtonsList {
public:
    using eEvents = std::vector<std::shared_ptr<eGameEvent>>;
    using eGetter = std::function<eEvents()>;
    using eAction = std::function<void(const std::shared_ptr<eGameEvent>&)>;

    // One kind of the new-event chooser: its event type and the name shown.
    struct eKind {
        int type;
        std::string name;
    };

    explicit eEventSelectionWidget(eMainWindow* window) : eScrollButtonsList(window) {}

    // Builds the list (sized by the caller) with a row per event of get.
    // New events are made for cityId on board with the widget's branch;
    // add appends one to the edited list, remove takes one out of it.
    void initialize(eCityId cityId, const eGetter& get, const eAction& add, const eAction& remove,
                    eGameBoard* board);

    // Shows the settings panel of the event, as large as the list, centred
    // over the screen.
    void openEventSettings(const std::shared_ptr<eGameEvent>& event);
    // The add action: the chooser of the kinds, ten to a column.
    void chooseNewEventType();
    // Makes the event of the chooser's entry index, the editor's defaults
    // set, hands it to add, opens its panel and appends its row. Nothing
    // for an index outside the chooser or a type that makes no event.
    void addChosenEvent(int index);

    // 0 for a city's root events, 2 for a trigger's templates.
    int branch() const { return mBranch; }
    void setBranch(int branch) { mBranch = branch; }

    // The kinds the chooser offers, in its order, named by the current
    // texts.
    static std::vector<eKind> kinds();

private:
    int mBranch = 0;
    eCityId mCityId = 0;
    eGameBoard* mBoard = nullptr;
    eAction mAdd;
};

// The date, period and repeats the editor gives every event it makes:
// dated 150 days into the year -1500, a period of 150 days, one
// occurrence; episode-bound, with its warnings placed by the date.
void setEditorEventDefaults(eGameEvent& event);

// Shows, over the current screen, the list of the root events of one city
// of the episode, width x height and centred; the list edits the episode's
// entry of the city (made empty when the city has none). Null when nothing
// could be shown.
eEventSelectionWidget* showCityEventList(eMainWindow* window, eEpisode* episode, eCityId cityId,
                                         int width, int height);

// Shows, over the current screen, the list of a trigger's template events
// (branch 2), made for the trigger's city and board, width x height and
// centred. Null when nothing could be shown.
eEventSelectionWidget* showTriggerEventList(eMainWindow* window,
                                            const std::shared_ptr<eEventTrigger>& trigger,
                                            int width, int height);
