#include "events/emonsterinvasioneventbase.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "events/eeventtrigger.h"
#include "text/egametexts.h"

namespace {
// The monster types 0-16.
constexpr int sLastMonster = 16;
}

eMonsterInvasionEventBase::eMonsterInvasionEventBase(eCityId cityId, int type, int branch,
                                                     eGameBoard* board)
    : eGameEvent(cityId, type, branch, board), ePointEventValue(5, cityId, board),
      mKilledTrigger(createEventTrigger(cityId, languageText("killed_trigger"), board)) {
    choices().assign(3, eChoice{0, false});
    addTrigger(mKilledTrigger);
}

eMonsterInvasionEventBase::~eMonsterInvasionEventBase() {
    eBoardCity* const city = board() ? board()->boardCity(cityId()) : nullptr;
    if(!city) return;
    std::erase_if(city->keyedEvents(), [this](const auto& entry) { return entry.second == this; });
}

bool eMonsterInvasionEventBase::finished() const {
    if(!eGameEvent::finished()) return false;
    for(const int m : mReleasedMonsters) {
        if(std::find(mKilledMonsters.begin(), mKilledMonsters.end(), m) == mKilledMonsters.end()) {
            return false;
        }
    }
    return true;
}

void eMonsterInvasionEventBase::chooseMonster() {
    if(mMonsterChosen) return;
    mMonsterChosen = true;
    mMonsterFound = eMonstersEventValue::choose(mReleasedMonsters);
}

void eMonsterInvasionEventBase::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    ePointEventValue::write(dst);
    dst.writeInt(monster());
    for(const auto& c : choices()) {
        dst.writeInt(c.type);
        dst.writeBool(c.enabled);
    }
    dst.writeBool(mMonsterChosen);
    dst.writeInt(mAggressiveness);
    dst.writeBool(mMonsterFound);
    dst.writeInt(static_cast<int32_t>(mReleasedMonsters.size()));
    for(const int m : mReleasedMonsters) dst.writeInt(m);
    dst.writeInt(static_cast<int32_t>(mKilledMonsters.size()));
    for(const int m : mKilledMonsters) dst.writeInt(m);
}

namespace {
void readMonsterList(eReadStream& src, std::vector<int>& list, const char* field) {
    list.clear();
    const int32_t n = src.readCount(4);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        int m = 0;
        readEventInt(src, m, 0, sLastMonster, field);
        if(!src.failed()) list.push_back(m);
    }
}
}

void eMonsterInvasionEventBase::read(eReadStream& src) {
    eGameEvent::read(src);
    ePointEventValue::read(src);
    int m = 0;
    readEventInt(src, m, 0, sLastMonster, "monster");
    setMonster(m);
    for(auto& c : choices()) {
        readEventInt(src, c.type, 0, sLastMonster, "monster choice");
        src.readBool(c.enabled);
    }
    src.readBool(mMonsterChosen);
    readEventInt(src, mAggressiveness, 0, 3, "monster aggressiveness");
    src.readBool(mMonsterFound);
    readMonsterList(src, mReleasedMonsters, "released monster");
    readMonsterList(src, mKilledMonsters, "killed monster");
}
