/*
 * Builds the dialog that edits a world city, as three columns of buttons whose choices are written
 * straight to the city, the world and the board, with no step to confirm or undo them. The row
 * actions share one eCityEdit, which keeps the city alive and holds the buttons that other rows
 * relabel; the world and board are plain pointers and must outlive the dialog. Set-up fills the
 * shared state, adds the rows and then hides those that do not suit the city's type. Changing the
 * type, relationship or player refreshes the rows that depend on it.
 */
#include "ui/editor/ecitysettingswidget.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/etradeeditwidget.h"
#include "ui/editor/etributesettingswidget.h"
#include "ui/editor/ewatertradewidget.h"
#include "ui/enamewidget.h"
#include "ui/evaluewidgets.h"

// Only -2 and -1 have names of their own; any other id is printed as a number, so 0 gives "Player
// 0".
std::string worldPlayerName(int id) {
    if(id == -2) return "Neutral unfriendly";
    if(id == -1) return "Neutral friendly";
    return "Player " + std::to_string(id);
}

// Uses the same two names for -2 and -1 as worldPlayerName, so a neutral player and a neutral team
// read alike.
std::string worldTeamName(int id) {
    if(id == -2) return "Neutral unfriendly";
    if(id == -1) return "Neutral friendly";
    return "Team " + std::to_string(id);
}

namespace {

// The first count texts of a game text group: the suggested names.
std::vector<std::string> textRange(int group, int count) {
    std::vector<std::string> texts;
    // Position i holds text i of the group, which lets openNameEntry use a position in this list
    // as a text id.
    for(int i = 0; i < count; i++) texts.push_back(gameText(group, i));
    return texts;
}

std::string capitalText(int capital) {
    // Both -1 and -2 read as "Capital None", while 0 is an ordinary id and gives "Capital 0".
    return "Capital " + (capital == -1 || capital == -2 ? std::string("None") : std::to_string(capital));
}

// A level button's label: the caption, a blank and the level.
std::string levelText(int captionIndex, int level) {
    return gameText(44, captionIndex) + " " + std::to_string(level);
}

// What the rows' actions share: the edited city, the world, the board (may
// be null), the human player's id and the padding fixed at set-up, and the
// rows that other rows relabel.
struct eCityEdit {
    // The widget whose window the choosers and sub-dialogs open in; it also gives the scale and
    // size for some of them.
    eCitySettingsWidget* widget = nullptr;
    // Shared ownership keeps the city alive as long as some row action still holds this state.
    std::shared_ptr<eWorldCity> city;
    eGameBoard* board = nullptr;
    eWorldBoard* world = nullptr;
    // Attitude is kept per player; the rows read and write the one towards this player.
    int human = 0;
    int p = 0;
    // Kept because a change of type restacks this column long after set-up.
    eWidget* firstColumn = nullptr;
    // This and the button pointers below are null until the function that builds their column has
    // run.
    eFramedButton* name = nullptr;
    eFramedButton* leader = nullptr;
    eFramedButton* type = nullptr;
    eFramedButton* relationship = nullptr;
    eFramedButton* attitude = nullptr;
    eFramedButton* nationality = nullptr;
    eFramedButton* direction = nullptr;
    eFramedButton* player = nullptr;
    eFramedButton* team = nullptr;
    eFramedButton* capital = nullptr;

    eMainWindow* window() const { return widget->window(); }
    int typeIndex() const { return static_cast<int>(city->type()); }

    // The text, the button fitted to it and centred in its column again.
    static void relabel(eFramedButton* b, const std::string& text) {
        // The text changes the button's width, so without the new alignment it would sit off
        // centre.
        refit(b, text);
        b->align(eAlignment::hcenter);
    }
    // The same without the centring.
    static void refit(eFramedButton* b, const std::string& text) {
        // Used by the third column's rows, whose left edge therefore stays in place while the
        // width follows the text.
        b->setText(text);
        b->fitContent();
    }
    // Asks the city for its level again instead of keeping one, so it is called after a change of
    // type or relationship.
    void relabelAttitude() const { relabel(attitude, attitudeText(city->attitudeLevel(human))); }

