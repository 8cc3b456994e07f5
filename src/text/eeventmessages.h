/*
 * Gathers the texts of game events: one map of raw phrases by key, and typed records that group
 * the phrases belonging to one god, hero, monster, contest or city event. loadEventMessages fills
 * the map first and then copies texts from it into the records, so it has to run before a record
 * is read. The static loaders take key words and write into the record passed to them, while
 * findMessage looks up one complete key. The helpers after them find a record by type, or take a
 * loaded message as const and return another by value.
 */
#pragma once

#include <map>
#include <string>

#include "text/emessagetype.h"

// Opaque declarations, enough for passing these types by value without their headers. Their
// underlying type is int by default, so the full definitions must keep int as well or the two
// declarations will conflict.
enum class eGodType;
enum class eHeroType;
enum class eMonsterType;

// The reasons are bare strings, with no title or condensed form of their own, while message and
// fulfilled are whole messages.
struct eGodQuestMessages {
    eMessageType message;
    std::string reason;
    std::string noReason;
    eMessageType fulfilled;
    std::string fulfilledReason;
    std::string fulfilledNoReason;
};

// Mostly loaded text, but wooingIndex changes during play. Work on the record itself: a copy would
// step its own count and leave the stored one behind.
struct eGodMessages {
    // Number of the god's last visit message; stepped by the game view.
    int wooingIndex = -1;
    eMessageType wooing;
    eMessageType jealousy1;
    eMessageType jealousy2;
    eMessageType invades;
    eMessageType help;
    std::string helpReason;
    std::string helpNoReason;
    eMessageType unleashesMonster;
    std::string unleashesMonsterReason;
    std::string unleashesMonsterNoReason;
    eGodQuestMessages quest;
    eGodQuestMessages quest2;
    eMessageType sanctuaryComplete;
    eMessageType disaster;
    eMessageType disasterEnds;
};

struct eHeroMessages {
    eMessageType arrives;
    std::string arrivesReason;
    std::string arrivesNoReason;
    eMessageType hallAvailable;
    std::string hallAvailableNoReason;
};

struct eMonsterMessages {
    eMessageType inCity;
    std::string inCityReason;
    eMessageType invadesOracle;
    eMessageType invades;
    eMessageType invades2Year;
    eMessageType invades1Year;
    eMessageType invades6Month;
    eMessageType invades1Month;
    eMessageType invadesCityAttacked;
    eMessageType slain;
    std::string invadesReason;
    std::string slainReason;
    std::string invadesNoReason;
};

// The three conclusions share one title and differ in their bodies. The loader looks up no
// condensed title for these five messages.
struct eGamesMessages {
    eMessageType begin;
    eMessageType cantParticipate;
    eMessageType concludeWon;
    eMessageType concludeLost;
    eMessageType concludeSecond;
};

// The reasons are pairs, and their loader takes a single stem, where a whole message needs
// separate stems for title and body.
struct eRequestMessages {
    eMessageType initial;
    eMessageType reminder;
    eMessageType overdue;
    eMessageType warning;
    eMessageType comply;
    eMessageType tooLate;
    eMessageType refuse;
    eMessagePair earlyReason;
    eMessagePair complyReason;
    eMessagePair tooLateReason;
    eMessagePair refuseReason;
};

// Serves both gift and raidingPartyReturns, so a field added here needs a key under both words.
struct eGiftMessages {
    eMessageType granted;
    eMessageType cashGranted;
    eMessageType partialSpace;
    eMessageType insufficientSpace;
    eMessageType lastChance;
    eMessageType forfeited;
    eMessageType accepted;
    eMessageType cashAccepted;
    eMessageType postponed;
    eMessageType refused;
};

struct eTroopsRequestMessages {
    eMessageType initial;
    eMessageType firstReminder;
    eMessageType lastReminder;
    eMessagePair earlyReason;
    eMessagePair complyReason;
    eMessagePair tooLateReason;
    eMessagePair refuseReason;
    eMessagePair lostBattleReason;
    eMessageType outcome;
};

// The store of event messages: every phrase of the event message file and
// the typed records filled from it. One instance, eventMessages; main thread
// only.
class eEventMessages {
public:
    // Keys are stored whole, with their "PHRASE_" or "PHRASE_CONDENSED_" prefix, and a few start
    // with ';'. Loading does not clear the map afterwards, so it also serves later look-ups.
    std::map<std::string, std::string> phrases;

