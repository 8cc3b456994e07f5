/*
 * Measures the goals of an episode against the board and puts them into words. A goal is read with
 * its lookup values checked, copied with a real finish date when the episode starts, and then
 * updated repeatedly; update stores the result of measure in value, which met and most of
 * statusText use. Set-aside goals and deadlines are handled inside update instead. The meaning of
 * target, secondary and required depends on the type, so the switches in read, measure, text and
 * statusText have to agree.
 */
#include "campaign/eepisodegoal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/edate.h"
#include "board/egameboard.h"
#include "board/eplayercitytarget.h"
#include "board/ereadstream.h"
#include "board/eresourcetype.h"
#include "board/etexthelpers.h"
#include "board/ewritestream.h"
#include "buildings/emonument.h"
#include "buildings/houses/ehousebase.h"
#include "buildings/military/etriremewharf.h"
#include "buildings/pyramids/epyramid.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"
#include "characters/soldiers/esoldierbannertype.h"
#include "text/egametexts.h"

namespace {
using GT = eEpisodeGoalType;

GT goalType(int type) { return static_cast<GT>(type); }

// A null pointer gives 0 as well, because dynamic_cast passes null through, so callers need no
// check of their own.
int monumentProgress(const eBuilding* b) {
    const auto* const m = dynamic_cast<const eMonument*>(b);
    return m ? m->progress() : 0;
}

// The status r of a world city as the player sees it: the on-board city
// counts as a vassal (0) when the player owns it, else a rival (2).
int cityStatusOf(const eWorldCity& city, int player) {
    if(city.isOnBoard()) return city.playerId() == player ? 0 : 2;
    return static_cast<int>(city.relationship());
}

// Gives a real date only for a goal that went through startedCopy; before that the same fields
// hold a span.
eDate goalDate(const eEpisodeGoal& g) { return eDate(g.target, g.secondary, g.required); }

std::string amountText(int index, int amount) {
    std::string t = gameText(194, index);
    replaceFirst(t, "[amount]", std::to_string(amount));
    return t;
}
}

namespace {
// The finish date of a goal that lasts y years, m months and d days from
// the start: the years first (year -1 is followed by year 1), then the
// months one at a time with the day left as it is, then the days, which
// carry into the next months. The day is kept within its month only when
// no days are added.
eDate finishDate(const eDate& start, int d, int m, int y) {
    eDate date = start;
    date.year = eDate::addYears(date.year, y);
    date.stepMonths(m);
    const int length = daysInMonth(date.month);
    if(d <= 0) {
        date.day = std::min(date.day, length);
        // Negating INT32_MIN would overflow, so INT32_MAX days are taken off in that one case.
        if(d < 0) date.subDays(d == INT32_MIN ? INT32_MAX : -d);
    } else if(date.day + static_cast<int64_t>(d) <= length) {
        date.day += d;
    } else {
        // The days left after stepping to the 1st of the next month. From day 20 of a 31-day
        // month, 15 days give 20 + 15 - 31 - 1 = 3, and the 1st plus 3 is the 4th. A day past the
        // month's end is carried too: day 31 in a 30-day month plus 1 leaves 1 and ends on the
        // 2nd.
        const int64_t rest = date.day + static_cast<int64_t>(d) - length - 1;
        // Set before the month changes, since the 1st exists in every month.
        date.day = 1;
        date.addMonths(1);
        date.addDays(static_cast<int>(std::min<int64_t>(rest, INT32_MAX)));
    }
    return date;
}
}

std::shared_ptr<eEpisodeGoal> eEpisodeGoal::startedCopy(const eDate& start) const {
    // The episode's own goal keeps its span, so starting the episode again counts from the new
    // start.
    auto copy = std::make_shared<eEpisodeGoal>(*this);
    if(hasDate()) {
        const eDate date = finishDate(start, target, secondary, required);
        copy->target = date.day;
        copy->secondary = date.month;
        copy->required = date.year;
    }
    return copy;
}

void eEpisodeGoal::write(eWriteStream& dst) const {
    dst.writeInt(type);
    dst.writeInt(target);
    dst.writeInt(secondary);
    dst.writeInt(required);
    dst.writeInt(value);
}

