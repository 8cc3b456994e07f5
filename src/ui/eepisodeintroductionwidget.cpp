/*
 * Builds the framed screen that presents an episode or campaign: heading, title, goals, scrolled
 * text and a bottom row. The type decides the variant: 0 adds the difficulty chooser and proceed
 * button, 1 shows the goals' progress and lets the player set goods aside, 3 uses the campaign's
 * title and has no goals. The parts of fixed height are built and measured first, because the text
 * scroller gets the height they leave. Button callbacks outlive the building method, so they
 * capture shared pointers or copies of what they need, and plain pointers to the board and to
 * widgets.
 */
#include "ui/eepisodeintroductionwidget.h"

#include <algorithm>

#include "app/esettings.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eresourcetype.h"
#include "board/etexthelpers.h"
#include "campaign/ecampaign.h"
#include "campaign/edifficulty.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/ebutton.h"
#include "ui/eframedbutton.h"
#include "ui/eframedwidget.h"
#include "ui/escrollwidget.h"

namespace {

// The check-box picture of a met (0) or unmet (1) goal; null before the
// interface textures exist.
std::shared_ptr<eTexture> goalIcon(const eInterfaceTextures* ui, bool met) {
    // Both pictures must be there, since either index may be asked for.
    if(!ui || ui->panelingButton407.size() < 2) return nullptr;
    return ui->panelingButton407.getTexture(met ? 0 : 1);
}

// What the player's cities hold of the resource together. The treasury is
// the owner's, shared by all his cities: it counts once.
int playerStock(eGameBoard& board, const std::vector<eCityId>& ids, eResourceType resource) {
    // Two cities with 5 and 7 give 12. For drachmas the first city found on the board answers for
    // all; ids without a city are passed over, and with no city the sum is 0.
    int sum = 0;
    for(const eCityId id : ids) {
        const eBoardCity* const city = board.boardCity(id);
        if(!city) continue;
        const int count = city->resourceCount(resource);
        if(resource == eResourceType::drachmas) return count;
        sum += count;
    }
    return sum;
}

// The difficulty chooser's state, shared by its two arrow buttons.
struct eDifficultyChoice {
    // Goes with the eDifficulty::hero that initialize writes to the campaign: a change to one
    // needs the same change to the other.
    int difficulty = 2;
    // Belongs to the widget tree. It must be set before show() is called, which uses it without a
    // check.
    eLabel* label = nullptr;
    std::string caption;
    std::shared_ptr<eCampaign> campaign;

    void show() {
        label->setText("  " + caption + "  " + difficultyName(eDifficulty(difficulty)));
        label->fitContent();
    }
    void change(int delta) {
        const int next = difficulty + delta;
        // Steps beyond 0 to 4 are ignored as a whole: at 4 the up button changes neither the label
        // nor the campaign.
        if(next < 0 || next > 4) return;
        difficulty = next;
        show();
        if(campaign) campaign->setDifficulty(eDifficulty(difficulty));
    }
};

} // namespace

// The product is cut to a whole number before the factor 3/2 and again after it: a scale of 1
// gives 15, a scale of 1.5 gives 22.
int eEpisodeIntroductionWidget::margin(int uiSize) {
    return (3 * static_cast<int>(10 * ::interfaceScale(uiSize))) / 2;
}

