/*
 * Leads a campaign through its parent-city and colony episodes. Starting an episode copies the
 * campaign's money, date, wages and prices into it, marks the home city and starts the board;
 * finishing it reads those values back, notes goods set aside and decides which kind of episode
 * comes next. When a colony is next, its choice sets the index that the following start uses. A
 * separate set of checks reports episodes whose player has no usable city on the board.
 */
#include "campaign/ecampaign.h"

#include <algorithm>

#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"

namespace {
// Goals of this type set goods aside for the next episode of the other kind.
constexpr int sCampaignSetAsideGoal = 8;
} // namespace

eCampaign::eCampaign() {
    // Gives each basic resource a price from the outset, so the first episode has prices to take
    // over before any board has supplied some.
    for(const eResourceType type : eResourceType::fromMask(eResourceType::allBasic)) {
        prices[type] = eResourceType::defaultPrice(type);
    }
}

eCampaign::~eCampaign() = default;

std::shared_ptr<eGameBoard> eCampaign::makeBoard(int columns, int rows) {
    const auto b = makeSelfRef<eGameBoard>(&worldBoard);
    b->resize(columns, rows);
    return b;
}

// Expects a fresh campaign, since the colony lists are appended to and not cleared. Episodes hold
// plain pointers to their boards, while parentBoard and colonyBoards own them; replacing a board
// therefore means updating the episodes that point to it as well.
void eCampaign::create(const std::string& campaignName) {
    name = campaignName;
    parentBoard = makeBoard(100, 100);
    for(int i = 0; i < 4; i++) {
        const auto b = makeBoard(1, 1);
        colonyBoards.push_back(b);
        const auto e = std::make_shared<eColonyEpisode>();
        e->board = b.get();
        e->worldBoard = &worldBoard;
        colonyEpisodes.push_back(e);
    }
    addParentEpisode();
}

std::shared_ptr<eParentCityEpisode> eCampaign::addParentEpisode() {
    const auto e = std::make_shared<eParentCityEpisode>();
    // All parent-city episodes point to the same board, so the city built in one is still there in
    // the next.
    e->board = parentBoard.get();
    e->worldBoard = &worldBoard;
    parentEpisodes.push_back(e);
    return e;
}

void eCampaign::removeParentEpisode(int index) {
    // An index out of range is ignored. Removing episode 1 of 0-2 turns the former episode 2 into
    // episode 1.
    if(index < 0 || index >= static_cast<int>(parentEpisodes.size())) return;
    parentEpisodes.erase(parentEpisodes.begin() + index);
}

int eCampaign::currentEpisodeIndex() const {
    return currentEpisodeType == eEpisodeType::colony ? currentColonyEpisode : currentParentEpisode;
}

eEpisode* eCampaign::currentEpisode() const {
    return episodeOf(currentEpisodeType, currentEpisodeIndex());
}

// For the parent city the index plays no part. For a colony the index counts only colony cities in
// world order: with parent, colony A, another city, colony B, index 1 gives B. Returns null when
// there is no such city.
std::shared_ptr<eWorldCity> eCampaign::homeCityOf(eEpisodeType type, int index) const {
    std::shared_ptr<eWorldCity> home;
    int colony = 0;
    for(const auto& c : worldBoard.cities()) {
        if(!c) continue;
        if(type == eEpisodeType::parentCity) {
            // The search goes on after a match, so of several parent cities the last one is
            // returned.
            if(c->isParentCity()) home = c;
        } else if(c->isColony() && colony++ == index) {
            return c;
        }
    }
    return home;
}

eEpisode* eCampaign::episodeOf(eEpisodeType type, int index) const {
    const bool colony = type == eEpisodeType::colony;
    const size_t count = colony ? colonyEpisodes.size() : parentEpisodes.size();
    // The sign is tested before the cast, because a negative index would become a huge size_t.
    // Null is the regular answer for an index past the end, and callers test for it.
    if(index < 0 || static_cast<size_t>(index) >= count) return nullptr;
    const size_t i = static_cast<size_t>(index);
    if(colony) return colonyEpisodes[i].get();
    return parentEpisodes[i].get();
}

int eCampaign::playerOf(eEpisodeType type, int index) const {
    const auto home = homeCityOf(type, index);
    // Without a home city the active player stands in, so the board can still be searched for
    // cities.
    return home ? worldBoard.cityPlayer(home->cityId()) : worldBoard.activePlayerId();
}

// Tests from the outside in: cities of the player on the board first, then land under them. An
// episode that does not exist or has no board counts as none, meaning nothing to report.
eMissingPlayerCity eCampaign::missingPlayerCity(eEpisodeType type, int index) const {
    const eEpisode* const e = episodeOf(type, index);
    if(!e || !e->board) return eMissingPlayerCity::none;
    // A home city of no owner (-1) plays as the cities of no owner do.
    const std::vector<eCityId> ids = e->board->cityIdsOfPlayer(playerOf(type, index));
    if(ids.empty()) {
        // The player has no city on the board. The result tells whether a home city exists and is
        // merely not there, or whether the world has no home city at all.
        return homeCityOf(type, index) ? eMissingPlayerCity::cityOnBoard : eMissingPlayerCity::homeCity;
    }
    // The view shows, and the build tools build for, the city of the tile
    // in its centre.
    for(const eCityId id : ids) {
        // One city with tiles is enough, even if the player's others have no land.
        if(e->board->cityHasTiles(id)) return eMissingPlayerCity::none;
    }
    return eMissingPlayerCity::cityLand;
}

