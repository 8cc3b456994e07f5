/*
 * Turns an event record and a message template into a modal box with a title, a framed panel of
 * text and goods, and the answers its kind offers. initialize fills the placeholders, picks the
 * rows by box kind, and only then sizes and places everything from the inside out, because the
 * body text is not final before the rows are built. The answers built here end in close, which
 * runs the close action once and schedules deletion. Escape and the right mouse button close the
 * box only if it has an OK button, so a choice cannot be dodged.
 */
#include "ui/emessagebox.h"

#include <algorithm>

#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"
#include "events/egameevent.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/game/eboardcityswitchbutton.h"

namespace {

// The value of SDL_SCANCODE_ESCAPE.
constexpr int escapeScancode = 41;

eLabel* smallLabel(eMainWindow* window, const std::string& text) {
    auto* const label = new eLabel(window);
    label->setSmallFontSize();
    label->setText(text);
    label->fitContent();
    return label;
}

// A label of the goods row: no padding, fitted.
eLabel* rowLabel(eMainWindow* window, const std::string& text) {
    auto* const label = new eLabel(window);
    label->setNoPadding();
    label->setSmallFontSize();
    label->setText(text);
    label->fitContent();
    return label;
}

eLabel* iconLabel(eMainWindow* window, int uiSize, eResourceType type) {
    auto* const label = new eLabel(window);
    label->setNoPadding();
    label->setTexture(eResourceType::icon(uiSize, type));
    label->fitContent();
    return label;
}

// A label sized on "9999" and then showing value without refitting, so
// that small amounts keep the width of four digits. An amount of more
// digits (events may grant or ask up to 99999) widens it to as many nines,
// so that its text stays inside the label; every value shown in it is at
// most widest.
eLabel* amountLabel(eMainWindow* window, int value, int widest) {
    const size_t digits = std::max<size_t>(4, std::to_string(widest).size());
    eLabel* const label = rowLabel(window, std::string(digits, '9'));
    label->setText(std::to_string(value));
    return label;
}

// The pointer leads into ed's own map, so it is good only while ed lives; the caller copies the
// function at once. Null means the city has no entry.
const std::function<void()>* cityAction(const eEventData& ed, eCityId c) {
    const auto it = ed.cityChoices.find(c);
    return it == ed.cityChoices.end() ? nullptr : &it->second;
}

// A city without an entry counts as holding nothing.
int cityCount(const eEventData& ed, eCityId c) {
    const auto it = ed.cityCounts.find(c);
    return it == ed.cityCounts.end() ? 0 : it->second;
}

} // namespace

void fillMessageTitlePlaceholders(std::string& title, const eEventData& ed) {
    if(ed.worldCity) replaceAll(title, "[city_name]", ed.worldCity->name());
    // Unlike in the body, the title's rival placeholder does not fall back to the world city; it
    // stays in the text when there is no rival.
    if(ed.rivalCity) replaceAll(title, "[rival_city_name]", ed.rivalCity->name());
    replaceAll(title, "[itemshort]", eResourceType::name(ed.resourceType));
    replaceAll(title, "[god]", godName(ed.god));
    replaceAll(title, "[monster]", monsterName(ed.monster));
}

void fillMessageBodyPlaceholders(std::string& text, const eEventData& ed) {
    replaceAll(text, "[greeting]", languageText("greetings"));
    replaceAll(text, "[player_name]", ed.playerName);
    replaceAll(text, "[god]", godName(ed.god));
    replaceAll(text, "[monster]", monsterName(ed.monster));
    replaceAll(text, "[amount]", std::to_string(ed.amount));
    replaceAll(text, "[item]", eResourceType::namePlural(ed.resourceType));
    replaceAll(text, "[itemshort]", eResourceType::name(ed.resourceType));
    const int unitSize = resourceUnitSize(ed.resourceType);
    // Without a positive unit size the placeholder is left as it stands.
    if(unitSize > 0) replaceAll(text, "[gift_size]", ed.giftSizeText(unitSize));
    const auto& city = ed.worldCity;
    if(city) {
        replaceAll(text, "[nationality]", nationalityName(city->nationality()));
        replaceAll(text, "[city_name]", city->name());
        replaceAll(text, "[last_colony]", city->name());
        replaceAll(text, "[leader_name]", city->leader());
        replaceAll(text, "[a_foreign_army]", nationalityAdjective(*city));
        if(ed.boxKind == 5) replaceAll(text, "[time_until_attack]", std::to_string(ed.time));
    }
    // Without a rival, the world city fills the rival placeholders too.
    const auto& rival = ed.rivalCity ? ed.rivalCity : ed.worldCity;
    if(rival) {
        replaceAll(text, "[rival_nationality]", nationalityName(rival->nationality()));
        replaceAll(text, "[rival_city_name]", rival->name());
    }
}