    // Which rows of the first column a type shows; the column restacked.
    void applyVisibility() const {
        // Type 0 shows the nationality, type 1 adds the attitude, type 2 adds the relationship as
        // well, and type 3 shows only the direction. Types 4 and 5 show none of the four.
        const int t = typeIndex();
        relationship->setVisible(t == 2);
        attitude->setVisible(t == 1 || t == 2);
        nationality->setVisible(t >= 0 && t <= 2);
        direction->setVisible(t == 3);
        firstColumn->stackVertically(p, true);
    }

    // The board city of the world city's id, when there is a board and it
    // has one.
    eBoardCity* boardCity() const { return board ? board->boardCity(city->cityId()) : nullptr; }
    void setBoardAtlantean(bool atlantean) const {
        // Without a board, or for a city the board does not hold, nothing happens, so callers need
        // not check.
        if(eBoardCity* const c = boardCity()) c->setAtlantean(atlantean);
    }

    void changeType(int v) const {
        // The city's type is set first because the label, the visible rows and the attitude text
        // below are all read from the city. The value is the chooser's index, so the chooser has
        // to list the types in the order of their numbers.
        city->setType(static_cast<eWorldCityType>(v));
        if(v == 0 || v == 1) {
            // Parent cities and colonies are Greek or Atlantean.
            if(city->nationality() == 9) {
                // Nationality 9 is kept and any other becomes 0: a city of nationality 4 changed
                // to type 1 ends with nationality 0. Types 2 to 5 leave both the nationality and
                // the board's flag alone.
                setBoardAtlantean(true);
            } else {
                city->setNationality(0);
                // The row must be relabelled here, since it would otherwise go on showing the
                // nationality just replaced.
                relabel(nationality, nationalityName(0));
                setBoardAtlantean(false);
            }
        }
        relabel(type, worldCityTypeName(city->type()));
        applyVisibility();
        relabelAttitude();
    }

    // The attitude levels the chooser offers now, highest attitude last.
    std::vector<int> attitudeLevels() const {
        const int t = typeIndex();
        const auto r = city->relationship();
        // The start for the remaining cases, giving the levels 18 to 14. An allied city of type 2
        // gets 6 to 2; a vassal of type 2, or any city of type 1, gets 11 to 7.
        int first = 18;
        if(t == 2 && r == eWorldCityRelationship::ally) first = 6;
        else if((t == 2 && r == eWorldCityRelationship::vassal) || t == 1) first = 11;
        std::vector<int> levels;
        // Counts down, so that a higher position means a better attitude: position 0 is first and
        // position 4 is first - 4.
        for(int i = 0; i < 5; i++) levels.push_back(first - i);
        return levels;
    }

