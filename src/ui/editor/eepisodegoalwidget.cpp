/*
 * Builds the controls that edit one goal in place. A description line stands over a block of
 * buttons, and a switch on the goal's type picks which buttons the block gets. The button actions
 * hold the shared goal and write straight into its target, secondary and required fields, so there
 * is no confirm step. Many of them then run a shared refresh closure, which rewrites the
 * description and centres it again. The widget must have its size before initialize, because the
 * content is centred inside it.
 */
#include "ui/editor/eepisodegoalwidget.h"

#include <functional>
#include <vector>

#include "board/egameboard.h"
#include "buildings/pyramids/epyramid.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/ecitybutton.h"
#include "ui/editor/edatebutton.h"
#include "ui/editor/egodbutton.h"
#include "ui/editor/emonsterbutton.h"
#include "ui/editor/epyramidbutton.h"
#include "ui/editor/eresourcebutton.h"
#include "ui/elabel.h"
#include "ui/evaluewidgets.h"

std::string goalDescription(const eEpisodeGoal* goal, eGameBoard* board) {
    if(!goal || !board) return {};
    return goal->text(false, false, *board);
}

namespace {
// The strengths a military goal offers, in the chooser's order.
const std::vector<int> sStrengths{2, 0, 1, 6};

// Whether a pyramid type belongs to one of the god families.
bool godPyramid(int type) { return type >= 134 && type <= 175; }

using eRefresh = std::function<void()>;
using eGoalPtr = std::shared_ptr<eEpisodeGoal>;

// A button of the goal's required amount, 0 to maximum; a change
// refreshes the description.
eValueButton* requiredButton(eWidget* editor, const eGoalPtr& goal, int maximum,
                             const eRefresh& refresh) {
    auto* const b = new eValueButton(editor->window());
    b->initialize(0, maximum);
    b->setValue(goal->required);
    // The action is attached after the starting value is set, so filling the button cannot run
    // refresh while the layout is still being built. The captured shared pointer keeps the goal
    // alive as long as the button can change it.
    b->setValueChangeAction([goal, refresh](int v) {
        goal->required = v;
        refresh();
    });
    return b;
}

// A framed button sized to its first text, whose press offers the texts
// (rowsPerColumn to a column); a choice goes to chosen and the button shows
// the chosen text at the size it has.
eFramedButton* namedChoiceButton(eWidget* editor, const std::string& text,
                                 const std::vector<std::string>& names, int rowsPerColumn,
                                 const std::function<void(int)>& chosen) {
    auto* const b = new eFramedButton(text, editor->window());
    b->disableUnderline();
    b->fitContent();
    eMainWindow* const w = editor->window();
    // Names and chosen are captured by value, because the chooser calls back after this function
    // and the press have returned. The same index picks the new text and goes to chosen, so the
    // caller's mapping must follow the order of names.
    b->setPressAction([w, b, names, rowsPerColumn, chosen]() {
        openChooser(w, rowsPerColumn, names, [b, names, chosen](int i) {
            if(i < 0 || i >= static_cast<int>(names.size())) return;
            chosen(i);
            b->setText(names[static_cast<size_t>(i)]);
        });
    });
    return b;
}

eGodButton* godButton(eWidget* editor, int god, const std::function<void(eGodType)>& chosen) {
    auto* const b = new eGodButton(editor->window());
    b->initialize(chosen);
    b->setSavedGod(god);
    return b;
}

// Adds the buttons of the goal's kind to block.
void addKindButtons(eWidget* editor, eWidget* block, const eGoalPtr& goal, eGameBoard* board,
                    const eRefresh& refresh) {
    eMainWindow* const w = editor->window();
    const auto add = [block](eWidget* b) { block->addWidget(b); };
    // The three number fields change meaning with the type. Target is a god, a strength, a city
    // id, a good or a day, for example, and required is an amount for some types and a year for
    // types 9 and 10. A new case has to read and write the fields in the same way as the code that
    // uses that type.
    switch(goal->type) {
    case 0:
    case 1:
    case 13:
    case 15: add(requiredButton(editor, goal, 99999, refresh)); break;
    case 11: add(requiredButton(editor, goal, 99, refresh)); break;
    case 2:
        add(godButton(editor, goal->target, [goal, refresh](eGodType g) {
            goal->target = static_cast<int>(g);
            refresh();
        }));
        break;
    case 3: {
        std::vector<std::string> names;
        for(const int s : sStrengths) names.push_back(goalStrengthName(s));
        add(namedChoiceButton(editor, goalStrengthName(goal->target), names, 8,
                              [goal, refresh](int i) {
                                  // The position in the chooser is not the strength itself: the
                                  // first entry stores 2, the second 0 and the last 6.
                                  goal->target = sStrengths[static_cast<size_t>(i)];
                                  refresh();
                              }));
        add(requiredButton(editor, goal, 99999, refresh));
        break;
    }
    case 4: {
        add(godButton(editor, goal->target, [goal, refresh](eGodType g) {
            goal->target = static_cast<int>(g);
            refresh();
        }));
        auto* const quest = new eSwitchButton(w);
        quest->disableUnderline();
        quest->addValue("1");
        quest->addValue("2");
        quest->fitValues();
        // Secondary holds the position in the switch, counted from zero: 0 shows "1" and 1 shows
        // "2".
        quest->setValue(goal->secondary);
        quest->setSwitchAction([goal](int i) { goal->secondary = i; });
        add(quest);
        break;
    }
    case 5: {
        auto* const b = new eMonsterButton(w);
        b->initialize([goal, refresh](eMonsterType m) {
            goal->target = static_cast<int>(m);
            refresh();
        }, false, false);
        b->setMonster(static_cast<eMonsterType>(goal->target));
        add(b);
        break;
    }
    case 6: {
        eWorldBoard* const world = board ? board->worldBoard() : nullptr;
        auto* const b = new eCityButton(w);
        b->initialize(world, [goal, refresh](const std::shared_ptr<eWorldCity>& c) {
            // A choice without a city leaves the old target in place, as there is no id to store.
            if(!c) return;
            goal->target = c->cityId();
            refresh();
        }, false);
        // The goal keeps only the city's id, so the button needs the world board to find the city
        // again. Without a board it starts with no city.
        b->setCity(world ? world->city(goal->target) : nullptr);
        add(b);
        break;
    }
    case 7: {
        std::vector<std::string> names;
        for(int i = 0; i < 7; i++) names.push_back(goalHouseLevelName(0, i));
        for(int i = 0; i < 5; i++) names.push_back(goalHouseLevelName(1, i));
        add(namedChoiceButton(editor, goalHouseLevelName(goal->target, goal->secondary), names,
                              7, [goal, refresh](int i) {
                                  // The names are the seven common levels followed by the five
                                  // elite ones, so positions 0 to 6 are common and 7 to 11 elite.
                                  // Position 6 stores target 0 and secondary 6; position 9 stores
                                  // target 1 and secondary 2.
                                  goal->target = i > 6 ? 1 : 0;
                                  goal->secondary = i > 6 ? i - 7 : i;
                                  refresh();
                              }));
        add(requiredButton(editor, goal, 99999, refresh));
        break;
    }
    case 8:
    case 12: {
        auto* const b = new eResourceButton(w);
        b->initialize([goal, refresh](eResourceType t) {
            goal->target = t.value();
            refresh();
        }, eResourceType(0xfffff), false, false);
        // A set-aside or production goal always names a good.
        if(goal->target == 0) goal->target = 0x8000;
        b->setResource(eResourceType(goal->target));
        add(b);
        // Type 8 allows amounts up to 99999, type 12 only up to 999.
        add(requiredButton(editor, goal, goal->type == 8 ? 99999 : 999, refresh));
        break;
    }
    case 9:
    case 10: {
        auto* const b = new eDateButton(w);
        b->initialize();
        // The date is spread over the three fields as day, month and year, in that order. The
        // change action below must write them back in the same order.
        b->setDate(eDate(goal->target, goal->secondary, goal->required));
        b->setDateChangeAction([goal](const eDate& d) {
            goal->target = d.day;
            goal->secondary = d.month;
            goal->required = d.year;
        });
        add(b);
        break;
    }
    case 14: {
        auto* const pyramid = new ePyramidButton(w);
        auto* const god = new eGodButton(w);
        auto* const amount = new eValueButton(w);
        // All three buttons are created before this action because it changes the other two. A
        // type from 134 to 175 shows the god button, type -1 shows the amount button, and any
        // other type hides both.
        pyramid->initialize([goal, god, amount](eBuildingType t) {
            const int type = static_cast<int>(t);
            if(godPyramid(type)) god->setGod(pyramidGodType(t));
            god->setVisible(godPyramid(type));
            // A new choice resets the amount: 1 for type -1, where the user can then change it,
            // and 100 for any other type, where the amount button is hidden.
            goal->required = type == -1 ? 1 : 100;
            amount->setVisible(type == -1);
            amount->setValue(goal->required);
            goal->target = type;
        });
        pyramid->setType(static_cast<eBuildingType>(goal->target));
        god->initialize([goal, refresh](eGodType g) {
            // The god is not stored on its own but is part of the pyramid type, so choosing one
            // swaps the target for the matching type of that god. Types outside the god families
            // have no such variant and stay as they are.
            if(godPyramid(goal->target)) {
                goal->target = static_cast<int>(
                        pyramidTypeForGod(static_cast<eBuildingType>(goal->target), g));
            }
            refresh();
        });
        if(godPyramid(goal->target)) {
            god->setGod(pyramidGodType(static_cast<eBuildingType>(goal->target)));
        }
        // The starting state follows the same rule as a later choice. A target of 140 shows the
        // god button and hides the amount; a target of -1 does the opposite.
        god->setVisible(godPyramid(goal->target));
        amount->initialize(0, 9);
        amount->setValue(goal->required);
        amount->setValueChangeAction([goal, refresh](int v) {
            goal->required = v;
            refresh();
        });
        amount->setVisible(goal->target == -1);
        add(pyramid);
        add(god);
        add(amount);
        break;
    }
    default: break;
    }
}
} // namespace

