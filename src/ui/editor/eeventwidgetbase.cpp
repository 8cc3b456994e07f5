/*
 * Builds the settings panel of one event as two columns of controls that write straight into it.
 * The value column is found by probing the event with dynamic casts, one test per kind of value,
 * followed by a special editor chosen by event type; the timing column is built from the event's
 * common delay, period and repeat settings. Small helpers make the captioned rows, number buttons,
 * switches and type buttons. Controls are filled from the event once, while the panel is built,
 * and their actions hold the shared event, so the bare pointers to its value parts stay valid.
 */
#include "ui/editor/eeventwidgetbase.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/eeventvalues.h"
#include "events/egameevent.h"
#include "events/egodevents.h"
#include "events/egodquestevents.h"
#include "events/eeventactions.h"
#include "events/einvasionevent.h"
#include "events/emonsterinvasioneventbase.h"
#include "events/enaturaldisasterevents.h"
#include "events/emarketchangeevents.h"
#include "events/ereceiverequestevent.h"
#include "events/eresourcegrantedeventbase.h"
#include "events/etroopsrequestevent.h"
#include "events/eworldchangeevents.h"
#include "text/egametexts.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/ecitybutton.h"
#include "ui/editor/egodattackeventwidget.h"
#include "ui/editor/egodbutton.h"
#include "ui/editor/egoddisastereventwidget.h"
#include "ui/editor/egodquesteventwidget.h"
#include "ui/editor/einvasioneventwidget.h"
#include "ui/editor/emonsterbutton.h"
#include "ui/editor/eresourcebutton.h"
#include "ui/editor/etriggerselectionwidget.h"
#include "ui/editor/etypebutton.h"
#include "ui/elabeledwidget.h"
#include "ui/evaluewidgets.h"

