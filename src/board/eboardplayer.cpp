/*
 * Keeps one player's treasury, yearly finance records and quest data, and acts for players who are
 * not the active one. Money changes go through addDrachmas, which also notes when the treasury
 * falls into debt. Once a month monthlyUpdate closes the year's records, handles debt and then,
 * for the other players, sends gifts, builds city districts and may ask an ally for money. A
 * counter of months without progress links these steps and decides when to ask. Saving and loading
 * use one fixed order of fields, with quest events stored by id and linked again after loading.
 */
#include "board/eboardplayer.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/storage/estoragebuilding.h"
#include "campaign/eaicityplan.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/egameevent.h"

namespace {
// The city's holding of the goods of a mask summed over its storage
// buildings; the owner's treasury for drachmas.
int storedCount(const eBoardCity& city, eResourceType type) {
    if(type == eResourceType::drachmas) return city.resourceCount(type);
    int c = 0;
    for(const eStorageBuilding* const s : city.storages()) c += s->count(type);
    return c;
}

// A surplus worth giving: at least one batch held, free room for at most
// half of it and two batches in the stock table.
bool hasSurplus(const eBoardCity& city, eResourceType type, int batch) {
    const int count = storedCount(city, type);
    if(count < batch) return false;
    if(city.spaceForResource(type) > count / 2.) return false;
    return city.resourceCount(type) >= 2 * batch;
}
}

eBoardPlayer::eBoardPlayer(int playerId, eGameBoard* board)
    : mBoard(board), mPlayerId(playerId) {
    // A new player starts with one default quest entry; read() clears the list first, so this
    // entry does not add to a loaded one.
    mGodQuests.emplace_back();
}

// Without a board or a world board nobody counts as human, so callers need no check of their own.
bool eBoardPlayer::isHuman() const {
    const eWorldBoard* const world = mBoard ? mBoard->worldBoard() : nullptr;
    return world && world->activePlayerId() == mPlayerId;
}

// A negative amount is spending. Categories 0 to 5 record the amount as it is, 6 to 10 record it
// with the sign turned, so -100 in category 7 adds 100 there. Any other category changes the
// treasury without a yearly record.
void eBoardPlayer::addDrachmas(int amount, int category) {
    // The treasury and its records stop at the int's limits.
    if(category >= 0 && category <= 5) {
        mThisYearFinances[category] = clampedAdd(mThisYearFinances[category], amount);
    } else if(category >= 6 && category <= 10) {
        mThisYearFinances[category] =
                clampedAdd(mThisYearFinances[category], -static_cast<int64_t>(amount));
    }
    const int before = mTreasury;
    mTreasury = clampedAdd(mTreasury, amount);
    // Only the step from zero or more to below zero sets the date; sinking deeper keeps it, so the
    // year in debt counts from the start. A treasury of 50 with -80 added becomes -30 and sets it.
    if(before >= 0 && mTreasury < 0 && mBoard) mDebtDate = mBoard->date();
    if(isHuman() && mBoard) {
        int& year = mBoard->yearlyStatistics()[eResourceType::drachmas].thisYear;
        year = clampedAdd(year, amount);
    }
}

void eBoardPlayer::incTime(int by) {
    // Stops at the int's limit: a long game or a damaged save never wraps
    // it round to "just now".
    mTicksSinceGodHelpAttack = clampedAdd(mTicksSinceGodHelpAttack, by);
}

// The order matters: the records roll over and debt is checked for every player, while what
// follows the isHuman test is left to the others. A player in debt sends no gifts, builds nothing
// and keeps the progress counter as it was.
void eBoardPlayer::monthlyUpdate(bool firstTick) {
    if(!mBoard) return;
    const eDate& today = mBoard->date();
    // On the first tick no year has passed, so the records stay where they are even in month 0.
    if(today.month == 0 && !firstTick) {
        mLastYearFinances = mThisYearFinances;
        mThisYearFinances.fill(0);
    }
    if(mTreasury < 0) {
        // Twelve months in debt: the same month of the year after (there is
        // no year 0, so year -1 is followed by year 1).
        if(today.month == mDebtDate.month && today.year == eDate::nextYear(mDebtDate.year)) {
            eEventData ed(2, -1, mPlayerId);
            if(const auto& handler = mBoard->eventHandler()) handler(eEvent::stillInDebt, ed);
        }
        return;
    }
    if(isHuman()) return;

    sendGifts();
    const bool built = buildPlans();

    // -1 marks a counter that has not started. After a month with building it stands at 0; four
    // months without progress bring it to 4, and the month after that asks an ally.
    if(built || mMonthsWithoutProgress == -1) {
        mMonthsWithoutProgress = 0;
    } else if(mMonthsWithoutProgress >= 4) {
        const eWorldBoard* const world = mBoard->worldBoard();
        const auto cities = world ? world->playerCities(mPlayerId) : std::vector<eCityId>{};
        // If no ally can be asked, the counter stays at 4 or more and the request is tried again
        // next month.
        if(!cities.empty() && askAlliesForMoney(cities.front())) mMonthsWithoutProgress = 0;
    } else if(static_cast<int64_t>(mTreasury) - mLastMonthTreasury >= 50) {
        mMonthsWithoutProgress = std::max(0, mMonthsWithoutProgress - 1);
    } else {
        bool affordable = false;
        for(const eCityId id : mBoard->cityIdsOfPlayer(mPlayerId)) {
            eBoardCity* const city = mBoard->boardCity(id);
            if(!city) continue;
            const int cost = city->nextDistrictCost();
            // A cost of zero or less names no district to save for, so it does not count as
            // progress.
            if(cost > 0 && cost < mTreasury) {
                affordable = true;
                break;
            }
        }
        if(affordable) mMonthsWithoutProgress = 0;
        else mMonthsWithoutProgress++;
    }
    // Taken after gifts and building, so next month's gain is measured from what was left. The
    // early return for debt skips this and leaves the older figure in place.
    mLastMonthTreasury = mTreasury;
}

