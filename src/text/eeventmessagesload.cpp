/*
 * Fills eventMessages in one pass: loadEventMessages reads the phrase file into the map, then
 * walks through groups of messages, building each key from a word and fixed endings. Small tables
 * pair a field with its key word, and the helpers at the top turn such a pair into look-ups; gods,
 * heroes, monsters, requests and troop calls go to the record loaders of eEventMessages. The file
 * must be read and phrasesMissing set before the first look-up. After that the groups do not
 * depend on each other, since they read only the map and write their own fields.
 */
#include "text/eeventmessages.h"

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "app/egamedirectory.h"
#include "text/ekeyvaluefile.h"

namespace {
using E = eEventMessages;

// Being std::string objects, these let + join a literal directly. They are built during program
// start, so loadEventMessages must not be called from another file's static initialiser, which
// might run before them.
const std::string gLoadPhrase = "PHRASE_";
const std::string gLoadCondensed = "PHRASE_CONDENSED_";

// A message without its condensed title, which is not looked up.
void loadThreeKeys(eMessageType& m, const std::string& titleStem, const std::string& bodyStem) {
    // With "fire_title" and "fire_initial_announcement" the keys are "PHRASE_fire_title",
    // "PHRASE_fire_initial_announcement" and "PHRASE_CONDENSED_fire_initial_announcement". The
    // condensedTitle field is left as it was; asking for a key the file lacks would print a
    // message.
    m.title = E::findMessage(gLoadPhrase + titleStem);
    m.text = E::findMessage(gLoadPhrase + bodyStem);
    m.condensedText = E::findMessage(gLoadCondensed + bodyStem);
}

// Members filled as message (w + "_title", w + "_initial_announcement").
struct eNamedMessage {
    // A pointer to member names the field without naming an object, so the lists below can be
    // written as plain pairs and applied to the store handed to loadNamedMessages.
    eMessageType eEventMessages::*member;
    const char* word;
};

// Fits only messages whose two keys share one word, as "rival_away" gives "rival_away_title" and
// "rival_away_initial_announcement". Messages with a borrowed title or an irregular body call
// loadMessageType themselves.
void loadNamedMessages(eEventMessages& s, std::initializer_list<eNamedMessage> list) {
    for(const eNamedMessage& n : list) {
        const std::string w = n.word;
        // The dot binds tighter than .*, so this reads as s.*(n.member): the pointer is taken from
        // the list entry and then applied to the store.
        E::loadMessageType(s.*n.member, w + "_title", w + "_initial_announcement");
    }
}

// The five messages of an athletic games record: (begin title, begin
// body), (cannot-take-part title and body), then the conclusion's title
// (conclude + "_title") with the won, second and lost bodies.
void loadGames(eGamesMessages& g, const std::string& beginTitle, const std::string& beginBody,
               const std::string& cantTitle, const std::string& cantBody,
               const std::string& conclude) {
    loadThreeKeys(g.begin, beginTitle, beginBody);
    loadThreeKeys(g.cantParticipate, cantTitle, cantBody);
    const std::string title = conclude + "_title";
    const std::string body = conclude + "_initial_announcement_";
    // For "olympian_games_conclude" the body key stem becomes
    // "olympian_games_conclude_initial_announcement_won". The underscore before the result is
    // already part of body.
    loadThreeKeys(g.concludeWon, title, body + "won");
    loadThreeKeys(g.concludeSecond, title, body + "second");
    loadThreeKeys(g.concludeLost, title, body + "lost");
}

// Increase and decrease messages of w: (w + "_title_I", w +
// "_initial_announcement_I"), then the same with "_D".
void loadChangeMessages(eMessageType& increase, eMessageType& decrease, const std::string& w) {
    // Increase comes first, both here and in the parameters. The two have the same type, so
    // exchanged arguments would compile and give a rise the text of a fall.
    E::loadMessageType(increase, w + "_title_I", w + "_initial_announcement_I");
    E::loadMessageType(decrease, w + "_title_D", w + "_initial_announcement_D");
}

// The position of a word is the index of its record in gods, so a new order here must be matched
// wherever that array is indexed. Too few words would leave null pointers at the end, from which
// no std::string can be built.
const char* const gGodWords[14] = {"aphrodite", "apollo", "ares",       "artemis", "athena",
                                   "atlas",     "demeter", "dionysus",  "hades",   "hephaestus",
                                   "hera",      "hermes", "koralith",   "tesk"};
// The same holds for heroes: the position here decides the record, with "theseus" at 7.
const char* const gHeroWords[8] = {"achilles", "atalanta", "bellerophon", "hercules",
                                   "jason",    "odysseus", "perseus",     "theseus"};
// Slain word and key word of each monster.
const char* const gMonsterWords[16][2] = {
    {"calydonian_boar", "calydonianboar"}, {"cerberus", "cerberus"}, {"chimera", "chimera"},
    {"cyclops", "cyclops"},     {"dragon", "dragon"},     {"echidna", "echidna"},
    {"harpies", "harpies"},     {"hector", "hector"},     {"hydra", "hydra"},
    {"kraken", "kraken"},       {"maenads", "maenads"},   {"medusa", "medusa"},
    {"minotaur", "minotaur"},   {"scylla", "scylla"},     {"sphinx", "sphinx"},
    {"talos", "talos"}};
// Index v here is the variant index of the request arrays, so "P" fills element 2 of each.
const char* const gRequestLetters[4] = {"S", "D", "P", "R"};
}

