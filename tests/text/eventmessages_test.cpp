/*
 * Checks how message records are put together from phrase keys, without reading a phrase file. A
 * test puts a few phrases into the global table, calls one of the loaders on a local record and
 * compares the fields; phrases with the text "wrong" sit under keys the loader must not use.
 * Loaders print a line for each key they can't find, so standard output is captured around them,
 * either to be compared or just to keep it out of the test log. Further tests cover look-ups by
 * type, the filling of placeholders, and game texts that don't exist.
 */
#include <gtest/gtest.h>

#include "characters/heroes/eherotype.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"
#include "support/gametextsfill.h"

namespace {

// Gives each test a fresh phrase table and puts the old one back.
class EventMessages : public testing::Test {
protected:
    // Saves the phrase table alone. A test that changes another member of the global store has to
    // put it back itself, as FilledMessages does.
    void SetUp() override {
        mSaved = eventMessages.phrases;
        eventMessages.phrases.clear();
    }
    void TearDown() override { eventMessages.phrases = mSaved; }

    void phrase(const std::string& key, const std::string& text) {
        eventMessages.phrases[key] = text;
    }

    std::map<std::string, std::string> mSaved;
};

// A key with an empty phrase and a key that is absent both give an empty string. What tells them
// apart is the output: the absent key prints a line, the empty phrase prints nothing.
TEST_F(EventMessages, FindMessage) {
    phrase("PHRASE_a", "A");
    phrase("PHRASE_empty", "");
    testing::internal::CaptureStdout();
    EXPECT_EQ(eEventMessages::findMessage("PHRASE_a"), "A");
    EXPECT_EQ(eEventMessages::findMessage("PHRASE_empty"), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    EXPECT_EQ(eEventMessages::findMessage("PHRASE_missing"), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Could not find message 'PHRASE_missing'\n");
}

// The record starts out filled with "x", so the empty fields afterwards show that a missing phrase
// overwrites old text. The two names "t" and "b" turn into four look-ups: title, body, condensed
// title, condensed body.
TEST_F(EventMessages, LoadMessageTypeReportsEachMissingKey) {
    eMessageType m{"x", "x", "x", "x"};
    testing::internal::CaptureStdout();
    eEventMessages::loadMessageType(m, "t", "b");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Could not find message 'PHRASE_t'\n"
              "Could not find message 'PHRASE_b'\n"
              "Could not find message 'PHRASE_CONDENSED_t'\n"
              "Could not find message 'PHRASE_CONDENSED_b'\n");
    EXPECT_EQ(m.title, "");
    EXPECT_EQ(m.condensedText, "");
}

// The placeholder replaced in the monster text is the one closed by a round bracket; the one
// closed by a square bracket stays, so "a [reason_phrase) b [reason_phrase]" becomes "a NR b
// [reason_phrase]". Other texts, such as the help title, keep even the round form. The condensed
// title of sanctuaryComplete repeats the full title although a condensed phrase exists.
TEST_F(EventMessages, GodRecord) {
    phrase("PHRASE_tesk_unleashes_monster_city_attacked_alert",
           "a [reason_phrase) b [reason_phrase]");
    phrase("PHRASE_tesk_unleashes_monster_no_reason", "NR");
    phrase("PHRASE_tesk_sanctuary_complete_title", "Done");
    phrase("PHRASE_CONDENSED_tesk_sanctuary_complete_title", "wrong");
    phrase("PHRASE_tesk_quest2_fulfilled_reason", "Q2");
    phrase("PHRASE_tesk_help_title", "[reason_phrase)");
    eGodMessages m;
    testing::internal::CaptureStdout();
    eEventMessages::loadGodMessages(m, "tesk");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m.unleashesMonster.text, "a NR b [reason_phrase]");
    EXPECT_EQ(m.help.title, "[reason_phrase)");
    EXPECT_EQ(m.sanctuaryComplete.title, "Done");
    EXPECT_EQ(m.sanctuaryComplete.condensedTitle, "Done");
    EXPECT_EQ(m.quest2.fulfilledReason, "Q2");
    EXPECT_EQ(m.wooingIndex, -1);
}

// Comparing addresses shows that the look-ups return pointers into the global store. The first
// value past the end gives nullptr: 14 for gods, 8 for heroes, 16 for monsters; so does -1 for
// gods.
TEST_F(EventMessages, LookUpsByType) {
    EXPECT_EQ(eEventMessages::godMessages(static_cast<eGodType>(13)), &eventMessages.gods[13]);
    EXPECT_EQ(eEventMessages::godMessages(static_cast<eGodType>(14)), nullptr);
    EXPECT_EQ(eEventMessages::godMessages(static_cast<eGodType>(-1)), nullptr);
    EXPECT_EQ(eEventMessages::heroMessages(eHeroType::theseus), &eventMessages.heroes[7]);
    EXPECT_EQ(eEventMessages::heroMessages(static_cast<eHeroType>(8)), nullptr);
    EXPECT_EQ(eEventMessages::monsterMessages(static_cast<eMonsterType>(0)), &eventMessages.monsters[0]);
    EXPECT_EQ(eEventMessages::monsterMessages(static_cast<eMonsterType>(16)), nullptr);
}

// The loader takes two spellings because the keys differ: the slain reason uses the first word,
// "calydonian_boar", and the invasion warnings use the second, "calydonianboar".
TEST_F(EventMessages, MonsterRecordUsesBothWords) {
    phrase("PHRASE_independent_calydonianboar_invades_1month_Warning", "month");
    phrase("PHRASE_calydonian_boar_slain_reason", "slain");
    phrase("PHRASE_calydonianboar_slain_reason", "wrong");
    eMonsterMessages m;
    testing::internal::CaptureStdout();
    eEventMessages::loadMonsterMessages(m, "calydonian_boar", "calydonianboar");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m.invades1Month.text, "month");
    EXPECT_EQ(m.slainReason, "slain");
}

