// The city's plan of a computer-run city, its army routine, forces abroad,
// hippodrome tracks, its start of an episode with its friendly god visits,
// and the enemy search of its defenders.

#include <algorithm>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eteams.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/houses/ehousebase.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/production/equaybuilding.h"
#include "buildings/emonument.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/services/epatrolbuildingbase.h"
#include "buildings/storage/estoragebuilding.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eepisode.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/echaracter.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyreturnevent.h"
#include "events/egodvisitevent.h"
#include "events/einvasionevent.h"

namespace {
// Types the plan does not record: piers, agora spaces and vendors, horse
// enclosures, palace tiles, temple parts and placeholders. Each is made
// by the building it belongs to.
bool plansSkipsType(int t) {
    return t == 38 || (t >= 41 && t <= 48) || t == 62 || t == 69 || (t >= 110 && t <= 114) ||
           t == 124;
}

// A district number beyond this names no district: a plan never holds so
// many, so such a number can only come from damaged data.
constexpr int gPlansMaxDistrict = 1000;

// The plan's record of a standing building.
eAIBuilding plansRecordOf(eBuilding* b) {
    eAIBuilding r;
    r.type = b->type();
    r.rect = b->tileRect();
    if(const auto storage = dynamic_cast<eStorageBuilding*>(b)) {
        r.getMask = storage->getMask();
        r.emptyMask = storage->emptyMask();
        r.acceptMask = storage->acceptMask();
        r.maxCounts = storage->maxCounts();
        if(const auto post = dynamic_cast<eTradePost*>(b)) {
            r.cityId = post->worldCity() ? post->worldCity()->cityId() : -1;
            r.tradePostKind = post->tradeKind();
            if(post->tradeKind() == 1 && post->unpackBuilding()) {
                r.otherRect = post->unpackBuilding()->tileRect();
            }
        }
    }
    // A horse ranch records its enclosure's rectangle as the second one.
    if(const auto ranch = dynamic_cast<eHorseRanch*>(b)) {
        if(const eHorseRanchEnclosure* const e = ranch->enclosure()) r.otherRect = e->tileRect();
    }
    if(const auto patrol = dynamic_cast<ePatrolBuildingBase*>(b)) {
        r.guides = patrol->patrolGuides();
        r.bothDirections = patrol->bothDirections();
        if(const auto agora = dynamic_cast<eAgoraBase*>(b)) r.parameter = agora->planDirection();
    }
    if(const auto sanctuary = dynamic_cast<eSanctuary*>(b)) r.parameter = sanctuary->rotated() ? 3 : 0;
    // An urchin quay and a fishery record their orientation.
    if(const auto quay = dynamic_cast<eQuayBuilding*>(b)) r.parameter = quay->orientation();
    return r;
}
}

void eBoardCity::rebuildPlanFromBuildings() {
    mPlan.setCityId(mId);
    mPlan.setCurrentDistrict(-1);
    auto& districts = mPlan.districts();
    districts.clear();
    mPlan.pending().clear();
    for(eBuilding* const b : mAllBuildings.list()) {
        // A building registered while no district was current, or with a
        // district number no plan holds, has no district to be recorded in.
        const int d = b->districtId();
        if(d < 0 || d >= gPlansMaxDistrict) continue;
        while(d >= static_cast<int>(districts.size())) {
            const int n = static_cast<int>(districts.size());
            eAIDistrict district;
            district.readyConditions = mDistrictConditions[n];
            districts.push_back(std::move(district));
        }
        if(plansSkipsType(static_cast<int>(b->type()))) continue;
        // A building on no tiles gives no site to build on again.
        const SDL_Rect& r = b->tileRect();
        if(r.w <= 0 || r.h <= 0) continue;
        districts[d].addBuilding(plansRecordOf(b));
    }
}