bool loadEventMessages() {
    eEventMessages& s = eventMessages;
    // A second call stops here and leaves the records alone, including each god's wooingIndex,
    // which may have moved on since the first.
    if(s.loaded) return false;
    s.loaded = true;
    // A missing file has printed its message; the look-ups below then leave
    // every field empty without reporting each key again.
    const std::string path = gameDataDirectory + "Model/Tesk eventmsg.txt";
    // The directory is joined to "Model/" as it stands, so it must already be set and end in a
    // separator; the loaded flag rules out a second try. The result is stored before any look-up
    // because findMessage consults it to decide whether a missing key is worth a message.
    s.phrasesMissing = !readKeyValueFile(path, s.phrases);

    // 1. Population milestones.
    const std::pair<eMessageType*, const char*> populations[] = {
        {&s.population100, "100"},     {&s.population500, "500"},
        {&s.population1000, "1000"},   {&s.population2000, "2000"},
        {&s.population3000, "3000"},   {&s.population5000, "5000"},
        {&s.population10000, "10000"}, {&s.population15000, "15000"},
        {&s.population20000, "20000"}, {&s.population25000, "25000"}};
    // The field and its number are paired by hand in the table, since the key needs the number as
    // text: "100" gives "population_100_title".
    for(const auto& [m, n] : populations) {
        const std::string stem = std::string("population_") + n;
        loadThreeKeys(*m, stem + "_title", stem + "_initial_announcement");
    }
    // 2.
    const std::pair<eMessageType*, const char*> city[] = {
        {&s.happinessMonument, "happiness_monument"}, {&s.fire, "fire"},
        {&s.collapsedBuilding, "collapsed_building"}, {&s.plague, "plague"}};
    for(const auto& [m, w] : city) {
        // The conversion to std::string is needed because w is a plain character pointer, and two
        // of those cannot be joined with +.
        loadThreeKeys(*m, std::string(w) + "_title", std::string(w) + "_initial_announcement");
    }
    // 3. Gods.
    for(int g = 0; g < 14; g++) E::loadGodMessages(s.gods[g], gGodWords[g]);
    // 4.
    const std::pair<eMessageType*, const char*> tradeResumes[] = {
        {&s.teskInvasionTradeResumes, "tesk"},
        {&s.koralithInvasionTradeResumes, "koralith"},
        {&s.hermesInvasionTradeResumes, "hermes"}};
    // The keys carry the god's word in front, as in "hermes_invasion_trade_resumes_title".
    for(const auto& [m, w] : tradeResumes) {
        const std::string stem = std::string(w) + "_invasion_trade_resumes";
        E::loadMessageType(*m, stem + "_title", stem + "_initial_announcement");
    }
    // 5, 6. Heroes and monsters.
    for(int h = 0; h < 8; h++) E::loadHeroMessages(s.heroes[h], gHeroWords[h]);
    for(int m = 0; m < 16; m++) {
        // Column 0 is the slain word and column 1 the word for the other keys, in the order
        // loadMonsterMessages expects.
        E::loadMonsterMessages(s.monsters[m], gMonsterWords[m][0], gMonsterWords[m][1]);
    }
    // 7, 8. Athletic games.
    loadGames(s.homeGames, "home_games_begin_title", "home_games_begin_initial_announcement",
              "home_games_cancelled_title", "home_games_cancelled_initial_announcement",
              "home_games_conclude");
    // The home games stay out of this table because their keys differ: their opening body has no
    // "_go" ending, and "cancelled" stands where these have "cant_participate".
    const std::pair<eGamesMessages*, const char*> games[] = {
        {&s.olympianGames, "olympian"}, {&s.pythianGames, "pythian"},
        {&s.isthmianGames, "isthmian"}, {&s.nemeanGames, "nemean"}};
    for(const auto& [m, w] : games) {
        const std::string g = std::string(w) + "_games";
        // For "nemean" the opening body is "nemean_games_begin_initial_announcement_go", while the
        // last argument is only the stem "nemean_games_conclude", which loadGames completes.
        loadGames(*m, g + "_begin_title", g + "_begin_initial_announcement_go",
                  g + "_cant_participate_title", g + "_cant_participate_initial_announcement",
                  g + "_conclude");
    }
    // 9. Invasions.
    const std::pair<eMessageType*, const char*> invasions[] = {
        {&s.invasion, "invasion_initial_announcement"},
        {&s.invasion2Year, "invasion_2year_reminder"},
        {&s.invasion1Year, "invasion_1year_reminder"},
        {&s.invasion6Month, "invasion_6month_warning"}};
    // The bodies have unlike endings, so the table holds them whole; the title is the same for all
    // four.
    for(const auto& [m, body] : invasions) E::loadMessageType(*m, "invasion_title", body);
    // The file has no condensed form of this body: the full one serves.
    s.invasion1Month.title = E::findMessage(gLoadPhrase + "invasion_title");
    // The capital W is part of the key. The map compares case, so the lower-case form used by the
    // 6-month body would be a different key.
    s.invasion1Month.text = E::findMessage(gLoadPhrase + "invasion_1month_Warning");
    s.invasion1Month.condensedTitle = E::findMessage(gLoadCondensed + "invasion_title");
    s.invasion1Month.condensedText = E::findMessage(gLoadPhrase + "invasion_1month_Warning");
    E::loadMessageType(s.invasionCityAttacked, "invasion_title", "invasion_city_attacked_alert");
    // 10, 11.
    loadNamedMessages(s, {{&E::playersCitySavedBribery, "players_city_saved_bribery"},
                          {&E::enemyVictorious, "enemy_victorious"},
                          {&E::playersCitySaved, "players_city_saved"}});
    // This body does not end in "_initial_announcement", so loadNamedMessages could not build its
    // key. The title is the one playersCitySaved uses.
    E::loadMessageType(s.playersCitySavedCommMonument, "players_city_saved_title",
                       "players_city_saved_init_announcment_comm_monument");
    // 12. Tribute paid.
    const std::pair<eMessageType*, const char*> tribute[] = {
        {&s.tributePaidGranted, "granted"}, {&s.tributePaidAccepted, "accepted"},
        {&s.tributePaidRefused, "refused"}, {&s.tributePaidPostponed, "postponed"}};
    // The body key ends with the outcome itself, as in "tribute_paid_refused", with no
    // "_initial_announcement" after it.
    for(const auto& [m, x] : tribute) {
        E::loadMessageType(*m, "tribute_paid_title", std::string("tribute_paid_") + x);
    }
    // 13. Requests granted.
    const std::pair<eMessageType*, const char*> granted[] = {
        {&s.requestGranted, "granted"},
        {&s.requestPartialSpace, "partial_space"},
        {&s.requestInsufficientSpace, "insufficient_space"},
        {&s.requestLastChance, "last_chance"},
        {&s.requestAccepted, "accepted"},
        {&s.requestPostponed, "postponed"},
        {&s.requestRefused, "refused"},
        {&s.requestForfeited, "forfeited"}};
    // Here "request_granted_" is a fixed prefix whatever the outcome, so a refusal is found under
    // "request_granted_refused".
    for(const auto& [m, x] : granted) {
        E::loadMessageType(*m, "request_granted_title", std::string("request_granted_") + x);
    }
    // 14.
    loadNamedMessages(s, {{&E::demandRefused, "demand_refused"},
                          {&E::giftReceivedMoney, "gift_received_money"},
                          {&E::giftReceivedNeeds, "gift_received_needs"},
                          {&E::giftReceivedProduces, "gift_received_produces"},
                          {&E::giftReceivedDoesntNeed, "gift_received_doesnt_need"},
                          {&E::giftRefused, "gift_refused"}});
    // 15-17. Requests, tribute due and gifts.
    const std::pair<eRequestMessages*, const char*> requests[] = {
        {s.generalRequest, "general_request"},
        {s.famineRelief, "famine_relief_relief"},
        {s.buildingProject, "building_project"},
        {s.greatFestival, "great_festival"},
        {s.financialWoes, "financial_woes"}};
    // Each array has become a pointer to its first element in the table, so its length is lost.
    // The 4 below must match both the array sizes in eEventMessages and gRequestLetters. Five
    // words with four letters fill 20 records.
    for(const auto& [variants, word] : requests) {
        for(int v = 0; v < 4; v++) E::loadRequestMessages(variants[v], gRequestLetters[v], word);
    }
    // Only the "D" letter is loaded here, which is why this record stays out of the loop above.
    E::loadRequestMessages(s.tributeDue, "D", "tribute_due");
    E::loadGiftMessages(s.gift, "gift");
    // 18, 19.
    loadNamedMessages(s, {{&E::supportTroopsArrive, "support_troops_arrive"},
                          {&E::supportTroopsDepart, "support_troops_depart"},
                          {&E::supportTroopsDefeated, "support_troops_defeated"},
                          {&E::strikeForceSetsForth, "strike_force_sets_forth"},
                          {&E::strikeSuccessful, "strike_successful"},
                          {&E::strikeUnsuccessful, "strike_unsuccessful"},
                          {&E::rivalAway, "rival_away"}});
    loadChangeMessages(s.favorChangeIncrease, s.favorChangeDecrease, "favor_change");
    // 20. The file keeps these lines behind a comment mark, which the reader
    // keeps in their keys.
    s.unemployment.title = E::findMessage(";PHRASE_unemployment_title");
    s.unemployment.text = E::findMessage(";PHRASE_unemployment_initial_announcement");
    s.unemployment.condensedTitle = E::findMessage(";PHRASE_CONDENSED_unemployment_title");
    s.unemployment.condensedText =
        E::findMessage(";PHRASE_CONDENSED_unemployment_initial_announcement");
    // 21-23.
    loadNamedMessages(s, {{&E::employeesNeeded, "employees_needed"},
                          {&E::plague2, "plague"},
                          {&E::cityConqueredByPlayer, "city_conquered_by_player"},
                          {&E::playersConquestFails, "players_conquest_fails"},
                          {&E::raidingPartyWipedOut, "raiding_party_wiped_out"}});
    // Reuses the gift loader with another word, since the returning party's messages have the same
    // set of fields.
    E::loadGiftMessages(s.raidingPartyReturns, "raiding_party_returns");
    loadNamedMessages(s, {{&E::alliesHateYou, "allies_hate_you"},
                          {&E::armyReturns, "army_returns"}});
    // 24.
    loadChangeMessages(s.militaryChangeIncrease, s.militaryChangeDecrease, "military_change");
    loadChangeMessages(s.economicChangeIncrease, s.economicChangeDecrease, "economic_change");
    // 25-28. Cities asking for troops.
    const char* const underAttack[4][2] = {
        {"ally", "S"}, {"vassal", "P"}, {"colony", "P"}, {"parentcity", "R"}};
    // The letters do not follow gRequestLetters: vassal and colony both use "P", and "D" does not
    // occur. Each city therefore names its letter in the table.
    for(int i = 0; i < 4; i++) {
        E::loadUnderAttackMessages(s.underAttack[i], underAttack[i][0], underAttack[i][1]);
    }
    const char* const terrorized[4] = {"ally", "vassal", "colony", "parentcity"};
    for(int i = 0; i < 4; i++) E::loadTerrorizedMessages(s.terrorized[i], terrorized[i]);
    E::loadMessageType(s.monsterScaredOff, "monster_scared_off_title",
                       "monster_scared_off_initial_announcement");
    // Only ally and vassal have such a record, so two calls stand in place of a loop. The ally's
    // call passes an empty letter.
    E::loadAttacksRivalMessages(s.attacksRival[0], "ally", "");
    E::loadAttacksRivalMessages(s.attacksRival[1], "vassal", "P");
    // 29, 30. Disasters.
    const std::tuple<eMessageType*, eMessageType*, const char*> disasters[] = {
        {&s.quakeNoReason, &s.quakeByGod, "quake"},
        {&s.floodNoReason, &s.floodByGod, "flood"},
        {&s.lavaNoReason, &s.lavaByGod, "lava"},
        {&s.sinklandNoReason, &s.sinklandByGod, "sinkland"}};
    for(const auto& [noReason, byGod, w] : disasters) {
        // The copy into a std::string lets the endings be added with +. For "quake" the bodies are
        // "quake_phrase_no_reason" and "quake_phrase_by_god", under the common title
        // "quake_title".
        const std::string word = w;
        E::loadMessageType(*noReason, word + "_title", word + "_phrase_no_reason");
        E::loadMessageType(*byGod, word + "_title", word + "_phrase_by_god");
    }
    E::loadMessageType(s.landslide, "landslide_title", "landslide_initial_announcement");
    // 31. Pyramids 1 to 15.
    for(int n = 1; n <= 15; n++) {
        // Keys count from 1 and the array from 0, so n = 15 reads "pyramid15_complete_title" and
        // fills index 14. Starting the loop at 0 would ask for a pyramid 0 and write before the
        // array.
        const std::string stem = "pyramid" + std::to_string(n) + "_complete";
        E::loadMessageType(s.pyramidComplete[n - 1], stem + "_title",
                           stem + "_initial_announcement");
    }
    // 32-34. The world.
    loadNamedMessages(s, {{&E::becomesAlly, "becomes_ally"},
                          {&E::becomesRival, "becomes_rival"},
                          {&E::becomesVassal, "becomes_vassal"},
                          {&E::cityActive, "city_active"},
                          {&E::cityInactive, "city_inactive"},
                          {&E::cityAppears, "city_appears"},
                          {&E::cityDisappears, "city_disappears"},
                          {&E::tributeSuspended, "tribute_suspended"},
                          {&E::tributeResumed, "tribute_resumed"},
                          {&E::rebellionTributeSuspended, "rebellion_tribute_suspended"},
                          {&E::rebellionQuelledTributeResumed,
                           "rebellion_quelled_tribute_resumed"}});
    // Title and body come from different words here: the title from "rebellion_over", the body
    // from "rebellion_quelled". That is why this message is not in the lists around it.
    E::loadMessageType(s.rebellionOverTributeResumed, "rebellion_over_tribute_resumed_title",
                       "rebellion_quelled_tribute_resumed_initial_announcement");
    loadNamedMessages(s, {{&E::allyConquersRival, "ally_conquers_rival"},
                          {&E::vassalConquersRival, "vassal_conquers_rival"},
                          {&E::allyConqueredByRival, "ally_conquered_by_rival"},
                          {&E::vassalConqueredByRival, "vassal_conquered_by_rival"},
                          {&E::colonyConqueredByRival, "colony_conquered_by_rival"},
                          {&E::parentCityFalls, "parent_city_falls"},
                          {&E::attackAverted, "attack_averted"},
                          {&E::colonyRestored, "colony_restored"},
                          {&E::stillInDebt, "still_in_debt"},
                          {&E::colonyMonument, "colony_monument"}});
    // 35-38. Markets, trade and wages.
    loadChangeMessages(s.priceChangeIncrease, s.priceChangeDecrease, "price_change");
    loadChangeMessages(s.demandChangeIncrease, s.demandChangeDecrease, "demand_change");
    loadChangeMessages(s.supplyChangeIncrease, s.supplyChangeDecrease, "supply_change");
    loadNamedMessages(s, {{&E::tradeShutsDown, "trade_shuts_down"},
                          {&E::tradeOpensUp, "trade_opens_up"}});
    loadChangeMessages(s.wageChangeIncrease, s.wageChangeDecrease, "wage_change");
    // The key word is "road_rome_blocked", unlike the field name, so a search for the field's name
    // will not find the phrase.
    E::loadMessageType(s.tradeRoadBlocked, "road_rome_blocked_title",
                       "road_rome_blocked_initial_announcement");
    // Means that this call did the loading, not that the file was there; a caller who needs to
    // know that has to look at phrasesMissing.
    return true;
}
