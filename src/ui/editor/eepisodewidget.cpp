/*
 * Lays out one episode as a row of four columns: number, second button, settings and mark. The
 * second button depends on the row: a city choice for a colony, an append button for the last
 * parent episode, and the colony-follows toggle for the others. Changes to the list of episodes go
 * out through the callbacks the owner passed in, while the toggle, the city choice, the settings
 * dialog and the copy chooser work on the episode itself.
 */
#include "ui/editor/eepisodewidget.h"

#include <string>
#include <vector>

#include "app/emainwindow.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/ecitybutton.h"
#include "ui/editor/eeditorsettingsmenu.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"

namespace {
// The copy entries have texts of their own for the first ten positions.
constexpr int sNumberedCopyTexts = 10;

// A row button: tiny font, half padding, no underline, fitted to its text.
eFramedButton* rowButton(eMainWindow* w, const std::string& text, const std::string& tooltip) {
    auto* const b = new eFramedButton(w);
    b->setTinyFontSize();
    b->setHalfPadding();
    b->disableUnderline();
    b->setText(text);
    b->fitContent();
    b->setTooltip(tooltip);
    return b;
}

// A plain column width wide and as high as the one child it holds, the
// child centred horizontally.
eWidget* column(eMainWindow* w, int width, eWidget* child) {
    auto* const c = new eWidget(w);
    c->setNoPadding();
    c->addWidget(child);
    // Fitting comes first to take the child's height, then the width is forced to the column's.
    // The child is centred last because its place depends on that width.
    c->fitContent();
    c->setWidth(width);
    child->align(eAlignment::hcenter);
    return c;
}

// The text and tooltip of the colony-follows toggle for the flag.
void showColonyFollows(eFramedButton* b, int follows) {
    b->setText(follows ? gameText(195, 15) : gameText(195, 14));
    b->setTooltip(follows ? gameText(278, 11) : gameText(278, 12));
}

std::string copyEntryText(int k) {
    // Positions count from zero, so 0 to 9 take texts 34 to 43. Later ones use the numbered text
    // with the position plus one: k = 12 reads as episode 13.
    if(k < sNumberedCopyTexts) return gameText(195, 34 + k);
    return numberedLanguageText("copy_episode_n", static_cast<size_t>(k) + 1);
}
} // namespace

void eEpisodeWidget::initialize(int index, int c, eCampaign* campaign,
                                const std::shared_ptr<eEpisode>& episode, bool firstParent,
                                bool last, const eAction& append, const eAction& insert,
                                const eAction& remove, const eAction& endHere,
                                const eAction& select, bool colony,
                                const eIndexAction& openBoard) {
    eMainWindow* const w = window();
    setNoPadding();

    auto* const number = new eLabel(w);
    number->setTinyFontSize();
    number->setNoPadding();
    number->setText(std::to_string(index + 1) + ".");
    number->fitContent();
    // A parent row gives the number the whole first column. In a colony row it keeps its fitted
    // width, because the board button shares that column.
    if(!colony) number->setWidth(c);
    addWidget(number);

    if(colony) {
        auto* const board = rowButton(w, gameText(195, 20), gameText(278, 14));
        board->setPressAction([openBoard, index]() {
            if(openBoard) openBoard(index);
        });
        // The button's column takes what the number leaves. With c = 200 and a number 20 wide it
        // is 180, so the next column still starts at 200.
        addWidget(column(w, c - number->width(), board));
    }

    eFramedButton* second = nullptr;
    if(colony) {
        auto* const city = new eCityButton(w);
        city->setTinyFontSize();
        city->setHalfPadding();
        city->setFilter([](const std::shared_ptr<eWorldCity>& wc) { return wc && wc->isColony(); });
        // An episode of another kind casts to null; the button then starts without a city and a
        // choice changes nothing.
        auto colonyEpisode = std::dynamic_pointer_cast<eColonyEpisode>(episode);
        city->initialize(
            campaign ? &campaign->worldBoard : nullptr,
            [colonyEpisode](const std::shared_ptr<eWorldCity>& wc) {
                if(colonyEpisode) colonyEpisode->worldCity = wc;
            },
            false);
        city->setCity(colonyEpisode ? colonyEpisode->worldCity : nullptr);
        second = city;
    } else if(last) {
        // Only the last row of the parent list carries the append button, so the list shows it
        // once.
        second = rowButton(w, gameText(195, 50), gameText(278, 13));
        second->setPressAction(append);
    } else {
        auto parent = std::dynamic_pointer_cast<eParentCityEpisode>(episode);
        second = rowButton(w, gameText(195, 14), gameText(278, 12));
        showColonyFollows(second, parent ? parent->colonyFollows : 0);
        second->setPressAction([b = second, parent]() {
            if(!parent) return;
            // The flag is written as 0 or 1, and any nonzero value counts as set. The button is
            // redrawn from the stored flag, so the two cannot drift apart.
            parent->colonyFollows = parent->colonyFollows ? 0 : 1;
            showColonyFollows(b, parent->colonyFollows);
        });
    }
    if(!colony) {
        // The nested action takes its own copies of the three functions and not the row, since
        // each of them may lead to a rebuild that discards the row.
        second->setRightPressAction([w, endHere, insert, remove]() {
            openChooser(w, 8, {gameText(195, 50), gameText(195, 17), gameText(195, 18)},
                        [endHere, insert, remove](int i) {
                            // The order must match the chooser's texts above, because the entry's
                            // position picks the operation. An empty function or a position out of
                            // range does nothing.
                            const eAction* const ops[] = {&endHere, &insert, &remove};
                            if(i >= 0 && i < 3 && *ops[i]) (*ops[i])();
                        });
        });
    }
    addWidget(column(w, c, second));

    auto* const settings = rowButton(w, gameText(195, 13), gameText(278, 15));
    // The settings get a bare episode pointer. The right-press action below holds the shared one,
    // which keeps the episode alive while the row's button exists.
    settings->setPressAction([this, firstParent, campaign, e = episode.get()]() {
        openSettings(firstParent, campaign, e);
    });
    settings->setRightPressAction([this, campaign, episode, colony]() {
        openCopyChooser(campaign, episode, colony);
    });
    addWidget(column(w, c, settings));

    // The button is built with the "x" so that it is fitted to the mark, and emptied afterwards.
    // It therefore keeps its size whether marked or not.
    mMark = rowButton(w, "x", colony ? gameText(278, 17) : gameText(278, 16));
    mMark->setText("");
    mMark->setPressAction([this, select]() {
        // The mark is set before select runs, because the list clears every other row's mark and
        // leaves this one alone.
        mMark->setText("x");
        if(select) select();
    });
    addWidget(column(w, c, mMark));

    stackHorizontally();
    fitContent();
    // The number can be centred vertically only after the row has been fitted and has its final
    // height.
    number->align(eAlignment::vcenter);
}

