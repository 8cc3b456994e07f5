#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/edisplaylimits.h"
#include "app/esettings.h"

struct SDL_Window;
struct SDL_Renderer;
class eCampaign;
class eGameBoard;
class eGameWidget;
class eWorldWidget;
class eWidget;
class eMusic;
class eMusicVector;
struct eGameViewSettings;

// Plays a narration file; when it cannot be played, the music stops and
// the fallback list plays one random piece, once.
void playNarration(const std::string& path, eMusicVector& (eMusic::*fallback)());

// The application object: the window and its renderer, the applied
// settings, the current leader, the campaign in play, the current screen
// and the two screens kept alive while the player moves between them (the
// game view and the world screen), and the calls deferred to the end of the
// frame.
//
// The current screen and the kept screens have no parent widget and are
// owned here; every other widget is owned by its parent. A screen replaced
// by setCurrentWidget is deleted after the frame unless it is kept; a kept
// screen goes only through dropKeptWidgets.
class eMainWindow {
public:
    // All four texture sizes, windowed, 1280x720; no window yet.
    eMainWindow();
    // Deletes the screens, runs the deferred calls still waiting and frees
    // every texture before the renderer and the window are destroyed.
    ~eMainWindow();

    eMainWindow(const eMainWindow&) = delete;
    eMainWindow& operator=(const eMainWindow&) = delete;

    // Opens the window ("eTesk", the settings' size, shown) and its
    // accelerated renderer, applies the resolution and full screen (both
    // forced the first time), keeps the settings and copies them into
    // currentSettings. A resolution larger than the display allows in the
    // settings' mode gives way to the largest of displayResolutions that
    // fits (eDisplayLimits::fitting). False, after a message, when the
    // window or the renderer cannot be created.
    bool initMainWindow(const eSettings& settings);
    // Resizes the window when the size differs from the applied one (or on
    // the first application), and places it again (placeWindow).
    void applyResolution(const eResolution& resolution);
    // Switches full screen when the flag differs from the applied one (or
    // on the first application); neither the settings file nor
    // currentSettings change. Leaving full screen places the window again.
    void setFullscreen(bool fullscreen);
    // The largest window the display the window is on allows, read now; no
    // limit without a window.
    eDisplayLimits displayLimits() const;
    // Puts the window, unless it is full screen, on the display it is on:
    // centred in the display's usable area when it fits there, else against
    // the area's left or top edge (windowPlacement). The window opens, and
    // comes back after a change of size or from full screen, wholly on the
    // display when it fits, with its top left on it when it does not.
    void placeWindow();

    // Makes w the screen that is painted and fed with events; the previous
    // one, unless kept, is deleted after the frame.
    void setCurrentWidget(eWidget* w);
    // Deletes (after the frame) the kept screens that are not current; a
    // current one stays kept.
    void dropKeptWidgets();
    // Takes w, the current screen, off the window without deleting it: no
    // screen is current until the next setCurrentWidget. The window keeps
    // owning it: making it current again gives it back, and the main menu
    // or the window's end deletes it. Nothing when w is not current.
    void detachCurrentWidget(eWidget* w);
    // The screen taken off by detachCurrentWidget; null when none.
    eWidget* detachedWidget() const { return mDetachedWidget; }
    // The leader's save folder: saveRootDirectory + leader name + "/".
    std::string saveDirectory() const;
    // Shows dialog over parent (the current screen when null) on a
    // background that takes every key and press. A closable dialog closes on
    // Escape or a right press, running closeAction (by default: delete the
    // dialog). Nothing without a current screen.
    void showEventDialog(eWidget* dialog, bool closable,
                         const std::function<void()>& closeAction = {},
                         eWidget* parent = nullptr);

    // Screen flow: each operation builds a screen of the window's size,
    // wires its actions and makes it current.
    // The start-up loading screen (also after a change of resolution); when
    // done, the main menu if a leader is known (a single leader folder
    // becomes the leader), else the roster.
    void showMenuLoading();
    // What the start-up loading screen does when done.
    void menuLoaded();
    // Releases the campaign and drops the kept screens.
    void showMainMenu();
    void showRoster();
    void showSettingsMenu();
    void showEditorMenu();
    // The load dialog, centred over the main menu.
    void openLoadGameDialog(eWidget* menu);
    // showGameLoading drops the kept screens and loads what a game needs;
    // then done runs. showGameWidget opens the game view on board (null:
    // the board shown before), reusing the kept view for the same board;
    // the view state applies only to a new view.
    // An empty campaign keeps the one in play.
    void showEpisodeIntroduction(const std::shared_ptr<eCampaign>& campaign);
    // After an episode is won: the colony choice, the next episode's
    // introduction or the campaign's end.
    void startNextEpisode();
    void showCampaignEnd();
    void showEpisodeLost();
    // Applies new settings from the settings menu: resolution, full screen,
    // texture sizes (the first size with a pack when none is on), the
    // settings file; then the start-up loading screen when the resolution
    // changed, else the main menu.
    void applySettings(const eSettings& settings);