bool eBoardCity::currentDistrictReady() const {
    const int i = mPlan.currentDistrict();
    if(i == -1) return true;
    if(i < 0 || i >= mPlan.districtCount()) return true;
    using eType = eDistrictReadyCondition::eType;
    for(const auto& c : mPlan.districts()[i].readyConditions) {
        switch(c.type) {
        case eType::districtResourceCount:
        case eType::totalResourceCount: {
            int sum = 0;
            if(c.resource == eResourceType::drachmas) {
                sum = resourceCount(eResourceType::drachmas);
            } else {
                for(const eStorageBuilding* const s : mStorages) {
                    if(c.type == eType::districtResourceCount && s->districtId() != i) continue;
                    sum += s->count(c.resource);
                    if(sum >= c.value) break;
                }
            }
            if(sum < c.value) return false;
            break;
        }
        case eType::districtPopulation: {
            int sum = 0;
            for(eBuilding* const b : mBuildings.list()) {
                if(sum >= c.value) break;
                if(b->districtId() != i) continue;
                if(const auto house = dynamic_cast<const eHouseBase*>(b)) sum += house->people();
            }
            if(sum < c.value) return false;
            break;
        }
        case eType::totalPopulation:
            if(mPopulation < c.value) return false;
            break;
        case eType::sanctuaryReady: {
            const auto monument = dynamic_cast<const eMonument*>(sanctuaryOf(c.id));
            if(!monument || monument->progress() < 100) return false;
            break;
        }
        default:
            break;
        }
    }
    return true;
}

void eBoardCity::armyRoutine() {
    eTile* target = nullptr;
    if(!mInvasionHandlers.empty()) {
        target = mInvasionHandlers.front()->tile();
    } else if(mBoard) {
        if(const eInvasionEvent* const e = mBoard->imminentInvasion(mId)) {
            target = e->landingTile();
            if(!target) target = mBoard->invasionPointTile(mId, e->invasionPointIndex());
        }
    }
    // Banners may leave the city's lists while they move: work on a copy.
    const auto banners = mBanners;
    if(!target) {
        for(const auto& b : banners) {
            if(!b || b->isAbroad()) continue;
            b->placeAtPalace();
            b->goHome();
        }
        mArmyCalledOut = false;
        return;
    }
    std::vector<std::shared_ptr<eSoldierBanner>> called;
    for(const auto& b : banners) {
        if(!b || b->isAbroad()) continue;
        b->callOut();
        called.push_back(b);
    }
    placeBanners(called, target->x(), target->y(), mBoard, 3);
    mArmyCalledOut = true;
}

void eBoardCity::recallForcesAbroad() {
    if(!mBoard) return;
    const auto forces = mForcesAbroad;
    const int days = eNumbers::reinforcements_travel_time_i;
    eWorldBoard* const world = mBoard->worldBoard();
    for(const auto& [entry, cityId] : forces) {
        eBoardCity* const city = mBoard->boardCity(cityId);
        if(!city) continue;
        // An entry without banners brings nobody home; the entries after it
        // still come.
        if(entry.banners.empty()) continue;
        // They leave this city now: their soldiers walk off and the banners
        // serve here no more.
        for(const auto& b : entry.banners) {
            if(!b || !b->reinforcing()) continue;
            b->goAbroad();
            b->setReinforcing(false);
        }
        const auto e = makeSelfRef<eArmyReturnEvent>(cityId, 0, mBoard);
        eDate date = mBoard->date();
        date.addDays(days);
        e->setDate(date);
        e->scheduleWarnings();
        e->setPeriod(days, days);
        e->setRepeats(1);
        e->setForcesAndCity(date, entry, world ? world->city(cityId) : nullptr);
        city->rootEvents().push_back(e);
    }
    mForcesAbroad.clear();
}

void eBoardCity::sendBannersHome() {
    const auto banners = mBanners;
    for(const auto& b : banners) {
        // A banner serving in another city is not in this city's field: it
        // comes back when it is recalled from there, with its march home.
        if(b && !b->isAbroad()) b->goHome();
    }
}