std::string eCampaign::missingPlayerCityText(eEpisodeType type, int index,
                                             const std::string& named) const {
    const eMissingPlayerCity missing = missingPlayerCity(type, index);
    if(missing == eMissingPlayerCity::none) return "";
    const bool colony = type == eEpisodeType::colony;
    std::string t = missing == eMissingPlayerCity::cityOnBoard ? languageText("lacks_city_on_board")
                    : missing == eMissingPlayerCity::cityLand  ? languageText("lacks_city_land")
                    : colony ? languageText("lacks_colony_city")
                             : languageText("lacks_parent_city");
    // The caller's own name wins; otherwise the episode is numbered from 1, so index 0 reads as
    // number 1.
    replaceFirst(t, "%1",
                 !named.empty() ? named
                                : numberedLanguageText(colony ? "colony_n" : "episode_n",
                                               static_cast<size_t>(index) + 1));
    // The home city's name; without one, that of the player's first city
    // on the board.
    std::string city;
    if(const auto home = homeCityOf(type, index)) {
        city = home->name();
    } else if(missing == eMissingPlayerCity::cityLand) {
        // Both steps hold only for cityLand: missingPlayerCity has then found the episode and its
        // board, and a list of cities that is not empty, so front() has an element.
        city = worldBoard.cityName(episodeOf(type, index)->board->cityIdsOfPlayer(playerOf(type, index)).front());
    }
    replaceFirst(t, "%2", city);
    return t;
}

eMissingPlayerCity eCampaign::currentEpisodeMissingPlayerCity() const {
    return missingPlayerCity(currentEpisodeType, currentEpisodeIndex());
}

std::string eCampaign::currentEpisodeMissingPlayerCityText() const {
    return missingPlayerCityText(currentEpisodeType, currentEpisodeIndex());
}

std::vector<std::string> eCampaign::episodesMissingPlayerCity() const {
    std::vector<std::string> lines;
    // Every parent-city episode plays on the one parent board: one line
    // names them all.
    std::string named;
    if(parentEpisodes.size() > 1) {
        named = numberedLanguageText("episodes_n_to_m", 1);
        replaceFirst(named, "%2", std::to_string(parentEpisodes.size()));
    }
    // Index 0 stands for all parent-city episodes, as they share both board and home city. With no
    // such episode the lookup gives null and no line is added.
    if(missingPlayerCity(eEpisodeType::parentCity, 0) != eMissingPlayerCity::none) {
        lines.push_back(missingPlayerCityText(eEpisodeType::parentCity, 0, named));
    }
    for(size_t i = 0; i < colonyEpisodes.size(); i++) {
        // A colony without a world city is never offered.
        if(!colonyEpisodes[i] || !colonyEpisodes[i]->worldCity) continue;
        const int index = static_cast<int>(i);
        if(missingPlayerCity(eEpisodeType::colony, index) == eMissingPlayerCity::none) continue;
        lines.push_back(missingPlayerCityText(eEpisodeType::colony, index));
    }
    return lines;
}

void eCampaign::setDifficulty(eDifficulty d) {
    difficulty = d;
    // The boards take the level as a plain number. The parent board and every colony board get it
    // at once, because startEpisode does not set it when play moves to another board.
    if(parentBoard) parentBoard->setDifficulty(static_cast<int>(d));
    for(const auto& b : colonyBoards) {
        if(b) b->setDifficulty(static_cast<int>(d));
    }
}

