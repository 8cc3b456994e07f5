#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "board/ecityid.h"
#include "board/edate.h"
#include "board/eresourcetype.h"
#include "board/estdpointer.h"

class eTile;
class eCharacter;
class eWorldCity;
enum class eGodType;
enum class eHeroType;
enum class eMonsterType;

// The record sent with an eEvent code to the board's event handler: whom the
// message concerns, the dialog it needs, and the values of its placeholders.
// Senders build it on the stack; receivers that keep it keep a copy.
class eEventData {
public:
    // kind: 1 a city (cityId), 2 a player (playerId), other values anyone.
    eEventData(int kind, eCityId cityId, int playerId = -1)
        : targetKind(kind), cityId(cityId), playerId(playerId) {}

    // Whether the human player is concerned: kind 2 when playerId is the
    // human player, kind 1 when the city's owner (cityPlayer) is, any other
    // kind always.
    bool concernsPlayer(int humanPlayerId,
                        const std::function<int(eCityId)>& cityPlayer) const;

    // The "[gift_size]" text for amount given in batches of unitSize: game
    // text group 162, index 0 for one batch or less, 1 for two, 2 for three
    // or more; empty when unitSize is not positive.
    std::string giftSizeText(int unitSize) const;

    int targetKind;
    eCityId cityId;
    int playerId;
    // 0 plain message; 1 offer with a bribe; 2 request fulfilled from one of
    // the offered cities; 3 resource and amount shown; 4 demand with a time
    // allotted; 5 approaching attack; 6 dialog with a travel time.
    int boxKind = 0;
    eDate date{1, 0, -1500};
    std::string playerName;
    eTile* tile = nullptr;
    eStdPointer<eCharacter> character;
    int bribeAmount = 0;
    std::function<void()> firstChoice;
    std::function<void()> secondChoice;
    std::map<eCityId, std::string> cityNames;
    std::map<eCityId, std::function<void()>> cityChoices;
    std::function<void()> thirdChoice;
    // Runs the first choice and hands it the action that closes the dialog.
    std::function<void(const std::function<void()>&)> deferredFirstChoice;
    std::shared_ptr<eWorldCity> worldCity;
    std::shared_ptr<eWorldCity> rivalCity;
    eResourceType resourceType = eResourceType::drachmas;
    int amount = 0;
    std::map<eCityId, int> cityCounts;
    int time = 0;
    std::string reason;
    eGodType god = static_cast<eGodType>(0);
    int questIndex = 0;
    eHeroType hero = static_cast<eHeroType>(0);
    eMonsterType monster = static_cast<eMonsterType>(0);
};
