/*
 * Builds the texts of event messages from phrase keys, which are put together from a subject's
 * name, a stage and sometimes a variant. The loaders fill the structure they are given through
 * findMessage, which searches the phrases held in the global eventMessages, so the phrases must be
 * there before a loader runs; a text looked up too early stays empty. The accessors return
 * pointers into the tables of that same global. The favor and invasion functions fill placeholders
 * in a copy, so the loaded templates can be used again.
 */
#include "text/eeventmessages.h"

#include <cstdio>

#include "board/etexthelpers.h"

// Shared by the lookups, the accessors and the placeholder functions below; the static functions
// reach it by name instead of through an object.
eEventMessages eventMessages;

namespace {
// Loaders pass stems without a prefix, and these two turn one stem into its full and condensed
// key. They are set up during static initialisation, so a loader must not be run from the
// initialiser of a global in another source file, where they may still be empty.
const std::string gPhrase = "PHRASE_";
const std::string gCondensed = "PHRASE_CONDENSED_";

// A message whose condensed title is looked up under the full title's key.
void loadMessageTypeFullTitle(eMessageType& message,
                              const std::string& titleStem,
                              const std::string& bodyStem) {
    message.title = eEventMessages::findMessage(gPhrase + titleStem);
    message.text = eEventMessages::findMessage(gPhrase + bodyStem);
    message.condensedTitle = eEventMessages::findMessage(gPhrase + titleStem);
    message.condensedText = eEventMessages::findMessage(gCondensed + bodyStem);
}

void loadQuestMessages(eGodQuestMessages& q, const std::string& g,
                       const std::string& quest) {
    // With g "zeus" and quest "quest2" the stem is "zeus_quest2", and the title key becomes
    // "PHRASE_zeus_quest2_title". The same code thus serves both quests of a god.
    const auto s = g + "_" + quest;
    eEventMessages::loadMessageType(q.message, s + "_title",
                                    s + "_initial_announcement");
    // The reasons are plain strings with no condensed form, unlike the two messages around them.
    q.reason = eEventMessages::findMessage(gPhrase + s + "_reason");
    q.noReason = eEventMessages::findMessage(gPhrase + s + "_no_reason");
    eEventMessages::loadMessageType(q.fulfilled, s + "_fulfilled_title",
                                    s + "_fulfilled_initial_announcement");
    q.fulfilledReason = eEventMessages::findMessage(gPhrase + s + "_fulfilled_reason");
    q.fulfilledNoReason = eEventMessages::findMessage(gPhrase + s + "_fulfilled_no_reason");
}

// Puts the text of source where the favor template has its reason. Only the full text is filled:
// the titles and the condensed text come from the template unchanged, and the titles of source are
// not used.
eMessageType favorMessage(const eMessageType& favor, const eMessageType& source) {
    eMessageType result = favor;
    replaceAll(result.text, "[reason_phrase]", source.text);
    return result;
}
}

// Gives a copy of the phrase, or an empty string for an unknown key, so a missing phrase never
// stops a loader; the field is simply left empty.
std::string eEventMessages::findMessage(const std::string& key) {
    const auto& phrases = eventMessages.phrases;
    const auto it = phrases.find(key);
    if(it == phrases.end()) {
        // When phrasesMissing is set, the message is held back, as otherwise each lookup that
        // fails would print a line of its own.
        if(!eventMessages.phrasesMissing) printf("Could not find message '%s'\n", key.c_str());
        return "";
    }
    return it->second;
}

// Makes four lookups from two stems: "x_title" is searched as "PHRASE_x_title" and as
// "PHRASE_CONDENSED_x_title", and the body stem likewise. All four fields are overwritten, with an
// empty string where the key is unknown.
void eEventMessages::loadMessageType(eMessageType& message,
                                     const std::string& titleStem,
                                     const std::string& bodyStem) {
    message.title = findMessage(gPhrase + titleStem);
    message.text = findMessage(gPhrase + bodyStem);
    message.condensedTitle = findMessage(gCondensed + titleStem);
    message.condensedText = findMessage(gCondensed + bodyStem);
}