// Turns a stored value into its place in the row. With the values 2, 4, 3, 1, 5 a stored 1 gives
// position 3 and a stored 9 gives -1.
int eTypeRowValues::positionOf(int value) const {
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

// Values and positions coincide here, 0 to 8, but the names come from several text groups, so the
// two lists must be kept the same length and order.
eTypeRowValues cityBecomesValues() {
    return {{0, 1, 2, 3, 4, 5, 6, 7, 8},
            {gameText(253, 0), gameText(253, 1), gameText(253, 2), gameText(44, 248),
             gameText(44, 249), gameText(44, 307), gameText(44, 306), gameText(35, 23),
             gameText(35, 24)}};
}

// The values follow the order of the texts, not their own: the first entry writes 2 and the fourth
// writes 1. The stored value must therefore go through positionOf before it is shown.
eTypeRowValues receivedRequestValues() {
    return {{2, 4, 3, 1, 5},
            {gameText(290, 1), gameText(290, 2), gameText(290, 3), gameText(290, 4),
             gameText(290, 5)}};
}

int lowestCount(const eGameEvent& event) {
    // Pointer casts give null on a mismatch, where casts of the reference would throw.
    const eGameEvent* const e = &event;
    if(dynamic_cast<const eInvasionEvent*>(e) || dynamic_cast<const eReceiveRequestEvent*>(e) ||
       dynamic_cast<const eResourceGrantedEventBase*>(e) ||
       dynamic_cast<const eEarthquakeEvent*>(e) || dynamic_cast<const eSinkLandEvent*>(e)) {
        return 0;
    }
    // Tested apart from the kinds above, so a wage change runs from -100 to 99999, while an
    // earthquake runs from 0 to 99999.
    if(dynamic_cast<const eWageChangeEvent*>(e)) return -100;
    return -99999;
}

int highestCount(const eGameEvent& event) {
    if(dynamic_cast<const eInvasionEvent*>(&event)) return sMaxInvasionArmy;
    return 99999;
}

eTypeRowValues troopsRequestValues() {
    return {{0, 1, 2}, {gameText(290, 7), gameText(290, 8), gameText(290, 9)}};
}

namespace {
using eEventPtr = std::shared_ptr<eGameEvent>;

// A caption in front of a control.
eWidget* labeled(eWidget* panel, const std::string& caption, eWidget* control) {
    auto* const row = new eLabeledWidget(panel->window());
    row->initialize(caption, control);
    return row;
}

// Controls side by side (horizontal) or one above the other, gap p.
eWidget* group(eWidget* panel, const std::vector<eWidget*>& controls, bool horizontal) {
    auto* const row = new eWidget(panel->window());
    row->setNoPadding();
    for(eWidget* const c : controls) row->addWidget(c);
    if(horizontal) row->stackHorizontally(panel->padding());
    else row->stackVertically(panel->padding());
    // Fitted after stacking, since the size of the group follows from where its controls ended up.
    row->fitContent();
    return row;
}

// A number button of the range showing value; a change goes to write.
eValueButton* valueButton(eWidget* panel, int minimum, int maximum, int value,
                          const std::function<void(int)>& write) {
    auto* const b = new eValueButton(panel->window());
    b->initialize(minimum, maximum);
    // The value is set before the action is attached, so filling the button cannot write back into
    // the event.
    b->setValue(value);
    b->setValueChangeAction(write);
    return b;
}

// A delay button: its number shown after a "+", also once changed.
eValueButton* delayButton(eWidget* panel, int value, const std::function<void(int)>& write) {
    // Made with an empty action first, because the real one needs the pointer to the finished
    // button.
    auto* const b = valueButton(panel, 0, 99999, value, {});
    b->setText("+" + b->text());
    b->setValueChangeAction([b, write](int v) {
        write(v);
        // Counts on the button having put the bare new number in its text before the action runs:
        // a change to 12 reads "12" here and becomes "+12". Without that the plus signs would pile
        // up.
        b->setText("+" + b->text());
    });
    return b;
}

// A switch over the texts, sized to the largest, showing index; a switch
// goes to write.
eSwitchButton* switchButton(eWidget* panel, const std::vector<std::string>& texts, int index,
                            const std::function<void(int)>& write) {
    auto* const s = new eSwitchButton(panel->window());
    s->disableUnderline();
    for(const std::string& t : texts) s->addValue(t);
    // Needs all texts added already, as the width is taken from the largest; later switching then
    // does not change the size of the button.
    s->fitValues();
    s->setValue(index);
    s->setSwitchAction(write);
    return s;
}

// A type row: the name of the stored value's position (none for a value
// the row does not offer); a choice writes the value of its entry.
eTypeButton* typeButton(eWidget* panel, const eTypeRowValues& row, int stored,
                        const std::function<void(int)>& write) {
    auto* const b = new eTypeButton(panel->window());
    // Copied because the callers pass a temporary row, which is gone by the time a choice is made.
    const std::vector<int> values = row.values;
    b->initialize(row.positionOf(stored), row.names, [values, write](int i) {
        // The chooser reports a position, which is turned back into the stored value here. Until
        // an entry is chosen nothing is written, so a value the row does not offer survives
        // opening the panel.
        if(i >= 0 && i < static_cast<int>(values.size())) write(values[static_cast<size_t>(i)]);
    });
    return b;
}

// A button of a world city of the id range: "name [id]" for an id of the
// world, the bare number otherwise.
eCityButton* cityIdButton(eWidget* panel, eWorldBoard* world, eCityId id,
                          const std::function<void(eCityId)>& write) {
    auto* const b = new eCityButton(panel->window());
    b->initialize(world, [write](const std::shared_ptr<eWorldCity>& c) {
        // A null city leaves the stored id as it is.
        if(c) write(c->cityId());
    }, true);
    // Without a world, or for an id the world does not have, the number itself is shown, so a
    // stored id stays visible even when it has no city.
    const auto city = world ? world->city(id) : nullptr;
    if(city) b->setCity(city);
    else b->setText(std::to_string(id));
    return b;
}
} // namespace

void eEventWidgetBase::initialize(const std::shared_ptr<eGameEvent>& event) {
    const int p = padding();
    setType(1);
    auto* const inner = new eWidget(window());
    inner->setNoPadding();
    addWidget(inner);
    inner->move(2 * p, 2 * p);
    // An inset of 2p on each side takes 4p off both dimensions: with a padding of 5, a panel 600
    // wide leaves 580 for the inner widget.
    inner->resize(width() - 4 * p, height() - 4 * p);
    // A null event leaves an empty frame; the casts and captures below need a real one.
    if(!event) return;

    auto* const left = new eWidget(window());
    left->setNoPadding();
    auto* const right = new eWidget(window());
    right->setNoPadding();
    addValueRows(left, event);
    addTimingRows(right, event);
    // Each column is stacked and fitted once its rows are in, and before the spreading below,
    // which needs the final widths of both.
    for(eWidget* const column : {left, right}) {
        column->stackVertically(p);
        column->fitContent();
        inner->addWidget(column);
    }
    inner->spreadHorizontally();
}

// The tests are separate ifs and not an else chain, because one event can carry several kinds of
// value and then gets a row for each. The order of the tests is the order of the rows from top to
// bottom.
void eEventWidgetBase::addValueRows(eWidget* column, const eEventPtr& event) {
    eGameEvent* const e = event.get();
    eWorldBoard* const world = e->worldBoard();
    const auto add = [column](eWidget* row) { column->addWidget(row); };

    if(auto* const v = dynamic_cast<eCityBecomesEvent*>(e)) {
        add(labeled(this, gameText(44, 358),
                    typeButton(this, cityBecomesValues(), v->becomesType(),
                               [event, v](int k) { v->setBecomesType(k); })));
    }
    if(auto* const v = dynamic_cast<eReceiveRequestEvent*>(e)) {
        add(labeled(this, gameText(44, 358),
                    typeButton(this, receivedRequestValues(), v->requestKind(),
                               [event, v](int k) { v->setRequestKind(k); })));
    }
    // This kind gets two rows: what is requested goes through the value list, while the effect is
    // stored directly as the switch position, 0 to 2.
    if(auto* const v = dynamic_cast<eTroopsRequestEvent*>(e)) {
        add(labeled(this, gameText(44, 358),
                    typeButton(this, troopsRequestValues(), v->kind(),
                               [event, v](int k) { v->setKind(k); })));
        add(labeled(this, gameText(44, 286),
                    switchButton(this, {gameText(44, 287), gameText(44, 288), gameText(44, 289)},
                                 v->effect(), [event, v](int i) { v->setEffect(i); })));
    }
    if(auto* const v = dynamic_cast<ePointEventValue*>(e)) {
        // Each end is written together with the other end as the event holds it at that moment.
        // With a range of 3 to 7, changing the first button to 5 calls setPointRange(5, 7); a
        // value captured when the panel was built could undo a later edit of the other end.
        auto* const from = valueButton(this, 1, 999, v->minPointId(), [event, v](int id) {
            v->setPointRange(id, v->maxPointId());
        });
        auto* const to = valueButton(this, 1, 999, v->maxPointId(), [event, v](int id) {
            v->setPointRange(v->minPointId(), id);
        });
        add(labeled(this, gameText(44, 362), group(this, {from, to}, true)));
    }
    if(auto* const v = dynamic_cast<eCountEventValue*>(e)) {
        // Both ends share the same limits, which depend on the kind of event and are fixed while
        // the panel is built.
        const int lowest = lowestCount(*e);
        const int highest = highestCount(*e);
        auto* const from = valueButton(this, lowest, highest, v->minCount(), [event, v](int n) {
            v->setCountRange(n, v->maxCount());
        });
        auto* const to = valueButton(this, lowest, highest, v->maxCount(), [event, v](int n) {
            v->setCountRange(v->minCount(), n);
        });
        add(labeled(this, gameText(44, 361), group(this, {from, to}, true)));
    }
    if(auto* const v = dynamic_cast<eResourceEventValue*>(e)) {
        std::vector<eWidget*> buttons;
        for(size_t i = 0; i < 3; i++) {
            auto* const b = new eResourceButton(window());
            b->initialize([event, v, i](eResourceType t) {
                // The three resources are set as a whole, so the current ones are read, slot i is
                // replaced and all are written back. The other two slots keep what they hold at
                // the time of the press.
                auto resources = v->resources();
                resources[i] = t;
                v->setResources(resources);
            }, eResourceType(0x8fffff), true, true);
            b->setResource(v->resources()[i]);
            buttons.push_back(b);
        }
        add(labeled(this, gameText(44, 360), group(this, buttons, false)));
    }
    if(auto* const v = dynamic_cast<eMonstersEventValue*>(e)) {
        std::vector<eWidget*> buttons;
        // Events of type 2 pass this flag to the monster buttons; other types that carry monster
        // choices do not.
        const bool excludeGodless = e->type() == 2;
        for(int i = 0; i < 3; i++) {
            auto* const b = new eMonsterButton(window());
            b->initialize([event, v, i](eMonsterType m) {
                v->setChoice(i, static_cast<int>(m), true);
            }, excludeGodless, true);
            const auto c = v->choice(i);
            // A disabled slot shows an empty text instead of the monster type it still holds.
            if(c.enabled) b->setMonster(static_cast<eMonsterType>(c.type));
            else b->setText("");
            buttons.push_back(b);
        }
        add(labeled(this, gameText(44, 360), group(this, buttons, false)));
    }
    // The switch position is stored as the aggressiveness, so the order of the four texts fixes
    // the meaning of 0 to 3.
    if(auto* const v = dynamic_cast<eMonsterInvasionEventBase*>(e)) {
        add(labeled(this, gameText(44, 177),
                    switchButton(this, {gameText(94, 0), gameText(94, 1), gameText(94, 2),
                                        gameText(94, 3)},
                                 v->aggressiveness(),
                                 [event, v](int i) { v->setAggressiveness(i); })));
    }
    if(auto* const v = dynamic_cast<eTidalWaveEvent*>(e)) {
        // The yes-or-no value maps to positions 0 and 1, and any position but 0 is written back as
        // true.
        add(labeled(this, gameText(44, 394),
                    switchButton(this, {gameText(18, 0), gameText(18, 1)}, v->permanent() ? 1 : 0,
                                 [event, v](int i) { v->setPermanent(i != 0); })));
    }
    if(auto* const v = dynamic_cast<eCityEventValue*>(e)) {
        // The range is kept as city ids, not as cities, so an end may name an id the world lacks;
        // cityIdButton copes with that.
        auto* const from = cityIdButton(this, world, v->minCityId(), [event, v](eCityId id) {
            v->setCityRange(id, v->maxCityId());
        });
        auto* const to = cityIdButton(this, world, v->maxCityId(), [event, v](eCityId id) {
            v->setCityRange(v->minCityId(), id);
        });
        add(labeled(this, gameText(44, 359), group(this, {from, to}, false)));
    }
    if(auto* const v = dynamic_cast<eAttackingCityEventValue*>(e)) {
        auto* const b = new eCityButton(window());
        b->initialize(world, [event, v](const std::shared_ptr<eWorldCity>& c) {
            // Unlike the id range above, this value takes the chosen city itself, and whatever the
            // button reports is passed on without a null test.
            v->setAttackingCity(c);
        }, false);
        b->setCity(v->attackingCity());
        add(labeled(this, gameText(44, 271), b));
    }
    if(auto* const v = dynamic_cast<eGodReasonEventValue*>(e)) {
        add(labeled(this, gameText(44, 215),
                    switchButton(this, {gameText(18, 0), gameText(18, 1)}, v->reason() ? 1 : 0,
                                 [event, v](int i) { v->setReason(i != 0); })));
    }
    if(auto* const v = dynamic_cast<eGodEventValue*>(e)) {
        auto* const b = new eGodButton(window());
        // The event keeps the god as a plain int, so the enum is cast on the way in; setSavedGod
        // takes the stored int back.
        b->initialize([event, v](eGodType g) { v->setGod(static_cast<int>(g)); });
        b->setSavedGod(v->god());
        add(labeled(this, gameText(44, 215), b));
    }
    if(auto* const v = dynamic_cast<eMonsterEventValue*>(e)) {
        auto* const b = new eMonsterButton(window());
        b->initialize([event, v](eMonsterType m) { v->setMonster(static_cast<int>(m)); }, false,
                      true);
        b->setMonster(static_cast<eMonsterType>(v->monster()));
        add(labeled(this, gameText(44, 175), b));
    }

    // The editor of the kind's own settings, without a caption.
    switch(e->type()) {
    case 1:
        if(auto* const v = dynamic_cast<eGodAttackEvent*>(e)) {
            auto* const editor = new eGodAttackEventWidget(window());
            // The panel is passed along because this editor opens a further dialog that takes its
            // size from it.
            editor->initialize(this, v);
            add(editor);
        }
        break;
    case 5:
        if(auto* const v = dynamic_cast<eInvasionEvent*>(e)) {
            auto* const editor = new eInvasionEventWidget(window());
            editor->initialize(v);
            add(editor);
        }
        break;
    // Both types share one base class for their settings and therefore one editor.
    case 12:
    case 13:
        if(auto* const v = dynamic_cast<eGodQuestEventBase*>(e)) {
            auto* const editor = new eGodQuestEventWidget(window());
            editor->initialize(v);
            add(editor);
        }
        break;
    case 22:
        if(auto* const v = dynamic_cast<eGodDisasterEvent*>(e)) {
            auto* const editor = new eGodDisasterEventWidget(window());
            editor->initialize(v);
            add(editor);
        }
        break;
    default: break;
    }
}

// The delay is set as one group of days, months, least years and most years. Each control changes
// its own part and reads the other three from the event when it fires: with 10 days, 2 months and
// 1 to 3 years, setting the months to 5 calls setDelay(10, 5, 1, 3). Mixing up the argument order
// would silently swap the parts.
void eEventWidgetBase::addTimingRows(eWidget* column, const eEventPtr& event) {
    eGameEvent* const e = event.get();
    const auto add = [column](eWidget* row) { column->addWidget(row); };

    auto* const yearsMin = delayButton(this, e->delayYearsMin(), [event](int v) {
        event->setDelay(event->delayDays(), event->delayMonths(), v, event->delayYearsMax());
    });
    auto* const yearsMax = delayButton(this, e->delayYearsMax(), [event](int v) {
        event->setDelay(event->delayDays(), event->delayMonths(), event->delayYearsMin(), v);
    });
    add(labeled(this, gameText(8, 9), group(this, {yearsMin, yearsMax}, true)));
    add(labeled(this, gameText(8, 5), delayButton(this, e->delayMonths(), [event](int v) {
                    event->setDelay(event->delayDays(), v, event->delayYearsMin(),
                                    event->delayYearsMax());
                })));
    add(labeled(this, gameText(8, 45), delayButton(this, e->delayDays(), [event](int v) {
                    event->setDelay(v, event->delayMonths(), event->delayYearsMin(),
                                    event->delayYearsMax());
                })));

    // Both ends start at 31, so this row cannot produce a shorter period, and each end is written
    // with the current value of the other.
    auto* const periodMin = valueButton(this, 31, 99999, e->periodMin(), [event](int v) {
        event->setPeriod(v, event->periodMax());
    });
    auto* const periodMax = valueButton(this, 31, 99999, e->periodMax(), [event](int v) {
        event->setPeriod(event->periodMin(), v);
    });
    add(labeled(this, languageText("period:"), group(this, {periodMin, periodMax}, true)));
    add(labeled(this, languageText("repeat:"),
                valueButton(this, 0, 99999, e->repeats(),
                            [event](int v) { event->setRepeats(v); })));

    // Four texts of which only the last disables the event.
    add(switchButton(this, {gameText(44, 157), gameText(44, 158), gameText(44, 159),
                            gameText(44, 160)},
                     e->disabled() ? 3 : 0, [event](int i) { event->setDisabled(i == 3); }));

    // Types 8 and 20 get the row even with no warnings set; other types need at least one. This is
    // decided while the panel is built, so warnings that appear later do not add the row.
    if(!e->warnings().empty() || e->type() == 8 || e->type() == 20) {
        add(labeled(this, gameText(44, 368),
                    valueButton(this, 0, 99999, e->warningMonths(),
                                [event](int v) { event->setWarningMonths(v); })));
    }

    if(!e->triggers().empty()) {
        // The number in the caption is counted once here and does not follow later edits made in
        // the trigger list.
        auto* const triggers = new eFramedButton(
                languageText("triggers") + " (" + std::to_string(e->subEventCount()) + ")",
                window());
        triggers->disableUnderline();
        triggers->fitContent();
        triggers->setPressAction([this, event]() {
            auto* const list = new eTriggerSelectionWidget(window());
            // Reads the size of this panel at the press, so the list covers the same area, and
            // sets it before initialize lays out the rows.
            list->resize(width(), height());
            list->initialize(event);
            showCentredDialog(window(), list);
        });
        add(triggers);
    }
}
