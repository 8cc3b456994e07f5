/*
 * Fills the info panel of a monument in one of three ways: a building report while it is
 * unfinished, a short text for a finished pyramid, and the god's help and attack buttons for a
 * finished sanctuary. The button actions reach the building through weak pointers, because it can
 * vanish while the panel is open. Their answers go to one shared message area, which is laid out
 * again after each message. With several enemy cities the attack goes through a choice dialog that
 * may outlast the panel, so a token tells whether the message area still exists.
 */
#include "ui/game/esanctuaryinfowidget.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdpointer.h"
#include "board/etexthelpers.h"
#include "buildings/ebuildingtype.h"
#include "buildings/emonument.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "campaign/eworldcity.h"
#include "characters/gods/egodtype.h"
#include "text/egametexts.h"
#include "ui/editor/echoosecitydialog.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/eprogressbar.h"
#include "ui/game/egamewidget.h"

namespace {

// Takes the text by value and returns it, so that calls can be nested. Each call replaces one
// occurrence.
std::string replaceFirstOf(std::string text, const std::string& what, const std::string& with) {
    replaceFirst(text, what, with);
    return text;
}

// What the help and attack actions share: the message line and the area
// that holds it with the buttons, kept at the central widget's bottom.
struct eActionArea {
    eWidget* central = nullptr;
    eWidget* area = nullptr;
    eLabel* message = nullptr;

    // The width is saved and put back so that stacking and fitting change only the height. The
    // area is then set against the bottom: in a central widget 200 high an area 60 high sits at y
    // 140, so a longer message grows upwards.
    void layout() const {
        area->stackVertically();
        const int w = area->width();
        area->fitHeight();
        area->setWidth(w);
        area->setY(central->height() - area->height());
    }
    // A new text can wrap to another number of lines, so the message is fitted again and the whole
    // area is moved with it.
    void say(int style, const std::string& text) const {
        message->setColourStyle(style);
        message->setText(text);
        message->fitContent();
        layout();
    }
};

// A button above a bar as wide as the button and I high.
eWidget* barColumn(eWidget* owner, const std::string& text, int value, eFramedButton*& button) {
    // The button is handed back through the reference so that the caller can set its action; the
    // returned column holds both widgets. The button must be fitted first, as the bar takes its
    // width.
    eMainWindow* const window = owner->window();
    const int unit = static_cast<int>(10 * owner->interfaceScale());
    auto* const col = new eWidget(window);
    col->setNoPadding();
    button = new eFramedButton(window);
    button->setRenderBackground(false);
    button->disableUnderline();
    button->setText(text);
    button->fitContent();
    auto* const bar = new eProgressBar(window);
    bar->setMinimum(0);
    bar->setMaximum(100);
    bar->setValue(value);
    bar->resize(button->width(), unit);
    col->addWidget(button);
    col->addWidget(bar);
    col->stackVertically(unit);
    col->fitContent();
    return col;
}

// Sends the god against the city and, with an area, says the answer there.
void attackCity(const eStdPointer<eSanctuary>& weak, const eActionArea* area, eCityId target,
                int godIndex) {
    // The god may be gone by the time a city is chosen; then nothing is sent and nothing is said.
    eSanctuary* const s = weak.get();
    if(!s) return;
    int reason = 0;
    int index = 25;
    int style = 0;
    if(!s->helpAttack(target, reason)) {
        // A refusal picks its text from the readiness, in style 2; an accepted attack keeps text
        // 25 and style 0.
        index = sanctuaryRefusedAttackText(s->helpAttackReadiness());
        style = 2;
    }
    // Without an area the attack has still been made; only the answer is left out.
    if(area) area->say(style, gameText(157, godIndex) + " " + gameText(59, index));
}

}  // namespace

// Lists what the monument still needs, one material a line in the table's order. Each material has
// a text for one piece and a text for more: 1 marble uses text 26 and 4 marble use text 27.
std::string monumentMaterialsText(const eMonument* monument) {
    struct eMaterial {
        eResourceType type;
        int one;
        int more;
    };
    static const eMaterial materials[] = {{eResourceType::marble, 26, 27},
                                          {eResourceType::wood, 30, 31},
                                          {eResourceType::sculpture, 32, 33},
                                          {eResourceType::orichalc, 34, 35},
                                          {eResourceType::blackMarble, 28, 29}};
    std::string text;
    bool any = false;
    for(const eMaterial& m : materials) {
        const int n = monument->spaceLeft(m.type);
        if(n < 1) continue;
        // The heading is added with the first material that is still needed, so it appears once
        // and not at all when nothing is left to deliver.
        if(!any) text = gameText(178, 25);
        any = true;
        text += "\n" + replaceFirstOf(gameText(178, n == 1 ? m.one : m.more), "[amount]",
                                      std::to_string(n));
    }
    return any ? text : gameText(178, 36);
}

