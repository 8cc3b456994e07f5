/*
 * Resolves a raid on a world city in one trigger: the army takes its losses, the allies are
 * warned, and success plans a later event that delivers the loot. Both outcomes end with the march
 * home.
 */
#include "events/eplayerraidevent.h"

#include "app/enumbers.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldcity.h"
#include "events/eeventactions.h"
#include "events/eplayerconquestevent.h"
#include "events/eresourcegrantedeventbase.h"
#include "text/egametexts.h"

namespace {
// The days until the loot arrives.
constexpr int sLootDays = 75;
}

ePlayerRaidEvent::ePlayerRaidEvent(eCityId cityId, int branch, eGameBoard* board)
    : ePlayerConquestEventBase(cityId, sType, branch, board) {}

// The empty list is tested before the draw, because randomBelow needs at least one entry to pick
// from.
eResourceType ePlayerRaidEvent::lootOf(const eWorldCity& target) const {
    if(mResource != eResourceType::none) return mResource;
    if(randomInt() % 2 == 1) return eResourceType::drachmas;
    const auto& sells = target.sells();
    if(sells.empty()) return eResourceType::drachmas;
    return sells[randomBelow(static_cast<uint32_t>(sells.size()))].type;
}

// The board needs no test of its own, since arriveAbroad returns no target without one.
void ePlayerRaidEvent::trigger() {
    const std::shared_ptr<eWorldCity> target = arriveAbroad(*this);
    if(!target) return;
    eGameBoard* const b = board();
    const int defence = target->armyStrength();
    const int attack = forcesStrength(forces());
    // Losses follow the conquest rule, half the defence over the attack, but the target's own army
    // strength is not reduced here.
    forces().applyCasualties(armyFraction(defence * 0.5, attack));
    warnAlliesOfAttack(*this, target);
    // Against a defence of 100 the limit is 75: an attack of 76 brings loot, one of 75 does not.
    if(attack > defence * 0.75) {
        const eResourceType loot = lootOf(*target);
        auto e = makeSelfRef<eRaidResourceEvent>(cityId(), 1, b);
        e->setCity(target);
        e->setOffer(loot, 2 * resourceUnitSize(loot));
        e->setDateAndRepeats(eventDateIn(b, sLootDays), sLootDays, 1);
        // The loot is a sub-event, due once, so it arrives independently of the returning army.
        addSubEvent(e);
    } else {
        eEventData ed(2, -1, cityPlayer());
        ed.worldCity = target;
        sendEventMessage(b, eEvent::raidWipedOut, ed);
    }
    planReturn(eNumbers::army_travel_time_i);
}

void ePlayerRaidEvent::write(eWriteStream& dst) const {
    eArmyEventBase::write(dst);
    dst.writeInt(static_cast<int>(mResource));
}

void ePlayerRaidEvent::read(eReadStream& src) {
    eArmyEventBase::read(src);
    int r = 0;
    src.readInt(r);
    // 0 stands for a good still to be drawn and skips the check, which would otherwise judge it as
    // a good.
    if(r != 0) checkEventResource(src, r, false, "raid resource");
    mResource = static_cast<eResourceType>(r);
}

std::string ePlayerRaidEvent::longName() const {
    return languageText("player_raid_event_long_name");
}