void eEpisodeGoal::read(eReadStream& src) {
    // Later code indexes tables of 16 entries with the type, so anything outside 0-15 fails here.
    src.readIntInRange(type, 0, 15, "goal type");
    src.readInt(target);
    src.readInt(secondary);
    src.readInt(required);
    src.readInt(value);
    // After a failed read the fields may not hold stream values, so they are not checked further.
    if(src.failed()) return;
    // The values the measures and texts look up with.
    switch(goalType(type)) {
    // A target of -1, meaning any, is accepted only for sanctuaries, monsters and monuments, the
    // types whose measure and text have a branch for it.
    case GT::sanctuary: src.checkRange(target, -1, 13, "goal god"); break;
    case GT::military: src.checkRange(target, 0, 6, "goal military kind"); break;
    case GT::quest:
        if(src.checkRange(target, 0, 13, "goal god")) {
            src.checkRange(secondary, 0, 1, "goal quest");
        }
        break;
    case GT::slayMonster: src.checkRange(target, -1, 16, "goal monster"); break;
    case GT::cityStatus: src.checkRange(target, 0, INT32_MAX, "goal city id"); break;
    case GT::housing: src.checkRange(secondary, 0, 100, "goal house level"); break;
    case GT::setAside:
    case GT::yearlyProduction:
        if(!singleResource(target)) src.fail("goal good " + std::to_string(target) + " unknown");
        break;
    case GT::surviveUntil:
    case GT::deadline:
        // Day 0 is allowed because a stored span may have no days. The day is checked only if the
        // month passed, so the first bad field is the one reported.
        if(src.checkRange(secondary, 0, 11, "goal month")) {
            src.checkRange(target, 0, 31, "goal day");
        }
        break;
    case GT::monument: src.checkRange(target, -1, 192, "goal building type"); break;
    default: break;
    }
}

// Rejects a mask that splits into several goods or none. The comparison also rejects a value whose
// single good does not give the same number back.
bool eEpisodeGoal::singleResource(int value) {
    const auto list = eResourceType::fromMask(value);
    return list.size() == 1 && list.front().value() == value;
}