// Functions handed out by the box may outlive it; they share this flag and check it before they
// touch the box.
eMessageBox::~eMessageBox() { *mAlive = false; }

void eMessageBox::close() {
    if(mClosed) return;
    // Set before the action runs, so that an action that closes the box again, or a second answer,
    // does nothing.
    mClosed = true;
    if(mCloseAction) mCloseAction();
    // close is often called from a button inside this box, so the box must not be destroyed while
    // that button's press action is still running.
    deleteLater();
}

bool eMessageBox::keyPressEvent(const eKeyPressEvent& e) {
    if(mClosable && e.key == escapeScancode) close();
    // Every key is taken, even when the box stays open, so none is passed on from here.
    return true;
}

bool eMessageBox::mousePressEvent(const eMouseEvent& e) {
    if(mClosable && e.button == eMouseButton::right) close();
    return true;
}

// Builds icon, amount and name, then at most one extra part. A time other than -1 adds the time
// and wins over count; otherwise a count other than -1 adds a counter, except for drachmas.
// countLabel is written only when a counter is built, so the caller must set it to null
// beforehand.
eWidget* eMessageBox::createResourceRow(eResourceType type, int amount, int count, int time,
                                        eLabel** countLabel) {
    eMainWindow* const w = window();
    const int uiSize = resolution().uiSize();
    auto* const row = new eWidget(w);
    row->setNoPadding();
    row->addWidget(iconLabel(w, uiSize, type));
    row->addWidget(amountLabel(w, amount, amount));
    row->addWidget(rowLabel(w, " " + eResourceType::namePlural(type)));
    if(time != -1) {
        row->addWidget(rowLabel(w, "        " + gameText(8, 5) + " " + gameText(12, 2) + " " +
                                       std::to_string(time)));
    } else if(count != -1 && type != eResourceType::drachmas) {
        row->addWidget(rowLabel(w, " / " + gameText(130, 6) + " "));
        row->addWidget(iconLabel(w, uiSize, type));
        // The counter is capped at the amount: a count of 30 for an amount of 12 shows 12. It is
        // sized by the amount, so later values up to that fit without moving the row.
        eLabel* const counter = amountLabel(w, std::min(count, amount), amount);
        row->addWidget(counter);
        if(countLabel) *countLabel = counter;
        row->addWidget(rowLabel(w, " " + eResourceType::namePlural(type)));
    }
    row->stackHorizontally(0);
    row->fitContent();
    return row;
}

