/*
 * Runs the whole load of event messages against a phrase file in a temporary folder and checks the
 * records filled and the lines printed. Every phrase a step asks for and doesn't find is printed,
 * so loading a file without phrases turns the output into a log of look-ups in fill order. The
 * tests use that log to pin which keys are asked for, how often and in what sequence. A last group
 * supplies real phrases and checks which field each one ends up in. A load works once per store,
 * so the fixture starts each test with a fresh one.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "support/tempprogramfolder.h"
#include "text/eeventmessages.h"

namespace {

// An empty store and an older game's folder in a temporary tree; both are
// put back afterwards.
class EventMessagesLoad : public testing::Test {
protected:
    // The store has to be replaced as a whole: a store that is already loaded makes the next load
    // return false and do nothing.
    void SetUp() override {
        mSaved = eventMessages;
        eventMessages = eEventMessages();
        mSavedDirectory = gameDataDirectory;
        // The slash at the end is needed, since the loader appends "Model/Tesk eventmsg.txt"
        // directly to this path.
        gameDataDirectory = mFolder.root() + "older/";
    }
    void TearDown() override {
        eventMessages = mSaved;
        gameDataDirectory = mSavedDirectory;
    }
    // The path is relative to the temporary root and has to agree with the folder chosen in SetUp.
    // Call this before load(); without it the load meets a missing file.
    void writeFile(const std::string& content) {
        mFolder.write("older/Model/Tesk eventmsg.txt", content);
    }
    // Loads with standard output captured into mOut.
    bool load() {
        testing::internal::CaptureStdout();
        const bool result = loadEventMessages();
        mOut = testing::internal::GetCapturedStdout();
        return result;
    }

    eTempProgramFolder mFolder;
    eEventMessages mSaved;
    std::string mSavedDirectory;
    std::string mOut;
};

// A missing file still counts as a finished load: the result is true and loaded is set. The output
// is compared whole, so the single line about the file also proves that the look-ups after it stay
// silent. The fields checked come from the start, middle and end of the store.
TEST_F(EventMessagesLoad, MissingFileIsReportedOnceAndLeavesEveryFieldEmpty) {
    EXPECT_TRUE(load());
    EXPECT_TRUE(eventMessages.loaded);
    EXPECT_TRUE(eventMessages.phrasesMissing);
    EXPECT_EQ(mOut, "File missing " + gameDataDirectory + "Model/Tesk eventmsg.txt\n");
    EXPECT_EQ(eventMessages.population100.title, "");
    EXPECT_EQ(eventMessages.gods[13].quest2.fulfilledReason, "");
    EXPECT_EQ(eventMessages.tradeRoadBlocked.condensedText, "");
}

// The file exists but holds no phrases, so phrasesMissing stays false and, unlike with a missing
// file, each failed look-up prints its own line.
TEST_F(EventMessagesLoad, FileWithoutTheKeysReportsEveryLookUpInFillOrder) {
    writeFile("; comments only\n");
    EXPECT_TRUE(load());
    EXPECT_TRUE(eventMessages.loaded);
    EXPECT_FALSE(eventMessages.phrasesMissing);
    // Population messages ask for three keys, without a condensed title, so the fourth line
    // already belongs to the next message.
    const std::string first =
        "Could not find message 'PHRASE_population_100_title'\n"
        "Could not find message 'PHRASE_population_100_initial_announcement'\n"
        "Could not find message 'PHRASE_CONDENSED_population_100_initial_announcement'\n"
        "Could not find message 'PHRASE_population_500_title'\n";
    EXPECT_EQ(mOut.substr(0, first.size()), first);
    const std::string last =
        "Could not find message 'PHRASE_CONDENSED_road_rome_blocked_initial_announcement'\n";
    EXPECT_EQ(mOut.substr(mOut.size() - last.size()), last);

    // A key marking each of the 38 steps, first seen in this order.
    const char* const steps[] = {
        "'PHRASE_population_100_title'", "'PHRASE_happiness_monument_title'",
        "'PHRASE_aphrodite_wooing0_title'", "'PHRASE_tesk_invasion_trade_resumes_title'",
        "'PHRASE_achilles_arrives_title'", "'PHRASE_calydonianboar_in_city_title'",
        "'PHRASE_home_games_begin_title'", "'PHRASE_olympian_games_begin_title'",
        "'PHRASE_invasion_title'", "'PHRASE_players_city_saved_bribery_title'",
        "'PHRASE_players_city_saved_init_announcment_comm_monument'",
        "'PHRASE_tribute_paid_title'", "'PHRASE_request_granted_title'",
        "'PHRASE_demand_refused_title'", "'PHRASE_general_request_title_S'",
        "'PHRASE_tribute_due_title_D'", "'PHRASE_gift_title'",
        "'PHRASE_support_troops_arrive_title'", "'PHRASE_favor_change_title_I'",
        "';PHRASE_unemployment_title'", "'PHRASE_employees_needed_title'",
        "'PHRASE_raiding_party_returns_title'", "'PHRASE_allies_hate_you_title'",
        "'PHRASE_military_change_title_I'", "'PHRASE_ally_under_attack",
        "'PHRASE_ally_terrorized", "'PHRASE_monster_scared_off_title'",
        "'PHRASE_ally_attacks_rival", "'PHRASE_quake_title'", "'PHRASE_landslide_title'",
        "'PHRASE_pyramid1_complete_title'", "'PHRASE_becomes_ally_title'",
        "'PHRASE_rebellion_over_tribute_resumed_title'", "'PHRASE_still_in_debt_title'",
        "'PHRASE_price_change_title_I'", "'PHRASE_trade_shuts_down_title'",
        "'PHRASE_wage_change_title_I'", "'PHRASE_road_rome_blocked_title'"};
    // Zero works as the start because even the first key can't be found there: "Could not find
    // message " takes 23 characters before the opening quote.
    size_t previous = 0;
    for(const char* key : steps) {
        // Each search starts at the beginning of the output and so gives the first place a key
        // appears; comparing these places checks the order of the steps. Keys listed without a
        // closing quote match whatever suffix follows them.
        const size_t at = mOut.find(key);
        // This has to stop the test: npos is the largest size_t, and storing it as the previous
        // place would make all later comparisons fail too.
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    // Keys asked for several times are reported each time.
    size_t count = 0;
    for(size_t at = mOut.find("'PHRASE_invasion_title'\n"); at != std::string::npos;
        at = mOut.find("'PHRASE_invasion_title'\n", at + 1)) {
        count++;
    }
    // The title is shared by six invasion messages: the initial announcement, the reminders at two
    // years and one year, the warnings at six months and one month, and the attack alert. The
    // condensed title has another key and isn't counted.
    EXPECT_EQ(count, 6u);
    // Condensed titles of the first steps are not asked for.
    EXPECT_EQ(mOut.find("PHRASE_CONDENSED_population_100_title"), std::string::npos);
    EXPECT_EQ(mOut.find("PHRASE_CONDENSED_home_games_begin_title"), std::string::npos);
    EXPECT_EQ(eventMessages.population100.title, "");
    EXPECT_EQ(eventMessages.tradeRoadBlocked.text, "");

    // A second call does nothing.
    writeFile("PHRASE_population_100_title \"Town\"\n");
    // The file now has a phrase for this title, so the title staying empty shows that the second
    // call didn't read it.
    EXPECT_FALSE(load());
    EXPECT_EQ(mOut, "");
    EXPECT_EQ(eventMessages.population100.title, "");
}

// The look-ups of every step that names its keys itself, written out from
// the fill order and compared as bytes: each run of steps appears whole, in
// order, in what a load of a file without phrases prints.
TEST_F(EventMessagesLoad, StepsWithTheirOwnKeysAskForThemExactlyInOrder) {
    // Must match the loader's message to the byte, line break included, as the expected runs are
    // built from it and searched for as plain text.
    auto line = [](const std::string& key) { return "Could not find message '" + key + "'\n"; };
    // Four keys (title, body, condensed title, condensed body); three keys
    // leave out the condensed title.
    auto four = [&](const std::string& t, const std::string& x) {
        return line("PHRASE_" + t) + line("PHRASE_" + x) + line("PHRASE_CONDENSED_" + t) +
               line("PHRASE_CONDENSED_" + x);
    };
    auto three = [&](const std::string& t, const std::string& x) {
        return line("PHRASE_" + t) + line("PHRASE_" + x) + line("PHRASE_CONDENSED_" + x);
    };
    // For messages whose title and body keys share one word: "landslide" gives landslide_title and
    // landslide_initial_announcement, each in full and condensed form, so four lines.
    auto named = [&](std::initializer_list<const char*> words) {
        std::string out;
        for(const std::string w : words) out += four(w + "_title", w + "_initial_announcement");
        return out;
    };
    // An increase comes before a decrease, and the suffix goes at the very end of the key:
    // "price_change" gives price_change_title_I first and price_change_title_D after its four
    // lines.
    auto changes = [&](const std::string& w) {
        return four(w + "_title_I", w + "_initial_announcement_I") +
               four(w + "_title_D", w + "_initial_announcement_D");
    };
    // One set of games makes five messages of three lines each: beginning, not taking part, and
    // the three results, which share one title. The beginning body is passed in whole because the
    // home games lack the "_go" ending, and the second message is "cancelled" at home but
    // "cant_participate" elsewhere.
    auto games = [&](const std::string& w, const std::string& beginBody, const std::string& cant) {
        const std::string title = w + "_games_conclude_title";
        const std::string body = w + "_games_conclude_initial_announcement_";
        return three(w + "_games_begin_title", beginBody) +
               three(w + "_games_" + cant + "_title", w + "_games_" + cant + "_initial_announcement") +
               three(title, body + "won") + three(title, body + "second") + three(title, body + "lost");
    };

    // Ten population sizes and four other messages with three look-ups each, 42 lines in all.
    std::string steps1to2;
    for(const char* n : {"100", "500", "1000", "2000", "3000", "5000", "10000", "15000", "20000", "25000"}) {
        steps1to2 += three(std::string("population_") + n + "_title",
                           std::string("population_") + n + "_initial_announcement");
    }
    // The plague appears here without a condensed title and again in steps 18-21 with one, as two
    // separate records are filled from its phrases.
    for(const std::string w : {"happiness_monument", "fire", "collapsed_building", "plague"}) {
        steps1to2 += three(w + "_title", w + "_initial_announcement");
    }

    std::string step4;
    for(const std::string w : {"tesk", "koralith", "hermes"}) {
        step4 += four(w + "_invasion_trade_resumes_title", w + "_invasion_trade_resumes_initial_announcement");
    }

    std::string steps7to14 = games("home", "home_games_begin_initial_announcement", "cancelled");
    for(const std::string w : {"olympian", "pythian", "isthmian", "nemean"}) {
        steps7to14 += games(w, w + "_games_begin_initial_announcement_go", "cant_participate");
    }
    // These messages differ in the body alone, so the title and its condensed form are asked for
    // again each time.
    for(const char* x : {"invasion_initial_announcement", "invasion_2year_reminder", "invasion_1year_reminder",
                         "invasion_6month_warning"}) {
        steps7to14 += four("invasion_title", x);
    }
    // The one-month warning's condensed body comes from the full key.
    steps7to14 += line("PHRASE_invasion_title") + line("PHRASE_invasion_1month_Warning") +
                  line("PHRASE_CONDENSED_invasion_title") + line("PHRASE_invasion_1month_Warning");
    steps7to14 += four("invasion_title", "invasion_city_attacked_alert");
    steps7to14 += named({"players_city_saved_bribery", "enemy_victorious", "players_city_saved"});
    // The body key is spelled as the loader asks for it and as phrase files must give it; changing
    // the spelling here breaks the match.
    steps7to14 += four("players_city_saved_title", "players_city_saved_init_announcment_comm_monument");
    // The answers to a tribute share one title, and so do those to a request below; the answer
    // word picks the body.
    for(const std::string x : {"granted", "accepted", "refused", "postponed"}) {
        steps7to14 += four("tribute_paid_title", "tribute_paid_" + x);
    }
    for(const std::string x : {"granted", "partial_space", "insufficient_space", "last_chance", "accepted",
                               "postponed", "refused", "forfeited"}) {
        steps7to14 += four("request_granted_title", "request_granted_" + x);
    }
    steps7to14 += named({"demand_refused", "gift_received_money", "gift_received_needs",
                         "gift_received_produces", "gift_received_doesnt_need", "gift_refused"});

    std::string steps18to21 =
        named({"support_troops_arrive", "support_troops_depart", "support_troops_defeated",
               "strike_force_sets_forth", "strike_successful", "strike_unsuccessful", "rival_away"});
    steps18to21 += changes("favor_change");
    // The semicolon is part of the key and stands before "PHRASE_", also in the condensed form.
    // The helper for four keys puts "PHRASE_" first, so these lines are written out singly.
    steps18to21 += line(";PHRASE_unemployment_title") + line(";PHRASE_unemployment_initial_announcement") +
                   line(";PHRASE_CONDENSED_unemployment_title") +
                   line(";PHRASE_CONDENSED_unemployment_initial_announcement");
    steps18to21 += named({"employees_needed", "plague", "city_conquered_by_player", "players_conquest_fails",
                          "raiding_party_wiped_out"});

    const std::string steps23to24 =
        named({"allies_hate_you", "army_returns"}) + changes("military_change") + changes("economic_change");
    const std::string step27 = named({"monster_scared_off"});

    std::string steps29to38;
    // Each disaster has two messages under the same title: one body without a reason and one
    // naming a god as the cause.
    for(const std::string w : {"quake", "flood", "lava", "sinkland"}) {
        steps29to38 += four(w + "_title", w + "_phrase_no_reason") + four(w + "_title", w + "_phrase_by_god");
    }
    steps29to38 += named({"landslide"});
    for(int n = 1; n <= 15; n++) {
        const std::string w = "pyramid" + std::to_string(n) + "_complete";
        steps29to38 += four(w + "_title", w + "_initial_announcement");
    }
    steps29to38 += named({"becomes_ally", "becomes_rival", "becomes_vassal", "city_active", "city_inactive",
                          "city_appears", "city_disappears", "tribute_suspended", "tribute_resumed",
                          "rebellion_tribute_suspended", "rebellion_quelled_tribute_resumed"});
    // The title and body come from different words here: the rebellion that is over borrows the
    // body of the one that was quelled, so that body is asked for twice in this run.
    steps29to38 += four("rebellion_over_tribute_resumed_title",
                        "rebellion_quelled_tribute_resumed_initial_announcement");
    steps29to38 += named({"ally_conquers_rival", "vassal_conquers_rival", "ally_conquered_by_rival",
                          "vassal_conquered_by_rival", "colony_conquered_by_rival", "parent_city_falls",
                          "attack_averted", "colony_restored", "still_in_debt", "colony_monument"});
    steps29to38 += changes("price_change") + changes("demand_change") + changes("supply_change");
    steps29to38 += named({"trade_shuts_down", "trade_opens_up"});
    steps29to38 += changes("wage_change");
    steps29to38 += named({"road_rome_blocked"});

    // An empty file still exists, so no line about a missing file comes first and the output
    // begins directly with step 1.
    writeFile("");
    EXPECT_TRUE(load());
    // Steps 1-2 begin the output; 29-38 end it.
    EXPECT_EQ(mOut.compare(0, steps1to2.size(), steps1to2), 0);
    // Guards the subtraction below: with a shorter output it would wrap around to a huge position
    // and substr would throw.
    ASSERT_GE(mOut.size(), steps29to38.size());
    EXPECT_EQ(mOut.substr(mOut.size() - steps29to38.size()), steps29to38);
    struct eRun {
        const char* name;
        const std::string& text;
    };
    // Steps 3, 5, 6, 15-17, 22, 25, 26 and 28 are left out because their keys are built from words
    // passed to shared loaders. Their output may lie between two runs without being compared here.
    const eRun runs[] = {{"1-2", steps1to2},   {"4", step4},         {"7-14", steps7to14},
                         {"18-21", steps18to21}, {"23-24", steps23to24}, {"27", step27},
                         {"29-38", steps29to38}};
    size_t from = 0;
    for(const eRun& r : runs) {
        // Searching from the end of the previous run makes the order count: a run that appears
        // only before that point is not found. Within a run, one extra, missing or swapped line
        // breaks the match.
        const size_t at = mOut.find(r.text, from);
        ASSERT_NE(at, std::string::npos) << "steps " << r.name;
        from = at + r.text.size();
    }
}

// The file mixes phrases that must arrive in a record with ones that must not, such as "never
// read" and "not this one". Many keys are left out on purpose, and their fields are expected to be
// empty.
TEST_F(EventMessagesLoad, PhraseFileFillsTheRecords) {
    writeFile(
        "PHRASE_population_100_title \"Town\"\n"
        "PHRASE_population_100_initial_announcement \"A hundred\"\n"
        "PHRASE_CONDENSED_population_100_title \"never read\"\n"
        "PHRASE_CONDENSED_population_100_initial_announcement \"100\"\n"
        "PHRASE_plague_title \"Plague\"\n"
        "PHRASE_plague_initial_announcement \"Sick\"\n"
        "PHRASE_CONDENSED_plague_title \"Pl.\"\n"
        "PHRASE_CONDENSED_plague_initial_announcement \"Sick.\"\n"
        "PHRASE_invasion_title \"Invasion\"\n"
        "PHRASE_invasion_1month_Warning \"One month\"\n"
        "PHRASE_CONDENSED_invasion_1month_Warning \"not this one\"\n"
        "PHRASE_players_city_saved_title \"Saved\"\n"
        "PHRASE_players_city_saved_init_announcment_comm_monument \"By the monument\"\n"
        "PHRASE_rebellion_tribute_suspended_title \"Rebellion\"\n"
        "PHRASE_rebellion_quelled_tribute_resumed_title \"Quelled\"\n"
        "PHRASE_rebellion_over_tribute_resumed_title \"Over\"\n"
        "PHRASE_rebellion_quelled_tribute_resumed_initial_announcement \"Paying again\"\n"
        ";PHRASE_unemployment_title \"Idle\"\n"
        ";PHRASE_unemployment_initial_announcement \"No work\"\n"
        ";PHRASE_CONDENSED_unemployment_title \"Idle.\"\n"
        ";PHRASE_CONDENSED_unemployment_initial_announcement \"No work.\"\n"
        "PHRASE_tribute_paid_title \"Tribute\"\n"
        "PHRASE_tribute_paid_granted \"Granted\"\n"
        "PHRASE_gift_title \"Gift\"\n"
        "PHRASE_gift_granted \"Thanks\"\n"
        "PHRASE_hera_wooing0_title \"Hera woos\"\n"
        "PHRASE_road_rome_blocked_title \"Blocked\"\n"
        "PHRASE_unused_key \"kept\"\n");
    EXPECT_TRUE(load());
    const eEventMessages& m = eventMessages;
    EXPECT_EQ(mOut.find("File missing"), std::string::npos);

    struct eCase {
        const char* name;
        const eMessageType& message;
        const char* title;
        const char* text;
        const char* condensedTitle;
        const char* condensedText;
    };
    // Some rows show one phrase reaching several records. The plague phrases fill plague and
    // plague2, but just plague2 gets the condensed title "Pl.". The one-month warning repeats its
    // full body as the condensed text although the file has a condensed phrase. The quelled and
    // the finished rebellion have their own titles and the same body.
    const eCase cases[] = {
        {"population100", m.population100, "Town", "A hundred", "", "100"},
        {"plague", m.plague, "Plague", "Sick", "", "Sick."},
        {"plague2", m.plague2, "Plague", "Sick", "Pl.", "Sick."},
        {"invasion1Month", m.invasion1Month, "Invasion", "One month", "", "One month"},
        {"commMonument", m.playersCitySavedCommMonument, "Saved", "By the monument", "", ""},
        {"quelled", m.rebellionQuelledTributeResumed, "Quelled", "Paying again", "", ""},
        {"over", m.rebellionOverTributeResumed, "Over", "Paying again", "", ""},
        {"unemployment", m.unemployment, "Idle", "No work", "Idle.", "No work."},
        {"tributePaidGranted", m.tributePaidGranted, "Tribute", "Granted", "", ""},
        {"giftGranted", m.gift.granted, "Gift", "Thanks", "", ""},
        {"heraWooing", m.gods[10].wooing, "Hera woos", "", "", ""},
        {"tradeRoadBlocked", m.tradeRoadBlocked, "Blocked", "", "", ""},
    };
    for(const eCase& c : cases) {
        EXPECT_EQ(c.message.title, c.title) << c.name;
        EXPECT_EQ(c.message.text, c.text) << c.name;
        EXPECT_EQ(c.message.condensedTitle, c.condensedTitle) << c.name;
        EXPECT_EQ(c.message.condensedText, c.condensedText) << c.name;
    }
    EXPECT_EQ(mOut.find("PHRASE_CONDENSED_population_100_title"), std::string::npos);
    // The table keeps phrases that no message uses, under the key as it stands in the file.
    EXPECT_EQ(m.phrases.at("PHRASE_unused_key"), "kept");
    // Members no step fills stay empty.
    EXPECT_EQ(m.invasionNoReason, "");
}

// Gives the phrases under the keys without a semicolon. The fields stay empty and the look-up with
// the semicolon is reported, so there is no falling back from one form to the other.
TEST_F(EventMessagesLoad, UnemploymentComesOnlyFromTheCommentedKeys) {
    writeFile(
        "PHRASE_unemployment_title \"Idle\"\n"
        "PHRASE_unemployment_initial_announcement \"No work\"\n");
    EXPECT_TRUE(load());
    EXPECT_EQ(eventMessages.unemployment.title, "");
    EXPECT_EQ(eventMessages.unemployment.text, "");
    EXPECT_NE(mOut.find("Could not find message ';PHRASE_unemployment_title'\n"),
              std::string::npos);
}

}