// Computes the current amount without changing the goal. Depending on the type the result is a
// count, a sum, a best percentage over the cities, or a plain 1 or 0 for done or not, and update
// compares it with the threshold.
int eEpisodeGoal::measure(eGameBoard& board, int player) const {
    const std::vector<eCityId> cities = board.cityIdsOfPlayer(player);
    // Folds f over the player's cities: f gets the result so far and returns the new one, so it
    // decides whether cities add up or the best one wins. Ids without a board city are skipped,
    // and with no cities the result is 0.
    const auto overCities = [&](const auto& f) {
        int best = 0;
        for(const eCityId id : cities) {
            if(eBoardCity* const c = board.boardCity(id)) best = f(*c, id, best);
        }
        return best;
    };
    eBoardPlayer* const p = board.boardPlayer(player);
    switch(goalType(type)) {
    case GT::population: return board.playerPopulation(player);
    case GT::treasury: return board.playerDrachmas(player);
    case GT::sanctuary:
        // Any sanctuary: finished ones, at 100 percent or more, are counted over all cities. For a
        // named god the best single progress is taken instead, so 40 and 70 percent in two cities
        // give 70, not 110.
        if(target == -1) {
            return overCities([](eBoardCity& c, eCityId, int n) {
                for(const eBuilding* const s : c.sanctuaries()) {
                    if(monumentProgress(s) >= 100) n++;
                }
                return n;
            });
        }
        return overCities([&](eBoardCity&, eCityId id, int best) {
            return std::max(best, monumentProgress(board.citySanctuaryOf(id, target)));
        });
    case GT::military:
        if(target == 6) {
            return overCities([](eBoardCity& c, eCityId, int n) {
                for(const eBuilding* const b : c.buildings()) {
                    // Kind 6 counts wharves rather than soldiers, one for each that has a trireme
                    // or has its lost flag set.
                    const auto* const w = dynamic_cast<const eTriremeWharf*>(b);
                    if(w && (w->trireme() || w->triremeLost())) n++;
                }
                return n;
            });
        }
        return overCities([&](eBoardCity&, eCityId id, int n) {
            const auto count = [&](int kind) {
                return board.citySoldierCount(static_cast<eBannerType>(kind), id);
            };
            // Better kinds count towards a lesser one. With 3 soldiers of kind 0, 4 of kind 1 and
            // 5 of kind 2, target 2 gives 12, target 0 gives 7 and target 1 gives 4.
            n += count(target);
            if(target == 2) n += count(0) + count(1);
            if(target == 0) n += count(1);
            return n;
        });
    case GT::quest:
        if(!p) return 0;
        for(const eGodQuest& q : p->godQuests()) {
            if(q.god == target && q.quest == secondary) return 1;
        }
        return 0;
    case GT::slayMonster: {
        if(!p) return 0;
        const auto& slain = p->slainMonsters();
        if(target == -1) return static_cast<int>(slain.size());
        return std::find(slain.begin(), slain.end(), target) != slain.end() ? 1 : 0;
    }
    case GT::cityStatus: {
        const eWorldBoard* const world = board.worldBoard();
        const auto city = world ? world->city(target) : nullptr;
        if(!city) return 0;
        // A city on the board has to belong to the player; its relationship is not asked. Any
        // other city counts only as a foreign city that is a vassal.
        if(city->isOnBoard()) return city->playerId() == player ? 1 : 0;
        return city->type() == eWorldCityType::foreignCity &&
                       city->relationship() == eWorldCityRelationship::vassal
                   ? 1
                   : 0;
    }
    case GT::housing: {
        const eBuildingType houseType =
            target == 0 ? eBuildingType::commonHouse : eBuildingType::eliteHousing;
        return overCities([&](eBoardCity& c, eCityId, int n) {
            // The callback is used for its side effect of adding residents to n; it reports no
            // building as a match.
            c.buildingsMatching([&](eBuilding* b) {
                const auto* const h = dynamic_cast<const eHouseBase*>(b);
                if(h && b->type() == houseType && h->level() >= secondary) n += h->people();
                return false;
            });
            return n;
        });
    }
    // The comparison is strict, so on the finish date itself the goal is still open.
    case GT::surviveUntil: return board.date() > goalDate(*this) ? 1 : 0;
    case GT::allies: {
        const eWorldBoard* const world = board.worldBoard();
        if(!world) return 0;
        const int team = board.teamOfPlayer(player);
        int n = 0;
        for(const auto& c : world->cities()) {
            if(!c || c->isHome() || !c->active() || !c->visible()) continue;
            if(c->type() == eWorldCityType::foreignCity &&
               c->relationship() == eWorldCityRelationship::rival) {
                continue;
            }
            const int other = board.teamOfPlayer(playerOfCity(&board, c->cityId()));
            // Equal teams are allies. Otherwise -1 goes with every team except -2, and -2 only
            // with itself: 1 and -1 count, 1 and 2 do not, and neither do 1 and -2.
            if(other == team || (team != -2 && other != -2 && (team == -1 || other == -1))) n++;
        }
        return n;
    }
    case GT::yearlyProduction: return board.yearlyMaximum(eResourceType(target));
    case GT::yearlyDrachmas: return board.yearlyMaximum(eResourceType::drachmas);
    case GT::monument:
        if(target == -1) {
            return overCities([](eBoardCity& c, eCityId, int n) {
                for(const eBuilding* const b : c.buildings()) {
                    // With no type named, only finished pyramids count, not other monuments.
                    if(dynamic_cast<const ePyramid*>(b) && monumentProgress(b) >= 100) n++;
                }
                return n;
            });
        }
        return overCities([&](eBoardCity& c, eCityId, int best) {
            for(const eBuilding* const b : c.buildings()) {
                if(b && static_cast<int>(b->type()) == target) {
                    // This returns from the lambda, not from measure: the first building of the
                    // type decides for its city, and the remaining cities are still compared.
                    return std::max(best, monumentProgress(b));
                }
            }
            return best;
        });
    case GT::hippodrome:
        return overCities([](eBoardCity& c, eCityId, int best) {
            return std::max(best, c.longestWorkingHippodrome());
        });
    // Set-aside goals, deadlines and unknown types keep their stored value.
    default: return value;
    }
}