    std::vector<int> nationalities() const {
        const int t = typeIndex();
        // Positions and values differ here, since position 1 stands for nationality 9. The caller
        // has to look the value up instead of using the chooser's index.
        if(t == 0 || t == 1) return {0, 9};
        std::vector<int> all;
        for(int n = 0; n <= 9; n++) all.push_back(n);
        return all;
    }
};
using eCityEditPtr = std::shared_ptr<eCityEdit>;

// A row of a column: no underline, fitted to its text, centred.
template <typename B>
B* addRow(eWidget* column, B* button, const std::string& text, std::function<void()> press) {
    button->disableUnderline();
    // The switch rows pass an empty text, because their label comes from the values they already
    // hold.
    if(!text.empty()) button->setText(text);
    button->fitContent();
    column->addWidget(button);
    // Needs the button to be in the column already, as it is centred within its parent.
    button->align(eAlignment::hcenter);
    // Switch and level rows pass no action, so a press action those buttons may have set for
    // themselves is left in place.
    if(press) button->setPressAction(std::move(press));
    return button;
}

void openNameEntry(const eCityEditPtr& s, bool leader) {
    const std::vector<std::string> names = leader ? textRange(139, 84) : textRange(21, 82);
    auto* const entry = new eNameWidget(s->window());
    // The reference is used only for the initialize call below; the callback gets the new text as
    // x and does not rely on it.
    const std::string& current = leader ? s->city->leader() : s->city->name();
    entry->initialize(current, names, [s, leader, names](const std::string& x) {
        if(leader) {
            s->city->setLeaderName(x);
            eCityEdit::relabel(s->leader, x);
        } else {
            s->city->setName(x);
            // The position in the suggested names is also the text's index within group 21.
            // Leaders have no such id, so their branch stores the text alone.
            s->city->setNameTextId(indexOfString(names, x));
            eCityEdit::relabel(s->name, x);
        }
    }, "", false);
    showCentredDialog(s->window(), entry);
}

void addFirstColumn(const eCityEditPtr& s, eWidget* column) {
    eMainWindow* const w = s->window();
    const auto& city = s->city;
    // A city without a name shows the word for name instead, so the button still has a text to
    // click; the leader row does the same.
    s->name = addRow(column, new eFramedButton(w), city->name().empty() ? languageText("name") : city->name(),
                     [s]() { openNameEntry(s, false); });
    s->leader = addRow(column, new eFramedButton(w),
                       city->leader().empty() ? languageText("leader") : city->leader(),
                       [s]() { openNameEntry(s, true); });
    s->type = addRow(column, new eFramedButton(w), worldCityTypeName(city->type()), [s]() {
        std::vector<std::string> texts;
        // Starts at 0 and leaves nothing out, so the chooser's index can be passed to changeType
        // as the type itself.
        for(int t = 0; t <= 5; t++) texts.push_back(worldCityTypeName(static_cast<eWorldCityType>(t)));
        openChooser(s->window(), 3, texts, [s](int i) { s->changeType(i); });
    });
    s->relationship = addRow(column, new eFramedButton(w), relationshipName(city->relationship()), [s]() {
        std::vector<std::string> texts;
        for(int r = 0; r <= 2; r++) texts.push_back(relationshipName(static_cast<eWorldCityRelationship>(r)));
        openChooser(s->window(), 5, texts, [s](int i) {
            const auto r = static_cast<eWorldCityRelationship>(i);
            s->city->setRelationship(r);
            eCityEdit::relabel(s->relationship, relationshipName(r));
            // The range of attitude levels depends on the relationship, so the attitude row has to
            // be relabelled after the city has taken the new one.
            s->relabelAttitude();
        });
    });

    auto* const active = new eSwitchButton(w);
    active->addValue(gameText(44, 248));
    active->addValue(gameText(44, 249));
    // The city stores the opposite of active: value 0 of the switch stands for inactive == 0 and
    // value 1 for inactive == 1.
    active->setValue(city->inactive() != 0 ? 1 : 0);
    active->fitValues();
    active->setSwitchAction([s](int index) { s->city->setInactive(index == 1 ? 1 : 0); });
    // addRow fits the button to the text it shows now, so the fit to both values has to be made
    // once more; otherwise the button could be too narrow after switching.
    addRow(column, active, "", nullptr)->fitValues();

    auto* const visible = new eSwitchButton(w);
    visible->addValue(gameText(44, 306));
    visible->addValue(gameText(44, 307));
    // Here value 1 means visible, so the flag maps directly, unlike in the switch above.
    visible->setValue(city->visible() ? 1 : 0);
    visible->setSwitchAction([s](int index) { s->city->setVisible(index == 1); });
    addRow(column, visible, "", nullptr)->fitValues();
    // Fitted to the larger text, the rows are centred again.
    active->align(eAlignment::hcenter);
    visible->align(eAlignment::hcenter);

    s->attitude = addRow(column, new eFramedButton(w), attitudeText(city->attitudeLevel(s->human)), [s]() {
        // Worked out at each click, because the type or relationship may have changed since the
        // row was built.
        const std::vector<int> levels = s->attitudeLevels();
        std::vector<std::string> texts;
        for(const int l : levels) texts.push_back(attitudeText(l));
        openChooser(s->window(), 8, texts, [s, texts](int i) {
            // The five choices split 0 to 100 into steps of 20 and take the middle of the chosen
            // one: position 0 stores 10, position 2 stores 50 and position 4 stores 90.
            s->city->setAttitude(20. * i + 10., s->human);
            eCityEdit::relabel(s->attitude, texts[static_cast<size_t>(i)]);
        });
    });
    s->nationality = addRow(column, new eFramedButton(w), nationalityName(city->nationality()), [s]() {
        // The values are captured along with their texts, so that a choice still finds its
        // nationality when only 0 and 9 are offered.
        const std::vector<int> values = s->nationalities();
        std::vector<std::string> texts;
        for(const int n : values) texts.push_back(nationalityName(n));
        openChooser(s->window(), 5, texts, [s, values](int i) {
            const int n = values[static_cast<size_t>(i)];
            s->city->setNationality(n);
            // The board's own city carries a separate flag for nationality 9, which has to follow
            // each change made here.
            s->setBoardAtlantean(n == 9);
            eCityEdit::relabel(s->nationality, nationalityName(n));
        });
    });
    s->direction = addRow(column, new eFramedButton(w), worldDirectionName(city->direction()), [s]() {
        std::vector<std::string> texts;
        // The directions run from 0 to 8 without a gap, so the index chosen is the direction
        // stored.
        for(int d = 0; d <= 8; d++) texts.push_back(worldDirectionName(d));
        openChooser(s->window(), 5, texts, [s](int i) {
            s->city->setDirection(i);
            eCityEdit::relabel(s->direction, worldDirectionName(i));
        });
    });
}

// A level button bounded to 1..maximum, captioned by game text (44, caption).
void addLevelRow(const eCityEditPtr& s, eWidget* column, int captionIndex, int maximum, int level,
                 void (eWorldCity::*set)(int)) {
    auto* const b = new eValueButton(s->window());
    b->initialize(1, maximum);
    b->setValue(level);
    // The setter comes in as a member pointer, so that the military and economic rows can share
    // this code.
    b->setValueChangeAction([s, b, captionIndex, maximum, set](int v) {
        // The clamped value goes to the city, the button and the label alike, so the three agree:
        // with a maximum of 5, a 7 becomes 5 in all of them.
        v = std::clamp(v, 1, maximum);
        ((*s->city).*set)(v);
        b->setValue(v);
        // Comes after setValue so that the label ends as caption and level, whatever text setValue
        // may have put there.
        b->setText(levelText(captionIndex, v));
    });
    addRow(column, b, levelText(captionIndex, level), nullptr);
}

void addSecondColumn(const eCityEditPtr& s, eWidget* column) {
    eMainWindow* const w = s->window();
    const auto openTrade = [s](bool sells) {
        const double scale = s->widget->interfaceScale();
        auto* const editor = new eTradeEditWidget(s->window());
        editor->resize(static_cast<int>(480 * scale), static_cast<int>(400 * scale));
        // The editor gets the address of the city's own list, not a copy, so the city has to
        // outlive that dialog.
        editor->initialize(sells ? &s->city->sells() : &s->city->buys());
        showCentredDialog(s->window(), editor);
    };
    const auto openTribute = [s](bool demanded) {
        auto* const editor = new eTributeSettingsWidget(s->window());
        // The flag is what tells the two tribute rows apart: false opens the first kind, true the
        // one labelled as demanded.
        editor->initialize(s->city, demanded);
        showCentredDialog(s->window(), editor);
    };
    addRow(column, new eFramedButton(w), gameText(47, 1), [openTrade]() { openTrade(false); });
    addRow(column, new eFramedButton(w), gameText(47, 2), [openTrade]() { openTrade(true); });
    addRow(column, new eFramedButton(w), languageText("tribute"), [openTribute]() { openTribute(false); });
    addRow(column, new eFramedButton(w), languageText("rec_tribute"),
           [openTribute]() { openTribute(true); });
    addRow(column, new eFramedButton(w), languageText("water_trade"), [s]() {
        auto* const list = new eWaterTradeWidget(s->window());
        list->resize(s->widget->width(), s->widget->height());
        // The callbacks below capture the city and not the whole shared state, so they keep it
        // alive without depending on the settings widget or its buttons.
        const auto city = s->city;
        fillCityButtonsList(
            list,
            [city]() { return std::vector<eCityId>(city->waterTrade().begin(), city->waterTrade().end()); },
            [city](eCityId id) { city->setTrade(true, id); },
            [city](eCityId id) { city->setTrade(false, id); }, s->world);
        showCentredDialog(s->window(), list);
    });
    // The two levels have different upper bounds, 6 for the military and 5 for the economic one.
    addLevelRow(s, column, 349, 6, s->city->militaryLevel(), &eWorldCity::setMilitaryLevel);
    addLevelRow(s, column, 350, 5, s->city->economicLevel(), &eWorldCity::setEconomicLevel);
}

void addThirdColumn(const eCityEditPtr& s, eWidget* column) {
    eMainWindow* const w = s->window();
    // The starting player comes from the world's record, and the team shown below is looked up for
    // that same player.
    const int player = s->world->cityPlayer(s->city->cityId());
    s->player = addRow(column, new eFramedButton(w), worldPlayerName(player), [s]() {
        std::vector<std::string> texts;
        // Fourteen entries from -2 to 11, so an id is its position minus 2: position 0 is -2,
        // position 2 is player 0 and position 13 is player 11.
        for(int id = -2; id <= 11; id++) texts.push_back(worldPlayerName(id));
        openChooser(s->window(), 8, texts, [s](int i) {
            const int id = i - 2;
            // The player id is held both by the city and by the world, so both are written; the
            // team row below relies on the city's copy when it stores a choice.
            s->city->setPlayerId(id);
            s->world->setCityPlayer(s->city->cityId(), id);
            eCityEdit::refit(s->player, worldPlayerName(id));
            // A team belongs to the player and not to the city, so a new player can mean another
            // team, which is read from the world again.
            eCityEdit::refit(s->team, worldTeamName(s->world->playerTeam(id)));
        });
    });
    s->team = addRow(column, new eFramedButton(w), worldTeamName(s->world->playerTeam(player)), [s]() {
        std::vector<std::string> texts;
        for(int id = -2; id <= 11; id++) texts.push_back(worldTeamName(id));
        openChooser(s->window(), 8, texts, [s](int i) {
            // Sets the team of the city's player, so the change reaches every other city of that
            // player too.
            s->world->setPlayerTeam(s->city->playerId(), i - 2);
            eCityEdit::refit(s->team, worldTeamName(i - 2));
        });
    });
    s->capital = addRow(column, new eFramedButton(w), capitalText(s->city->capitalOf()), [s]() {
        std::vector<std::string> texts{"None"};
        // "None" takes position 0, so the ids are shifted by one: position 0 stores -1, position 1
        // stores 0 and position 12 stores 11.
        for(int id = 0; id <= 11; id++) texts.push_back(std::to_string(id));
        openChooser(s->window(), 8, texts, [s](int i) {
            s->city->setCapitalOf(i - 1);
            eCityEdit::refit(s->capital, capitalText(i - 1));
        });
    });
}

} // namespace

