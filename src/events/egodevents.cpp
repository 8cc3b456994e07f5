/*
 * Carries out three events in which a god harms a city or its trade recovers. An attack takes one
 * god from its list, spawns it as an attacking character and, for the gods that cut trade, halts
 * the city's land or sea trade; a disaster shuts down the trade of a world city. Each of these
 * halts is undone by a follow-up event that the trigger adds to itself with a later date, so the
 * god, and for a disaster the city, is handed on to that follow-up. Saved fields come after those
 * of the base and are read back in the order they were written.
 */
#include "events/egodevents.h"

#include <climits>

#include "board/eboardcity.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "campaign/eworldcity.h"
#include "characters/actions/egodattackaction.h"
#include "characters/echaracter.h"
#include "characters/gods/egod.h"
#include "characters/gods/egodtype.h"
#include "events/eeventactions.h"
#include "events/egodvisitevent.h"
#include "text/egametexts.h"

namespace {
// These numbers must agree with eGodType, because the same int is compared here and cast to
// eGodType for messages and textures.
constexpr int sTradeGodHermes = 11;
constexpr int sTradeGodKoralith = 12;
constexpr int sTradeGodTesk = 13;

// Which trade a god's attack cuts (and its follow-up gives back).
bool godCutsLandTrade(int god) { return god == sTradeGodHermes || god == sTradeGodTesk; }
// God 13 passes both tests and so cuts both trades, while 11 cuts land trade alone and 12 sea
// trade alone.
bool godCutsSeaTrade(int god) { return god == sTradeGodKoralith || god == sTradeGodTesk; }
} // namespace

eGodAttackEvent::eGodAttackEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

// The god is spawned before anything else changes in the city: without a board, a listed god or a
// character, there is no message and no trade halt. In turn order nextGodIndex has already moved
// on by the time a spawn fails.
void eGodAttackEvent::trigger() {
    eGameBoard* const b = board();
    if(!b || gods.empty()) return;
    // The list is not empty here, so the index is never -1. With gods 3, 7 and 12, nextGodIndex 2
    // and random off, this gives 12 and sets nextGodIndex to 0.
    const int index = chooseGodIndex(static_cast<int>(gods.size()), random, nextGodIndex);
    const int god = gods[static_cast<size_t>(index)];
    eGodAttackAction* action = nullptr;
    // The callback runs inside spawnEventGod, which returns the character and not the action; the
    // raw pointer is taken out so that the sanctuary can be set on the action below.
    const auto c = spawnEventGod(*this, god, -2, eGod::attacking, [&action](eCharacter* ch) {
        const auto a = makeSelfRef<eGodAttackAction>(ch);
        action = a.get();
        return a;
    });
    if(!c) return;

    eEventData ed(1, cityId());
    ed.character = c.get();
    ed.tile = c->tile();
    ed.god = static_cast<eGodType>(god);
    if(eBoardCity* const city = b->boardCity(cityId())) city->attackingGods().push_back(c.get());
    b->updateMusicMode();
    sendEventMessage(b, eEvent::godAttack, ed);

    // With no sanctuary the cast gives null and the block is skipped. The second message is about
    // the sanctuary's city, not the attacked one, and goes out when that city belongs to the
    // active player.
    if(auto* const s = dynamic_cast<eSanctuary*>(sanctuary.get())) {
        if(action) action->setSanctuary(s);
        if(playerOfCity(b, s->cityId()) == b->activePlayerId()) {
            eEventData view(1, s->cityId());
            view.character = c.get();
            view.tile = c->tile();
            sendEventMessage(b, eEvent::godAttackView, view);
        }
    }

    // A god other than 11, 12 or 13 ends here, with no halt and no follow-up.
    if(!godCutsLandTrade(god) && !godCutsSeaTrade(god)) return;
    if(eBoardCity* const city = b->boardCity(cityId())) {
        if(godCutsLandTrade(god)) city->setLandTradeHalted(true);
        if(godCutsSeaTrade(god)) city->setSeaTradeHalted(true);
    }
    const auto e = std::dynamic_pointer_cast<eGodTradeResumesEvent>(
            createGameEvent(cityId(), eGodTradeResumesEvent::sType,
                            static_cast<int>(eGameEventBranch::followUp), b));
    if(!e) return;
    // The follow-up must know the god, since it repeats the two trade tests to find which halts to
    // lift.
    e->setGod(god);
    e->setDateAndRepeats(eventDateIn(b, 365), 0, 1);
    addSubEvent(e);
}

