/*
 * Decides how a board event is presented: its message, sound, urgency, and whether it is listed or
 * offers a tile to view. The event's number selects everything. Numbers with a fixed message are
 * looked up first, and the rest go by range to a helper that works out the record and stage by
 * arithmetic. Helpers fill in the same plan, which starts blank, so a helper that finds no message
 * simply leaves it unshown. The texts come from the shared message store, whose wooing counters
 * this code also advances.
 */
#include "ui/game/eboardeventplan.h"

#include <string>

#include "board/eevent.h"
#include "board/eeventdata.h"
#include "board/etexthelpers.h"
#include "characters/heroes/eherotype.h"
#include "text/eeventmessages.h"

namespace {

using ePlan = eBoardEventPlan;
using eSound = eBoardEventPlan::eSound;

void show(ePlan& p, const eMessageType& message, bool urgent = false) {
    p.shown = true;
    p.message = message;
    p.urgent = urgent;
}

// The first "[reason_phrase]" of the text by the record's reason, or by the
// message's own phrase when the record has none.
eMessageType withReason(const eMessageType& message, const std::string& reason,
                        const std::string& noReason) {
    // Works on a copy, so the stored message keeps its placeholder for the next event.
    eMessageType m = message;
    replaceFirst(m.text, "[reason_phrase]", reason.empty() ? noReason : reason);
    return m;
}

// Every "[hero_needed]" of title and text by the hero's name.
eMessageType withHero(const eMessageType& message, const eEventData& data) {
    eMessageType m = message;
    const std::string name = heroName(data.hero);
    replaceAll(m.title, "[hero_needed]", name);
    replaceAll(m.text, "[hero_needed]", name);
    return m;
}

// The set number picks the kind of line: 0-2 courting, 3 invasion, 4 monster, 5 quest, 6 quest
// fulfilled, 7 help.
void godVoice(ePlan& p, int set, bool after = false) {
    p.sound = eSound::godVoice;
    p.soundSet = set;
    p.soundAfter = after;
}

// Codes 2-8, 284 and 285.
void godPlan(ePlan& p, int code, const eEventData& data) {
    eGodMessages* const g = eEventMessages::godMessages(data.god);
    // The caller has already decided whether the event is listed, so an unknown god yields a plan
    // that may be listed but shows nothing.
    if(!g) return;
    switch(code) {
    case 2: {
        // The counter is a reference into the message store, so each plan made for code 2 moves it
        // on. From 0 it runs 1, 2, 3 and back to 0: two jealousy messages, one silent turn, then
        // the wooing message. Asking for the same event's plan twice therefore gives different
        // results.
        int& c = g->wooingIndex;
        c = c <= 2 ? c + 1 : 0;
        const eMessageType* const courting[] = {&g->wooing, &g->jealousy1, &g->jealousy2};
        // The silent turn leaves here, before the counter could index past the three messages.
        if(c > 2) return;
        godVoice(p, c);
        show(p, *courting[c]);
        return;
    }
    case 3:
        godVoice(p, 3, true);
        show(p, g->invades);
        return;
    case 4:
        godVoice(p, 7, true);
        // The empty fallback removes the placeholder when the event carries no reason.
        show(p, withReason(g->help, data.reason, std::string()));
        return;
    case 5:
    case 6: {
        // A god has two quests; any other index gives neither sound nor message.
        if(data.questIndex != 0 && data.questIndex != 1) return;
        const eGodQuestMessages& q = data.questIndex == 0 ? g->quest : g->quest2;
        godVoice(p, code == 5 ? 5 : 6);
        show(p, withHero(code == 5 ? q.message : q.fulfilled, data));
        return;
    }
    case 7:
        godVoice(p, 4);
        show(p, withReason(g->unleashesMonster, data.reason, g->unleashesMonsterNoReason), true);
        return;
    case 8: show(p, g->sanctuaryComplete); return;
    case 284: show(p, g->disaster); return;
    case 285: show(p, g->disasterEnds); return;
    default: return;
    }
}

// Codes 25-32.
void monsterPlan(ePlan& p, int code, const eEventData& data) {
    const eMonsterMessages* const m = eEventMessages::monsterMessages(data.monster);
    if(!m) return;
    switch(code) {
    case 25: {
        eMessageType shown = m->invades;
        // Of the monster messages, the first warning alone has its text filled in, with the reason
        // and the time left; the later warnings are shown as stored.
        replaceFirst(shown.text, "[reason_phrase]",
                     data.reason.empty() ? m->invadesNoReason : data.reason);
        replaceFirst(shown.text, "[time_until_attack]", std::to_string(data.time));
        show(p, shown);
        return;
    }
    case 26: show(p, m->invades2Year); return;
    case 27: show(p, m->invades1Year); return;
    case 28: show(p, m->invades6Month); return;
    case 29: show(p, m->invades1Month); return;
    case 30:
        p.sound = eSound::monsterVoice;
        show(p, m->invadesCityAttacked, true);
        return;
    case 31: show(p, m->slain); return;
    case 32:
        p.sound = eSound::monsterVoice;
        show(p, m->inCity, true);
        return;
    default: return;
    }
}

// Codes 63-209: 21 request records of seven stages each.
void requestPlan(ePlan& p, int code) {
    eEventMessages& s = eventMessages;
    // Code 100 is 37 past the start, so record 5 and stage 2: the overdue message of
    // famineRelief[1].
    const int record = (code - 63) / 7;
    const int stage = (code - 63) % 7;
    eRequestMessages* const families[] = {s.generalRequest, s.famineRelief, s.buildingProject,
                                          s.greatFestival, s.financialWoes};
    // Record 20, codes 203-209, stands outside the five families of four; dividing it by 4 would
    // index past the array. The condition sends it to tributeDue first.
    const eRequestMessages& r = record == 20 ? s.tributeDue : families[record / 4][record % 4];
    switch(stage) {
    case 0: show(p, r.initial, true); return;
    case 1: show(p, r.reminder, true); return;
    case 2: show(p, r.overdue, true); return;
    case 3: show(p, r.warning, true); return;
    // Complying wraps the message as a favour gain; answering too late or refusing wraps it as a
    // loss. Every stage of a request is urgent.
    case 4: show(p, eEventMessages::favorIncreasedMessage(r.comply), true); return;
    case 5: show(p, eEventMessages::favorDecreasedMessage(r.tooLate), true); return;
    default: show(p, eEventMessages::favorDecreasedMessage(r.refuse), true); return;
    }
}

// Codes 210-219 and 225-234: the ten stages of a gift or a raid's return.
void giftPlan(ePlan& p, const eGiftMessages& g, int stage) {
    const eMessageType* const stages[] = {&g.granted,  &g.cashGranted, &g.partialSpace,
                                          &g.insufficientSpace, &g.lastChance, &g.forfeited,
                                          &g.accepted, &g.cashAccepted, &g.postponed, &g.refused};
    // Urgent are the cash grant and the closing stages from forfeited on; the goods grant, the two
    // space messages and the last chance are not.
    const bool urgent = stage == 1 || stage >= 5;
    show(p, *stages[stage], urgent);
}

// Codes 242-283: cities under attack, terrorized, or attacking a rival.
void troopsPlan(ePlan& p, const eTroopsRequestMessages& m, int stage) {
    const eMessageType* const stages[] = {&m.initial, &m.firstReminder, &m.lastReminder,
                                          &m.outcome};
    show(p, *stages[stage], true);
}

// The plain messages of the table by code; null for codes handled apart.
const eMessageType* plainMessage(int code, bool& urgent, bool& listed) {
    eEventMessages& s = eventMessages;
    urgent = false;
    listed = false;
    // This first group is not urgent. The numbers absent from both switches and the two ranges,
    // such as 43 or 63, fall through to null, by which time urgent has been set; the caller must
    // read the flags only with a message.
    switch(code) {
    case 0: listed = true; return &s.fire;
    case 1: listed = true; return &s.collapsedBuilding;
    case 39: return &s.enemyVictorious;
    case 40: return &s.playersCitySavedCommMonument;
    case 41: return &s.playersCitySaved;
    case 42: return &s.playersCitySavedBribery;
    case 45: return &s.tributePaidGranted;
    case 49: return &s.requestGranted;
    case 50: return &s.requestPartialSpace;
    case 51: return &s.requestInsufficientSpace;
    case 52: return &s.requestLastChance;
    case 287: listed = true; return &s.supportTroopsArrive;
    case 288: return &s.supportTroopsDepart;
    case 289: return &s.supportTroopsDefeated;
    case 290: return &s.strikeForceSetsForth;
    case 291: return &s.strikeSuccessful;
    case 292: return &s.strikeUnsuccessful;
    case 293: return &s.rivalAway;
    default: break;
    }
    if(code >= 294 && code <= 302) {
        listed = true;
        const eMessageType* const disasters[] = {&s.quakeNoReason, &s.quakeByGod, &s.floodNoReason,
                                                 &s.floodByGod, &s.lavaNoReason, &s.lavaByGod,
                                                 &s.sinklandNoReason, &s.sinklandByGod,
                                                 &s.landslide};
        // The array's order must match the numbering: 297 is index 3, the flood sent by a god.
        return disasters[code - 294];
    }
    if(code >= 303 && code <= 323) {
        const eMessageType* const foreign[] = {
            &s.becomesAlly, &s.becomesRival, &s.becomesVassal, &s.cityActive, &s.cityInactive,
            &s.cityAppears, &s.cityDisappears, &s.tributeSuspended, &s.tributeResumed,
            &s.rebellionTributeSuspended, &s.rebellionQuelledTributeResumed,
            &s.rebellionOverTributeResumed, &s.allyConquersRival, &s.vassalConquersRival,
            &s.allyConqueredByRival, &s.vassalConqueredByRival, &s.colonyConqueredByRival,
            &s.parentCityFalls, &s.colonyRestored, &s.stillInDebt, &s.colonyMonument};
        // There are 21 entries for 303-323, in code order; 310 is index 7, tributeSuspended. An
        // entry added or moved shifts the meaning of those after it.
        return foreign[code - 303];
    }
    // Every message from here on is urgent.
    urgent = true;
    switch(code) {
    case 46: return &s.tributePaidAccepted;
    case 47: return &s.tributePaidRefused;
    case 48: return &s.tributePaidPostponed;
    case 53: return &s.requestAccepted;
    case 54: return &s.requestPostponed;
    case 55: return &s.requestRefused;
    case 56: return &s.requestForfeited;
    case 57: return &s.demandRefused;
    case 58: return &s.giftReceivedMoney;
    case 59: return &s.giftReceivedNeeds;
    case 60: return &s.giftReceivedProduces;
    case 61: return &s.giftReceivedDoesntNeed;
    case 62: return &s.giftRefused;
    case 220: return &s.unemployment;
    case 221: return &s.employeesNeeded;
    case 222: listed = true; return &s.plague;
    case 223: return &s.cityConqueredByPlayer;
    case 224: return &s.playersConquestFails;
    case 235: return &s.alliesHateYou;
    case 236: return &s.raidingPartyWipedOut;
    case 237: listed = true; return &s.armyReturns;
    case 238: return &s.militaryChangeIncrease;
    case 239: return &s.militaryChangeDecrease;
    case 240: return &s.economicChangeIncrease;
    case 241: return &s.economicChangeDecrease;
    case 258: return &s.attackAverted;
    case 275: return &s.monsterScaredOff;
    case 324: return &s.tradeShutsDown;
    case 325: return &s.tradeOpensUp;
    case 326: return &s.supplyChangeIncrease;
    case 327: return &s.supplyChangeDecrease;
    case 328: return &s.demandChangeIncrease;
    case 329: return &s.demandChangeDecrease;
    case 330: return &s.priceChangeIncrease;
    case 331: return &s.priceChangeDecrease;
    case 332: return &s.wageChangeIncrease;
    case 333: return &s.wageChangeDecrease;
    case 334: return &s.tradeRoadBlocked;
    default: return nullptr;
    }
}

} // namespace