void eCitySettingsWidget::initialize(const std::shared_ptr<eWorldCity>& city, eGameBoard* board,
                                     eWorldBoard* world) {
    // Without a city or world the widget keeps its type and size and gets no rows. The board may
    // be null, as only the Atlantean flag needs it.
    if(!city || !world) return;
    setType(1);
    const double scale = interfaceScale();
    const int p = padding();
    const int width = static_cast<int>(660 * scale);
    const int height = static_cast<int>(540 * scale);
    resize(width, height);

    // The 8 paddings are 2 at each edge and 2 in each gap. With a width of 660 and p = 10, c is
    // 193 and the columns start at 20, 233 and 446, the last ending at 639.
    const int c = (width - 8 * p) / 3;
    const int xs[3] = {2 * p, c + 4 * p, 2 * c + 6 * p};
    eWidget* columns[3];
    for(int i = 0; i < 3; i++) {
        columns[i] = new eWidget(window());
        columns[i]->setNoPadding();
        columns[i]->resize(c, height - 4 * p);
        columns[i]->move(xs[i], 2 * p);
        addWidget(columns[i]);
    }

    auto s = std::make_shared<eCityEdit>();
    s->widget = this;
    s->city = city;
    s->board = board;
    s->world = world;
    // Must be set before addFirstColumn, which reads the attitude towards this player for its
    // label.
    s->human = world->activePlayerId();
    s->p = p;
    s->firstColumn = columns[0];
    addFirstColumn(s, columns[0]);
    addSecondColumn(s, columns[1]);
    addThirdColumn(s, columns[2]);

    // Needs the four optional rows that addFirstColumn created. It also stacks the first column,
    // so only the other two are stacked below.
    s->applyVisibility();
    columns[1]->stackVertically(p, true);
    columns[2]->stackVertically(p, true);
}

eCitySettingsWidget* showCitySettings(eMainWindow* window, const std::shared_ptr<eWorldCity>& city,
                                      eGameBoard* board, eWorldBoard* world) {
    if(!window) return nullptr;
    auto* const settings = new eCitySettingsWidget(window);
    // Runs before the dialog is shown, so it already has its final size when it is centred.
    settings->initialize(city, board, world);
    return showCentredDialog(window, settings) ? settings : nullptr;
}