    eMessageType population100;
    eMessageType population500;
    eMessageType population1000;
    eMessageType population2000;
    eMessageType population3000;
    eMessageType population5000;
    eMessageType population10000;
    eMessageType population15000;
    eMessageType population20000;
    eMessageType population25000;
    // This and the next three are loaded without a condensed title, like the population messages
    // above.
    eMessageType happinessMonument;
    eMessageType fire;
    eMessageType collapsedBuilding;
    eMessageType plague;

    // Index 0 is "aphrodite" and 13 is "tesk", in the order of the loader's word table. The size
    // here, that table and the loop bound in loadEventMessages have to change together.
    eGodMessages gods[14];

    eMessageType teskInvasionTradeResumes;
    eMessageType koralithInvasionTradeResumes;
    eMessageType hermesInvasionTradeResumes;

    // Heroes and monsters also take their index from the loader's word tables, such as 0 for
    // "achilles" and 15 for "talos".
    eHeroMessages heroes[8];
    eMonsterMessages monsters[16];

    // Here cantParticipate is filled from the "home_games_cancelled" keys; the other four games
    // use "_cant_participate" keys.
    eGamesMessages homeGames;
    eGamesMessages isthmianGames;
    eGamesMessages nemeanGames;
    eGamesMessages pythianGames;
    eGamesMessages olympianGames;

    eMessageType invasion;
    eMessageType invasion2Year;
    eMessageType invasion1Year;
    eMessageType invasion6Month;
    eMessageType invasion1Month;
    eMessageType invasionCityAttacked;
    std::string invasionNoReason;

    eMessageType playersCitySavedBribery;
    eMessageType enemyVictorious;
    eMessageType playersCitySaved;
    // Has the same title as playersCitySaved; only the body differs.
    eMessageType playersCitySavedCommMonument;
    eMessageType tributePaidGranted;
    eMessageType tributePaidAccepted;
    eMessageType tributePaidRefused;
    eMessageType tributePaidPostponed;
    eMessageType requestGranted;
    eMessageType requestPartialSpace;
    eMessageType requestInsufficientSpace;
    eMessageType requestLastChance;
    eMessageType requestAccepted;
    eMessageType requestPostponed;
    eMessageType requestRefused;
    eMessageType requestForfeited;
    eMessageType demandRefused;
    eMessageType giftReceivedMoney;
    eMessageType giftReceivedNeeds;
    eMessageType giftReceivedProduces;
    eMessageType giftReceivedDoesntNeed;
    eMessageType giftRefused;

    // Indexed by variant 0 "S", 1 "D", 2 "P", 3 "R".
    eRequestMessages generalRequest[4];
    eRequestMessages famineRelief[4];
    eRequestMessages buildingProject[4];
    eRequestMessages greatFestival[4];
    eRequestMessages financialWoes[4];
    // A single record, not an array: it is loaded with the letter "D" alone.
    eRequestMessages tributeDue;

    eGiftMessages gift;

    eMessageType supportTroopsArrive;
    eMessageType supportTroopsDepart;
    eMessageType supportTroopsDefeated;
    eMessageType strikeForceSetsForth;
    eMessageType strikeSuccessful;
    eMessageType strikeUnsuccessful;
    eMessageType rivalAway;
    eMessageType favorChangeIncrease;
    eMessageType favorChangeDecrease;
    eMessageType unemployment;
    eMessageType employeesNeeded;
    // Title and body come from the same keys as plague, but this one goes through loadMessageType
    // and plague through the loader that skips the condensed title.
    eMessageType plague2;
    eMessageType cityConqueredByPlayer;
    eMessageType playersConquestFails;

    eGiftMessages raidingPartyReturns;

    eMessageType raidingPartyWipedOut;
    eMessageType alliesHateYou;
    eMessageType armyReturns;
    eMessageType militaryChangeIncrease;
    eMessageType militaryChangeDecrease;
    eMessageType economicChangeIncrease;
    eMessageType economicChangeDecrease;

    // Indexed 0 ally, 1 vassal, 2 colony, 3 parent city.
    eTroopsRequestMessages underAttack[4];
    eMessageType attackAverted;
    // Same four cities in the same order as underAttack, but the keys are built without a variant
    // letter.
    eTroopsRequestMessages terrorized[4];
    eMessageType monsterScaredOff;
    // Indexed 0 ally, 1 vassal.
    eTroopsRequestMessages attacksRival[2];

    // The two messages of a disaster share a title, and the body tells whether a god caused it.
    // Landslide has one message only.
    eMessageType quakeNoReason;
    eMessageType quakeByGod;
    eMessageType floodNoReason;
    eMessageType floodByGod;
    eMessageType lavaNoReason;
    eMessageType lavaByGod;
    eMessageType sinklandNoReason;
    eMessageType sinklandByGod;
    eMessageType landslide;