void eEpisodeGoal::update(eGameBoard& board) {
    const int player = board.activePlayerId();
    // Taken before the new measure is stored, since the tips depend on the change between the two.
    // As value is saved, loading a game does not announce a met goal again.
    const int old = value;
    switch(goalType(type)) {
    case GT::setAside: {
        int sum = 0;
        for(const eCityId id : board.cityIdsOfPlayer(player)) {
            sum += board.cityResourceCount(id, eResourceType(target));
        }
        // Only the stock shown in the status line is refreshed. The value stays as it is, so
        // having enough goods in store does not meet the goal by itself.
        stock = sum;
        return;
    }
    case GT::deadline: {
        const eDate date = goalDate(*this);
        // Before the date the value is 1, which meets the goal, so a running deadline does not
        // hold up a victory. On the date itself the value is 0 but the episode is not yet lost;
        // that follows once the date has passed.
        if(board.date() > date) board.setEpisodeLost(true);
        else value = board.date() < date ? 1 : 0;
        return;
    }
    default: value = measure(board, player); break;
    }

    // The tips: (becomes met, stops being met); 0 for none.
    static const int tips[16][2] = {{73, 74}, {75, 76}, {77, 78}, {0, 0},  {81, 0}, {83, 0},
                                    {87, 0},  {91, 92}, {0, 0},   {0, 0},  {0, 0},  {93, 94},
                                    {85, 0},  {89, 0},  {97, 98}, {99, 100}};
    // Guards the table index for a goal whose type was set without going through read.
    if(type < 0 || type > 15) return;
    const int needed = threshold();
    int tip = 0;
    // A tip appears only when the threshold is crossed. With 10 needed, going from 8 to 12 shows
    // the first tip, 12 to 15 shows none, and 12 to 9 shows the second.
    if(old < needed && needed <= value) tip = tips[type][0];
    else if(value < needed && needed <= old) tip = tips[type][1];
    if(tip == 0) return;
    // The callback may be unset, in which case the tip is dropped.
    if(const auto& show = board.showTip()) show(ePlayerCityTarget(2, -1, player), gameText(194, tip));
}

std::string eEpisodeGoal::text(bool colonyEpisode, bool atlantean, eGameBoard& board) const {
    std::string t;
    switch(goalType(type)) {
    case GT::population: return amountText(17, required);
    case GT::treasury: return amountText(18, required);
    case GT::sanctuary:
        if(target == -1) return required == 1 ? gameText(194, 20) : amountText(22, required);
        t = gameText(194, 19);
        replaceFirst(t, "[god]", gameText(157, godTextIndex(static_cast<eGodType>(target))));
        return t;
    case GT::military: {
        t = amountText(24, required);
        // The three lists run in parallel: target 2 is found at position 2 and takes text 74, or
        // 77 for an Atlantean city.
        static const int kinds[4] = {0, 1, 2, 6};
        static const int greek[4] = {72, 71, 74, 73};
        static const int atlanteans[4] = {79, 80, 77, 76};
        std::string name;
        for(int i = 0; i < 4; i++) {
            if(kinds[i] == target) name = gameText(138, atlantean ? atlanteans[i] : greek[i]);
        }
        replaceFirst(t, "[military_or_better]", name);
        return t;
    }
    case GT::quest: return gameText(194, 26);
    case GT::slayMonster:
        if(target == -1) return gameText(194, 27);
        t = gameText(194, 28);
        replaceFirst(t, "[monster]", monsterName(static_cast<eMonsterType>(target)));
        return t;
    case GT::cityStatus: {
        t = gameText(194, 31);
        const eWorldBoard* const world = board.worldBoard();
        const auto city = world ? world->city(target) : nullptr;
        // An unknown city leaves the name empty rather than leaving the placeholder in the text.
        replaceFirst(t, "[city]", city ? world->cityName(target) : std::string());
        return t;
    }
    case GT::housing:
        t = amountText(33, required);
        // Common and elite house names share one text group, so the level is shifted by 2 or 10:
        // level 3 is entry 5 for common and 13 for elite housing.
        replaceFirst(t, "[house_level]", gameText(28, secondary + (target == 0 ? 2 : 10)));
        return t;
    case GT::setAside:
        t = amountText(colonyEpisode ? 35 : 36, required);
        replaceFirst(t, "[item]", eResourceType::namePlural(eResourceType(target)));
        return t;
    case GT::surviveUntil:
    case GT::deadline:
        t = gameText(194, type == sSurviveUntil ? 37 : 38);
        // The fields are printed as a date, so the goal should be the board's started copy.
        replaceFirst(t, "[finish_date]", goalDate(*this).toString());
        return t;
    case GT::allies: return amountText(34, required);
    case GT::yearlyProduction:
        t = amountText(30, required);
        replaceFirst(t, "[item]", eResourceType::namePlural(eResourceType(target)));
        return t;
    case GT::yearlyDrachmas: return amountText(32, required);
    case GT::monument:
        if(target == -1) return required == 1 ? gameText(194, 39) : amountText(40, required);
        return buildingTypeName(static_cast<eBuildingType>(target));
    case GT::hippodrome: return amountText(41, required);
    }
    return "";
}