// Gives the share of the help period that has passed, in whole percent and held between 5 and 100.
// Half a period gives 50, and no time at all still gives 5, so the bar is not empty. A period
// below 1 is raised to 1 to avoid dividing by zero.
int sanctuaryHelpBarValue(int timeSinceHelp) {
    const int period = std::max(1, eNumbers::god_help_period_i);
    const double v = std::floor(static_cast<double>(timeSinceHelp) / period * 100);
    return static_cast<int>(std::clamp(v, 5.0, 100.0));
}

// Rounds down and keeps the same 5 to 100 range as the help bar: a readiness of 0.376 gives 37 and
// 0.02 gives 5.
int sanctuaryAttackBarValue(double readiness) {
    return static_cast<int>(std::clamp(std::floor(readiness * 100), 5.0, 100.0));
}

// Splits 0 to 100 percent into six steps of 17, giving texts 19 to 24. A readiness of 0 gives 19,
// 0.5 gives 50 / 17 = 2 and so 21, and 1 gives 24. The clamp keeps the result below 25, the text
// of an accepted attack.
int sanctuaryRefusedAttackText(double readiness) {
    const int r = static_cast<int>(std::clamp(std::floor(readiness * 100), 0.0, 100.0));
    return 19 + r / 17;
}

// The first and last ranges have a text for each type, so 130 gives 117 and 178 gives 126. The
// three ranges between them share one text each. Other types give -1, which is not a text index.
// The numbers depend on the values of the building type enum.
int pyramidInfoText(int type) {
    if(type >= 127 && type <= 133) return 114 + (type - 127);
    if(type >= 134 && type <= 147) return 121;
    if(type >= 148 && type <= 161) return 122;
    if(type >= 162 && type <= 175) return 123;
    if(type >= 176 && type <= 180) return 124 + (type - 176);
    return -1;
}