    // Pyramids 1 to 15 at indices 0 to 14.
    eMessageType pyramidComplete[15];

    eMessageType becomesAlly;
    eMessageType becomesRival;
    eMessageType becomesVassal;
    eMessageType cityActive;
    eMessageType cityInactive;
    eMessageType cityAppears;
    eMessageType cityDisappears;
    eMessageType tributeSuspended;
    eMessageType tributeResumed;
    eMessageType rebellionTributeSuspended;
    eMessageType rebellionQuelledTributeResumed;
    // Has a title of its own but takes its body from the keys of rebellionQuelledTributeResumed.
    eMessageType rebellionOverTributeResumed;
    eMessageType allyConquersRival;
    eMessageType vassalConquersRival;
    eMessageType allyConqueredByRival;
    eMessageType vassalConqueredByRival;
    eMessageType colonyConqueredByRival;
    eMessageType parentCityFalls;
    eMessageType colonyRestored;
    eMessageType stillInDebt;
    eMessageType colonyMonument;
    eMessageType priceChangeIncrease;
    eMessageType priceChangeDecrease;
    eMessageType demandChangeIncrease;
    eMessageType demandChangeDecrease;
    eMessageType supplyChangeIncrease;
    eMessageType supplyChangeDecrease;
    eMessageType tradeShutsDown;
    eMessageType tradeOpensUp;
    eMessageType wageChangeIncrease;
    eMessageType wageChangeDecrease;
    eMessageType tradeRoadBlocked;

    // Says that loading was started, not that texts were found; phrasesMissing tells that.
    // loadEventMessages does not reset it, so a failed read is not repeated.
    bool loaded = false;
    // Set when the loader found no phrase file: that has been reported once,
    // and the look-ups that follow give empty texts without a message each.
    bool phrasesMissing = false;

    // The phrase stored under key; a missing key prints a message (unless
    // the whole file was missing) and gives the empty text.
    static std::string findMessage(const std::string& key);
    // Stems come without prefix, as in "invasion_title", whereas findMessage wants the complete
    // key "PHRASE_invasion_title". Passing a complete key here would double the prefix.
    static void loadMessageType(eMessageType& message,
                                const std::string& titleStem,
                                const std::string& bodyStem);
    static void loadMessagePair(eMessagePair& pair, const std::string& stem);

    static void loadGodMessages(eGodMessages& messages, const std::string& god);
    static void loadHeroMessages(eHeroMessages& messages, const std::string& hero);
    // Both words are strings, so swapping them still compiles. They differ for one monster:
    // "calydonian_boar" is the slain word and "calydonianboar" the key word.
    static void loadMonsterMessages(eMonsterMessages& messages,
                                    const std::string& slainWord,
                                    const std::string& monster);
    // The letter comes before the key word, as in "S", "famine_relief_relief". The caller stores
    // each letter's record at the matching index.
    static void loadRequestMessages(eRequestMessages& messages,
                                    const std::string& letter,
                                    const std::string& request);
    static void loadGiftMessages(eGiftMessages& messages, const std::string& gift);
    // Here the city word comes first and the letter second, the reverse of loadRequestMessages.
    static void loadUnderAttackMessages(eTroopsRequestMessages& messages,
                                        const std::string& city,
                                        const std::string& letter);
    static void loadTerrorizedMessages(eTroopsRequestMessages& messages,
                                       const std::string& city);
    static void loadAttacksRivalMessages(eTroopsRequestMessages& messages,
                                         const std::string& city,
                                         const std::string& letter);

    // The record of a type, or null when the type has none.
    static eGodMessages* godMessages(eGodType type);
    // The result can be null here too, so test it before use.
    static eHeroMessages* heroMessages(eHeroType type);
    static eMonsterMessages* monsterMessages(eMonsterType type);

    // These three leave their source untouched and return a message by value, so the loaded text
    // can be used again for the next event.
    static eMessageType favorIncreasedMessage(const eMessageType& source);
    static eMessageType favorDecreasedMessage(const eMessageType& source);
    static eMessageType invasionMessage(const eMessageType& message,
                                        const std::string& reason, int months);
};

// Only declared here; one source file has to define it.
extern eEventMessages eventMessages;

// Fills eventMessages once from the older game's event message file
// (gameDataDirectory + "Model/Tesk eventmsg.txt"): the file into phrases,
// then every record and message from its keys. The loaded flag is set
// before anything is read. False, doing nothing, when it is already set;
// true otherwise, also when the file is missing (its message is printed once
// and every field stays empty).
bool loadEventMessages();