// Starts at most one new district per city and call, and returns whether any city started one. The
// treasury is compared again for each city, so a change made by an earlier build is taken into
// account.
bool eBoardPlayer::buildPlans() {
    bool built = false;
    for(const eCityId id : mBoard->cityIdsOfPlayer(mPlayerId)) {
        eBoardCity* const city = mBoard->boardCity(id);
        if(!city) continue;
        auto& plan = city->plan();
        // Runs before the tests below, so pending parts are handled even in a city that cannot
        // start a new district.
        plan.buildPending(*mBoard);
        if(!city->currentDistrictReady()) continue;
        const int current = plan.currentDistrict();
        // With three districts the last index is 2, so a current district of 2 leaves nothing to
        // add.
        if(current == -2 || current >= plan.districtCount() - 1) continue;
        int marble = 0;
        const int cost = city->nextDistrictCost(&marble);
        if(cost > mTreasury) continue;
        if(city->resourceCount(eResourceType::marble) < marble) continue;
        buildNextDistrict(plan, *mBoard);
        // The cached cost belonged to the district just started; -1 drops it so that it is not
        // used for the one after.
        city->setNextDistrictCostCache(-1);
        built = true;
    }
    return built;
}

// Cities that share the player's team but have another owner and do not lie on this board. The
// list is empty without a board or world, which lets askAlliesForMoney use mBoard unchecked once
// it holds an ally.
std::vector<std::shared_ptr<eWorldCity>> eBoardPlayer::allies() const {
    std::vector<std::shared_ptr<eWorldCity>> result;
    const eWorldBoard* const world = mBoard ? mBoard->worldBoard() : nullptr;
    if(!world) return result;
    const int team = world->playerTeam(mPlayerId);
    for(const auto& c : world->cities()) {
        if(!c || c->isOnBoard()) continue;
        const int owner = world->cityPlayer(c->cityId());
        if(owner == mPlayerId) continue;
        if(world->playerTeam(owner) != team) continue;
        result.push_back(c);
    }
    return result;
}

// Each city gives at most one gift. It tries first what the target buys, then the common goods,
// then the rest, and stops at the first with a surplus. Attitudes are read again for every city,
// so the target may change on the way.
void eBoardPlayer::sendGifts() {
    const eWorldBoard* const world = mBoard ? mBoard->worldBoard() : nullptr;
    if(!world) return;
    const auto allyList = allies();
    for(const eCityId id : world->playerCities(mPlayerId)) {
        eBoardCity* const city = mBoard->boardCity(id);
        if(!city) continue;
        std::shared_ptr<eWorldCity> target;
        for(const auto& a : allyList) {
            if(static_cast<int>(a->attitude(mPlayerId)) < 50) {
                target = a;
                break;
            }
        }
        // The choice of target does not depend on the city, so if no ally is below 50 now, the
        // remaining cities would find none either.
        if(!target) return;
        bool gave = false;
        for(const auto& good : target->buys()) {
            const int batch = resourceUnitSize(good.type);
            if(!hasSurplus(*city, good.type, batch)) continue;
            mBoard->giftTo(target, good.type, batch, id);
            gave = true;
            break;
        }
        if(gave) continue;
        const eResourceType common[] = {eResourceType::food, eResourceType::fleece,
                                        eResourceType::oliveOil};
        for(const auto type : common) {
            if(!hasSurplus(*city, type, 8)) continue;
            mBoard->giftTo(target, type, 8, id);
            gave = true;
            break;
        }
        if(gave) continue;
        const eResourceType others[] = {eResourceType::wine, eResourceType::armor,
                                        eResourceType::marble, eResourceType::wood,
                                        eResourceType::bronze, eResourceType::sculpture};
        for(const auto type : others) {
            if(giftIfSurplus(type, *city, target)) break;
        }
    }
}

