/*
 * Sends a visiting god to a city and holds the helpers that visits and attacks share. A visit
 * drops the gods whose sanctuary in the city is complete, picks one of the rest at random or in
 * turn, spawns it with a visit action and announces it. The helpers cover that choice, the
 * spawning of the character and the saving of the god list, so both kinds of event keep the same
 * turn order and save layout.
 */
#include "events/egodvisitevent.h"

#include <climits>

#include "board/eboardcity.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/emonument.h"
#include "characters/actions/egodvisitaction.h"
#include "characters/echaracter.h"
#include "characters/gods/egod.h"
#include "characters/gods/egodtype.h"
#include "events/eeventactions.h"
#include "text/egametexts.h"

int chooseGodIndex(int n, bool random, int& nextIndex) {
    if(n <= 0) return -1;
    // A random choice leaves nextIndex alone, so the turn order carries on from the same place if
    // random is switched off later.
    if(random) return randomInt() % n;
    // A saved or edited index may lie beyond a shorter list.
    if(nextIndex < 0 || nextIndex >= n) nextIndex = 0;
    const int index = nextIndex;
    // For n 3 the calls give 0, 1, 2 and then 0 again; for n 1 the index stays at 0.
    nextIndex = index + 1 >= n ? 0 : index + 1;
    return index;
}

// The cities and the role are set before makeAction runs, so the new action finds them on the
// character. makeAction must not return null, because its result is used at once.
std::shared_ptr<eCharacter> spawnEventGod(
        const eGameEvent& event, int god, int ownerCity, int role,
        const std::function<std::shared_ptr<eCharacterAction>(eCharacter*)>& makeAction) {
    const auto c = createGod(static_cast<eGodType>(god), event.board());
    if(!c) return nullptr;
    c->setCityId(ownerCity);
    c->setBoardCityId(event.cityId());
    if(auto* const g = dynamic_cast<eGod*>(c.get())) g->setRole(role);
    const auto a = makeAction(c.get());
    c->setAction(a);
    // This first step places the god, and callers read the character's tile right after the
    // return.
    a->increment(1);
    return c;
}

void writeEventGods(eWriteStream& dst, const std::vector<int>& gods, bool random, int next) {
    dst.writeInt(static_cast<int32_t>(gods.size()));
    for(const int g : gods) dst.writeInt(g);
    dst.writeBool(random);
    dst.writeInt(next);
}

// The gods are gathered in a local list and moved over at the end if nothing failed, so a broken
// stream leaves the old list whole. The random flag and the index are read straight into the
// caller's variables.
void readEventGods(eReadStream& src, std::vector<int>& gods, bool& random, int& next) {
    const int32_t n = src.readCount(4);
    std::vector<int> read;
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        int g = 0;
        readEventInt(src, g, 0, 13, "god");
        read.push_back(g);
    }
    src.readBool(random);
    readEventInt(src, next, 0, INT_MAX, "next god index");
    if(!src.failed()) gods = std::move(read);
}

eGodVisitEvent::eGodVisitEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

// Needs a board, which trigger checks first. Without the board city the full list is returned.
// With gods 2, 5 and 9 and the sanctuary of 5 at progress 100 the result is 2 and 9; at 99, god 5
// would still be in it.
std::vector<int> eGodVisitEvent::candidates() const {
    const eBoardCity* const city = board()->boardCity(cityId());
    if(!city) return mGods;
    std::vector<int> result;
    for(const int g : mGods) {
        const auto* const s = dynamic_cast<const eMonument*>(city->sanctuaryOf(g));
        if(s && s->progress() >= 100) continue;
        result.push_back(g);
    }
    return result;
}

void eGodVisitEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    const std::vector<int> gods = candidates();
    // The index counts within the filtered list, not mGods. With gods 2, 5 and 9, index 1 means 5,
    // but once the sanctuary of 5 is complete it means 9.
    const int index = chooseGodIndex(static_cast<int>(gods.size()), mRandom, mNextGodIndex);
    // The index is negative when no candidate is left, for instance when each listed god has a
    // complete sanctuary; then nobody comes and no message is sent.
    if(index < 0) return;
    const int god = gods[static_cast<size_t>(index)];
    const auto c = spawnEventGod(*this, god, -1, eGod::visiting, [](eCharacter* ch) {
        return makeSelfRef<eGodVisitAction>(ch);
    });
    if(!c) return;
    eEventData ed(1, cityId());
    ed.character = c.get();
    ed.tile = c->tile();
    ed.god = static_cast<eGodType>(god);
    sendEventMessage(b, eEvent::godVisit, ed);
}

std::string eGodVisitEvent::longName() const { return languageText("god_visit"); }

void eGodVisitEvent::loadResources() {
    eGameEvent::loadResources();
    for(const int g : mGods) loadGodTextures(static_cast<eGodType>(g));
}

void eGodVisitEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    writeEventGods(dst, mGods, mRandom, mNextGodIndex);
}

void eGodVisitEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    readEventGods(src, mGods, mRandom, mNextGodIndex);
}