// The box must have its width before this call, since the wrapping and row widths below are taken
// from it. message is a copy because its title is filled in place.
void eMessageBox::initialize(eGameBoard* board, const eEventData& ed,
                             const std::function<void()>& view,
                             const std::function<void()>& close, eMessageType message) {
    eMainWindow* const w = window();
    mCloseAction = close;
    setType(1);
    const int p = padding();

    fillMessageTitlePlaceholders(message.title, ed);
    auto* const titleHolder = new eWidget(w);
    titleHolder->setNoPadding();
    auto* const titleLabel = new eLabel(w);
    titleLabel->setHugeFontSize();
    // A title wider than the box goes on over centred lines.
    titleLabel->setLineAlignment(eAlignment::hcenter);
    // The label's own padding comes off as well: a width of 600, p of 20 and label padding of 5
    // leave 550 for the text.
    titleLabel->setWrapWidth(width() - 2 * p - 2 * titleLabel->padding());
    titleLabel->setText(message.title);
    titleLabel->fitContent();
    titleHolder->addWidget(titleLabel);
    titleHolder->fitContent();
    // Fitting gives the holder its height; the full inner width is then restored so that the title
    // can be centred in it.
    titleHolder->setWidth(width() - 2 * p);
    titleLabel->align(eAlignment::hcenter);
    addWidget(titleHolder);

    auto* const panel = new eFramedWidget(w);
    panel->setType(2);
    panel->setSmallPadding();

    std::string dateText = ed.date.toString() + "     " + gameText(63, 5) + " " + ed.playerName;
    if(ed.targetKind == 1) {
        // Without a board or a world board the city name is left empty, but the comma is still
        // added.
        const eWorldBoard* const world = board ? board->worldBoard() : nullptr;
        dateText += ",     " + (world ? world->cityName(ed.cityId) : std::string());
    }
    eLabel* const dateLabel = smallLabel(w, dateText);
    panel->addWidget(dateLabel);
    dateLabel->setX(p);

    if(view) {
        auto* const viewRow = new eWidget(w);
        viewRow->setNoPadding();
        auto* const button = new eExclamationButton(w);
        button->setPressAction(view);
        viewRow->addWidget(button);
        viewRow->addWidget(smallLabel(w, gameText(12, 1)));
        viewRow->stackHorizontally(0);
        viewRow->fitContent();
        button->align(eAlignment::vcenter);
        panel->addWidget(viewRow);
        viewRow->setX(3 * p);
    }

    auto* const bodyLabel = new eLabel(w);
    bodyLabel->setSmallFontSize();
    bodyLabel->setWrapWidth(width() - 8 * p);
    // The text is worked on in a copy and set on the label near the end, because two of the kinds
    // below replace further placeholders in it.
    std::string body = message.text;
    fillMessageBodyPlaceholders(body, ed);
    panel->addWidget(bodyLabel);
    addWidget(panel);

    // The kinds that answer for a world city cannot build their rows
    // without one; such a box gets the OK button so it can be closed.
    const int kind = ed.boxKind;
    // The kinds whose branches below also test ed.worldCity; the two lists have to agree.
    const bool needsCity = kind == 2 || kind == 4 || kind == 6;
    const bool rowsBuilt = !needsCity || ed.worldCity;
    const bool anyChoice = ed.firstChoice || ed.secondChoice || ed.thirdChoice ||
                           ed.deferredFirstChoice || !ed.cityChoices.empty();
    eOkButton* okButton = nullptr;
    const auto addOkButton = [&]() {
        okButton = new eOkButton(w);
        okButton->setPressAction([this]() { this->close(); });
        addWidget(okButton);
    };
    if(!anyChoice || !rowsBuilt) addOkButton();

    // An answer: the action (when set), then the box closes.
    const auto answer = [this](const std::function<void()>& action) {
        // The action is copied, since the record belongs to the caller and may be gone when the
        // button is pressed. It runs before the box closes.
        return [this, action]() {
            if(action) action();
            this->close();
        };
    };
    const auto answerButton = [w](const std::string& text) {
        auto* const b = new eFramedButton(w);
        b->setSmallFontSize();
        b->disableUnderline();
        b->setText(text);
        b->fitContent();
        return b;
    };
    eWidget* answerRow = nullptr;
    eBoardCitySwitchButton* citySwitch = nullptr;
    const auto newRow = [&]() {
        answerRow = new eWidget(w);
        answerRow->setNoPadding();
    };
    // An answer button of game text (44, index) appended to the row.
    const auto addAnswer = [&](int index, const std::function<void()>& action) {
        auto* const b = answerButton(gameText(44, index));
        b->setPressAction(answer(action));
        answerRow->addWidget(b);
        return b;
    };
    // The answer of an offered city: its action in cityChoices (none when
    // the sender left it out), then the box closes.
    const auto cityAnswer = [answer](const eEventData& data, eCityId c) {
        const auto* const action = cityAction(data, c);
        return answer(action ? *action : std::function<void()>());
    };
    // The city switch before the answer; choose runs for the first city
    // (the lowest id). False without cities.
    const auto addCitySwitch = [&](const std::function<void(eCityId)>& choose) {
        citySwitch = new eBoardCitySwitchButton(w);
        citySwitch->setSmallFontSize();
        answerRow->addWidget(citySwitch);
        citySwitch->setCities(ed.cityNames, choose);
        if(ed.cityNames.empty()) return false;
        // Run once by hand, so that the answer button and the counter match the first city before
        // the player touches the switch.
        choose(ed.cityNames.begin()->first);
        return true;
    };
    const auto addGoodsRow = [&](eWidget* row) {
        panel->addWidget(row);
        row->setX(p);
    };
    const bool drachmas = ed.resourceType == eResourceType::drachmas;

    if(kind == 1) {
        newRow();
        if(ed.firstChoice) {
            addAnswer(282, ed.firstChoice);
        }
        if(ed.secondChoice) {
            std::string text = gameText(44, 281);
            replaceFirst(text, "[bribe_amount]", std::to_string(ed.bribeAmount));
            auto* const b = answerButton(text);
            b->setPressAction(answer(ed.secondChoice));
            answerRow->addWidget(b);
        }
        // Added even without an action; pressing it then just closes the box.
        addAnswer(283, ed.thirdChoice);
    } else if(kind == 2 && ed.worldCity) {
        eLabel* countLabel = nullptr;
        // A count of 0 with time -1 asks for the counter, whose real value is set below. For
        // drachmas no counter is built and countLabel stays null.
        addGoodsRow(createResourceRow(ed.resourceType, ed.amount, 0, -1, &countLabel));
        newRow();
        // Created before the switch because the choose function needs it, but added to the row
        // after the switch, which puts it behind.
        auto* const accept = answerButton(gameText(44, 209));
        if(drachmas) {
            accept->setPressAction(answer(ed.firstChoice));
        } else if(ed.cityNames.size() == 1) {
            const eCityId c = ed.cityNames.begin()->first;
            accept->setPressAction(cityAnswer(ed, c));
            // With one city no switch is needed. A city with room for 3 of 10 shows 3, and the
            // button stays visible whatever the count.
            if(countLabel) countLabel->setText(std::to_string(std::min(cityCount(ed, c), ed.amount)));
        } else {
            // ed is captured by copy because this runs again at each change of city, long after
            // initialize has returned.
            const auto choose = [ed, accept, countLabel, cityAnswer](eCityId c) {
                const int n = cityCount(ed, c);
                if(countLabel) countLabel->setText(std::to_string(std::min(ed.amount, n)));
                // Any count above 0 is enough here: for an amount of 8, a city with 3 shows 3 and
                // keeps the button, a city with 0 hides it.
                accept->setVisible(n > 0);
                accept->setPressAction(cityAnswer(ed, c));
            };
            // With no city to choose there is nothing to accept, so only the other answers remain.
            if(!addCitySwitch(choose)) accept->hide();
        }
        answerRow->addWidget(accept);
        if(ed.secondChoice && !drachmas) {
            addAnswer(211, ed.secondChoice);
        }
        addAnswer(210, ed.thirdChoice);
    } else if(kind == 3) {
        // Both -1 give the plain row of icon, amount and name. This kind has no answer row, so an
        // OK button is what closes it.
        addGoodsRow(createResourceRow(ed.resourceType, ed.amount, -1, -1, nullptr));
    } else if(kind == 4 && ed.worldCity) {
        // The time part takes the counter's place here, unless ed.time is -1.
        addGoodsRow(createResourceRow(ed.resourceType, ed.amount, 0, ed.time, nullptr));
        replaceAll(body, "[time_allotted]", std::to_string(ed.time));
        newRow();
        auto* const dispatch = answerButton(gameText(44, 275));
        bool addDispatch = true;
        if(drachmas) {
            dispatch->setPressAction(answer(ed.firstChoice));
            // A request for drachmas shows this button only if the sender gave an action for it.
            addDispatch = static_cast<bool>(ed.firstChoice);
        } else if(ed.cityNames.size() == 1) {
            const eCityId c = ed.cityNames.begin()->first;
            dispatch->setPressAction(cityAnswer(ed, c));
            // The whole amount is needed, unlike in kind 2: 9 held for a request of 10 hides the
            // button.
            dispatch->setVisible(cityCount(ed, c) >= ed.amount);
        } else {
            const auto choose = [ed, dispatch, cityAnswer](eCityId c) {
                dispatch->setVisible(cityCount(ed, c) >= ed.amount);
                dispatch->setPressAction(cityAnswer(ed, c));
            };
            if(!addCitySwitch(choose)) dispatch->hide();
        }
        if(addDispatch) answerRow->addWidget(dispatch);
        else delete dispatch;
        if(ed.secondChoice) {
            addAnswer(211, ed.secondChoice);
        }
        addAnswer(212, ed.thirdChoice);
    } else if(kind == 6 && ed.worldCity) {
        replaceAll(body, "[travel_time]", std::to_string(ed.time));
        newRow();
        if(ed.deferredFirstChoice || ed.firstChoice) {
            auto* const b = answerButton(gameText(44, 275));
            // The deferred form wins when both actions are set.
            if(ed.deferredFirstChoice) {
                // The box stays open until the sender calls the function it
                // was handed; a call after the box is gone does nothing.
                const auto deferred = ed.deferredFirstChoice;
                // A copy of the shared pointer keeps the flag readable after the box is destroyed,
                // which a look at mAlive through this would not.
                const std::shared_ptr<bool> alive = mAlive;
                b->setPressAction([this, deferred, alive]() {
                    deferred([this, alive]() {
                        if(*alive) this->close();
                    });
                });
            } else {
                b->setPressAction(answer(ed.firstChoice));
            }
            answerRow->addWidget(b);
        }
        if(ed.secondChoice) {
            addAnswer(211, ed.secondChoice);
        }
        if(ed.thirdChoice) {
            addAnswer(212, ed.thirdChoice);
        }
    }

    if(answerRow) {
        // The width comes first because the buttons are spread over it. Fitting then gives the row
        // its height but also sets its width, so the width is put back.
        answerRow->setWidth(width() - 4 * p);
        answerRow->spreadHorizontally();
        answerRow->fitContent();
        answerRow->setWidth(width() - 4 * p);
        for(eWidget* child : answerRow->children()) {
            // In a goods request the city switch keeps the row's top edge.
            if(kind == 4 && child == citySwitch) continue;
            child->align(eAlignment::vcenter);
        }
        addWidget(answerRow);
    }
    // Every box can be left: one whose kind shows none of the record's
    // choices (a kind without buttons of its own, or choices its kind does
    // not offer) gets the OK button too, rather than locking the game.
    bool answerShown = false;
    if(answerRow) {
        for(eWidget* const child : answerRow->children()) {
            if(child != citySwitch && child->isVisible()) answerShown = true;
        }
    }
    if(!okButton && !answerShown) addOkButton();

    // From here on the order runs from the inside out: the text sets the label's height, the label
    // the panel's, and the panel the box's.
    bodyLabel->setText(body);
    bodyLabel->fitContent();
    bodyLabel->setX(p);
    panel->stackVertically(0);
    panel->fitContent();
    stackVertically(0);
    fitContent();
    if(okButton) {
        mClosable = true;
        okButton->align(eAlignment::right | eAlignment::bottom);
        // Aligned to the corner of the fitted box, the button is then drawn in by one and a half
        // paddings: p of 20 moves it 30 left and 30 up.
        okButton->move(static_cast<int>(okButton->x() - 1.5 * p),
                       static_cast<int>(okButton->y() - 1.5 * p));
    }
    if(answerRow) {
        answerRow->align(eAlignment::hcenter);
        // Moves the row half a padding down from its stacked place; p of 15 gives 7.
        answerRow->setY(answerRow->y() + p / 2);
    }
    // Centred last, because fitting the box may have changed its width.
    titleHolder->align(eAlignment::hcenter);
    panel->align(eAlignment::hcenter);
}