// Mostly repeats what the last update stored, so it is only as fresh as that call. City status and
// remaining months are worked out from the board at the time of the call.
std::string eEpisodeGoal::statusText(eGameBoard& board) const {
    std::string t;
    switch(goalType(type)) {
    case GT::population: return amountText(43, value);
    case GT::treasury: return amountText(44, value);
    case GT::sanctuary:
    case GT::monument:
        if(target == -1) return amountText(48, value);
        t = gameText(194, 45);
        replaceFirst(t, "[percent]", std::to_string(value) + "%");
        return t;
    case GT::military: return amountText(50, value);
    case GT::quest: return gameText(194, value == 0 ? 52 : 51);
    case GT::slayMonster: return gameText(194, value == 0 ? 54 : 53);
    case GT::cityStatus: {
        const eWorldBoard* const world = board.worldBoard();
        const auto city = world ? world->city(target) : nullptr;
        // A city that cannot be found is shown with relationship number 1.
        const int r = city ? cityStatusOf(*city, board.activePlayerId()) : 1;
        t = gameText(194, 56);
        replaceFirst(t, "[diplomatic_status]",
                     relationshipName(static_cast<eWorldCityRelationship>(r)));
        return t;
    }
    case GT::housing: return amountText(58, value);
    case GT::setAside: return amountText(60, stock);
    case GT::surviveUntil:
    case GT::deadline: {
        const eDate date = goalDate(*this);
        int months = 0;
        if(!(board.date() > date)) {
            // Days are turned into months of 30.5 days and rounded, so 46 days show as 2 and 45 as
            // 1. Once the date has passed the count stays at 0.
            months = static_cast<int>(std::lround(board.date().daysBetween(date) / 30.5));
        }
        t = gameText(194, 63);
        replaceFirst(t, "[months_remaining]", std::to_string(months));
        return t;
    }
    case GT::allies: return amountText(59, value);
    case GT::yearlyProduction: return amountText(55, value);
    case GT::yearlyDrachmas: return amountText(57, value);
    case GT::hippodrome: return value == 0 ? gameText(194, 69) : amountText(71, value);
    }
    return "";
}

std::string episodeGoalTypeName(int type) {
    // The texts are not in the order of the goal types: type 6 uses entry 7 and type 8 entry 14. A
    // new type needs an entry here and in the tips table, and wider limits in the range checks.
    static const int names[16] = {0, 1, 2, 3, 4, 5, 7, 9, 14, 13, 12, 10, 6, 8, 15, 16};
    if(type < 0 || type > 15) return "";
    return gameText(194, names[type]);
}
