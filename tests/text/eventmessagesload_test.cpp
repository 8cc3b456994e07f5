#include <gtest/gtest.h>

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
    void SetUp() override {
        mSaved = eventMessages;
        eventMessages = eEventMessages();
        mSavedDirectory = gameDataDirectory;
        gameDataDirectory = mFolder.root() + "older/";
    }
    void TearDown() override {
        eventMessages = mSaved;
        gameDataDirectory = mSavedDirectory;
    }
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

TEST_F(EventMessagesLoad, MissingFileReportsEveryLookUpInFillOrder) {
    EXPECT_TRUE(load());
    EXPECT_TRUE(eventMessages.loaded);
    const std::string path = gameDataDirectory + "Model/Tesk eventmsg.txt";
    EXPECT_EQ(mOut.substr(0, 300),
              ("File missing " + path + "\n"
               "Could not find message 'PHRASE_population_100_title'\n"
               "Could not find message 'PHRASE_population_100_initial_announcement'\n"
               "Could not find message 'PHRASE_CONDENSED_population_100_initial_announcement'\n"
               "Could not find message 'PHRASE_population_500_title'\n")
                  .substr(0, 300));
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
    size_t previous = 0;
    for(const char* key : steps) {
        const size_t at = mOut.find(key);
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
    EXPECT_EQ(count, 6u);
    // Condensed titles of the first steps are not asked for.
    EXPECT_EQ(mOut.find("PHRASE_CONDENSED_population_100_title"), std::string::npos);
    EXPECT_EQ(mOut.find("PHRASE_CONDENSED_home_games_begin_title"), std::string::npos);
    EXPECT_EQ(eventMessages.population100.title, "");
    EXPECT_EQ(eventMessages.roadRomeBlocked.text, "");

    // A second call does nothing, also after a missing file.
    writeFile("PHRASE_population_100_title \"Town\"\n");
    EXPECT_FALSE(load());
    EXPECT_EQ(mOut, "");
    EXPECT_EQ(eventMessages.population100.title, "");
}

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
        {"roadRomeBlocked", m.roadRomeBlocked, "Blocked", "", "", ""},
    };
    for(const eCase& c : cases) {
        EXPECT_EQ(c.message.title, c.title) << c.name;
        EXPECT_EQ(c.message.text, c.text) << c.name;
        EXPECT_EQ(c.message.condensedTitle, c.condensedTitle) << c.name;
        EXPECT_EQ(c.message.condensedText, c.condensedText) << c.name;
    }
    EXPECT_EQ(mOut.find("PHRASE_CONDENSED_population_100_title"), std::string::npos);
    EXPECT_EQ(m.phrases.at("PHRASE_unused_key"), "kept");
    // Members no step fills stay empty.
    EXPECT_EQ(m.invasionNoReason, "");
}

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
