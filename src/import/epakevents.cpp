/*
 * Reads a city's event records and builds the game events they describe. Each record is read
 * whole, makeEvent picks the class and fills in the values, and setDates adds the timing; a record
 * that fails on the way leaves an empty slot. When all the records are read, the follow-ups are
 * copied into the triggers of their events, and the result is appended to the city's list. The
 * empty slots keep each event at its record's index, which follow-ups and goals refer to, so
 * removeEmptyEvents must wait until the goals have been read.
 */
#include "import/epakevents.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "board/estdselfref.h"
#include "campaign/eepisode.h"
#include "campaign/eworldboard.h"
#include "events/eeventactions.h"
#include "events/eeventtrigger.h"
#include "events/eeventvalues.h"
#include "events/egameevent.h"
#include "events/egodevents.h"
#include "events/egodquestevents.h"
#include "events/einvasionevent.h"
#include "events/emarketchangeevents.h"
#include "events/emonsterevents.h"
#include "events/emonsterinvasioneventbase.h"
#include "events/enaturaldisasterevents.h"
#include "events/ereceiverequestevent.h"
#include "events/eresourcegrantedeventbase.h"
#include "events/etroopsrequestevent.h"
#include "events/eworldchangeevents.h"
#include "import/epakconversions.h"

namespace {
using eRecord = ePakEventRecord;
using eEventPtr = std::shared_ptr<eGameEvent>;

void readRange(QFile& reader, eRecord::eRange& r) {
    r.fixed = reader.readU16();
    r.min = reader.readU16();
    r.max = reader.readU16();
}

// Whether the type table lists the id.
bool listedType(int id) {
    // An id accepted here needs a case in makeEvent, and at present each has one. Both
    // ePakEventRecord::read and readPakEvents ask this function, since a record of another id has
    // only its type filled in.
    switch(id) {
    case 1: case 2: case 3: case 4: case 5: case 8: case 9: case 13: case 14: case 15:
    case 16: case 19: case 20: case 21: case 22: case 23: case 24: case 25: case 26:
    case 27: case 28:
        return true;
    default:
        return false;
    }
}

// What the records' kinds need besides the record.
struct eContext {
    // The members are references to the arguments of readPakEvents, so a context must not be kept
    // beyond that call.
    eEpisode& episode;
    eCityId cityId;
    bool version2;
    const ePakOpponentGods& opponents;
    const ePakMonster& monster;
};

template <typename T>
std::shared_ptr<T> make(const eContext& c) {
    // The makers all create their events here, so that each gets the city and the episode's board.
    return makeSelfRef<T>(c.cityId, 0, c.episode.board);
}

void setCount(eCountEventValue& e, const eRecord::eRange& r) {
    e.setCountRange(r.first(), r.second());
}
void setNegatedCount(eCountEventValue& e, const eRecord::eRange& r) {
    // Negating swaps the order of the ends, so they are exchanged to keep the lower one first:
    // 10..20 becomes -20..-10.
    e.setCountRange(-r.second(), -r.first());
}
// Keeps the count range within least..most, printing the range read when
// it lay outside.
void keepCountRange(eCountEventValue& e, int least, int most, const char* what) {
    // Each end is clamped on its own, so a range partly inside keeps its inner part and one wholly
    // outside shrinks to a single value. With limits -100..50, a range of -150..-20 becomes
    // -100..-20, and 60..80 becomes 50..50. The least must not exceed the most, as std::clamp
    // requires.
    const int lo = std::clamp(e.minCount(), least, most);
    const int hi = std::clamp(e.maxCount(), least, most);
    if(lo == e.minCount() && hi == e.maxCount()) return;
    // Printed before the new range is set, because the message takes the old ends from the event.
    std::printf("%s %i..%i outside %i..%i\n", what, e.minCount(), e.maxCount(), least, most);
    e.setCountRange(lo, hi);
}
void setCities(eCityEventValue& e, const eRecord::eRange& r) {
    e.setCityRange(r.first(), r.second());
}
void setPoints(ePointEventValue& e, const eRecord::eRange& r) {
    e.setPointRange(r.first(), r.second());
}
void setAttacker(eAttackingCityEventValue& e, const eRecord& r, const eContext& c) {
    std::shared_ptr<eWorldCity> city;
    // Without a world board the event is given a null city.
    if(c.episode.worldBoard) city = c.episode.worldBoard->city(r.attackingCity);
    e.setAttackingCity(city);
}

// The monster a selector names, if any.
bool selectorMonster(int selector, const eContext& c, eMonsterType& out) {
    std::vector<eMonsterType> list;
    addPakMonsterChoice(selector, c.opponents, c.monster, list);
    // addPakMonsterChoice adds at most one monster, so the first is the only one. When there is
    // none, out keeps its old value.
    if(list.empty()) return false;
    out = list.front();
    return true;
}

eEventPtr makeRequest(const eRecord& r, const eContext& c) {
    const int s = r.subtype;
    // Subtypes 1, 2 and 7 ask for troops, and the rest fall through to the request for goods
    // below. The two read the selector differently: here it picks a monster, there its low byte is
    // a god.
    if(s == 1 || s == 2 || s == 7) {
        // The field is signed, so a stored 0xFFFF arrives as -1 and is refused here along with
        // values above 2.
        if(r.effectOnCity < 0 || r.effectOnCity > 2) {
            std::printf("Invalid effect on city id %i\n", r.effectOnCity);
            return nullptr;
        }
        const auto e = make<eTroopsRequestEvent>(c);
        e->setKind(s == 1 ? 0 : s == 2 ? 1 : 2);
        setCities(*e, r.place);
        setAttacker(*e, r, c);
        e->setWarningMonths(r.warningMonths);
        e->setEffect(r.effectOnCity);
        eMonsterType m{};
        // The monster is optional: a selector that names none leaves the event without one, while
        // makeGodQuest gives up in that case.
        if(selectorMonster(r.selector, c, m)) e->setMonster(static_cast<int>(m));
        return e;
    }
    // An unknown subtype is reported but still makes an event, of the same kind as subtype 0.
    int kind = 2;
    switch(s) {
    case 0: kind = 2; break;
    case 3: kind = 4; break;
    case 4: kind = 3; break;
    case 5: kind = 1; break;
    case 6: kind = 5; break;
    default: std::printf("Invalid receive request type %i\n", s); break;
    }
    const auto e = make<eReceiveRequestEvent>(c);
    e->setRequestKind(kind);
    setPakResources(r.items, c.version2, *e);
    bool valid = false;
    e->setGod(static_cast<int>(pakGodType(r.selector & 0xff, valid)));
    setCount(*e, r.amount);
    setCities(*e, r.place);
    e->setWarningMonths(r.warningMonths);
    return e;
}

eEventPtr makeGodQuest(const eRecord& r, const eContext& c) {
    bool valid = false;
    const eGodType god = pakGodType(r.subtype & 0xff, valid);
    if(!valid) return nullptr;
    // Only 0 to 2 can name a monster. A larger selector is refused here with its own message, so
    // the message further down means that the slot itself is empty.
    if(r.selector > 2) {
        std::printf("Hero id %i out of scope\n", r.selector);
        return nullptr;
    }
    eMonsterType monster{};
    if(!selectorMonster(r.selector, c, monster)) {
        std::printf("No hero with id %i\n", r.selector);
        return nullptr;
    }
    const auto e = make<eGodQuestEvent>(c);
    e->setGod(static_cast<int>(god));
    // The record names no hero directly: the selector gives a monster, and the hero is that
    // monster's slayer. With selector 0 it is the slayer of the first opponent god's monster.
    e->setHero(static_cast<int>(monsterSlayer(monster)));
    e->setQuest(r.questSelector == 1 ? 1 : 0);
    return e;
}

eEventPtr makeWorldChange(const eRecord& r, const eContext& c) {
    const int s = r.subtype;
    switch(s) {
    case 2: {
        const auto e = make<eTradeShutDownEvent>(c);
        setCities(*e, r.place);
        return e;
    }
    case 3: {
        const auto e = make<eTradeOpenUpEvent>(c);
        setCities(*e, r.place);
        return e;
    }
    case 9: case 10: case 11: case 18: case 19: case 20: case 21: case 23: case 24: {
        // The position in this array is the type the event stores, so the order must not change:
        // subtype 9 gives 0, 18 gives 3 and 24 gives 8. The case labels list the same numbers, so
        // the search finds one.
        static constexpr int subtypes[] = {9, 10, 11, 18, 19, 20, 21, 23, 24};
        const auto e = make<eCityBecomesEvent>(c);
        setCities(*e, r.place);
        e->setBecomesType(static_cast<int>(std::find(std::begin(subtypes), std::end(subtypes), s) -
                                           std::begin(subtypes)));
        // Only subtype 24 involves a second city; for the others the record's attacking city is
        // ignored.
        if(s == 24) setAttacker(*e, r, c);
        return e;
    }
    case 13: {
        const auto e = make<eGodDisasterEvent>(c);
        bool valid = false;
        e->setGod(static_cast<int>(pakGodType(r.selector & 0xff, valid)));
        setCities(*e, r.place);
        // The warning field serves as the length of the disaster here, at 30 to a month: 6 gives
        // 180.
        e->setDuration(30 * r.warningMonths);
        return e;
    }
    case 14:
    case 15: {
        const auto e = make<eMilitaryChangeEvent>(c);
        setCities(*e, r.place);
        setCount(*e, r.amount);
        return e;
    }
    case 16:
    case 17: {
        const auto e = make<eEconomicChangeEvent>(c);
        setCities(*e, r.place);
        setCount(*e, r.amount);
        return e;
    }
    default: break;
    }
    std::printf("Unhandled trade change event type %i\n", s);
    return nullptr;
}

eEventPtr makeMonsterEvent(const eRecord& r, const eContext& c) {
    std::vector<eMonsterType> list;
    // Items that name no monster are left out and the rest close up, so the choices below are
    // numbered without gaps. If only the first and third items name one, they become choices 0 and
    // 1.
    for(const int item : r.items) addPakMonsterChoice(item, c.opponents, c.monster, list);
    if(list.empty()) {
        std::printf("No monster types to choose from\n");
        return nullptr;
    }
    int aggressiveness = r.aggressiveness;
    if(aggressiveness > 3) {
        std::printf("Invalid monster aggressivness id %i\n", aggressiveness);
        // A value out of range does not cost the event, which goes on with 0.
        aggressiveness = 0;
    }
    for(const int t : r.targets) {
        if(t > 10) std::printf("Invalid monster target id %i\n", t);
    }
    std::shared_ptr<eMonsterInvasionEventBase> e;
    switch(r.subtype) {
    case 0: e = make<eMonsterInCityEvent>(c); break;
    case 1: e = make<eMonsterUnleashedEvent>(c); break;
    case 2:
        e = make<eMonsterInvasionEvent>(c);
        // Of the three subtypes only this one takes the warning time from the record.
        e->setWarningMonths(r.warningMonths);
        break;
    default:
        std::printf("Invalid monster invasion subtype %i\n", r.subtype);
        return nullptr;
    }
    const size_t n = std::min<size_t>(list.size(), 3);
    for(size_t i = 0; i < n; i++) {
        e->setChoice(static_cast<int>(i), static_cast<int>(list[i]), true);
    }
    e->setAggressiveness(aggressiveness);
    e->setPointRange(1, 3);
    return e;
}

eEventPtr makeGodAttack(const eRecord& r, const eContext& c) {
    std::vector<int> gods;
    for(const int item : r.items) {
        bool valid = false;
        const eGodType god = pakGodType(item & 0xff, valid);
        // Invalid items are dropped without a message; only a list with no god left gives up the
        // event.
        if(valid) gods.push_back(static_cast<int>(god));
    }
    if(gods.empty()) {
        std::printf("No gods to choose from\n");
        return nullptr;
    }
    const auto e = make<eGodAttackEvent>(c);
    e->setGods(gods);
    e->random = true;
    return e;
}

// The event of the record's kind, or none (with the kind's message).
eEventPtr makeEvent(const eRecord& r, const eContext& c) {
    switch(r.type) {
    case 1: return makeRequest(r, c);
    case 2: {
        const auto e = make<eInvasionEvent>(c);
        e->setWarningMonths(r.warningMonths);
        setCount(*e, r.amount);
        // An army larger than an invasion brings would make the save
        // unreadable: it is cut to the largest.
        keepCountRange(*e, 0, sMaxInvasionArmy, "Invasion army");
        // An invasion uses both places: the first holds its landing points and the second its
        // cities. In the events that have only cities, those come from the first place.
        setPoints(*e, r.place);
        setCities(*e, r.secondPlace);
        return e;
    }
    case 3: {
        const auto e = make<eEarthquakeEvent>(c);
        setPoints(*e, r.place);
        return e;
    }
    case 4: return makeGodQuest(r, c);
    case 5: {
        const auto e = make<eLandSlideEvent>(c);
        setPoints(*e, r.place);
        return e;
    }
    case 8:
    case 9: {
        const auto e = make<eWageChangeEvent>(c);
        // Type 8 uses the amount as read and type 9 its negative, so one event class serves both
        // directions.
        if(r.type == 8) setCount(*e, r.amount);
        else setNegatedCount(*e, r.amount);
        // Wages fall by at most all of them: a larger cut would make them
        // negative, and a save holding it would not load.
        keepCountRange(*e, -100, sMaxEventCount, "Wage change");
        return e;
    }
    case 13:
    case 14: {
        const auto e = make<eDemandChangeEvent>(c);
        setPakResources(r.items, c.version2, *e);
        setCities(*e, r.place);
        // The amount is not taken from the record: both ends are 12 for a rise and -12 for a fall,
        // which leaves nothing to chance.
        const int n = r.type == 13 ? 12 : -12;
        e->setCountRange(n, n);
        return e;
    }
    case 15:
    case 16: {
        const auto e = make<ePriceChangeEvent>(c);
        setPakResources(r.items, c.version2, *e);
        // As with wages, the second type of the pair is the first with its sign turned, but no
        // limits are applied here.
        if(r.type == 15) setCount(*e, r.amount);
        else setNegatedCount(*e, r.amount);
        return e;
    }
    case 19: return makeWorldChange(r, c);
    case 20: {
        const auto e = make<eRivalArmyAwayEvent>(c);
        setCities(*e, r.place);
        return e;
    }
    case 21:
    case 22: {
        const auto e = make<eSupplyChangeEvent>(c);
        setPakResources(r.items, c.version2, *e);
        setCities(*e, r.place);
        const int n = r.type == 21 ? 12 : -12;
        e->setCountRange(n, n);
        return e;
    }
    case 23: {
        const auto e = make<eGiftFromEvent>(c);
        setPakResources(r.items, c.version2, *e);
        setCount(*e, r.amount);
        setCities(*e, r.place);
        return e;
    }
    case 24: {
        const auto e = make<eLavaEvent>(c);
        setPoints(*e, r.place);
        return e;
    }
    case 25: {
        const auto e = make<eTidalWaveEvent>(c);
        setPoints(*e, r.place);
        e->setPermanent(r.waveFlag != 0);
        return e;
    }
    case 26: return makeMonsterEvent(r, c);
    case 27: return makeGodAttack(r, c);
    case 28: {
        const auto e = make<eSinkLandEvent>(c);
        setCount(*e, r.amount);
        return e;
    }
    default: return nullptr;
    }
}

// Delay, period and repeats from the occurrence; false for an occurrence
// the file format does not know.
bool setDates(eGameEvent& e, const eRecord& r) {
    // 8192 is a second way of writing 0, an event that happens once. Of the other values, 1
    // repeats in steps of 31 and 2 in steps of 365.
    const int occurrence = r.occurrence == 8192 ? 0 : r.occurrence;
    if(occurrence < 0 || occurrence > 2) {
        std::printf("Invalid occurance type id %i\n", r.occurrence);
        return false;
    }
    // Occurrence 1 gets no delay from the record, since its year values serve only as the period.
    // Occurrence 2 uses them for both the delay and the period.
    if(occurrence != 1) e.setDelay(0, r.delayMonths, r.years.first(), r.years.second());
    if(occurrence == 0) {
        e.setRepeats(1);
        // Only an event that happens once can start disabled; for repeating events the value is
        // not looked at.
        if(r.disabledValue == 2) e.setDisabled(true);
        return true;
    }
    // Repeating events: a year value of 0 counts as one step, and they
    // repeat (all but) without end; with no repeats they would never fire.
    const int step = occurrence == 1 ? 31 : 365;
    // With year values 2..4, occurrence 1 gives a period of 62..124 and occurrence 2 one of
    // 730..1460.
    e.setPeriod(step * std::max(1, r.years.first()), step * std::max(1, r.years.second()));
    e.setRepeats(99999);
    return true;
}

// The trigger a follow-up of the event goes into.
eEventTrigger& followUpTrigger(eGameEvent& e) {
    // A follow-up of a quest waits for its fulfilment and one of a monster for its death. Other
    // events pass it to their base trigger.
    if(auto* const q = dynamic_cast<eGodQuestEvent*>(&e)) return *q->fulfilledTrigger();
    if(auto* const m = dynamic_cast<eMonsterInvasionEventBase*>(&e)) return *m->killedTrigger();
    return *e.baseTrigger();
}
}