void eCampaign::startEpisode() {
    eEpisode* const e = currentEpisode();
    // Leaves before anything is changed, so a start without an episode or board has no effect on
    // the campaign.
    if(!e || !e->board) return;
    const bool colony = currentEpisodeType == eEpisodeType::colony;
    auto& cities = worldBoard.cities();

    // 1. The home city.
    if(colony) {
        // Recorded at the start, not the end, so selectableColonies leaves this colony out from
        // now on and step 4 of the next parent-city episode finds it as the last entry.
        playedColonies.push_back(currentColonyEpisode);
        int ordinal = 0;
        for(const auto& c : cities) {
            if(!c->isColony()) continue;
            // Counts colonies just as homeCityOf does; the two must agree, or the episode would be
            // checked for one city and played with another.
            if(ordinal++ == currentColonyEpisode) {
                c->setInactive(0);
                break;
            }
        }
        worldBoard.setHomeColony(currentColonyEpisode);
    } else {
        for(const auto& c : cities) {
            const bool parent = c->isParentCity();
            // Every city is set, not only the parent, so a colony that was home in the last
            // episode loses the mark.
            c->setHome(parent);
            if(parent) worldBoard.setActivePlayerId(worldBoard.cityPlayer(c->cityId()));
        }
    }

    // 2. The values carried from the last episode.
    e->drachmas = drachmas;
    e->date = date;
    e->wageMultiplier = wageMultiplier;
    e->prices = prices;

    // 3. Which world cities lie on the episode's board.
    const std::vector<eCityId> onBoard = e->board->cityIds();
    for(const auto& c : cities) {
        // Sets the flag both ways, so cities that lay only on the previous board are cleared.
        c->setIsOnBoard(std::find(onBoard.begin(), onBoard.end(), c->cityId()) != onBoard.end());
    }

    // 4. Right after a colony, the parent city may raise its monument.
    std::shared_ptr<eWorldCity> monumentColony;
    if(previousEpisodeType == eEpisodeType::colony && !playedColonies.empty()) {
        const int last = playedColonies.back();
        // The index comes from stored campaign data, so it is checked against the list before use;
        // if it does not fit, no monument colony is passed.
        if(last >= 0 && last < static_cast<int>(colonyEpisodes.size())) {
            monumentColony = colonyEpisodes[static_cast<size_t>(last)]->worldCity;
        }
    }

    // 5.
    e->board->startEpisode(*e, monumentColony);

    // 6. What the other kind of episode set aside arrives as gifts.
    auto& setAsides = colony ? parentSetAsides : colonySetAsides;
    // The lists cross over: a colony episode receives what parent-city episodes set aside, and the
    // other way round. The gifts are scheduled only after the board has started.
    for(const auto& s : setAsides) {
        e->board->scheduleGiftFrom(s->city, static_cast<eResourceType>(s->resource), s->count);
    }
    // Emptied so that the same goods are not sent again at the next start.
    setAsides.clear();
}

void eCampaign::finishEpisode() {
    eEpisode* const e = currentEpisode();
    if(!e || !e->board) return;
    const eGameBoard& b = *e->board;
    // Updates only players already in the map and adds none. One without a board player on this
    // board ends with 0.
    for(auto& [playerId, treasury] : drachmas) {
        const eBoardPlayer* const p = b.boardPlayer(playerId);
        treasury = p ? p->treasury() : 0;
    }
    date = b.date();
    wageMultiplier = b.wageMultiplier();
    prices = b.prices();
    // Must come before currentEpisodeType changes below; the next startEpisode uses it to tell
    // whether a colony has just ended.
    previousEpisodeType = currentEpisodeType;

    const bool colony = currentEpisodeType == eEpisodeType::colony;
    std::shared_ptr<eWorldCity> home;
    for(const auto& c : worldBoard.cities()) {
        if(c->isHome()) {
            home = c;
            break;
        }
    }
    for(const auto& g : e->goals) {
        if(!g || g->type != sCampaignSetAsideGoal) continue;
        const auto s = std::make_shared<eSetAside>();
        // The goal's target names the resource and its required value the amount: a required value
        // of 16 sets 16 aside. The home city is stored as the sender of the later gift.
        s->resource = g->target;
        s->count = g->required;
        s->city = home;
        (colony ? colonySetAsides : parentSetAsides).push_back(s);
    }

    if(colony) {
        // The parent index was left alone when the colony began, so it moves on here. Parent
        // episode 0 followed by a colony goes 0, colony, 1.
        currentParentEpisode++;
        currentEpisodeType = eEpisodeType::parentCity;
        return;
    }
    // Not a colony: e is the parent-city episode at currentParentEpisode.
    const auto& parent = parentEpisodes[static_cast<size_t>(currentParentEpisode)];
    if(parent->colonyFollows && !selectableColonies().empty()) {
        currentEpisodeType = eEpisodeType::colony;
    } else {
        // After the last parent-city episode the index equals the size of the list, and
        // currentEpisode then returns null.
        currentParentEpisode++;
    }
}

std::vector<eColonyEpisode*> eCampaign::selectableColonies() const {
    std::vector<eColonyEpisode*> result;
    for(size_t i = 0; i < colonyEpisodes.size(); i++) {
        const int index = static_cast<int>(i);
        // Colonies are matched by their index in colonyEpisodes, so reordering that list would
        // make playedColonies point at the wrong ones.
        if(std::find(playedColonies.begin(), playedColonies.end(), index) !=
           playedColonies.end()) {
            continue;
        }
        eColonyEpisode* const e = colonyEpisodes[i].get();
        if(e && e->worldCity) result.push_back(e);
    }
    return result;
}

bool eCampaign::chooseColony(const std::shared_ptr<eWorldCity>& city) {
    if(!city) return false;
    for(size_t i = 0; i < colonyEpisodes.size(); i++) {
        // Compares the shared pointers, so the very same city object is needed, not one of equal
        // name. Without a match the earlier choice stays.
        if(colonyEpisodes[i] && colonyEpisodes[i]->worldCity == city) {
            currentColonyEpisode = static_cast<int>(i);
            return true;
        }
    }
    return false;
}
