#pragma once

#include <functional>
#include <string>

#include "ui/ewidget.h"

class eLabel;
class eLabelBase;
class eProgressBar;

// A loading screen: each paint runs one step of the heavy loading, so the
// window keeps being painted and serviced between steps. A step writes its
// status text and returns true when nothing is left to do; the done action
// then runs (on every paint, for as long as the screen stays current).
//
// The status label and its progress bar are built hidden and stay hidden;
// they are still kept up to date by every step.
class eLoadingWidget : public eWidget {
public:
    using eStep = std::function<bool(std::string&)>;

    eLoadingWidget(eMainWindow* window, int stepCount, bool showPictures, eStep step);

    void setDoneAction(std::function<void()> action) { mDoneAction = std::move(action); }
    // Builds the picture, the status label and the bar against the current
    // size.
    void initialize();
    // Runs one step; draws nothing itself.
    void paintEvent(ePainter& painter) override;
    // Shows loading picture number 1-11, any other number the twelfth, of
    // the interface size in use, centred at its own size; nothing without a
    // picture label.
    void setPicture(int number);

    bool showPictures() const { return mShowPictures; }
    int stepCount() const { return mStepCount; }
    eLabel* pictureLabel() const { return mPictureLabel; }
    eWidget* statusLabel() const { return mStatusLabel; }
    eLabelBase* statusText() const { return mStatusText; }
    eProgressBar* progressBar() const { return mProgressBar; }

private:
    bool mShowPictures;
    int mStepCount;
    eStep mStep;
    eLabel* mPictureLabel = nullptr;
    eWidget* mStatusLabel = nullptr;
    eLabelBase* mStatusText = nullptr;
    eProgressBar* mProgressBar = nullptr;
    std::function<void()> mDoneAction;
};

// The screen before a game starts: the terrain and building textures of
// every enabled size, then the game music, the sounds, the sanctuary
// layouts and the event messages, each once in the program's life.
class eGameLoadingWidget : public eLoadingWidget {
public:
    eGameLoadingWidget(eMainWindow* window, int stepCount);

    // The steps a game loading will run with these settings: the texture
    // steps not done whose size is enabled (or that have no size 0-3), plus
    // the four loaders.
    static int stepCountFor(const eSettings& settings);
    // One game loading step (see the class).
    static bool step(const eSettings& settings, std::string& text);
    // Whether a game loading has run the sanctuary layouts' step.
    static bool sanctuaryLayoutsLoaded();
};

// The start-up screen, shown again after a change of resolution: the
// interface textures of the interface size in use, then the menu music,
// the button sound and the game texts.
class eMenuLoadingWidget : public eLoadingWidget {
public:
    eMenuLoadingWidget(eMainWindow* window, int stepCount);

    static bool step(int uiSize, std::string& text);
};