void ePakEventRecord::read(QFile& reader) {
    type = pakReadByte(reader);
    if(type == 0 || !listedType(type)) {
        if(type != 0) std::printf("Invalid event type id %i\n", type);
        // The type byte is already read, so this skips the rest of the record. The reads and skips
        // below must add up to the same size, or the records after this one would be read from the
        // wrong place.
        reader.skip(gPakEventRecordSize - 1);
        return;
    }
    delayMonths = pakReadByte(reader);
    reader.skip(2);
    for(int& item : items) item = reader.readU16();
    reader.skip(2);
    readRange(reader, amount);
    questSelector = reader.readU16();
    readRange(reader, years);
    reader.skip(2);
    readRange(reader, place);
    followUp = reader.readU16();
    reader.skip(2);
    occurrence = reader.readU16();
    disabledValue = reader.readU16();
    warningMonths = reader.readU16();
    reader.skip(8);
    selector = reader.readU16();
    for(int& t : targets) t = reader.readU16();
    aggressiveness = reader.readU16();
    reader.skip(22);
    // Turned into a signed value so that 0xFFFF becomes -1, which makeRequest can tell from a real
    // effect.
    effectOnCity = static_cast<int16_t>(reader.readU16());
    reader.skip(2);
    readRange(reader, secondPlace);
    subtype = reader.readU16();
    reader.skip(13);
    attackingCity = reader.readU16();
    reader.skip(8);
    waveFlag = reader.readU16();
    reader.skip(3);
}