// One stem serves both forms here, since a pair has no title.
void eEventMessages::loadMessagePair(eMessagePair& pair, const std::string& stem) {
    pair.text = findMessage(gPhrase + stem);
    pair.condensedText = findMessage(gCondensed + stem);
}

void eEventMessages::loadGodMessages(eGodMessages& m, const std::string& g) {
    loadMessageType(m.wooing, g + "_wooing0_title", g + "_wooing0_initial_announcement");
    loadMessageType(m.jealousy1, g + "_jealousy1_title", g + "_jealousy1_initial_announcement");
    loadMessageType(m.jealousy2, g + "_jealousy2_title", g + "_jealousy2_initial_announcement");
    loadMessageType(m.invades, g + "_invades_title", g + "_invades_city_attacked_alert");
    loadMessageType(m.help, g + "_help_title", g + "_help_initial_announcement");
    m.helpReason = findMessage(gPhrase + g + "_help_reason");
    loadMessageType(m.unleashesMonster, g + "_unleashes_monster_title",
                    g + "_unleashes_monster_city_attacked_alert");
    m.unleashesMonsterReason = findMessage(gPhrase + g + "_unleashes_monster_reason");
    // This has to be loaded before the replacement below. In the other order the placeholder would
    // be replaced by whatever the field held before, and the phrase loaded afterwards would no
    // longer reach the text.
    m.unleashesMonsterNoReason = findMessage(gPhrase + g + "_unleashes_monster_no_reason");
    // Some texts of the file close this placeholder with a parenthesis; it
    // is filled with the no-reason phrase right away.
    replaceAll(m.unleashesMonster.text, "[reason_phrase)", m.unleashesMonsterNoReason);
    loadQuestMessages(m.quest, g, "quest");
    loadQuestMessages(m.quest2, g, "quest2");
    // This message and the two after it use their full title as the condensed title too; their
    // condensed text still has a key of its own.
    loadMessageTypeFullTitle(m.sanctuaryComplete, g + "_sanctuary_complete_title",
                             g + "_sanctuary_complete_initial_announcement");
    loadMessageTypeFullTitle(m.disaster, g + "_disaster_title",
                             g + "_disaster_initial_announcement");
    loadMessageTypeFullTitle(m.disasterEnds, g + "_disaster_ends_title",
                             g + "_disaster_ends_initial_announcement");
}

void eEventMessages::loadHeroMessages(eHeroMessages& m, const std::string& h) {
    loadMessageType(m.arrives, h + "_arrives_title", h + "_arrives_initial_announcement");
    loadMessageType(m.hallAvailable, h + "_hall_available_title",
                    h + "_hall_available_initial_announcement");
    m.hallAvailableNoReason = findMessage(gPhrase + h + "_hall_available_no_reason");
}

// Takes two names for the monster: k goes into nearly every key, while s is used for the slain
// reason alone. A caller that swaps them gets empty texts wherever the two spellings differ.
void eEventMessages::loadMonsterMessages(eMonsterMessages& m,
                                         const std::string& s,
                                         const std::string& k) {
    loadMessageType(m.inCity, k + "_in_city_title", k + "_in_city_initial_announcement");
    m.inCityReason = findMessage(gPhrase + k + "_in_city_initial_reason");
    // The invasion keys put the name in the middle: k "hydra" gives "independent_hydra_invades",
    // to which the stage is added. All stages of the invasion, from the oracle's prediction to the
    // attack, share one title.
    const auto i = "independent_" + k + "_invades";
    const auto title = i + "_title";
    loadMessageType(m.invadesOracle, title, i + "_oracle_prediction");
    loadMessageType(m.invades, title, i + "_initial_announcement");
    loadMessageType(m.invades2Year, title, i + "_2year_reminder");
    loadMessageType(m.invades1Year, title, i + "_1year_reminder");
    loadMessageType(m.invades6Month, title, i + "_6month_warning");
    loadMessageType(m.invades1Month, title, i + "_1month_Warning");
    loadMessageType(m.invadesCityAttacked, title, i + "_city_attacked_alert");
    loadMessageType(m.slain, k + "_slain_title", k + "_slain_initial_announcement");
    m.invadesReason = findMessage(gPhrase + i + "_reason");
    m.slainReason = findMessage(gPhrase + s + "_slain_reason");
    m.invadesNoReason = findMessage(gPhrase + i + "_no_reason");
}