// The text numbers do not follow the strength values, so each is mapped by hand. A target that is
// not offered gives an empty name, and the strength button then starts blank.
std::string goalStrengthName(int strength) {
    switch(strength) {
    case 0: return gameText(138, 72);
    case 1: return gameText(138, 71);
    case 2: return gameText(138, 74);
    case 6: return gameText(138, 73);
    default: return {};
    }
}

std::string goalHouseLevelName(int elite, int level) {
    // Elite levels 0 to 4 use texts 10 to 14 and common levels 0 to 6 use texts 2 to 8. Elite
    // level 2 is text 12, for instance, and common level 2 is text 4.
    if(elite != 0) return level >= 0 && level <= 4 ? gameText(28, level + 10) : std::string();
    return level >= 0 && level <= 6 ? gameText(28, level + 2) : std::string();
}

void eEpisodeGoalWidget::initialize(const std::shared_ptr<eEpisodeGoal>& goal,
                                    eGameBoard* board) {
    const int p = padding();
    setType(1);
    auto* const column = new eWidget(window());
    column->setNoPadding();
    addWidget(column);
    auto* const label = new eLabel(window());
    label->setSmallFontSize();
    label->setSmallPadding();
    column->addWidget(label);
    if(!goal) return;

    // The closure is copied into the button actions, so it holds the goal by shared pointer. The
    // label and column are bare pointers that belong to the same editor as the buttons, while the
    // board must outlive the editor.
    const eRefresh refresh = [label, column, goal, board]() {
        label->setText(goalDescription(goal.get(), board));
        label->fitContent();
        label->setX((column->width() - label->width()) / 2);
    };
    // This first run gives the label its text and height, which the stacking below needs. Its
    // horizontal place is not final yet, because the column has not been fitted.
    refresh();

    auto* const block = new eWidget(window());
    block->setNoPadding();
    addKindButtons(this, block, goal, board, refresh);
    // Hidden buttons keep their place.
    block->stackVertically(p);
    block->fitContent();

    column->addWidget(block);
    column->stackVertically(0);
    column->fitContent();
    // Label and buttons move as one block. In an editor 400 wide, a column 250 wide is placed at
    // 75.
    column->move((width() - column->width()) / 2, (height() - column->height()) / 2);
    // The column has its final width only now, so the label is centred a second time.
    refresh();
}