// The condensed refusal text has the same key for whichever gift word is passed; the other texts
// of the record are not checked here.
TEST_F(EventMessages, GiftRefusedUsesFixedCondensedKey) {
    phrase("PHRASE_CONDENSED_gift_refused", "fixed");
    phrase("PHRASE_CONDENSED_raiding_party_returns_refused", "wrong");
    eGiftMessages m;
    testing::internal::CaptureStdout();
    eEventMessages::loadGiftMessages(m, "raiding_party_returns");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m.refused.condensedText, "fixed");
}

// One record is reused for all calls, so each check must directly follow its load. Outcome keys
// depend on the kind of city: a terrorized colony is "devastated", while a parent city or vassal
// is "destroyed". "parentcity" in the argument also becomes "parent_city" in outcome keys. A
// suffix such as "P" is appended as "_P", and an empty one adds no underscore.
TEST_F(EventMessages, TroopsRequestKeys) {
    phrase("PHRASE_parent_city_falls_title", "falls");
    phrase("PHRASE_ally_conquered_by_rival_title", "ally lost");
    phrase("PHRASE_colony_devastated_by_monster_title", "devastated");
    phrase("PHRASE_parent_city_destroyed_by_monster_title", "destroyed");
    phrase("PHRASE_vassal_destroyed_by_monster_title", "vassal destroyed");
    phrase("PHRASE_ally_attacks_rival_title", "ally attacks");
    phrase("PHRASE_vassal_attacks_rival_title_P", "vassal attacks");
    phrase("PHRASE_vassal_conquers_rival_title", "vassal wins");
    phrase("PHRASE_parentcity_under_attack_lost_battle_reason_R", "lost");
    eTroopsRequestMessages m;
    testing::internal::CaptureStdout();
    eEventMessages::loadUnderAttackMessages(m, "parentcity", "R");
    EXPECT_EQ(m.outcome.title, "falls");
    EXPECT_EQ(m.lostBattleReason.text, "lost");
    eEventMessages::loadUnderAttackMessages(m, "ally", "S");
    EXPECT_EQ(m.outcome.title, "ally lost");
    eEventMessages::loadTerrorizedMessages(m, "colony");
    EXPECT_EQ(m.outcome.title, "devastated");
    eEventMessages::loadTerrorizedMessages(m, "parentcity");
    EXPECT_EQ(m.outcome.title, "destroyed");
    eEventMessages::loadTerrorizedMessages(m, "vassal");
    EXPECT_EQ(m.outcome.title, "vassal destroyed");
    eEventMessages::loadAttacksRivalMessages(m, "ally", "");
    EXPECT_EQ(m.initial.title, "ally attacks");
    eEventMessages::loadAttacksRivalMessages(m, "vassal", "P");
    EXPECT_EQ(m.initial.title, "vassal attacks");
    EXPECT_EQ(m.outcome.title, "vassal wins");
    testing::internal::GetCapturedStdout();
}

// The suffix comes first in this call and the key word second. One phrase, the too late reason,
// fills the text of both tooLate and tooLateReason.
TEST_F(EventMessages, RequestKeys) {
    phrase("PHRASE_general_request_title_D", "T");
    phrase("PHRASE_general_request_too_late_reason_D", "late");
    eRequestMessages m;
    testing::internal::CaptureStdout();
    eEventMessages::loadRequestMessages(m, "D", "general_request");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m.initial.title, "T");
    EXPECT_EQ(m.tooLate.text, "late");
    EXPECT_EQ(m.tooLateReason.text, "late");
}

// Both time placeholders are replaced, and the number is written as given: 0 stays "0" and -2
// stays "-2". An empty reason leaves its place empty, hence the leading space in " in 0, 0".
TEST_F(EventMessages, FilledMessages) {
    eMessageType invasion{"T", "[reason_phrase] in [time_until_attack], [time_until_attack]", "", ""};
    EXPECT_EQ(eEventMessages::invasionMessage(invasion, "", 0).text, " in 0, 0");
    EXPECT_EQ(eEventMessages::invasionMessage(invasion, "Why", -2).text, "Why in -2, -2");
    const eMessageType plain{"T", "plain", "", ""};
    EXPECT_EQ(eEventMessages::invasionMessage(plain, "Why", 3).text, "plain");

    // The fixture doesn't save this record, so it is put back by hand below. Title and text come
    // from the stored record, not from the message passed in; with an empty message the reason is
    // empty too and "[reason_phrase]!" shrinks to "!".
    const auto saved = eventMessages.favorChangeIncrease;
    eventMessages.favorChangeIncrease = {"Up", "[reason_phrase]!", "", ""};
    const eMessageType comply{"", "", "", ""};
    const auto up = eEventMessages::favorIncreasedMessage(comply);
    EXPECT_EQ(up.text, "!");
    EXPECT_EQ(up.title, "Up");
    eventMessages.favorChangeIncrease = saved;
}

TEST(GameTexts, MissingTextsReadAsEmpty) {
    eGameTextsFill texts;
    texts.set(7, 2, "two");
    EXPECT_EQ(gameText(7, 2), "two");
    EXPECT_EQ(gameText(7, -1), "");
    EXPECT_EQ(gameText(9999, 0), "");
    // Equal addresses mean that the look-up returns a reference to a lasting string; temporaries
    // bound to the two references would have different addresses.
    const std::string& a = gameText(8, 8);
    const std::string& b = gameText(8, 8);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(languageText("no such key"), "");
    EXPECT_EQ(gameMessage(12345).title, "");
}

}