void eEventMessages::loadRequestMessages(eRequestMessages& m,
                                         const std::string& l,
                                         const std::string& k) {
    // The variant l comes last in the key, after the stage, and always behind an underscore. An
    // empty l would therefore leave a key ending in "_", unlike in loadAttacksRivalMessages.
    const auto title = k + "_title_" + l;
    loadMessageType(m.initial, title, k + "_initial_announcement_" + l);
    loadMessageType(m.reminder, title, k + "_reminder_" + l);
    loadMessageType(m.overdue, title, k + "_overdue_" + l);
    loadMessageType(m.warning, title, k + "_warning_" + l);
    // The comply, too-late and refuse texts are loaded twice from the same body keys: here as
    // complete messages with the request's title, and below as bare pairs without one. A change to
    // one of these stems has to be made in both places.
    loadMessageType(m.comply, title, k + "_comply_reason_" + l);
    loadMessageType(m.tooLate, title, k + "_too_late_reason_" + l);
    loadMessageType(m.refuse, title, k + "_refuse_reason_" + l);
    loadMessagePair(m.earlyReason, k + "_early_reason_" + l);
    loadMessagePair(m.complyReason, k + "_comply_reason_" + l);
    loadMessagePair(m.tooLateReason, k + "_too_late_reason_" + l);
    loadMessagePair(m.refuseReason, k + "_refuse_reason_" + l);
}

void eEventMessages::loadGiftMessages(eGiftMessages& m, const std::string& w) {
    const auto title = w + "_title";
    loadMessageType(m.granted, title, w + "_granted");
    loadMessageType(m.cashGranted, title, w + "_cash_granted");
    loadMessageType(m.partialSpace, title, w + "_partial_space");
    loadMessageType(m.insufficientSpace, title, w + "_insufficient_space");
    loadMessageType(m.lastChance, title, w + "_last_chance");
    loadMessageType(m.forfeited, title, w + "_forfeited");
    loadMessageType(m.accepted, title, w + "_accepted");
    loadMessageType(m.cashAccepted, title, w + "_cash_accepted");
    loadMessageType(m.postponed, title, w + "_postponed");
    // Filled by hand because its stems do not match: the condensed text comes from "gift_refused",
    // common to all values of w, while the other three fields use w like the messages above.
    // loadMessageType would look for a condensed key with w in it.
    m.refused.title = findMessage(gPhrase + title);
    m.refused.text = findMessage(gPhrase + w + "_refused");
    m.refused.condensedTitle = findMessage(gCondensed + title);
    m.refused.condensedText = findMessage(gCondensed + "gift_refused");
}

namespace {
// The announcements and reasons of a troops request: the keys are the stem
// s followed by the stage and the variant v (the title is s + "_title" + v).
void loadTroopsRequestStages(eTroopsRequestMessages& m, const std::string& s,
                             const std::string& v) {
    // v brings its own leading underscore, or is empty for requests without variants. With s
    // "colony_under_attack" and v "_ally" the title stem is "colony_under_attack_title_ally"; with
    // an empty v it ends at "_title".
    const auto title = s + "_title" + v;
    eEventMessages::loadMessageType(m.initial, title, s + "_initial_announcement" + v);
    eEventMessages::loadMessageType(m.firstReminder, title, s + "_first_reminder" + v);
    eEventMessages::loadMessageType(m.lastReminder, title, s + "_last_reminder" + v);
    eEventMessages::loadMessagePair(m.earlyReason, s + "_early_reason" + v);
    eEventMessages::loadMessagePair(m.complyReason, s + "_comply_reason" + v);
    eEventMessages::loadMessagePair(m.tooLateReason, s + "_too_late_reason" + v);
    eEventMessages::loadMessagePair(m.refuseReason, s + "_refuse_reason" + v);
    eEventMessages::loadMessagePair(m.lostBattleReason, s + "_lost_battle_reason" + v);
}
}