eBoardEventPlan boardEventPlan(eEvent event, const eEventData& data) {
    ePlan p;
    eEventMessages& s = eventMessages;
    const int code = static_cast<int>(event);
    // A number outside 0-334 is listed without message or sound. The check also keeps later index
    // arithmetic within the known ranges.
    if(code < 0 || code > 334) {
        p.listed = true;
        return p;
    }
    bool urgent = false;
    bool listed = false;
    // The fixed messages go first, so single numbers lying between the ranges below, such as 258
    // and 275, are settled here.
    if(const eMessageType* const m = plainMessage(code, urgent, listed)) {
        show(p, *m, urgent);
        p.listed = listed;
        if(code == 0) p.sound = eSound::fire;
        if(code == 1) p.sound = eSound::collapse;
        return p;
    }
    if((code >= 2 && code <= 8) || code == 284 || code == 285) {
        // Listed are the courting, invasion, help and monster events; quests, the finished
        // sanctuary and the disasters are not.
        p.listed = code <= 4 || code == 7;
        godPlan(p, code, data);
    } else if(code >= 9 && code <= 23) {
        show(p, s.pyramidComplete[code - 9]);
    } else if(code == 24) {
        // Listed even when the hero has no messages, in which case nothing is shown or played.
        p.listed = true;
        if(const eHeroMessages* const h = eEventMessages::heroMessages(data.hero)) {
            p.sound = eSound::heroVoice;
            show(p, withReason(h->arrives, data.reason, std::string()));
        }
    } else if(code >= 25 && code <= 32) {
        p.listed = code == 30 || code == 32;
        monsterPlan(p, code, data);
    } else if(code >= 33 && code <= 38) {
        p.listed = true;
        const eMessageType* const stages[] = {&s.invasion, &s.invasion2Year, &s.invasion1Year,
                                              &s.invasion6Month, &s.invasion1Month,
                                              &s.invasionCityAttacked};
        // The first stage takes its months from the event, the later ones from the table: code 35
        // uses the one-year message with 12.
        const int months[] = {data.time, 24, 12, 6, 1, 0};
        show(p, eEventMessages::invasionMessage(*stages[code - 33], data.reason, months[code - 33]));
    } else if(code == 43 || code == 44) {
        p.listed = true;
        // These two have no message, just a listing and a tile to view.
        p.viewTile = true;
    } else if(code >= 63 && code <= 209) {
        requestPlan(p, code);
    } else if(code >= 210 && code <= 219) {
        giftPlan(p, s.gift, code - 210);
    } else if(code >= 225 && code <= 234) {
        giftPlan(p, s.raidingPartyReturns, code - 225);
    } else if(code >= 242 && code <= 257) {
        // Vassal, colony, parent city, ally; the store keeps ally first.
        const int relation[] = {1, 2, 3, 0};
        // Code 247 is 5 past the start: group 1, a colony, maps to store entry 2, and stage 1 is
        // the first reminder.
        troopsPlan(p, s.underAttack[relation[(code - 242) / 4]], (code - 242) % 4);
    } else if(code >= 259 && code <= 274) {
        const int relation[] = {1, 2, 3, 0};
        troopsPlan(p, s.terrorized[relation[(code - 259) / 4]], (code - 259) % 4);
    } else if(code >= 276 && code <= 283) {
        // Two groups of four stages, used in store order without the relation mapping.
        troopsPlan(p, s.attacksRival[(code - 276) / 4], (code - 276) % 4);
    } else if(code == 286) {
        // Any god other than these three leaves the plan blank.
        const int god = static_cast<int>(data.god);
        if(god == 13) show(p, s.teskInvasionTradeResumes);
        else if(god == 12) show(p, s.koralithInvasionTradeResumes);
        else if(god == 11) show(p, s.hermesInvasionTradeResumes);
    }
    return p;
}