// Uses mBoard without a test, because sendGifts has already left if there is none. True means the
// gift was sent and the caller should stop.
bool eBoardPlayer::giftIfSurplus(eResourceType type, eBoardCity& city,
                                 const std::shared_ptr<eWorldCity>& target) {
    const int batch = resourceUnitSize(type);
    if(!hasSurplus(city, type, batch)) return false;
    mBoard->giftTo(target, type, batch, city.id());
    return true;
}

// Asks only the first ally whose attitude is 50 or more, the other side of the limit below which
// sendGifts picks its target. True means a request was made, not that money has arrived.
bool eBoardPlayer::askAlliesForMoney(int cityId) {
    for(const auto& a : allies()) {
        if(a->attitude(mPlayerId) < 50) continue;
        mBoard->makeRequest(a, eResourceType::drachmas, cityId);
        return true;
    }
    return false;
}

// No count is written with the values, so reader and writer must agree on the number of entries.
void writeFinanceRecord(eWriteStream& dst, const eBoardPlayer::eFinances& f) {
    for(const int v : f) dst.writeInt(v);
}

void readFinanceRecord(eReadStream& src, eBoardPlayer::eFinances& f) {
    for(int& v : f) src.readInt(v);
}

// The order and number of values must match read() exactly, since nothing in the stream names a
// field. Each list is preceded by its length.
void eBoardPlayer::write(eWriteStream& dst) const {
    dst.writeInt(mPlayerId);
    dst.writeInt(mDifficulty);
    dst.writeInt(static_cast<int>(mGodQuests.size()));
    for(const auto& q : mGodQuests) {
        dst.writeInt(q.god);
        dst.writeInt(q.quest);
        dst.writeInt(q.hero);
    }
    dst.writeInt(static_cast<int>(mSlainMonsters.size()));
    for(const int m : mSlainMonsters) dst.writeInt(m);
    dst.writeInt(static_cast<int>(mGodQuestEvents.size()));
    // Events are stored by id because a pointer means nothing after loading; -1 stands for an
    // empty entry and stays empty in read().
    for(const eGameEvent* const e : mGodQuestEvents) dst.writeInt(e ? e->ioId() : -1);
    dst.writeInt(mTreasury);
    mDebtDate.write(dst);
    dst.writeInt(mTicksSinceGodHelpAttack);
    writeFinanceRecord(dst, mLastYearFinances);
    writeFinanceRecord(dst, mThisYearFinances);
}

void eBoardPlayer::read(eReadStream& src) {
    src.readInt(mPlayerId);
    src.readInt(mDifficulty);
    mGodQuests.clear();
    // Each entry is three ints and the 12 goes with that, as 4 goes with the one-int lists below;
    // a new quest field needs both changed.
    const int nq = src.readCount(12);
    // A failed stream ends the loop, so a bad count does not fill the list with default entries.
    for(int i = 0; i < nq && !src.failed(); i++) {
        eGodQuest q;
        src.readInt(q.god);
        src.readInt(q.quest);
        src.readInt(q.hero);
        mGodQuests.push_back(q);
    }
    mSlainMonsters.clear();
    const int nm = src.readCount(4);
    for(int i = 0; i < nm && !src.failed(); i++) {
        int m = 0;
        src.readInt(m);
        mSlainMonsters.push_back(m);
    }
    mGodQuestEvents.clear();
    const int ne = src.readCount(4);
    for(int i = 0; i < ne && !src.failed(); i++) {
        int ioId = -1;
        src.readInt(ioId);
        // Each entry is kept in saved order; the event is looked up once
        // everything is read, and one that is not found stays empty.
        const size_t index = mGodQuestEvents.size();
        mGodQuestEvents.push_back(nullptr);
        eGameBoard* const board = mBoard;
        // Captures the index and not the address of the element, because later push_back calls may
        // move the vector's contents. The player must stay at the same address, and the list must
        // not shrink, until the fixups have run.
        src.addFixup([this, index, ioId, board]() {
            if(ioId < 0 || !board) return;
            for(eGameEvent* const e : board->events()) {
                if(e->ioId() == ioId) {
                    mGodQuestEvents[index] = e;
                    return;
                }
            }
        });
    }
    src.readInt(mTreasury);
    mDebtDate.read(src);
    src.readInt(mTicksSinceGodHelpAttack);
    readFinanceRecord(src, mLastYearFinances);
    readFinanceRecord(src, mThisYearFinances);
}