void eEventMessages::loadUnderAttackMessages(eTroopsRequestMessages& m,
                                             const std::string& c,
                                             const std::string& l) {
    loadTroopsRequestStages(m, c + "_under_attack", "_" + l);
    // The parent city needs its own branch because its outcome keys are spelled "parent_city",
    // while the stage keys above use c as "parentcity", and because it "falls" where others are
    // conquered. The variant l takes no part in the outcome, which is the same for all variants.
    if(c == "parentcity") {
        loadMessageType(m.outcome, "parent_city_falls_title",
                        "parent_city_falls_initial_announcement");
    } else {
        loadMessageType(m.outcome, c + "_conquered_by_rival_title",
                        c + "_conquered_by_rival_initial_announcement");
    }
}

void eEventMessages::loadTerrorizedMessages(eTroopsRequestMessages& m,
                                            const std::string& c) {
    loadTroopsRequestStages(m, c + "_terrorized", "");
    // The outcome's wording depends on the kind of city: a colony is devastated, while the parent
    // city and the rest are destroyed. The parent city again differs in spelling, so only the last
    // branch can serve for other values of c.
    if(c == "colony") {
        loadMessageType(m.outcome, c + "_devastated_by_monster_title",
                        c + "_devastated_by_monster_initial_announcement");
    } else if(c == "parentcity") {
        loadMessageType(m.outcome, "parent_city_destroyed_by_monster_title",
                        "parent_city_destroyed_by_monster_initial_announcement");
    } else {
        loadMessageType(m.outcome, c + "_destroyed_by_monster_title",
                        c + "_destroyed_by_monster_initial_announcement");
    }
}

void eEventMessages::loadAttacksRivalMessages(eTroopsRequestMessages& m,
                                              const std::string& c,
                                              const std::string& l) {
    // The underscore is added only with a variant, so an empty l gives keys that end at the stage,
    // as for the terrorized requests.
    loadTroopsRequestStages(m, c + "_attacks_rival", l.empty() ? std::string() : "_" + l);
    loadMessageType(m.outcome, c + "_conquers_rival_title",
                    c + "_conquers_rival_initial_announcement");
}

// Uses the type's number as the index, valid from 0 to 13; another value gives null, which callers
// must test for. The pointer leads into the shared table, so a write through it changes the
// messages for every later user.
eGodMessages* eEventMessages::godMessages(eGodType type) {
    const int i = static_cast<int>(type);
    if(i < 0 || i >= 14) return nullptr;
    return &eventMessages.gods[i];
}

// Valid numbers are 0 to 7, and the order of the hero types must match the order in which the
// table is filled.
eHeroMessages* eEventMessages::heroMessages(eHeroType type) {
    const int i = static_cast<int>(type);
    if(i < 0 || i >= 8) return nullptr;
    return &eventMessages.heroes[i];
}

// Valid numbers are 0 to 15; as with gods and heroes, a type outside the table gives null.
eMonsterMessages* eEventMessages::monsterMessages(eMonsterType type) {
    const int i = static_cast<int>(type);
    if(i < 0 || i >= 16) return nullptr;
    return &eventMessages.monsters[i];
}

eMessageType eEventMessages::favorIncreasedMessage(const eMessageType& source) {
    return favorMessage(eventMessages.favorChangeIncrease, source);
}

eMessageType eEventMessages::favorDecreasedMessage(const eMessageType& source) {
    return favorMessage(eventMessages.favorChangeDecrease, source);
}

// Fills a copy of the message, so one template serves every invasion and each countdown. An empty
// reason is replaced by the general no-reason phrase, so the placeholder does not stay in the
// text. The condensed text is left as it is.
eMessageType eEventMessages::invasionMessage(const eMessageType& message,
                                             const std::string& reason,
                                             int months) {
    eMessageType result = message;
    const auto& r = reason.empty() ? eventMessages.invasionNoReason : reason;
    // The reason goes in first, so a "[time_until_attack]" inside the reason is filled by the next
    // step as well. With months 6 that placeholder becomes "6", the bare number without a unit.
    replaceAll(result.text, "[reason_phrase]", r);
    replaceAll(result.text, "[time_until_attack]", std::to_string(months));
    return result;
}
