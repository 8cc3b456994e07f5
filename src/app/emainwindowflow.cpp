// The screen operations of the main window: each builds a screen of the
// window's size, wires its actions to further screen operations and makes
// it current.

#include "app/emainwindow.h"

#include <filesystem>

#include <SDL2/SDL.h>

#include "app/egamedirectory.h"
#include "app/egameviewsettings.h"
#include "audio/emusic.h"
#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/editor/echoosegameeditmenu.h"
#include "ui/eepisodeintroductionwidget.h"
#include "ui/eepisodelostwidget.h"
#include "ui/efilewidget.h"
#include "ui/eloadingwidget.h"
#include "ui/emainmenu.h"
#include "ui/erosterofleaders.h"
#include "ui/esettingsmenu.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eselectcolonywidget.h"

namespace {
// Screens cover the window at (0, 0).
void sizeToWindow(eWidget* w, const eSettings& settings) {
    w->resize(settings.resolution.width(), settings.resolution.height());
}

// The campaign list, to play (editor false) or to edit.
void showChooseGameEditMenu(eMainWindow& window, bool editor) {
    auto* const menu = new eChooseGameEditMenu(&window);
    sizeToWindow(menu, window.settings());
    menu->initialize(editor);
    window.setCurrentWidget(menu);
}

void playMenuMusic() {
    if(eMusic::sInstance) eMusic::sInstance->playMenuMusic();
}
} // namespace

// The fallback is a pointer to member, called here on the live music object, so callers can name a
// list without checking that music exists. Without a music object nothing plays.
void playNarration(const std::string& path, eMusicVector& (eMusic::*fallback)()) {
    if(eMusic* const music = eMusic::sInstance) music->playNarration(path, (music->*fallback)());
}

void eMainWindow::showMenuLoading() {
    // One loading step for each entry of interfaceTextures.
    const int steps = static_cast<int>(eGameTextures::interfaceTextures.size());
    auto* const w = new eMenuLoadingWidget(this, steps);
    w->setDoneAction([this]() { menuLoaded(); });
    sizeToWindow(w, mSettings);
    w->initialize();
    setCurrentWidget(w);
}

void eMainWindow::menuLoaded() {
    const std::vector<std::string> leaders = listLeaders();
    // A lone leader folder replaces even a name already set. With none or several the name stays
    // as it was: two folders and a name already set lead to the main menu, two folders and an
    // empty name to the roster.
    if(leaders.size() == 1) mLeaderName = leaders.front();
    if(!mLeaderName.empty()) showMainMenu();
    else showRoster();
}

void eMainWindow::showMainMenu() {
    mCampaign.reset();
    dropKeptWidgets();
    dropDetachedWidget();
    playMenuMusic();
    auto* const menu = new eMainMenu(this);
    sizeToWindow(menu, mSettings);
    setCurrentWidget(menu);
    menu->initialize(
        [this]() { showChooseGameEditMenu(*this, false); },
        [this, menu]() { openLoadGameDialog(menu); }, [this]() { showEditorMenu(); },
        [this]() { showSettingsMenu(); }, [this]() { mQuit = true; },
        [this]() { showRoster(); });
}

void eMainWindow::openLoadGameDialog(eWidget* menu) {
    auto* const dialog = new eFileWidget(this);
    dialog->setFailureMessage(languageText("load_failed"));
    dialog->initialize(
        gameText(1, 3), saveDirectory(),
        [this](const std::string& path) { return loadGame(path); },
        [menu, dialog]() {
            // The dialog leaves its parent first, so the menu no longer owns it when it is
            // deleted. The deletion waits for the end of the frame because this action belongs to
            // the dialog itself.
            menu->removeWidget(dialog);
            dialog->deleteLater();
        });
    menu->addWidget(dialog);
    // Positions are relative to the menu, now the dialog's parent: a 400x300 dialog on a 1280x720
    // menu goes to (440, 210).
    dialog->move((menu->width() - dialog->width()) / 2,
                 (menu->height() - dialog->height()) / 2);
}

void eMainWindow::showRoster() {
    dropKeptWidgets();
    playMenuMusic();
    auto* const roster = new eRosterOfLeaders(this);
    sizeToWindow(roster, mSettings);
    // The second action replaces this roster with a newly built one.
    roster->initialize([this]() { showMainMenu(); }, [this]() { showRoster(); });
    setCurrentWidget(roster);
}

void eMainWindow::showSettingsMenu() {
    auto* const menu = new eSettingsMenu(this, mSettings);
    sizeToWindow(menu, mSettings);
    // The limits are read anew at each opening, so they fit the display the window is on at that
    // moment.
    menu->setDisplayLimits(displayLimits());
    menu->initialize([this](const eSettings& s) { applySettings(s); },
                     [this](bool fullscreen) { setFullscreen(fullscreen); });
    setCurrentWidget(menu);
}

void eMainWindow::showEditorMenu() { showChooseGameEditMenu(*this, true); }

void eMainWindow::showGameLoading(const std::function<void()>& done) {
    // A game view that is still current survives this call; showGameWidget retires it later if
    // another board is to be shown.
    dropKeptWidgets();
    const int steps = eGameLoadingWidget::stepCountFor(mSettings);
    auto* const w = new eGameLoadingWidget(this, steps);
    sizeToWindow(w, mSettings);
    w->setDoneAction(done);
    setCurrentWidget(w);
    w->initialize();
}

