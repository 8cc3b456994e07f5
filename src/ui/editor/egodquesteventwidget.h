#pragma once

#include "ui/ewidget.h"

class eGodQuestEventBase;
class eHeroButton;

// The god quest's own settings: its god, which of the god's two quests, and
// the hero sent. A change of god or quest puts the quest's own hero on the
// hero button and in the event; a hero picked by hand stays until then.
class eGodQuestEventWidget : public eWidget {
public:
    using eWidget::eWidget;

    void initialize(eGodQuestEventBase* event);

    eGodQuestEventBase* event() const { return mEvent; }
    eHeroButton* heroButton() const { return mHeroButton; }

private:
    // The hero of the event's god and quest, shown and written.
    void deriveHero();

    eGodQuestEventBase* mEvent = nullptr;
    eHeroButton* mHeroButton = nullptr;
};
