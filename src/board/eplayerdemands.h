#pragma once

#include <optional>
#include <vector>

#include "board/ecityid.h"
#include "board/eresourcetype.h"

class eBoardPlayer;
class eGameBoard;
class eGameEvent;
class eHerosHall;
enum class eHeroType;

// What a player can answer now of the demands made of him: the checks of
// the quest and request buttons and of the world map's fulfil dialog. They
// walk the player's cities in the board's order and allocate only the list
// of city ids.

// The board player of the world board's human player; null without a
// board or such a player.
eBoardPlayer* humanBoardPlayer(eGameBoard* board);
// Whether the event still stands in one of the human player's lists of
// pending demands (god quests, goods requests or troops requests): once
// answered it has left it.
bool humanDemandPending(eGameBoard* board, std::vector<eGameEvent*>& (eBoardPlayer::*list)(),
                        const eGameEvent* event);

// The first hall of the hero in the player's cities, by city and then by
// the city's list of halls; null when none has one.
eHerosHall* firstHallOfHero(eGameBoard& board, int playerId, eHeroType hero);
// Whether that first hall has its hero (state 2): a quest for the hero can
// be taken up.
bool heroReadyForQuest(eGameBoard& board, int playerId, eHeroType hero);
// The first of the player's cities holding at least count of the resource
// (a city id without a board city holds nothing); none when no city does.
std::optional<eCityId> firstCityHolding(eGameBoard& board, int playerId, eResourceType type,
                                        int count);
// Whether one of the player's cities has a banner that is not abroad or a
// hall whose hero is not away.
bool troopsAvailable(eGameBoard& board, int playerId);
