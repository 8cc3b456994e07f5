/*
 * Runs a god's quest from its announcement to its reward. The quest's trigger puts it on the
 * board's open list and allows the hall of the hero it needs; fulfil sends the hero off once he is
 * there and adds a follow-up event dated 150 days ahead. When that follow-up fires it allows a
 * monument, records the quest with the player, brings the hero back and marks the original quest
 * fulfilled. The god, quest and hero numbers live in the shared base and are copied from the quest
 * to its follow-up.
 */
#include "events/egodquestevents.h"

#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etexthelpers.h"
#include "board/ewritestream.h"
#include "buildings/military/eheroshall.h"
#include "characters/gods/egodquest.h"
#include "events/eeventactions.h"
#include "events/eeventtrigger.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"

namespace {
// The god's messages of the quest; null for a god without a record.
const eGodQuestMessages* godQuestMessagesOf(int god, int quest) {
    // Quest 1 selects the record's quest2 and quest 0 its quest. The result points into the god's
    // record and is not a copy.
    const eGodMessages* const m = eEventMessages::godMessages(static_cast<eGodType>(god));
    if(!m) return nullptr;
    return quest == 1 ? &m->quest2 : &m->quest;
}

// Both quest messages need the same god, quest and hero. The callers differ in whom they address:
// audience 1 with player -1 for a new quest, audience 2 with the city's player for a fulfilled
// one.
eEventData godQuestData(int audience, eCityId cityId, int player, const eGodQuestEventBase& e) {
    eEventData ed(audience, cityId, player);
    ed.god = static_cast<eGodType>(e.god());
    ed.questIndex = e.quest();
    ed.hero = static_cast<eHeroType>(e.hero());
    return ed;
}

eHerosHall* questHeroHall(const eGameEvent& e, int hero) {
    eGameBoard* const b = e.board();
    if(!b) return nullptr;
    // The cast turns a missing hall and a building of another class into the same null, so callers
    // need a single test.
    return dynamic_cast<eHerosHall*>(b->herosHallOf(e.cityId(), static_cast<eHeroType>(hero)));
}
} // namespace

// The hero starts as the one for god 13 and quest 0, the defaults of the other two fields. setGod
// and setQuest do not update him, so whoever changes them must call setHero as well.
eGodQuestEventBase::eGodQuestEventBase(eCityId cityId, int type, int branch, eGameBoard* board)
    : eGameEvent(cityId, type, branch, board),
      mHero(static_cast<int>(godQuestHero(static_cast<eGodType>(13), 0))) {}

// The checks on the board, the hall and its state come before the first change, so a call made too
// early leaves the hero, the open list and the follow-ups untouched.
void eGodQuestEventBase::fulfil() {
    eGameBoard* const b = board();
    if(!b) return;
    eHerosHall* const hall = questHeroHall(*this, mHero);
    if(!hall || hall->state() != 2) return;
    hall->sendHeroOnQuest();
    // This takes the quest off the open list but does not mark it fulfilled; that waits until the
    // follow-up fires.
    b->removeGodQuest(this);
    const auto e = std::dynamic_pointer_cast<eGodQuestFulfilledEvent>(
            createGameEvent(cityId(), eGodQuestFulfilledEvent::sType,
                            static_cast<int>(eGameEventBranch::followUp), b));
    if(!e) return;
    // The follow-up uses these three for its message, the monument, the player's record and the
    // search for the hall the hero returns to.
    e->setGod(mGod);
    e->setQuest(mQuest);
    e->setHero(mHero);
    e->setDateAndRepeats(eventDateIn(b, 150), 150, 1);
    addSubEvent(e);
}

void eGodQuestEventBase::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    dst.writeInt(mGod);
    dst.writeInt(mQuest);
    dst.writeInt(mHero);
}

void eGodQuestEventBase::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    readEventInt(src, mGod, 0, 13, "quest god");
    readEventInt(src, mQuest, 0, 1, "quest");
    readEventInt(src, mHero, 0, 7, "quest hero");
}

eGodQuestEvent::eGodQuestEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGodQuestEventBase(cityId, sType, branch, board),
      mFulfilledTrigger(addNamedTrigger("fulfilled_trigger")) {}

eGodQuestEvent::~eGodQuestEvent() {
    // Nothing to take off on a board being destroyed.
    eGameBoard* const b = board();
    if(b && b->alive()) b->removeGodQuest(this);
}

// Lists the quest, announces it, then allows the hero's hall with the god's reason text, which is
// empty for a god without a record.
void eGodQuestEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    // The board is handed a plain pointer to this event, which is why the destructor takes the
    // quest off again.
    b->addGodQuest(this);
    eEventData ed = godQuestData(1, cityId(), -1, *this);
    sendEventMessage(b, eEvent::godQuest, ed);
    const eGodQuestMessages* const m = godQuestMessagesOf(god(), quest());
    b->allowHerosHall(cityId(), static_cast<eHeroType>(hero()), m ? m->reason : std::string());
}

std::string eGodQuestEvent::longName() const { return languageText("god_quest"); }

void eGodQuestEvent::write(eWriteStream& dst) const {
    eGodQuestEventBase::write(dst);
    dst.writeBool(mFulfilled);
}

void eGodQuestEvent::read(eReadStream& src) {
    eGodQuestEventBase::read(src);
    if(src.failed()) return;
    src.readBool(mFulfilled);
}

// Builds the trigger's name by putting the hero's name in place of the [hero_needed] mark. The
// flag is set after the trigger has fired, so code run by the trigger still sees fulfilled() as
// false. Without a board nothing fires and the quest stays unfinished.
void eGodQuestEvent::setFulfilled() {
    eGameBoard* const b = board();
    if(!b) return;
    const eGodQuestMessages* const m = godQuestMessagesOf(god(), quest());
    std::string name = m ? m->fulfilledReason : std::string();
    replaceAll(name, "[hero_needed]", heroName(static_cast<eHeroType>(hero())));
    if(mFulfilledTrigger) mFulfilledTrigger->fire(this, b->date(), name);
    mFulfilled = true;
}

eGodQuestFulfilledEvent::eGodQuestFulfilledEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGodQuestEventBase(cityId, sType, branch, board) {}

// The reward part, from the message to the hero's return, runs on whatever branch the event sits;
// closing the quest is for a follow-up, which has a main event to close.
void eGodQuestFulfilledEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    const int player = cityPlayer();
    eEventData ed = godQuestData(2, cityId(), player, *this);
    sendEventMessage(b, eEvent::godQuestFulfilled, ed);
    b->allowBuilding(cityId(), eBuildingType::godMonument, god());
    if(eBoardPlayer* const p = b->boardPlayer(player)) {
        p->godQuests().push_back(eGodQuest{god(), quest(), hero()});
    }
    // Ends the absence that began when fulfil sent the hero out.
    if(eHerosHall* const hall = questHeroHall(*this, hero())) hall->setAway(false);
    if(branch() != static_cast<int>(eGameEventBranch::followUp)) return;
    auto* const q = dynamic_cast<eGodQuestEvent*>(mainEvent());
    if(!q) return;
    // After fulfil the quest has already left the open list, so this call is a second removal of
    // the same quest.
    b->removeGodQuest(q);
    q->setFulfilled();
}

std::string eGodQuestFulfilledEvent::longName() const {
    return languageText("god_quest_fulfilled");
}