void setPakResources(const int (&items)[3], bool version2, eResourceEventValue& event) {
    std::array<eResourceType, 3> resources{};
    for(size_t i = 0; i < 3; i++) {
        // The empty marker is compared in full before the low byte is taken; masked first, it
        // would be decoded as a resource byte. An empty slot stays in its place as none.
        resources[i] = items[i] == 0xFFFF ? eResourceType(eResourceType::none)
                                          : pakResourceType(items[i] & 0xff, version2);
    }
    event.setResources(resources);
}

void addPakMonsterChoice(int selector, const ePakOpponentGods& opponents,
                         const ePakMonster& monster, std::vector<eMonsterType>& list) {
    // Selectors 0 and 1 mean the monsters of the first two opponent gods, and 2 the adventure's
    // own monster. For another value, or an invalid entry, the list stays as it was, and callers
    // detect this by its size.
    if(selector == 0 || selector == 1) {
        const ePakGod& god = opponents[static_cast<size_t>(selector)];
        if(god.valid) list.push_back(godMonsterType(god.type));
    } else if(selector == 2 && monster.valid) {
        list.push_back(monster.type);
    }
}

void readPakEvents(eEpisode& episode, QFile& reader, int count, eCityId cityId,
                   const ePakOpponentGods& opponents, const ePakMonster& monster) {
    std::printf("%i events\n", count);
    if(count > gPakMaxEvents) {
        std::printf("Event count %i above %i\n", count, gPakMaxEvents);
        // Records above the limit are not read, so the reader then stands behind the last one
        // kept.
        count = gPakMaxEvents;
    }
    const eContext context{episode, cityId, reader.isVersion2, opponents, monster};
    // One slot per record, found by the record's number. A count below zero gives no slots.
    std::vector<eEventPtr> made(static_cast<size_t>(std::max(count, 0)));
    std::vector<int> followUps(made.size(), -1);
    for(size_t i = 0; i < made.size(); i++) {
        eRecord record;
        record.read(reader);
        // The slot stays empty, so the records after it keep their numbers.
        if(record.type == 0 || !listedType(record.type)) continue;
        eEventPtr e = makeEvent(record, context);
        if(e && !setDates(*e, record)) e.reset();
        if(!e) continue;
        made[i] = e;
        // Stored as read, because it may name a record that comes later; whether it exists is
        // checked when the links are made.
        followUps[i] = record.followUp;
        std::printf("%s\n", e->delayText().c_str());
    }
    std::printf("\n");

    // Links, each made once the follow-up's own links are: the copy put
    // into the trigger then carries them along.
    enum class eState { open, linking, linked };
    std::vector<eState> states(made.size(), eState::open);
    // Follows a chain to its end and copies on the way back. With 0 followed by 1 and 1 by 2,
    // event 2 is copied into 1, and then 1, already holding 2, into 0. Copying in list order would
    // put a 1 without its follow-up into 0.
    const std::function<void(size_t)> link = [&](size_t i) {
        states[i] = eState::linking;
        const int t = followUps[i];
        // A follow-up is ignored when its number is outside the list, when that record made no
        // event, or when it names the event itself.
        if(t >= 0 && static_cast<size_t>(t) < made.size() && made[static_cast<size_t>(t)] &&
           static_cast<size_t>(t) != i) {
            const size_t ti = static_cast<size_t>(t);
            // An event still being linked lies on the chain that led here, so following it would
            // recurse without end. When 0 and 1 name each other, the link from 1 back to 0 is left
            // out and 0 still receives a copy of 1.
            if(states[ti] == eState::linking) {
                std::printf("Follow-up %i of event %i closes a loop\n", t, static_cast<int>(i));
            } else {
                if(states[ti] == eState::open) link(ti);
                // The trigger gets a copy, and the follow-up also stays in its own slot of the
                // list.
                if(const auto copy = made[ti]->clone(2)) followUpTrigger(*made[i]).addEvent(copy);
            }
        }
        states[i] = eState::linked;
    };
    for(size_t i = 0; i < made.size(); i++) {
        // Events reached earlier through a chain are already linked; linking them again would add
        // their follow-up twice.
        if(made[i] && states[i] == eState::open) link(i);
    }

    // Each event made again through its saved form, in list order: the
    // board then holds the events in the order a saved campaign writes
    // them (each with its templates), so that the campaign saved, read back
    // and saved again gives the same bytes.
    for(eEventPtr& e : made) {
        if(!e) continue;
        // This comes after the linking so that the copies carry their triggers. If no copy can be
        // made, the first event stays.
        if(eEventPtr copy = e->clone(0)) e = std::move(copy);
    }
    auto& list = episode.events[cityId];
    // The empty slots go in too. The list must be empty beforehand for its indices to equal the
    // record numbers that goalEvent looks up.
    list.insert(list.end(), made.begin(), made.end());
}

void removeEmptyEvents(eEpisode& episode, eCityId cityId) {
    auto& list = episode.events[cityId];
    // The remaining events move up, so record numbers no longer find them afterwards.
    std::erase_if(list, [](const eEventPtr& e) { return !e; });
}
