// The game view's handling of board messages, over an event message file
// whose every phrase is its own key: what each code shows, where it waits,
// what it plays and whether it is listed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "audio/esounds.h"
#include "board/eevent.h"
#include "board/eeventdata.h"
#include "characters/heroes/eherotype.h"
#include "support/audiorecorder.h"
#include "text/eeventmessages.h"
#include "ui/emessagebox.h"
#include "ui/game/eboardeventplan.h"
#include "gamewidgettestutil.h"

namespace {

// Records, with each sound, how many messages were waiting when it played:
// a sound before its message sees the queue one shorter.
class eQueueAwareRecorder : public eAudioRecorder {
public:
    // The size is noted once for each recorded sound, so the last entries of both lists belong to
    // the same call. Before a view is set the entry is -1.
    void playSound(eSoundVector& set, int index, int channel) override {
        eAudioRecorder::playSound(set, index, channel);
        fQueueSizes.push_back(fView ? static_cast<int>(fView->messageQueue().size()) : -1);
    }
    // Not owned; the fixture sets it once the view exists.
    eGameWidget* fView = nullptr;
    std::vector<int> fQueueSizes;
};

// Names the sound family a row expects; BoardEvents::soundOf() turns it into the set that must
// have played.
enum class eSnd { none, fire, collapse, god, hero, monster };

// What a code must do, from the table of codes.
struct eExpected {
    bool shown = true;
    std::string title;
    std::string text;
    // Title and text are key endings of a god, hero or monster record.
    bool endings = false;
    // An urgent message is looked for at the front of the queue, any other at the back.
    bool urgent = false;
    bool listed = false;
    eSnd sound = eSnd::none;
    // Which of the god's sound sets must play; read only when the sound is a god's.
    int godSet = 0;
    // Set when the sound plays after its message was queued, so that the recorder sees the queue
    // one longer.
    bool after = false;
};

// For messages whose keys are known in full; title and text are compared exactly.
eExpected plain(const std::string& title, const std::string& text, bool urgent = false,
                bool listed = false) {
    eExpected e;
    e.title = title;
    e.text = text;
    e.urgent = urgent;
    e.listed = listed;
    return e;
}

// For messages of one god, hero or monster: their keys begin with a part that depends on the
// record, so only the endings are compared.
eExpected record(const std::string& title, const std::string& text) {
    eExpected e = plain(title, text);
    e.endings = true;
    return e;
}

// No message and, by the test's rule, no sound either; an entry in the list may still be expected.
eExpected nothing(bool listed = false) {
    eExpected e;
    e.shown = false;
    e.listed = listed;
    return e;
}

// The table of codes 0-334 built from its rows and families.
std::vector<eExpected> expectedTable() {
    // Each index from 0 to 334 is assigned below. One left at its defaults would expect a message
    // with an empty title and text.
    std::vector<eExpected> t(335);
    t[0] = plain("fire_title", "fire_initial_announcement", false, true);
    t[0].sound = eSnd::fire;
    t[1] = plain("collapsed_building_title", "collapsed_building_initial_announcement", false, true);
    t[1].sound = eSnd::collapse;
    // Code 2 is the first visit of the run: the wooing message.
    t[2] = record("_wooing0_title", "_wooing0_initial_announcement");
    t[2].listed = true;
    t[2].sound = eSnd::god;
    t[3] = record("_invades_title", "_invades_city_attacked_alert");
    t[3].listed = true;
    t[3].sound = eSnd::god;
    t[3].godSet = 3;
    // For codes 3 and 4 the message goes into the queue first and the sound follows; the other
    // rows with a sound have it the other way round.
    t[3].after = true;
    t[4] = record("_help_title", "_help_initial_announcement");
    t[4].listed = true;
    t[4].sound = eSnd::god;
    t[4].godSet = 7;
    t[4].after = true;
    // Quests and their fulfilment play a god's sound but make no list entry, unlike the visits,
    // attacks and help above.
    t[5] = record("_quest_title", "_quest_initial_announcement");
    t[5].sound = eSnd::god;
    t[5].godSet = 5;
    t[6] = record("_quest_fulfilled_title", "_quest_fulfilled_initial_announcement");
    t[6].sound = eSnd::god;
    t[6].godSet = 6;
    t[7] = record("_unleashes_monster_title", "_unleashes_monster_city_attacked_alert");
    t[7].urgent = true;
    t[7].listed = true;
    t[7].sound = eSnd::god;
    t[7].godSet = 4;
    t[8] = record("_sanctuary_complete_title", "_sanctuary_complete_initial_announcement");
    for(int n = 1; n <= 15; n++) {
        const std::string stem = "pyramid" + std::to_string(n) + "_complete";
        // n = 1 fills code 9 and n = 15 fills code 23, right before the hero's arrival at 24.
        t[static_cast<size_t>(8 + n)] = plain(stem + "_title", stem + "_initial_announcement");
    }
    t[24] = record("_arrives_title", "_arrives_initial_announcement");
    t[24].listed = true;
    t[24].sound = eSnd::hero;
    // Comparisons are case-sensitive: the one-month key ends in "Warning" with a capital, the
    // six-month key in "warning".
    const char* monsterTexts[] = {"_invades_initial_announcement", "_invades_2year_reminder",
                                  "_invades_1year_reminder", "_invades_6month_warning",
                                  "_invades_1month_Warning", "_invades_city_attacked_alert"};
    // Codes 25 to 30, from the announcement to the attack. Only the last is urgent, listed and
    // heard, so its flags are set separately afterwards.
    for(int i = 0; i < 6; i++) t[static_cast<size_t>(25 + i)] = record("_invades_title", monsterTexts[i]);
    t[30].urgent = true;
    t[30].listed = true;
    t[30].sound = eSnd::monster;
    t[31] = record("_slain_title", "_slain_initial_announcement");
    t[32] = record("_in_city_title", "_in_city_initial_announcement");
    t[32].urgent = true;
    t[32].listed = true;
    t[32].sound = eSnd::monster;
    const char* invasionTexts[] = {"invasion_initial_announcement", "invasion_2year_reminder",
                                   "invasion_1year_reminder", "invasion_6month_warning",
                                   "invasion_1month_Warning", "invasion_city_attacked_alert"};
    for(int i = 0; i < 6; i++) {
        // Unlike the monster invasions, all six stages at 33 to 38 are listed, and none is urgent
        // or has a sound.
        t[static_cast<size_t>(33 + i)] = plain("invasion_title", invasionTexts[i], false, true);
    }
    t[39] = plain("enemy_victorious_title", "enemy_victorious_initial_announcement");
    // Codes 40 and 41 share their title and differ only in the text, so the text is what tells
    // them apart.
    t[40] = plain("players_city_saved_title", "players_city_saved_init_announcment_comm_monument");
    t[41] = plain("players_city_saved_title", "players_city_saved_initial_announcement");
    t[42] = plain("players_city_saved_bribery_title", "players_city_saved_bribery_initial_announcement");
    t[43] = nothing(true);
    t[44] = nothing(true);
    const char* tribute[] = {"granted", "accepted", "refused", "postponed"};
    for(int i = 0; i < 4; i++) {
        // Code 45 waits at the back, while the three answers at 46 to 48 go to the front.
        t[static_cast<size_t>(45 + i)] =
            plain("tribute_paid_title", std::string("tribute_paid_") + tribute[i], i > 0);
    }
    const char* granted[] = {"granted", "partial_space", "insufficient_space", "last_chance",
                             "accepted", "postponed", "refused", "forfeited"};
    for(int i = 0; i < 8; i++) {
        // The first four, codes 49 to 52, wait at the back; the outcomes at 53 to 56 are urgent.
        t[static_cast<size_t>(49 + i)] =
            plain("request_granted_title", std::string("request_granted_") + granted[i], i >= 4);
    }
    t[57] = plain("demand_refused_title", "demand_refused_initial_announcement", true);
    const char* gifts[] = {"money", "needs", "produces", "doesnt_need"};
    for(int i = 0; i < 4; i++) {
        const std::string s = std::string("gift_received_") + gifts[i];
        t[static_cast<size_t>(58 + i)] = plain(s + "_title", s + "_initial_announcement", true);
    }
    t[62] = plain("gift_refused_title", "gift_refused_initial_announcement", true);
    // The request family.
    const char* kinds[] = {"general_request", "famine_relief_relief", "building_project",
                           "great_festival", "financial_woes"};
    const char* letters[] = {"S", "D", "P", "R"};
    // Twenty rows combine five kinds with four letters, and the last is the tribute, which has
    // only the letter D. Row 6 is kind 6 / 4 = 1 with letter 6 % 4 = 2, so famine relief with P,
    // at codes 105 to 111.
    for(int r = 0; r < 21; r++) {
        const std::string kind = r == 20 ? "tribute_due" : kinds[r / 4];
        const std::string l = r == 20 ? "D" : letters[r % 4];
        const std::string title = kind + "_title_" + l;
        const std::string stages[] = {"_initial_announcement_", "_reminder_", "_overdue_", "_warning_"};
        for(int s = 0; s < 7; s++) {
            // Seven codes per row: the last one, row 20 and stage 6, is 63 + 140 + 6 = 209, just
            // before the gifts at 210.
            eExpected& e = t[static_cast<size_t>(63 + 7 * r + s)];
            // The first four stages have keys of their own. The last three share the two favour
            // messages and differ only in the reason phrase filled in.
            if(s < 4) {
                e = plain(title, kind + stages[s] + l, true);
            } else {
                // The favour message with the stage's reason phrase in it.
                const std::string reason = s == 4 ? "_comply_reason_" : s == 5 ? "_too_late_reason_"
                                                                           : "_refuse_reason_";
                // Only compliance raises favour; being too late and refusing both lower it. Code
                // 68, row 0 at stage 5, must read "down: general_request_too_late_reason_S". The
                // words "up" and "down" come from the texts the test puts in place before it
                // starts.
                e = plain(s == 4 ? "favor_change_title_I" : "favor_change_title_D",
                          (s == 4 ? "up: " : "down: ") + kind + reason + l, true);
            }
        }
    }
    const char* giftStages[] = {"_granted",  "_cash_granted", "_partial_space", "_insufficient_space",
                                "_last_chance", "_forfeited", "_accepted", "_cash_accepted",
                                "_postponed", "_refused"};
    for(int s = 0; s < 10; s++) {
        // Both families use the same ten stages at different bases, so the urgent codes are 211
        // and 215 to 219 for gifts, and 226 and 230 to 234 for raiding parties.
        const bool urgent = s == 1 || s >= 5;
        t[static_cast<size_t>(210 + s)] = plain("gift_title", std::string("gift") + giftStages[s], urgent);
        t[static_cast<size_t>(225 + s)] = plain("raiding_party_returns_title",
                                                std::string("raiding_party_returns") + giftStages[s], urgent);
    }
    t[220] = plain("unemployment_title", "unemployment_initial_announcement", true);
    t[221] = plain("employees_needed_title", "employees_needed_initial_announcement", true);
    t[222] = plain("plague_title", "plague_initial_announcement", true, true);
    t[223] = plain("city_conquered_by_player_title", "city_conquered_by_player_initial_announcement", true);
    t[224] = plain("players_conquest_fails_title", "players_conquest_fails_initial_announcement", true);
    t[235] = plain("allies_hate_you_title", "allies_hate_you_initial_announcement", true);
    t[236] = plain("raiding_party_wiped_out_title", "raiding_party_wiped_out_initial_announcement", true);
    t[237] = plain("army_returns_title", "army_returns_initial_announcement", true, true);
    const char* changes[] = {"military", "economic"};
    for(int i = 0; i < 2; i++) {
        const std::string c = std::string(changes[i]) + "_change_";
        // Two codes per change, the increase on the even one: 238 and 239 are military, 240 and
        // 241 economic.
        t[static_cast<size_t>(238 + 2 * i)] = plain(c + "title_I", c + "initial_announcement_I", true);
        t[static_cast<size_t>(239 + 2 * i)] = plain(c + "title_D", c + "initial_announcement_D", true);
    }
    // The foreign-city families.
    struct eFamily {
        int base;
        std::string kind;
        std::string stem;
        std::string suffix;
        std::string lostTitle;
        std::string lostText;
    };
    const eFamily families[] = {
        {242, "vassal", "_under_attack", "_P", "vassal_conquered_by_rival_title", "vassal_conquered_by_rival_initial_announcement"},
        {246, "colony", "_under_attack", "_P", "colony_conquered_by_rival_title", "colony_conquered_by_rival_initial_announcement"},
        {250, "parentcity", "_under_attack", "_R", "parent_city_falls_title", "parent_city_falls_initial_announcement"},
        {254, "ally", "_under_attack", "_S", "ally_conquered_by_rival_title", "ally_conquered_by_rival_initial_announcement"},
        {259, "vassal", "_terrorized", "", "vassal_destroyed_by_monster_title", "vassal_destroyed_by_monster_initial_announcement"},
        {263, "colony", "_terrorized", "", "colony_devastated_by_monster_title", "colony_devastated_by_monster_initial_announcement"},
        {267, "parentcity", "_terrorized", "", "parent_city_destroyed_by_monster_title", "parent_city_destroyed_by_monster_initial_announcement"},
        {271, "ally", "_terrorized", "", "ally_destroyed_by_monster_title", "ally_destroyed_by_monster_initial_announcement"},
        {276, "ally", "_attacks_rival", "", "ally_conquers_rival_title", "ally_conquers_rival_initial_announcement"},
        {280, "vassal", "_attacks_rival", "_P", "vassal_conquers_rival_title", "vassal_conquers_rival_initial_announcement"},
    };
    for(const eFamily& f : families) {
        const std::string s = f.kind + f.stem;
        // Base 250 gives "parentcity_under_attack_title_R" for codes 250 to 252, while 253 takes
        // "parent_city_falls_title". The two spellings of the parent city belong to different keys
        // and must not be unified.
        const std::string title = s + "_title" + f.suffix;
        t[static_cast<size_t>(f.base)] = plain(title, s + "_initial_announcement" + f.suffix, true);
        t[static_cast<size_t>(f.base + 1)] = plain(title, s + "_first_reminder" + f.suffix, true);
        t[static_cast<size_t>(f.base + 2)] = plain(title, s + "_last_reminder" + f.suffix, true);
        t[static_cast<size_t>(f.base + 3)] = plain(f.lostTitle, f.lostText, true);
    }
    // Codes 258 and 275 lie in the gaps between the families and have no reminders.
    t[258] = plain("attack_averted_title", "attack_averted_initial_announcement", true);
    t[275] = plain("monster_scared_off_title", "monster_scared_off_initial_announcement", true);
    t[284] = record("_disaster_title", "_disaster_initial_announcement");
    t[285] = record("_disaster_ends_title", "_disaster_ends_initial_announcement");
    t[286] = nothing(); // The test's god (4) is not one of the three trading gods.
    const char* troops[] = {"support_troops_arrive", "support_troops_depart",
                            "support_troops_defeated", "strike_force_sets_forth",
                            "strike_successful", "strike_unsuccessful", "rival_away"};
    for(int i = 0; i < 7; i++) {
        const std::string s = troops[i];
        // Only the arrival of support troops, code 287, makes a list entry.
        t[static_cast<size_t>(287 + i)] = plain(s + "_title", s + "_initial_announcement", false, i == 0);
    }
    const char* disasters[] = {"quake", "flood", "lava", "sinkland"};
    for(int i = 0; i < 4; i++) {
        const std::string d = disasters[i];
        // Two codes per disaster under one title: the even one has no reason and the odd one names
        // a god. Lava takes 298 and 299.
        t[static_cast<size_t>(294 + 2 * i)] = plain(d + "_title", d + "_phrase_no_reason", false, true);
        t[static_cast<size_t>(295 + 2 * i)] = plain(d + "_title", d + "_phrase_by_god", false, true);
    }
    t[302] = plain("landslide_title", "landslide_initial_announcement", false, true);
    const char* foreign[] = {"becomes_ally", "becomes_rival", "becomes_vassal", "city_active",
                             "city_inactive", "city_appears", "city_disappears",
                             "tribute_suspended", "tribute_resumed", "rebellion_tribute_suspended",
                             "rebellion_quelled_tribute_resumed", "rebellion_over_tribute_resumed",
                             "ally_conquers_rival", "vassal_conquers_rival", "ally_conquered_by_rival",
                             "vassal_conquered_by_rival", "colony_conquered_by_rival",
                             "parent_city_falls", "colony_restored", "still_in_debt",
                             "colony_monument"};
    for(int i = 0; i < 21; i++) {
        const std::string s = foreign[i];
        // Codes 303 to 323, neither urgent nor listed, although some tell of the same conquests as
        // the urgent families above.
        t[static_cast<size_t>(303 + i)] = plain(s + "_title", s + "_initial_announcement");
    }
    // The store gives the rebellion's end the text of the quelled rebellion.
    t[314].text = "rebellion_quelled_tribute_resumed_initial_announcement";
    const char* trade[] = {"trade_shuts_down_title", "trade_shuts_down_initial_announcement",
                           "trade_opens_up_title", "trade_opens_up_initial_announcement"};
    t[324] = plain(trade[0], trade[1], true);
    t[325] = plain(trade[2], trade[3], true);
    const char* market[] = {"supply", "demand", "price", "wage"};
    for(int i = 0; i < 4; i++) {
        const std::string c = std::string(market[i]) + "_change_";
        // The increase comes first again: supply takes 326 and 327, wages 332 and 333.
        t[static_cast<size_t>(326 + 2 * i)] = plain(c + "title_I", c + "initial_announcement_I", true);
        t[static_cast<size_t>(327 + 2 * i)] = plain(c + "title_D", c + "initial_announcement_D", true);
    }
    t[334] = plain("road_rome_blocked_title", "road_rome_blocked_initial_announcement", true);
    return t;
}

bool endsWith(const std::string& s, const std::string& end) {
    // The size test must come first, because the sizes are unsigned and the subtraction would wrap
    // for a string shorter than its ending. An empty ending matches any string.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Gives each test a view on a board with two cities and messages whose texts are their own keys.
// Messages and data directory are globals, so they are saved and put back around each test.
class BoardEvents : public eGameViewTest {
protected:
    BoardEvents() {
        // Both globals are saved before anything changes them. The directory must point to the
        // temporary folder before the phrase file is written, since loading reads from there.
        mSavedMessages = eventMessages;
        mSavedDirectory = gameDataDirectory;
        gameDataDirectory = mFolder.root() + "older/";
        writePhraseFile();
        makeBoard(100, 200);
        // City 1 goes to player 1, so its events do not concern the human player, who has id 0
        // here.
        mWorld.setCityPlayer(1, 1);
        mBoard->addBoardCity(1);
        makeView();
        // Possible only after makeView(); from here on the recorder can see the queue.
        mRecorder.fView = mView;
        // Capturing keeps what the sound loading prints out of the test's output; the captured
        // text is thrown away.
        testing::internal::CaptureStdout();
        mSounds.load();
        testing::internal::GetCapturedStdout();
    }
    ~BoardEvents() override {
        // Other tests in the same program read these globals, so leaving the altered ones behind
        // would change their results.
        eventMessages = mSavedMessages;
        gameDataDirectory = mSavedDirectory;
    }

    // Every key the store looks up, found by loading a file without keys,
    // then a file giving each key its own name (without "PHRASE_").
    void writePhraseFile() {
        const std::string path = "older/Model/Tesk eventmsg.txt";
        mFolder.write(path, "; no keys\n");
        // Starting from an empty store leaves no earlier text in place, so the list of keys
        // reported as not found is complete.
        eventMessages = eEventMessages();
        testing::internal::CaptureStdout();
        loadEventMessages();
        std::istringstream out(testing::internal::GetCapturedStdout());
        std::string file;
        std::string line;
        // Has to match the start of the loader's own report; with another wording no key would be
        // collected and the phrase file would stay empty.
        const std::string head = "Could not find message '";
        while(std::getline(out, line)) {
            // Searching backwards from position 0 can match only at the start, so other lines
            // printed are skipped.
            if(line.rfind(head, 0) != 0) continue;
            // Takes what stands between the prefix and the closing quote, which the final -1
            // drops.
            const std::string key = line.substr(head.size(), line.size() - head.size() - 1);
            // The 7 is the length of "PHRASE_", so a key PHRASE_fire_title gets the value
            // fire_title. Each key must contain that part.
            std::string value = key.substr(key.find("PHRASE_") + 7);
            // Condensed texts all get one short value, since no test here looks at them.
            if(value.rfind("CONDENSED_", 0) == 0) value = "condensed";
            file += key + " \"" + value + "\"\n";
        }
        mFolder.write(path, file);
        // The second load starts from an empty store as well, so that its texts come only from the
        // file just written.
        eventMessages = eEventMessages();
        loadEventMessages();
    }

    // A record for the human player with the test's god, hero and monster.
    static eEventData data() {
        eEventData d(0, -1);
        // The numbers 4, 2 and 5 have to agree with the sets picked in soundOf() and with the
        // records the tests alter.
        d.god = static_cast<eGodType>(4);
        d.hero = static_cast<eHeroType>(2);
        d.monster = static_cast<eMonsterType>(5);
        return d;
    }

    // Null stands for silence, and the test then requires that no sound was added. The last return
    // is reached only by a value outside the enumeration.
    eSoundVector* soundOf(const eExpected& e) {
        switch(e.sound) {
        case eSnd::none: return nullptr;
        case eSnd::fire: return &mSounds.family(eSoundFamily::fire);
        case eSnd::collapse: return &mSounds.family(eSoundFamily::collapse);
        case eSnd::god: return mSounds.god(4).set(e.godSet);
        case eSnd::hero: return &mSounds.hero(2).voice();
        case eSnd::monster: return &mSounds.monster(5).voice();
        }
        return nullptr;
    }

    // Declared before the sounds, so it is built before them and destroyed after them.
    eQueueAwareRecorder mRecorder;
    eSounds mSounds;
    eEventMessages mSavedMessages;
    std::string mSavedDirectory;
};

TEST_F(BoardEvents, EveryCodeShowsPlaysAndListsAsItsRowSays) {
    const std::vector<eExpected> table = expectedTable();
    // The favour messages get a placeholder for their reason.
    eventMessages.favorChangeIncrease.text = "up: [reason_phrase]";
    eventMessages.favorChangeDecrease.text = "down: [reason_phrase]";
    // A message box open first: every message after it waits in the queue,
    // the urgent ones at its front.
    eEventData opener(0, -1);
    // The opener adds a sound and a list entry of its own, which is why the loop below compares
    // differences and not totals.
    mView->handleBoardEvent(eEvent::fire, opener);
    ASSERT_NE(mView->messageBox(), nullptr);
    int codes = 0;
    for(int code = -1; code <= 335; code++) {
        SCOPED_TRACE("code " + std::to_string(code));
        // Codes -1 and 335 lie just outside the table: they show and play nothing but still add a
        // list entry.
        const eExpected e = code >= 0 && code <= 334 ? table[static_cast<size_t>(code)] : nothing(true);
        // A reference, so it shows the queue after the call too; the size before is copied on the
        // next line.
        const auto& queue = mView->messageQueue();
        const size_t queued = queue.size();
        const size_t sounds = mRecorder.fSounds.size();
        const int listed = mView->listedEvents();
        eEventData d = data();
        mView->handleBoardEvent(static_cast<eEvent>(code), d);
        codes++;
        EXPECT_EQ(mView->listedEvents() - listed, e.listed ? 1 : 0);
        if(!e.shown) {
            EXPECT_EQ(queue.size(), queued);
            EXPECT_EQ(mRecorder.fSounds.size(), sounds);
            continue;
        }
        // Must stop the test on failure, because front() and back() below need a message in the
        // queue.
        ASSERT_EQ(queue.size(), queued + 1);
        // The newest urgent message goes ahead of earlier urgent ones, so front() is the one just
        // sent.
        const eQueuedMessage& m = e.urgent ? queue.front() : queue.back();
        if(e.endings) {
            EXPECT_TRUE(endsWith(m.title, e.title)) << m.title;
            EXPECT_TRUE(endsWith(m.body, e.text)) << m.body;
        } else {
            EXPECT_EQ(m.title, e.title);
            EXPECT_EQ(m.body, e.text);
        }
        eSoundVector* const set = soundOf(e);
        // Exactly one sound or none; a failure ends the test before back() is used on a list that
        // may be empty.
        ASSERT_EQ(mRecorder.fSounds.size(), sounds + (set ? 1 : 0));
        if(set) {
            EXPECT_EQ(mRecorder.fSounds.back().set, set);
            // With 10 messages waiting before the call, a sound ahead of its message sees 10 and
            // one after it sees 11.
            EXPECT_EQ(mRecorder.fQueueSizes.back(), static_cast<int>(queued + (e.after ? 1 : 0)));
        }
    }
    // 335 codes of the table and one on either side.
    EXPECT_EQ(codes, 337);
}

TEST_F(BoardEvents, MessagesForOthersAreDroppedWhole) {
    // Kind 2 of another player, kind 1 of another player's city: no
    // message, no sound, no list entry.
    for(eEventData d : {eEventData(2, -1, 1), eEventData(1, 1), eEventData(2, -1, -1),
                        eEventData(2, -1, -2)}) {
        mView->handleBoardEvent(eEvent::fire, d);
    }
    EXPECT_EQ(mView->messageBox(), nullptr);
    EXPECT_TRUE(mRecorder.fSounds.empty());
    EXPECT_EQ(mView->listedEvents(), 0);
    // The human player's own, and the city of the human player.
    eEventData own(2, -1, 0);
    mView->handleBoardEvent(eEvent::fire, own);
    eEventData city(1, 0);
    mView->handleBoardEvent(eEvent::collapse, city);
    EXPECT_NE(mView->messageBox(), nullptr);
    // The first message opened the box and only the second had to wait, so one is queued while
    // both are listed.
    EXPECT_EQ(mView->messageQueue().size(), 1u);
    EXPECT_EQ(mView->listedEvents(), 2);
    // Neutral ids only concern a human player of that very id.
    mWorld.setActivePlayerId(-1);
    eEventData neutral(2, -1, -1);
    mView->handleBoardEvent(eEvent::fire, neutral);
    EXPECT_EQ(mView->listedEvents(), 3);
}

TEST_F(BoardEvents, GodCourtingCyclesAndMissingRecordsKeepTheCounter) {
    eEventData opener(0, -1);
    mView->handleBoardEvent(eEvent::fire, opener);
    const auto& queue = mView->messageQueue();
    // The empty ending marks a visit that shows nothing; its -1 in the sets is never read. The
    // fifth visit starts again with the wooing message.
    const std::vector<std::string> endings = {"_wooing0_title", "_jealousy1_title",
                                              "_jealousy2_title", "", "_wooing0_title"};
    const int sets[] = {0, 1, 2, -1, 0};
    for(int visit = 0; visit < 5; visit++) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        const size_t queued = queue.size();
        const size_t sounds = mRecorder.fSounds.size();
        eEventData d = data();
        mView->handleBoardEvent(eEvent::godVisit, d);
        if(endings[static_cast<size_t>(visit)].empty()) {
            EXPECT_EQ(queue.size(), queued);
            EXPECT_EQ(mRecorder.fSounds.size(), sounds);
        } else {
            ASSERT_EQ(queue.size(), queued + 1);
            EXPECT_TRUE(endsWith(queue.back().title, endings[static_cast<size_t>(visit)]));
            ASSERT_EQ(mRecorder.fSounds.size(), sounds + 1);
            EXPECT_EQ(mRecorder.fSounds.back().set, mSounds.god(4).set(sets[visit]));
        }
    }
    // The opener and the five visits.
    EXPECT_EQ(mView->listedEvents(), 6);
    // Both wooing messages used text 0, and the counter of wooing texts has not moved.
    EXPECT_EQ(eventMessages.gods[4].wooingIndex, 0);

    // A god, hero, monster or quest without a record: nothing, but the
    // list entry where the row has one; the counter stays.
    const size_t queued = queue.size();
    const size_t sounds = mRecorder.fSounds.size();
    eEventData d = data();
    // God 14, hero 8 and monster 16 have no record, so each call must end without a message or a
    // sound.
    d.god = static_cast<eGodType>(14);
    mView->handleBoardEvent(eEvent::godVisit, d);
    d.hero = static_cast<eHeroType>(8);
    mView->handleBoardEvent(eEvent::heroArrives, d);
    d.monster = static_cast<eMonsterType>(16);
    mView->handleBoardEvent(eEvent::monsterInvasionAttack, d);
    // A fresh record brings back god 4, so the quest index is the only part without a message.
    eEventData quest = data();
    quest.questIndex = 2;
    mView->handleBoardEvent(eEvent::godQuest, quest);
    EXPECT_EQ(queue.size(), queued);
    EXPECT_EQ(mRecorder.fSounds.size(), sounds);
    // The visit, the hero and the monster attack are listed and the quest is not: 6 + 3 = 9.
    EXPECT_EQ(mView->listedEvents(), 9);
    EXPECT_EQ(eventMessages.gods[4].wooingIndex, 0);
}

TEST_F(BoardEvents, PlaceholdersFilledHere) {
    eGodMessages& god = eventMessages.gods[4];
    // Quest index 1 selects quest2. Title and text both hold the hero's placeholder, and the text
    // holds it twice, to show that each one is filled.
    god.quest2.message = {"[hero_needed] wanted", "Send [hero_needed], [hero_needed]!", "", ""};
    // Doubled placeholders show how far the replacement goes: invasions fill each occurrence,
    // monster messages only the first.
    eventMessages.invasion.text = "[reason_phrase] in [time_until_attack] or [time_until_attack]";
    eventMessages.invasion6Month.text = "[time_until_attack] [reason_phrase][reason_phrase]";
    eMonsterMessages& monster = eventMessages.monsters[5];
    monster.invades.text = "[reason_phrase] [reason_phrase] [time_until_attack] [time_until_attack]";
    // Stands in for the reason when the event brings none; the city invasions have no such
    // fallback and put in nothing.
    monster.invadesNoReason = "because";
    god.unleashesMonster.text = "[reason_phrase]/[reason_phrase]";
    god.unleashesMonsterNoReason = "wrath";
    eventMessages.monsterScaredOff = {"t", "x", "", ""};

    // Takes the message box, so that the messages sent below stay in the queue, where their final
    // text can be read.
    eEventData opener(0, -1);
    mView->handleBoardEvent(eEvent::monsterScaredOff, opener);
    const auto& queue = mView->messageQueue();
    // Sends one event and checks that it queued exactly one message; the caller then looks at the
    // end where it waits.
    const auto send = [&](eEvent code, const std::string& reason, int months, int quest = 0) {
        eEventData d = data();
        d.reason = reason;
        d.time = months;
        d.questIndex = quest;
        const size_t n = queue.size();
        mView->handleBoardEvent(code, d);
        EXPECT_EQ(queue.size(), n + 1);
    };
    const std::string hero = heroName(static_cast<eHeroType>(2));
    send(eEvent::godQuest, "", 0, 1);
    EXPECT_EQ(queue.back().title, hero + " wanted");
    EXPECT_EQ(queue.back().body, "Send " + hero + ", " + hero + "!");
    send(eEvent::invasionAnnounced, "Greed", 33);
    EXPECT_EQ(queue.back().body, "Greed in 33 or 33");
    send(eEvent::invasion6Months, "", 33);
    // The 6 comes from the code and not from the event's 33 months. Both reasons are empty, so
    // only the space after the number is left.
    EXPECT_EQ(queue.back().body, "6 ");
    send(eEvent::monsterInvasionAnnounced, "", 7);
    // The first reason and the first time are filled, and the second of each stays as written. An
    // empty reason brings in "because"; the next call shows that a given reason takes its place.
    EXPECT_EQ(queue.back().body, "because [reason_phrase] 7 [time_until_attack]");
    send(eEvent::monsterInvasionAnnounced, "Hunger", 7);
    EXPECT_EQ(queue.back().body, "Hunger [reason_phrase] 7 [time_until_attack]");
    // Code 7 is urgent: it waits ahead of the others.
    send(eEvent::godMonsterUnleashed, "", 0);
    EXPECT_EQ(queue.front().body, "wrath/[reason_phrase]");
}

TEST_F(BoardEvents, ViewJumpsAndTradeResumption) {
    // 43 and 44 move the view to the tile without a box; a null tile
    // leaves it.
    eTile* const far = tileAtXY(mBoard.get(), 150, 10);
    ASSERT_NE(far, nullptr);
    mView->viewTile(far);
    // Viewing the far tile first notes the position a jump to it must reach; the view then moves
    // elsewhere so that the jump has something to change.
    const std::pair<int, int> there{mView->dx(), mView->dy()};
    mView->viewTile(tileAtXY(mBoard.get(), 20, 5));
    const int dx = mView->dx();
    const int dy = mView->dy();
    // The record names no tile, so the view must stay, yet the event still counts in the list.
    eEventData none = data();
    mView->handleBoardEvent(eEvent::invasionView, none);
    EXPECT_EQ(mView->dx(), dx);
    EXPECT_EQ(mView->dy(), dy);
    eEventData jump = data();
    jump.tile = far;
    mView->handleBoardEvent(eEvent::godAttackView, jump);
    // If both positions were equal, the check after it would pass without a jump.
    EXPECT_NE(there, std::make_pair(dx, dy));
    EXPECT_EQ(std::make_pair(mView->dx(), mView->dy()), there);
    EXPECT_EQ(mView->messageBox(), nullptr);
    EXPECT_EQ(mView->listedEvents(), 2);

    // 286 names the trade of gods 11-13 only.
    eventMessages.teskInvasionTradeResumes.title = "13";
    eventMessages.koralithInvasionTradeResumes.title = "12";
    eventMessages.hermesInvasionTradeResumes.title = "11";
    // Gods 10 and 14 are the neighbours on either side and must give no message.
    for(int god = 10; god <= 14; god++) {
        eEventData d = data();
        d.god = static_cast<eGodType>(god);
        // Asks for the plan alone, without the view, so nothing is queued or played here.
        const eBoardEventPlan plan = boardEventPlan(eEvent::godTradeResumes, d);
        EXPECT_EQ(plan.shown, god >= 11 && god <= 13) << god;
        if(plan.shown) {
            EXPECT_EQ(plan.message.title, std::to_string(god));
        }
        EXPECT_FALSE(plan.listed);
    }
}

} // namespace