void eEpisodeWidget::openSettings(bool firstParent, eCampaign* campaign, eEpisode* episode) {
    eMainWindow* const w = window();
    auto* const menu = new eEditorSettingsMenu(w);
    menu->setType(0);
    const eResolution res = resolution();
    // The menu builds its entries for the size it already has, so this must come before
    // initialize. A resolution of 1920 by 1080 gives 960 by 720.
    menu->resize(res.width() / 2, res.height() * 2 / 3);
    menu->initialize(firstParent, campaign, episode, campaign ? &campaign->worldBoard : nullptr);
    showCentredDialog(w, menu);
}

void eEpisodeWidget::openCopyChooser(eCampaign* campaign,
                                     const std::shared_ptr<eEpisode>& episode, bool colony) {
    if(!campaign) return;
    std::vector<std::shared_ptr<eEpisode>> sources;
    std::vector<std::string> texts;
    const auto addSources = [&](const auto& list) {
        for(size_t k = 0; k < list.size(); k++) {
            // The row's own episode is left out, but k still counts it, so the texts keep the true
            // positions. For the second of four episodes the entries are texts 34, 36 and 37,
            // while sources holds positions 0 to 2.
            if(list[k] == episode) continue;
            sources.push_back(list[k]);
            texts.push_back(copyEntryText(static_cast<int>(k)));
        }
    };
    if(colony) addSources(campaign->colonyEpisodes);
    else addSources(campaign->parentEpisodes);
    // The clearing entry comes after all sources, so its position equals their number. With a
    // single episode in the list it is entry 0.
    texts.push_back(gameText(195, 44));
    eMainWindow* const w = window();
    // The sources are captured as shared pointers, so the entries still lead to the same episodes
    // if the campaign's list changes while the chooser is open.
    openChooser(w, 8, texts, [w, campaign, episode, sources](int j) {
        if(!episode) return;
        if(j >= 0 && j < static_cast<int>(sources.size())) {
            // The chosen source goes first and this row's episode second. A false result is
            // reported in a message over the screen.
            if(!campaign->copyEpisode(*sources[static_cast<size_t>(j)], *episode)) {
                showCentredMessage(w, gameText(195, 5), languageText("episode_copy_failed"));
            }
        } else if(j == static_cast<int>(sources.size())) {
            episode->clear();
        }
    });
}
