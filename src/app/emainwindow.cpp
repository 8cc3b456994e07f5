#include "app/emainwindow.h"

#include <algorithm>
#include <cstdio>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "app/edisplaylimits.h"
#include "app/egamedirectory.h"
#include "app/erendererthreads.h"
#include "app/ewindowplacement.h"
#include "campaign/ecampaign.h"
#include "textures/egametextures.h"
#include "ui/eeventbackground.h"
#include "ui/emessagebox.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eworldwidget.h"

eMainWindow::eMainWindow() = default;

eMainWindow::~eMainWindow() {
    // Every label and sprite holds an SDL texture of the renderer: the
    // screens go and the textures are freed while the renderer still exists.
    if(mCurrentWidget && !isKept(mCurrentWidget) && !mCurrentWidget->deletePending()) {
        delete mCurrentWidget;
    }
    mCurrentWidget = nullptr;
    dropDetachedWidget();
    if(mGameWidget) {
        mGameWidget->setBoard(nullptr);
        if(!mGameWidget->deletePending()) delete mGameWidget;
        mGameWidget = nullptr;
    }
    if(mWorldWidget) {
        if(!mWorldWidget->deletePending()) delete mWorldWidget;
        mWorldWidget = nullptr;
    }
    // The calls deferred since the last frame's end still wait: the
    // deletions of widgets already taken out of the tree, which would never
    // be freed otherwise, and any other (a saved-game dialog's accept, which
    // does nothing when its dialog was deleted with the screens above).
    runDeferredCalls();
    eGameTextures::releaseTextures();
    if(mRenderer) SDL_DestroyRenderer(mRenderer);
    mRenderer = nullptr;
    if(mWindow) SDL_DestroyWindow(mWindow);
    mWindow = nullptr;
    mCampaign.reset();
}

