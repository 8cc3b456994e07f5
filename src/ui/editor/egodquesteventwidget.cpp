/*
 * Edits a god quest through three captioned rows that write straight into the event. A new god or
 * quest number is stored first, and then deriveHero reads both back from the event to find the
 * matching hero. A hero picked by hand takes the shorter way, from its button to the event.
 */
#include "ui/editor/egodquesteventwidget.h"

#include "characters/gods/egodquest.h"
#include "events/egodquestevents.h"
#include "text/egametexts.h"
#include "ui/editor/egodbutton.h"
#include "ui/editor/eherobutton.h"
#include "ui/elabeledwidget.h"
#include "ui/evaluewidgets.h"

namespace {
eLabeledWidget* addRow(eWidget* parent, const std::string& caption, eWidget* control) {
    auto* const row = new eLabeledWidget(parent->window());
    row->initialize(caption, control);
    parent->addWidget(row);
    return row;
}
} // namespace

void eGodQuestEventWidget::initialize(eGodQuestEventBase* event) {
    const int p = padding();
    mEvent = event;

    auto* const god = new eGodButton(window());
    god->initialize([this](eGodType g) {
        if(mEvent) mEvent->setGod(static_cast<int>(g));
        deriveHero();
    });
    // Has to follow initialize, which leaves the button on Hephaestus. setGod does not run the
    // action, so opening the editor does not replace a saved hero.
    god->setGod(static_cast<eGodType>(event->god()));
    addRow(this, gameText(44, 391), god);

    auto* const quest = new eSwitchButton(window());
    quest->addValue("1");
    quest->addValue("2");
    quest->disableUnderline();
    quest->fitValues();
    // The switch counts from 0 while its captions read 1 and 2: quest 0 shows "1", and any other
    // value shows "2".
    quest->setValue(event->quest() != 0 ? 1 : 0);
    quest->setSwitchAction([this](int i) {
        if(mEvent) mEvent->setQuest(i != 0 ? 1 : 0);
        deriveHero();
    });
    addRow(this, gameText(44, 357), quest);

    mHeroButton = new eHeroButton(window());
    mHeroButton->initialize([this](eHeroType h) {
        if(mEvent) mEvent->setHero(static_cast<int>(h));
    });
    mHeroButton->setHero(static_cast<eHeroType>(event->hero()));
    addRow(this, gameText(44, 267), mHeroButton);

    stackVertically(p);
    setNoPadding();
    fitContent();
}

void eGodQuestEventWidget::deriveHero() {
    if(!mEvent) return;
    // Works from the event and not from the buttons, so callers must store the new god or quest
    // before calling.
    const eHeroType hero = godQuestHero(static_cast<eGodType>(mEvent->god()), mEvent->quest());
    if(mHeroButton) mHeroButton->setHero(hero);
    // Written here because setHero on the button changes only what it shows and does not call its
    // action.
    mEvent->setHero(static_cast<int>(hero));
}