std::string eGodAttackEvent::longName() const { return gameText(156, 27); }

// With nextGodIndex 4, a new list of five gods keeps the index and a list of three resets it to 0,
// as does an empty list.
void eGodAttackEvent::setGods(const std::vector<int>& list) {
    gods = list;
    if(nextGodIndex >= static_cast<int>(gods.size())) nextGodIndex = 0;
}

// Which god comes is settled in trigger, so the textures of the whole list are loaded.
void eGodAttackEvent::loadResources() {
    eGameEvent::loadResources();
    for(const int g : gods) loadGodTextures(static_cast<eGodType>(g));
}

void eGodAttackEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    writeEventGods(dst, gods, random, nextGodIndex);
    dst.writeBuildingRef(sanctuary.get());
}

void eGodAttackEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    readEventGods(src, gods, random, nextGodIndex);
    if(src.failed()) return;
    readKindedBuildingRef<eSanctuary>(src, board(), weakRef(), "god attack sanctuary",
                                      [this](eSanctuary* s) { sanctuary = s; });
}

eGodDisasterEvent::eGodDisasterEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eGodEventValue(13), eCityEventValue(board) {}

// One class plays both the start and the end. With mEnds false it shuts the trade and adds a
// second event of its own type with mEnds true; that one reopens the trade and adds nothing, which
// ends the chain.
void eGodDisasterEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    // The choice has to come before city() is read. If it yields no city, the event does nothing
    // more.
    eCityEventValue::choose();
    const std::shared_ptr<eWorldCity> c = city();
    if(!c) return;
    eEventData ed(1, cityId());
    ed.worldCity = c;
    ed.god = static_cast<eGodType>(god());
    if(mEnds) {
        c->setTradeShutDown(false);
        sendEventMessage(b, eEvent::godDisasterEnds, ed);
        return;
    }
    c->setTradeShutDown(true);
    const auto e = std::dynamic_pointer_cast<eGodDisasterEvent>(
            createGameEvent(cityId(), sType, static_cast<int>(eGameEventBranch::followUp), b));
    if(e) {
        e->setGod(god());
        // Hands on the city whose trade was just shut, along with the god named in the closing
        // message.
        e->setCity(c);
        e->setEnds(true);
        e->setDateAndRepeats(eventDateIn(b, mDuration), 0, 1);
        addSubEvent(e);
    }
    sendEventMessage(b, eEvent::godDisaster, ed);
}

std::string eGodDisasterEvent::longName() const { return gameText(35, 13); }

void eGodDisasterEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    dst.writeInt(god());
    eCityEventValue::write(dst);
    dst.writeInt(mDuration);
    dst.writeBool(mEnds);
}

void eGodDisasterEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    // The god is read into a local and set after the check, so a failed read leaves the event's
    // own god as it was.
    int g = 13;
    readEventInt(src, g, 0, 13, "disaster god");
    if(src.failed()) return;
    setGod(g);
    eCityEventValue::read(src, board());
    readEventInt(src, mDuration, 0, INT_MAX, "disaster duration");
    src.readBool(mEnds);
}

eGodTradeResumesEvent::eGodTradeResumesEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

// Mirrors the attack through the same two tests: god 12 gets sea trade going again and leaves land
// trade as it is. The message goes out even when the board has no such city.
void eGodTradeResumesEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    if(eBoardCity* const city = b->boardCity(cityId())) {
        if(godCutsLandTrade(mGod)) city->setLandTradeHalted(false);
        if(godCutsSeaTrade(mGod)) city->setSeaTradeHalted(false);
    }
    eEventData ed(1, cityId());
    ed.god = static_cast<eGodType>(mGod);
    sendEventMessage(b, eEvent::godTradeResumes, ed);
}

std::string eGodTradeResumesEvent::longName() const {
    return languageText("god_trade_resumes_long_name");
}

void eGodTradeResumesEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    dst.writeInt(mGod);
}

void eGodTradeResumesEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    readEventInt(src, mGod, 0, 13, "trade resumes god");
}