void eMainWindow::showGameWidget(eGameBoard* board, const eGameViewSettings& view) {
    if(!board) board = mBoard;
    // Boards are compared by address. A null argument has become mBoard by now, so it brings back
    // the kept view whenever there is one.
    if(board == mBoard && mGameWidget) {
        setCurrentWidget(mGameWidget);
        return;
    }
    if(mGameWidget) {
        eGameWidget* const old = mGameWidget;
        // The old view lives on until the end of the frame, so the window forgets it and it lets
        // go of its board before the new view is built.
        mGameWidget = nullptr;
        old->setBoard(nullptr);
        old->deleteLater();
    }
    mBoard = board;
    if(board) {
        // Scheduling comes before waiting: this blocks until the workers are done, so no task
        // queued here is still running while the view is built.
        board->scheduleHeatMapTasks();
        board->waitForWorkers();
    }
    if(eMusic::sInstance) eMusic::sInstance->playCityMusic();
    auto* const w = new eGameWidget(this);
    mGameWidget = w;
    w->setBoard(board);
    sizeToWindow(w, mSettings);
    w->initialize();
    w->restoreViewSettings(view);
    setCurrentWidget(w);
}

void eMainWindow::showEpisodeIntroduction(const std::shared_ptr<eCampaign>& campaign) {
    dropKeptWidgets();
    // A null argument continues with the campaign in play, as startNextEpisode does after moving
    // it on.
    if(campaign) mCampaign = campaign;
    if(!mCampaign) return;
    auto* const w = new eEpisodeIntroductionWidget(this);
    sizeToWindow(w, mSettings);
    playNarration(mCampaign->episodeVoiceFile(true), &eMusic::missionIntroList);
    const eEpisode* const episode = mCampaign->currentEpisode();
    // Without a current episode the screen still opens, with an empty text and this empty list.
    // Being static, the list outlives the widget.
    static const std::vector<std::shared_ptr<eEpisodeGoal>> noGoals;
    w->initialize(mCampaign, mCampaign->title, episode ? episode->introduction : std::string(),
                  episode ? episode->goals : noGoals, [this]() { replayAutosave(); }, 0);
    setCurrentWidget(w);
}

void eMainWindow::startNextEpisode() {
    dropKeptWidgets();
    if(!mCampaign) return;
    // This must come first, since the checks below read the episode type and the parent index as
    // the finished episode leaves them.
    mCampaign->finishEpisode();
    if(mCampaign->currentEpisodeType != eEpisodeType::parentCity &&
       mCampaign->selectableColonies().empty()) {
        // No colony left to choose: no choice screen and no colony index;
        // the next parent episode follows.
        mCampaign->currentEpisodeType = eEpisodeType::parentCity;
        // With three parent episodes and the index at 2, a colony turn with nothing to choose
        // moves the index to 3, and the next check ends the campaign.
        mCampaign->currentParentEpisode++;
    }
    if(mCampaign->currentParentEpisode >= static_cast<int>(mCampaign->parentEpisodes.size())) {
        showCampaignEnd();
        return;
    }
    if(mCampaign->currentEpisodeType != eEpisodeType::parentCity) {
        auto* const w = new eSelectColonyWidget(this);
        sizeToWindow(w, mSettings);
        w->initialize(
            mCampaign->selectableColonies(),
            [this](const std::shared_ptr<eWorldCity>& city) {
                // A city of no offered colony leaves the choice on screen.
                if(!mCampaign || !mCampaign->chooseColony(city)) return;
                showEpisodeIntroduction(nullptr);
            },
            &mCampaign->worldBoard);
        setCurrentWidget(w);
        return;
    }
    showEpisodeIntroduction(nullptr);
}

void eMainWindow::showCampaignEnd() {
    dropKeptWidgets();
    if(!mCampaign) return;
    auto* const w = new eEpisodeIntroductionWidget(this);
    sizeToWindow(w, mSettings);
    playNarration(mCampaign->campaignEndVoiceFile(), &eMusic::campaignVictoryList);
    // The introduction screen also serves as the ending, with the completion text and no goals.
    // Its action leads to the main menu, which releases the campaign.
    w->initialize(mCampaign, gameText(62, 0), mCampaign->completion, {},
                  [this]() { showMainMenu(); }, 3);
    setCurrentWidget(w);
}

void eMainWindow::showEpisodeLost() {
    dropKeptWidgets();
    auto* const w = new eEpisodeLostWidget(this);
    sizeToWindow(w, mSettings);
    w->initialize([this]() { showMainMenu(); });
    setCurrentWidget(w);
}

void eMainWindow::applySettings(const eSettings& settings) {
    // This is a reference into mSettings, so the comparison has to be made before mSettings is
    // overwritten below; afterwards both sides would be equal.
    const eResolution& oldRes = mSettings.resolution;
    const bool resolutionChanged = settings.resolution.width() != oldRes.width() ||
                                   settings.resolution.height() != oldRes.height();
    // Both calls act on a difference from the applied values, so they run before mSettings takes
    // the new ones.
    applyResolution(settings.resolution);
    setFullscreen(settings.fullscreen);
    mSettings = settings;
    if(mSettings.availableSizes().empty()) {
        // No size at all would leave nothing to draw the board with: the
        // first size whose pack exists, else the small one.
        bool* const flags[4] = {&mSettings.tinyTextures, &mSettings.smallTextures,
                                &mSettings.mediumTextures, &mSettings.largeTextures};
        // Index 1 is the small size, kept when no pack is found. With just the medium and large
        // packs present, the loop stops at 2.
        int chosen = 1;
        for(int size = 0; size < 4; size++) {
            std::error_code ec;
            // The error_code overload does not throw; a path that cannot be checked counts as
            // absent.
            if(std::filesystem::exists(sizePackPath(size), ec)) {
                chosen = size;
                break;
            }
        }
        *flags[chosen] = true;
    }
    // Written after the fallback above, so the file and currentSettings both hold the size really
    // chosen.
    writeSettings(mSettings);
    currentSettings = mSettings;
    if(resolutionChanged) showMenuLoading();
    else showMainMenu();
}