void eSanctuaryInfoWidget::initialize(eMonument* monument) {
    // The cast is null for a monument that is not a sanctuary, and the branches below use that to
    // tell the two kinds apart.
    auto* const sanctuary = dynamic_cast<eSanctuary*>(monument);
    const int progress = monument->progress();
    eGameBoard* const board = monument->getBoard();

    if(progress < 100) {
        eInfoWidget::initialize(
            replaceFirstOf(gameText(178, 2), "[monument]", buildingName(monument)));
        if(!monument->hasRoadAccess()) addText(gameText(69, 4));
        if(monument->deliveriesStopped()) addText(gameText(132, 130));
        eBoardCity* const city = board ? board->boardCity(monument->cityId()) : nullptr;
        // A monument whose city cannot be found gets the same line as one whose city has no
        // artisans' guild.
        if(!city || city->countBuildingsMatching(eBuildingType::artisansGuild) == 0) {
            addText(gameText(178, 0));
        }
        const std::string percent = std::to_string(progress) + "%";
        if(sanctuary) {
            const std::string god = gameText(157, godTextIndex(sanctuary->godType()));
            addText(replaceFirstOf(replaceFirstOf(gameText(178, 23), "[god]", god),
                                   "[percent_complete]", percent));
        } else {
            addText(replaceFirstOf(buildingName(monument) + " " + gameText(178, 24),
                                   "[percent_complete]", percent));
        }
        addText(monumentMaterialsText(monument));

        eWidget* const central = addCentralWidget();
        auto* const halt = new eFramedButton(window());
        halt->setRenderBackground(false);
        halt->disableUnderline();
        halt->setText(gameText(132, monument->deliveriesStopped() ? 113 : 112));
        halt->fitContent();
        central->addWidget(halt);
        halt->align(eAlignment::bottom | eAlignment::hcenter);
        // The action outlives this call and the monument may be removed meanwhile, hence the weak
        // pointer. The button is held directly because the action belongs to it.
        const eStdPointer<eMonument> weak(monument);
        halt->setPressAction([weak, halt]() {
            eMonument* const m = weak.get();
            if(!m) return;
            m->setDeliveriesStopped(!m->deliveriesStopped());
            halt->setText(gameText(132, m->deliveriesStopped() ? 113 : 112));
            halt->fitContent();
            // The two texts differ in width, so the button is centred again after fitting. Only x
            // is set, and the button keeps its place at the bottom.
            if(eWidget* const parent = halt->parent()) {
                halt->setX((parent->width() - halt->width()) / 2);
            }
        });
        return;
    }

    if(!sanctuary) {
        eInfoWidget::initialize(buildingName(monument));
        const std::string god = gameText(157, godTextIndex(pyramidGodType(monument->type())));
        const std::string text = gameText(132, pyramidInfoText(static_cast<int>(monument->type())));
        // The replacement is nested because one call fills one place, and the text may name the
        // god twice. With a single mention the second call finds nothing to replace.
        addText(replaceFirstOf(replaceFirstOf(text, "[god]", god), "[god]", god));
        return;
    }

    const int c = godTextIndex(sanctuary->godType());
    eInfoWidget::initialize(buildingName(sanctuary));
    addText(eBuilding::infoTexts(sanctuary).state);
    eWidget* const central = addCentralWidget();
    eEmployingBuildingInfoWidget::initialize(sanctuary);
    // This width is the wrap limit for the description and the messages, and later the space the
    // buttons are centred in.
    const int x = central->width();

    auto* const description = new eLabel(window());
    description->setNoPadding();
    description->setSmallFontSize();
    description->setWrapWidth(x);
    // The texts of group 132 stand in blocks of 14, one entry per god, so the god's index is added
    // to each block's start: index 3 reads 69, 83 and 97.
    description->setText(" " + gameText(132, c + 66) + " " + gameText(132, c + 80) + " " +
                         gameText(132, c + 94));
    description->fitContent();
    central->addWidget(description);
    description->move(0, 0);

    // The actions copy this struct, but the copies point to the same widgets, so they may be used
    // only while the panel exists.
    eActionArea area;
    area.central = central;
    area.area = new eWidget(window());
    area.area->setNoPadding();
    area.area->setWidth(x);
    central->addWidget(area.area);
    area.message = new eLabel(window());
    area.message->setNoPadding();
    area.message->setSmallFontSize();
    area.message->setWrapWidth(x);
    area.message->fitContent();
    area.area->addWidget(area.message);

    auto* const buttons = new eWidget(window());
    buttons->setNoPadding();
    const eStdPointer<eSanctuary> weak(sanctuary);
    eFramedButton* help = nullptr;
    buttons->addWidget(barColumn(buttons, gameText(132, c + 10),
                                 sanctuaryHelpBarValue(sanctuary->timeSinceHelp()), help));
    help->setPressAction([weak, area, c]() {
        eSanctuary* const s = weak.get();
        if(!s) return;
        // The starting values are the answer for an absent god. For god index 3 that is text 55;
        // granted help gives 27, and a refusal gives 55 when the reason is 0 and 41 otherwise.
        int index = c + 52;
        int style = 2;
        // An absent god cannot be asked; the request is not even made.
        if(!s->godAway()) {
            int reason = 0;
            if(s->askForHelp(reason)) {
                index = c + 24;
                style = 0;
            } else {
                index = reason == 0 ? c + 52 : c + 38;
            }
        }
        area.say(style, gameText(132, index));
    });

    // Without a board the list of enemies stays empty, and then no attack button is made.
    const int team = board ? board->teamOfPlayer(sanctuary->playerId()) : -1;
    const std::vector<eCityId> enemies =
        board ? board->activeCityIdsOfOtherTeams(team) : std::vector<eCityId>{};
    if(!enemies.empty()) {
        eFramedButton* attack = nullptr;
        buttons->addWidget(barColumn(buttons, gameText(156, 27),
                                     sanctuaryAttackBarValue(sanctuary->helpAttackReadiness()),
                                     attack));
        eGameWidget* const view = gameWidget();
        // The button's action holds the token; the city choice, which may
        // outlive the panel, speaks only while the token lives.
        const auto token = std::make_shared<char>(0);
        attack->setPressAction([weak, area, c, enemies, board, view, token, this]() {
            if(!weak.get()) return;
            // A single enemy city is attacked at once, as there is nothing to choose.
            if(enemies.size() == 1) {
                attackCity(weak, &area, enemies.front(), c);
                return;
            }
            auto* const dialog = new eChooseCityDialog(window());
            // The dialog offers only the enemy cities that were found when the panel was built.
            dialog->setFilter([enemies](const std::shared_ptr<eWorldCity>& city) {
                return std::find(enemies.begin(), enemies.end(), city->cityId()) != enemies.end();
            });
            // The dialog gets a weak reference on purpose: a shared one would keep the token
            // alive, and the answer would be written to widgets that no longer exist.
            const std::weak_ptr<char> panelAlive = token;
            dialog->initialize(
                board ? board->worldBoard() : nullptr,
                [weak, area, c, panelAlive](const std::shared_ptr<eWorldCity>& city) {
                    if(!city) return;
                    attackCity(weak, panelAlive.expired() ? nullptr : &area, city->cityId(), c);
                },
                false);
            // The dialog opens over the game view when there is one; otherwise it becomes a child
            // of this panel.
            if(view) {
                view->openDialog(dialog);
            } else {
                addWidget(dialog);
            }
        });
    }
    // The row must be stacked and fitted before it can be centred by its width. The area is laid
    // out last, when the message and the buttons are both in it and its height is known.
    buttons->stackHorizontally(static_cast<int>(10 * interfaceScale()));
    buttons->fitContent();
    area.area->addWidget(buttons);
    buttons->setX((x - buttons->width()) / 2);
    area.layout();
}