bool eMainWindow::initMainWindow(const eSettings& given) {
    // A resolution from a larger screen, or written by hand, would open a
    // window past the display's edges, its buttons out of reach: the window
    // opens at the largest size of the list that the display allows (the
    // first display, where it opens). The settings file keeps what it says
    // until the player confirms the settings menu.
    eSettings settings = given;
    settings.resolution = eDisplayLimits::ofDisplay(0).fitting(
        displayResolutions, given.resolution, given.fullscreen);
    const eResolution& res = settings.resolution;
    SDL_Window* window = SDL_CreateWindow("eTesk", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, res.width(),
                                          res.height(), SDL_WINDOW_SHOWN);
    if(!window) {
        printf("Window could not be created! SDL Error: %s\n", SDL_GetError());
        return false;
    }
    const std::vector<int> threads = eRendererThreads::current();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Whatever threads the driver started for the renderer run below the
    // game's main thread and workers (README, Performance).
    eRendererThreads::lowerPriorityOfNew(threads, 5);
    if(!renderer) {
        printf("Renderer could not be created! SDL Error: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return false;
    }
    if(mRenderer) SDL_DestroyRenderer(mRenderer);
    if(mWindow) SDL_DestroyWindow(mWindow);
    mWindow = window;
    mRenderer = renderer;

    applyResolution(res);
    setFullscreen(settings.fullscreen);
    mSettings = settings;
    placeWindow();
    if(SDL_Surface* icon = IMG_Load((gameDataDirectory + "tesk.ico").c_str())) {
        SDL_SetWindowIcon(mWindow, icon);
        SDL_FreeSurface(icon);
    }
    currentSettings = mSettings;
    return true;
}

void eMainWindow::applyResolution(const eResolution& resolution) {
    if(resolution == mSettings.resolution && !mForceApply) return;
    mSettings.resolution = resolution;
    if(!mWindow) return;
    SDL_SetWindowSize(mWindow, resolution.width(), resolution.height());
    // Grown in place, the window would reach past the display's edges.
    placeWindow();
}

void eMainWindow::setFullscreen(bool fullscreen) {
    if(fullscreen == mSettings.fullscreen && !mForceApply) return;
    mForceApply = false;
    mSettings.fullscreen = fullscreen;
    if(!mWindow) return;
    const bool wasFullscreen = (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(mWindow, fullscreen ? SDL_WINDOW_FULLSCREEN : 0);
    if(fullscreen) return;
    // Back in a window, it takes its own size again and goes where it
    // would have been put at that size, not where it lay before (perhaps
    // partly off the display). The size is asked for even when SDL reports
    // it already: right after the switch SDL reports the full-screen size,
    // while the window system brings back the window it had before full
    // screen (without a window manager it would keep the display's), not
    // one of a resolution chosen meanwhile.
    if(wasFullscreen) {
        const eResolution& res = mSettings.resolution;
        SDL_SetWindowSize(mWindow, res.width(), res.height());
    }
    placeWindow();
}

eDisplayLimits eMainWindow::displayLimits() const {
    if(!mWindow) return eDisplayLimits();
    return eDisplayLimits::ofDisplay(windowDisplay());
}

int eMainWindow::windowDisplay() const {
    return std::max(0, SDL_GetWindowDisplayIndex(mWindow));
}

void eMainWindow::placeWindow() {
    if(!mWindow || (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN)) return;
    const int display = windowDisplay();
    SDL_Rect area{};
    if(SDL_GetDisplayUsableBounds(display, &area) != 0 && SDL_GetDisplayBounds(display, &area) != 0) {
        SDL_SetWindowPosition(mWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    eWindowBorders borders;
    if(SDL_GetWindowBordersSize(mWindow, &borders.top, &borders.left, &borders.bottom,
                                &borders.right) != 0) {
        borders = eWindowBorders();
    }
    // The size the window is given, not the one the window system reports:
    // back from full screen, the window comes to it only a little later.
    const eResolution& res = mSettings.resolution;
    const SDL_Point at = windowPlacement(area, res.width(), res.height(), borders);
    // Only a real move is requested: SDL waits up to a tenth of a second
    // for the window system's answer to each one.
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(mWindow, &x, &y);
    if(x != at.x || y != at.y) SDL_SetWindowPosition(mWindow, at.x, at.y);
}

bool eMainWindow::isKept(const eWidget* w) const {
    return w && (w == mGameWidget || w == mWorldWidget);
}

void eMainWindow::setCurrentWidget(eWidget* w) {
    // A press held on the screen that goes ends with it.
    if(w != mCurrentWidget) eWidget::cancelPress();
    if(mCurrentWidget && !isKept(mCurrentWidget)) mCurrentWidget->deleteLater();
    mCurrentWidget = w;
    if(w && w == mDetachedWidget) mDetachedWidget = nullptr;
}

void eMainWindow::detachCurrentWidget(eWidget* w) {
    if(!w || w != mCurrentWidget) return;
    if(mDetachedWidget && mDetachedWidget != w) dropDetachedWidget();
    mDetachedWidget = w;
    mCurrentWidget = nullptr;
}

void eMainWindow::dropDetachedWidget() {
    eWidget* const w = mDetachedWidget;
    mDetachedWidget = nullptr;
    if(w && !w->deletePending() && !isKept(w)) w->deleteLater();
}

void eMainWindow::dropKeptWidgets() {
    if(mGameWidget && mGameWidget != mCurrentWidget) {
        mGameWidget->setBoard(nullptr);
        mGameWidget->deleteLater();
        mGameWidget = nullptr;
    }
    if(mWorldWidget && mWorldWidget != mCurrentWidget) {
        mWorldWidget->deleteLater();
        mWorldWidget = nullptr;
    }
}

std::string eMainWindow::saveDirectory() const {
    return saveRootDirectory() + mLeaderName + "/";
}

void eMainWindow::showEventDialog(eWidget* dialog, bool closable,
                                  const std::function<void()>& closeAction,
                                  eWidget* parent) {
    if(!mCurrentWidget) return;
    auto* const background = new eEventBackground(this);
    std::function<void()> action = closeAction;
    if(!action) {
        // A box closes the way its own controls close it, running its close
        // action; any other dialog is deleted.
        if(auto* const box = dynamic_cast<eMessageBox*>(dialog)) {
            action = [box]() { box->close(); };
        } else {
            action = [dialog]() { dialog->deleteLater(); };
        }
    }
    background->initialize(parent ? parent : mCurrentWidget, dialog, closable, action);
}

void eMainWindow::addDeferredCall(std::function<void()> call) {
    mDeferredCalls.push_back(std::move(call));
}

void eMainWindow::runDeferredCalls() {
    // A call may append more calls, which moves the list: each is moved out
    // before it runs, and the size is read again after each one.
    for(size_t i = 0; i < mDeferredCalls.size(); i++) {
        const std::function<void()> call = std::move(mDeferredCalls[i]);
        if(call) call();
    }
    mDeferredCalls.clear();
}
