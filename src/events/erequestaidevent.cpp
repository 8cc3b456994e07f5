/*
 * Lends a third of a world city's army to the event's city and later sends it home. One event
 * class plays both parts: trigger() calls arrive() while mPresent is false, and arrive() plans a
 * follow-up with mPresent set, whose trigger() calls check(). The two parts share the military aid
 * record kept by the board city, which check() looks up again by city and aiding city. The arrival
 * date is copied into the follow-up because the limit on the stay counts from it.
 */
#include "events/erequestaidevent.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "campaign/eworldcity.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eenlistedforces.h"
#include "events/eeventactions.h"
#include "text/egametexts.h"

eRequestAidEvent::eRequestAidEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

void eRequestAidEvent::trigger() {
    eGameBoard* const b = board();
    if(!mCity || !b) return;
    eTile* const entry = b->entryPointTile(cityId());
    if(!entry) return;
    if(mPresent) check();
    else arrive(entry);
}

void eRequestAidEvent::arrive(eTile* entry) {
    eGameBoard* const b = board();
    eBoardCity* const city = b->boardCity(cityId());
    if(!city) return;
    const int strength = mCity->armyStrength();
    // Integer division rounds down: a strength of 100 sends 33 and leaves 67, and a strength below
    // 3 sends nobody.
    const int sent = std::max(strength / 3, 0);
    mCity->setArmyStrength(strength - sent);
    mArrivedOn = b->date();
    // Horsemen come only from 28 soldiers up. With 33 sent, (33 - 12) / 4 gives 5 horsemen, and
    // the other 28 split into 14 throwers and 14 hoplites; an odd one out becomes a hoplite.
    const int horsemen = sent >= 28 ? (sent - 12) / 4 : 0;
    const int rest = sent - horsemen;
    const int throwers = rest / 2;
    // At least 1, since with 0 the inner loop below would add nobody, left would never fall and
    // the outer loop would not end.
    const int perBanner = std::max(eNumbers::soldiers_per_banner_i, 1);

    const auto aid = std::make_shared<eMilitaryAid>();
    aid->city = mCity;
    const std::pair<eSoldierBannerType, int> parts[] = {
            {eSoldierBannerType::rockThrower, throwers},
            {eSoldierBannerType::hoplite, rest - throwers},
            {eSoldierBannerType::horseman, horsemen}};
    for(auto [type, left] : parts) {
        while(left > 0) {
            const auto banner = makeSelfRef<eSoldierBanner>(type, b);
            banner->setCityId(mCity->cityId());
            banner->setCurrentCityId(cityId());
            banner->setReinforcing(true);
            banner->callOut();
            // Stops at a full banner or at the end of this part, so the last banner may be
            // smaller: at 8 per banner, 14 soldiers make banners of 8 and 6.
            while(banner->count() < perBanner && banner->count() < left) {
                banner->createSoldier(entry);
                banner->setCount(banner->count() + 1);
                banner->update();
            }
            aid->banners.push_back(banner);
            left -= banner->count();
        }
    }
    // A copy is placed, so the record keeps its own list whatever happens to this one.
    auto placed = aid->banners;
    placeBanners(placed, entry->x(), entry->y(), b, 0);
    city->militaryAid().push_back(aid);

    const auto e = std::dynamic_pointer_cast<eRequestAidEvent>(
            createGameEvent(cityId(), sType, static_cast<int>(eGameEventBranch::followUp), b));
    if(e) {
        e->mCity = mCity;
        // Without this flag the follow-up would bring a second army instead of checking on the
        // first.
        e->mPresent = true;
        e->mArrivedOn = mArrivedOn;
        e->setDateAndRepeats(eventDateIn(b, 150), 0, 1);
        addSubEvent(e);
    }
    eEventData ed(1, cityId());
    ed.worldCity = mCity;
    sendEventMessage(b, eEvent::supportTroopsArrive, ed);
}

void eRequestAidEvent::check() {
    eGameBoard* const b = board();
    eBoardCity* const city = b->boardCity(cityId());
    const auto aid = b->militaryAidOf(cityId(), mCity.get());
    // The record is gone: so is the aid.
    if(!city || !aid) return;
    eEventData ed(1, cityId());
    ed.worldCity = mCity;
    // Adds up the banners' own counts, taking a negative one as 0; a total of 0 means the aid was
    // wiped out.
    int wanted = 0;
    for(const auto& banner : aid->banners) {
        if(banner) wanted += std::max(banner->count(), 0);
    }
    if(wanted == 0) {
        sendEventMessage(b, eEvent::supportTroopsDefeated, ed);
        return;
    }
    const bool invaded = !city->invasionHandlers().empty();
    // An invasion under way holds the aid without a time limit, a planned one only up to 600 days
    // after the arrival.
    const bool planned = !b->invasionEvents().empty() &&
                         b->date().daysBetween(mArrivedOn) <= 600;
    if(invaded || planned) return;
    // Held here: leaving may drop the banners from the city's lists.
    const auto banners = std::move(aid->banners);
    aid->banners.clear();
    for(const auto& banner : banners) {
        if(banner) banner->goAbroad();
    }
    b->removeMilitaryAid(cityId(), mCity.get());
    sendEventMessage(b, eEvent::supportTroopsDepart, ed);
}

std::string eRequestAidEvent::longName() const { return languageText("request_aid_long_name"); }

void eRequestAidEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    dst.writeWorldCityRef(mCity.get());
    mArrivedOn.write(dst);
    dst.writeBool(mPresent);
}

void eRequestAidEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    // mCity is set only when this callback runs, so nothing in read() may rely on it.
    src.readWorldCityRef(worldBoard(), [this](const std::shared_ptr<eWorldCity>& c) {
        mCity = c;
    });
    mArrivedOn.read(src);
    src.readBool(mPresent);
}