void eBoardCity::rebuildHippodromes() {
    for(size_t i = 0; i < mHippodromes.size();) {
        const auto h = mHippodromes[i];
        if(h->isComplete()) {
            i++;
            continue;
        }
        h->stopRace();
        mHippodromes.erase(mHippodromes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const auto buildings = mBuildings.list();
    for(eBuilding* const b : buildings) {
        if(b->type() != eBuildingType::hippodromePiece) continue;
        const auto piece = dynamic_cast<eHippodromePiece*>(b);
        if(!piece || piece->hippodrome()) continue;
        const auto track = std::make_shared<eHippodrome>(mId, mBoard);
        track->buildLoop(piece);
        mHippodromes.push_back(track);
    }
}

int eBoardCity::longestWorkingHippodrome() const {
    int longest = 0;
    for(const auto& h : mHippodromes) {
        if(!h->isComplete() || h->horses() < h->horsesNeeded()) continue;
        longest = std::max(longest, h->pieceCount());
    }
    return longest;
}

void eBoardCity::startEpisode(const eEpisode& episode) {
    const eDate today = mBoard ? mBoard->date() : eDate();
    if(const auto it = episode.events.find(mId); it != episode.events.end()) {
        for(const auto& e : it->second) {
            const auto copy = e ? e->clone() : nullptr;
            if(!copy) continue;
            copy->setDateFrom(today);
            mRootEvents.push_back(copy);
            copy->loadResources();
        }
    }
    if(const auto it = episode.availableBuildings.find(mId);
       it != episode.availableBuildings.end()) {
        mAvailable.takeFrom(it->second);
    }
    if(const auto it = episode.maxSanctuaries.find(mId); it != episode.maxSanctuaries.end()) {
        mSanctuaryLimit = it->second;
    }
    // A computer-run city attacks no earlier than five calendar years
    // later (there is no year 0).
    mConquestDate = today;
    mConquestDate.year = eDate::addYears(today.year, 5);
    mConquestPlanned = true;
    const auto gods = episode.friendlyGods.find(mId);
    addFriendlyGodVisits(gods == episode.friendlyGods.end() ? std::vector<int>{}
                                                            : gods->second);
}

void eBoardCity::addFriendlyGodVisits(const std::vector<int>& gods) {
    for(const int g : gods) {
        if(g >= 0 && g <= 13) mAvailable.allow(static_cast<eBuildingType>(96 + g));
        if(mBoard && mBoard->availableBuildingsChanged()) mBoard->availableBuildingsChanged()();
    }
    const int period = eNumbers::friendly_god_visit_period_i;
    const auto e = makeSelfRef<eGodVisitEvent>(mId, 0, mBoard);
    e->setEpisodeBound(true);
    eDate date = mBoard ? mBoard->date() : eDate();
    date.addDays(period + randomInt() % 60);
    e->setDate(date);
    e->scheduleWarnings();
    e->setPeriod(period, period);
    e->setRepeats(10000);
    e->setGods(gods);
    if(e->nextGodIndex() >= static_cast<int>(gods.size())) e->setNextGodIndex(0);
    mRootEvents.push_back(e);
    e->loadResources();
}

std::function<bool(int& dx, int& dy)> defenderEnemySearch(eGameBoard* board, int x, int y,
                                                          eCityId cityId, int team, bool& found,
                                                          int& foundX, int& foundY) {
    return [board, x, y, cityId, team, &found, &foundX, &foundY](int& dx, int& dy) {
        eTile* const t = tileAtXY(board, x + dx, y + dy);
        if(!t || t->cityId() != cityId) return false;
        for(const auto& c : t->characters()) {
            if(teamsAreEnemies(team, c->teamId())) {
                found = true;
                foundX = t->x();
                foundY = t->y();
                return true;
            }
        }
        return false;
    };
}