    // Appends a call to run after the frame is presented.
    void addDeferredCall(std::function<void()> call);
    // Runs every deferred call in the order appended, then empties the
    // list. A call appended while they run (a destructor handing another
    // widget to deleteLater) runs in the same pass.
    void runDeferredCalls();
    size_t deferredCallCount() const { return mDeferredCalls.size(); }

    // Saved games. saveGame writes the view state (from the kept game view,
    // else the paused defaults) and the campaign to path; false, after a
    // message, when the file could not be written (an earlier file stays).
    bool saveGame(const std::string& path);
    // Reads the saved game at path and starts it through the game loading
    // screen; false when it could not be read (nothing changes).
    bool loadGame(const std::string& path);
    // Shows the game loading screen; when done, enterLoadedGame.
    void startLoadedGame(const std::shared_ptr<eCampaign>& campaign,
                         const eGameViewSettings& view);
    // Makes the campaign current and opens the game view on its current
    // episode's board with the view state.
    void enterLoadedGame(const std::shared_ptr<eCampaign>& campaign,
                         const eGameViewSettings& view);
    // Starts the current episode, saves "autosave replay.et" and opens the
    // game view through the game loading screen, paused.
    void replayAutosave();
    // The view state a save takes now.
    eGameViewSettings currentViewSettings() const;
    // Screen operations of the screen flow that saved games call.
    void showGameLoading(const std::function<void()>& done);
    void showGameWidget(eGameBoard* board, const eGameViewSettings& view);

    const eSettings& settings() const { return mSettings; }
    // Takes the four texture-size flags of s; nothing else changes.
    void setTextureSizes(const eSettings& s) {
        mSettings.tinyTextures = s.tinyTextures;
        mSettings.smallTextures = s.smallTextures;
        mSettings.mediumTextures = s.mediumTextures;
        mSettings.largeTextures = s.largeTextures;
    }
    const std::string& leaderName() const { return mLeaderName; }
    void setLeaderName(const std::string& name) { mLeaderName = name; }
    bool quit() const { return mQuit; }
    void setQuit(bool quit) { mQuit = quit; }
    int shiftCount() const { return mShiftCount; }
    void setShiftCount(int count) { mShiftCount = count; }
    int ctrlCount() const { return mCtrlCount; }
    void setCtrlCount(int count) { mCtrlCount = count; }
    const std::shared_ptr<eCampaign>& campaign() const { return mCampaign; }
    void setCampaign(const std::shared_ptr<eCampaign>& campaign) { mCampaign = campaign; }
    // The board shown by the kept game view; not owned.
    eGameBoard* board() const { return mBoard; }
    void setBoard(eGameBoard* board) { mBoard = board; }
    eGameWidget* gameWidget() const { return mGameWidget; }
    void setGameWidget(eGameWidget* w) { mGameWidget = w; }
    eWorldWidget* worldWidget() const { return mWorldWidget; }
    void setWorldWidget(eWorldWidget* w) { mWorldWidget = w; }
    eWidget* currentWidget() const { return mCurrentWidget; }
    SDL_Window* window() const { return mWindow; }
    SDL_Renderer* renderer() const { return mRenderer; }

private:
    // The display the window is on (0 when SDL cannot tell).
    int windowDisplay() const;
    bool isKept(const eWidget* w) const;
    // Deletes the detached screen after the frame.
    void dropDetachedWidget();

    eSettings mSettings;
    std::string mLeaderName;
    bool mQuit = false;
    // The first resize and the first full screen switch happen even when
    // the value is unchanged.
    bool mForceApply = true;
    std::vector<std::function<void()>> mDeferredCalls;
    int mShiftCount = 0;
    int mCtrlCount = 0;
    std::shared_ptr<eCampaign> mCampaign;
    eGameBoard* mBoard = nullptr;
    eGameWidget* mGameWidget = nullptr;
    eWorldWidget* mWorldWidget = nullptr;
    eWidget* mCurrentWidget = nullptr;
    eWidget* mDetachedWidget = nullptr;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
};