// The campaign may be null: titles are then empty, the goals have no board to be described with,
// and the difficulty buttons change just their label.
void eEpisodeIntroductionWidget::initialize(
    const std::shared_ptr<eCampaign>& campaign, const std::string& heading,
    const std::string& text, const std::vector<std::shared_ptr<eEpisodeGoal>>& goals,
    const std::function<void()>& proceedAction, int type) {
    eMainWindow* const w = window();
    const int uiSize = resolution().uiSize();
    const int m = margin(uiSize);
    const auto* const ui = interfaceTexturesOfSize(uiSize);
    if(type == 0 || type == 3) setTexture(ui ? ui->episodeIntroPicture : nullptr);

    eEpisode* const episode = campaign ? campaign->currentEpisode() : nullptr;
    const bool colony = campaign && campaign->currentEpisodeType == eEpisodeType::colony;

    // A height of 768 gives a frame 512 high and 768 wide; the frame's width follows from the
    // screen's height, not from its width.
    const int fh = (2 * height()) / 3;
    const int fw = fh * 3 / 2;
    auto* const frame = new eFramedWidget(w);
    frame->setType(1);
    frame->resize(fw, fh);

    auto* const inner = new eWidget(w);
    inner->setNoPadding();
    inner->resize(fw - 2 * m, fh - 2 * m);
    inner->move(m, m);
    frame->addWidget(inner);

    auto* const headingLabel = new eLabel(w);
    headingLabel->setNoPadding();
    headingLabel->setHugeFontSize();
    headingLabel->setText(heading);
    headingLabel->fitContent();
    inner->addWidget(headingLabel);
    headingLabel->align(eAlignment::hcenter);

    auto* const subtitle = new eLabel(w);
    subtitle->setNoPadding();
    if(type == 3) subtitle->setText(campaign ? campaign->title : std::string());
    else subtitle->setText(episode ? episode->title : std::string());
    subtitle->fitContent();
    inner->addWidget(subtitle);

    // Stays 0 for type 3, so the scroller's height below can subtract it in each case.
    int goalsHeight = 0;
    if(type != 3) {
        auto* const box = new eFramedWidget(w);
        box->setType(2);
        box->setNoPadding();
        box->setWidth(inner->width());
        auto* const list = new eWidget(w);
        list->setNoPadding();
        list->setWidth(inner->width() - 2 * m);
        list->move(m, m);
        box->addWidget(list);

        eGameBoard* const board = episode ? episode->board : nullptr;
        bool atlantean = false;
        std::vector<eCityId> playerCityIds;
        if(board) {
            eWorldBoard* const world = board->worldBoard();
            if(world) {
                // Stops at the first home city of the world, even if the board has no city for it;
                // atlantean then stays false.
                for(const auto& c : world->cities()) {
                    if(!c || !c->isHome()) continue;
                    if(const eBoardCity* const home = board->boardCity(c->cityId())) {
                        atlantean = home->atlantean();
                    }
                    break;
                }
                playerCityIds = board->cityIdsOfPlayer(world->activePlayerId());
            }
            // Brings the counts up to date before checkGoals and before playerStock reads them
            // below.
            for(const eCityId id : playerCityIds) {
                if(eBoardCity* const city = board->boardCity(id)) city->recountResources();
            }
            // Has to come before the loop, which picks each goal's icon and its button by met().
            if(type == 1) board->checkGoals();
        }

        for(const auto& goal : goals) {
            if(!goal) continue;
            auto* const row = new eWidget(w);
            row->setNoPadding();
            row->setWidth(list->width());

            auto* const icon = new eLabel(w);
            icon->setNoPadding();
            icon->setTexture(goalIcon(ui, goal->met()));
            icon->fitContent();
            auto* const goalText = new eLabel(w);
            goalText->setSmallFontSize();
            goalText->setHalfPadding();
            // Before the episode starts its own goals hold their spans: a
            // date goal is described by the date the start will set.
            const auto described = type == 0 && episode ? goal->startedCopy(episode->date) : goal;
            goalText->setText(board ? described->text(colony, atlantean, *board) : std::string());
            goalText->fitContent();
            row->addWidget(icon);
            row->addWidget(goalText);
            // Icon and text are stacked and the row's height is set before the button or status is
            // added, so that later widget is aligned to the right and does not join the stacking.
            // The vertical centring also needs this height.
            row->stackHorizontally(m);
            row->fitHeight();
            icon->align(eAlignment::vcenter);
            goalText->align(eAlignment::vcenter);
            list->addWidget(row);

            // Outside type 1, or without a board, a goal shows just its icon and text.
            if(type != 1 || !board) continue;
            // The cast is made for each goal, but the value is used as a resource only where
            // setAside holds.
            const auto resource = eResourceType(goal->target);
            const bool setAside = goal->type == static_cast<int>(eEpisodeGoalType::setAside);
            // The button appears once the cities together hold the required amount: 20 required
            // with stocks of 12 and 9 makes 21, which is enough.
            if(setAside && !goal->met() &&
               playerStock(*board, playerCityIds, resource) >= goal->required) {
                auto* const b = new eFramedButton(w);
                b->setRenderBackground(true);
                b->disableUnderline();
                b->setHalfPadding();
                b->setSmallFontSize();
                b->setText(gameText(194, 61));
                int hw = 0;
                int hh = 0;
                // The hint depends on the text and font, so both are set before it is asked for.
                b->sizeHint(hw, hh);
                // Twice the padded text width: a hint of 40 with padding 5 gives 100.
                b->resize(2 * (hw + 2 * b->padding()), hh + 2 * b->padding());
                row->addWidget(b);
                b->align(eAlignment::right | eAlignment::vcenter);
                // The shared goal lives on with the button. The board is held as a plain pointer
                // and must outlast this screen.
                b->setPressAction([board, resource, goal, b, icon, ui, playerCityIds]() {
                    // Takes what is still missing, the treasury once, and
                    // records what was taken.
                    int remaining = goal->required - std::max(0, goal->value);
                    // With 20 required, nothing recorded and stocks of 12 and 9, the first city
                    // gives 12, the second 8, and the recorded value ends at 20.
                    for(const eCityId id : playerCityIds) {
                        if(remaining <= 0) break;
                        eBoardCity* const city = board->boardCity(id);
                        if(!city) continue;
                        const int available = city->resourceCount(resource);
                        // The result counts, not the request: if a city gives less, the rest is
                        // asked of the next one.
                        const int taken = city->takeResource(resource, std::min(remaining, available));
                        remaining -= taken;
                        // A negative value counts as 0, as it does for the missing amount above,
                        // so the two stay in step.
                        goal->value = std::max(0, goal->value) + taken;
                        // The next city would draw on the same treasury again.
                        if(resource == eResourceType::drachmas) break;
                    }
                    // If something is still missing, the button stays and another press goes on
                    // from the recorded value.
                    if(!goal->met()) return;
                    // Hidden and not deleted, because this handler belongs to the button itself.
                    b->setVisible(false);
                    icon->setTexture(goalIcon(ui, true));
                });
            } else {
                // Also reached by set-aside goals that are met or that the stock does not cover
                // yet.
                const std::string status = goal->statusText(*board);
                if(status.empty()) continue;
                auto* const statusLabel = new eLabel(w);
                statusLabel->setSmallFontSize();
                statusLabel->setHalfPadding();
                statusLabel->setText(status);
                statusLabel->fitContent();
                row->addWidget(statusLabel);
                statusLabel->align(eAlignment::right | eAlignment::vcenter);
            }
        }
        // Runs once all rows are in place; the box then takes the list's height plus m above and
        // below.
        list->stackVertically(0);
        list->fitHeight();
        box->setHeight(list->height() + 2 * m);
        inner->addWidget(box);
        goalsHeight = box->height();
    }

    auto* const bottom = new eWidget(w);
    bottom->setNoPadding();
    bottom->setWidth(inner->width());
    if(type == 0) {
        // Both arrow buttons share this state through their callbacks, which keep it alive after
        // this method returns.
        const auto choice = std::make_shared<eDifficultyChoice>();
        choice->campaign = campaign;
        choice->caption = gameText(44, 219);
        // Opening the screen sets the campaign to this difficulty, so that label and campaign
        // agree before any arrow is pressed.
        if(campaign) campaign->setDifficulty(eDifficulty::hero);
        choice->label = new eLabel(w);
        choice->label->setNoPadding();
        choice->label->setSmallFontSize();
        choice->show();

        auto* const chooser = new eWidget(w);
        chooser->setNoPadding();
        auto* const up = new eUpButton(w);
        up->setPressAction([choice]() { choice->change(1); });
        auto* const down = new eDownButton(w);
        down->setPressAction([choice]() { choice->change(-1); });
        chooser->addWidget(up);
        chooser->addWidget(down);
        // The label stands last, so a longer difficulty name grows to the right and does not run
        // over the arrows.
        chooser->addWidget(choice->label);
        chooser->stackHorizontally(0);
        chooser->fitContent();
        bottom->addWidget(chooser);

        auto* const proceedRow = new eWidget(w);
        proceedRow->setNoPadding();
        auto* const label = new eLabel(w);
        label->setSmallFontSize();
        label->setSmallPadding();
        label->setText(gameText(62, 5));
        label->fitContent();
        auto* const proceed = new eProceedButton(w);
        proceed->setPressAction(proceedAction);
        proceedRow->addWidget(label);
        proceedRow->addWidget(proceed);
        proceedRow->stackHorizontally(2 * m);
        proceedRow->fitContent();
        label->align(eAlignment::vcenter);
        proceed->align(eAlignment::vcenter);
        bottom->addWidget(proceedRow);
        proceedRow->align(eAlignment::right);
    } else if(type == 1) {
        // This variant offers a line of text and no button, so proceedAction is not used here.
        auto* const label = new eLabel(w);
        label->setNoPadding();
        label->setSmallFontSize();
        label->setText(gameText(13, 1));
        label->fitContent();
        bottom->addWidget(label);
        label->align(eAlignment::hcenter);
    } else {
        // Type 3 and any other value end here, with a single button that runs proceedAction.
        auto* const b = new eFramedButton(w);
        b->setRenderBackground(false);
        b->disableUnderline();
        b->setText(gameText(62, 2));
        b->fitContent();
        b->setPressAction(proceedAction);
        bottom->addWidget(b);
        b->align(eAlignment::hcenter);
    }
    // The scroller's height below subtracts this one, so the row must be fitted first.
    bottom->fitHeight();

    auto* const scroller = new eTextScroller(w);
    // The 4 * m stands for the gaps between the five stacked parts. With fh = 512 and m = 15, 422
    // are left for the scroller and the four measured heights together.
    scroller->resize(inner->width(), (fh - 2 * m) - 4 * m - subtitle->height() -
                                         headingLabel->height() - goalsHeight - bottom->height());
    scroller->initialize();
    scroller->frameLabel()->setSmallFontSize();
    scroller->scrollLabel()->setSmallFontSize();
    scroller->frameLabel()->setHalfPadding();
    // The text comes in as a const reference and the conversion works in place, so it needs a
    // copy.
    std::string converted = text;
    convertTextMarkup(converted);
    scroller->setText(converted);
    inner->addWidget(scroller);
    // Built before the scroller but added after it, since the order of the children is their order
    // from top to bottom.
    inner->addWidget(bottom);

    inner->stackVertically(m);

    addWidget(frame);
    frame->align(eAlignment::center);
}
