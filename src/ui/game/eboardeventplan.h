#pragma once

#include "text/emessagetype.h"

class eEventData;
enum class eEvent;

// What the game view does with one board message for the human player:
// the message box to show (its placeholders of this stage filled), its
// place in the queue, the sound, a view jump and an event-list entry.
struct eBoardEventPlan {
    enum class eSound { none, fire, collapse, godVoice, heroVoice, monsterVoice };

    bool shown = false;
    eMessageType message;
    bool urgent = false;
    // The view centres on the record's tile instead of a message.
    bool viewTile = false;
    bool listed = false;
    eSound sound = eSound::none;
    // The god's set for godVoice.
    int soundSet = 0;
    // The sound follows the message instead of coming before it.
    bool soundAfter = false;
};

// The plan for a message code from the event message store and the
// record. Codes outside 0-334 are only listed. Code 2 steps the god's
// courting counter (woo, jealousy 1, jealousy 2, nothing, woo again); a
// god, hero, monster or quest without a record shows nothing, plays
// nothing and leaves the counter alone.
eBoardEventPlan boardEventPlan(eEvent code, const eEventData& data);
