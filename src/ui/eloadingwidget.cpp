/*
 * Does the loading work one step per paint and moves the bar, status text and picture on after
 * each step that leaves more to do. Both kinds of screen hand the base class a lambda that calls
 * their own static step function. Those functions walk step tables shared by the whole program,
 * mark entries as done, and then go on to the audio and text loaders. As the marks outlive the
 * widgets, a later screen goes on where an earlier one stopped.
 */
#include "ui/eloadingwidget.h"

#include "app/emainwindow.h"
#include "audio/emusic.h"
#include "audio/esounds.h"
#include "board/erandom.h"
#include "buildings/sanctuaries/esanctuarylayout.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/eframedlabel.h"
#include "ui/elabel.h"
#include "ui/eprogressbar.h"

namespace {
// The sanctuary layouts load once per run (their loader guards itself);
// this notes that the loading screen has run that step.
bool gSanctuaryLayoutsStepRun = false;

// An entry with a size index outside 0 to 3 belongs to no single size, so the settings cannot skip
// it.
bool sizeSkipped(int32_t sizeIndex, const eSettings& settings) {
    return sizeIndex >= 0 && sizeIndex <= 3 && !settings.sizeEnabled(sizeIndex);
}

void centreHorizontally(eWidget* w) {
    if(w->parent()) w->setX((w->parent()->width() - w->width()) / 2);
}
} // namespace

eLoadingWidget::eLoadingWidget(eMainWindow* window, int stepCount, bool showPictures,
                               eStep step)
    : eWidget(window), mShowPictures(showPictures), mStepCount(stepCount),
      mStep(std::move(step)) {}

void eLoadingWidget::initialize() {
    if(mShowPictures) {
        mPictureLabel = new eLabel(window());
        addWidgetFirst(mPictureLabel);
        setPicture(1);
    }

    const std::string waiting = "Waiting...";
    // The same label is kept under two types: mStatusLabel for its geometry and children,
    // mStatusText for its text. This lets the rest of the class ignore which of the two label
    // classes was built.
    if(mShowPictures) {
        auto* const l = new eFramedLabel(waiting, window());
        l->setColourStyle(0);
        mStatusLabel = l;
        mStatusText = l;
    } else {
        auto* const l = new eLabel(waiting, window());
        mStatusLabel = l;
        mStatusText = l;
    }
    mStatusLabel->fitContent();
    addWidget(mStatusLabel);
    centreHorizontally(mStatusLabel);
    mStatusLabel->setY(2 * height() / 3);

    mProgressBar = new eProgressBar(window());
    // As a child of the status label the bar moves with it; a y equal to the label's height puts
    // it just below the text.
    mStatusLabel->addWidget(mProgressBar);
    mProgressBar->resize(mStatusLabel->width(), mStatusLabel->height() / 10);
    mProgressBar->setY(mStatusLabel->height());
    centreHorizontally(mProgressBar);
    mProgressBar->setMinimum(0);
    mProgressBar->setMaximum(mStepCount);

    mProgressBar->setVisible(false);
    mStatusLabel->setVisible(false);
}

void eLoadingWidget::paintEvent(ePainter&) {
    if(!mStep) return;
    std::string text;
    if(mStep(text)) {
        // No member is touched once the done action has run. The final step's text is not shown
        // either, since the labels are updated only after unfinished steps.
        if(mDoneAction) mDoneAction();
        return;
    }
    if(!mStatusLabel) return;
    // The step call that reports the end does not count, so a run of 21 unfinished steps brings
    // the bar to 21.
    mProgressBar->setValue(mProgressBar->value() + 1);
    mStatusText->setText(text);
    mStatusLabel->fitContent();
    // The new text changes the label's width, so the label is centred again, and the bar takes
    // over that width before it is centred in turn.
    centreHorizontally(mStatusLabel);
    setPicture(randomInt() % 12 + 1);
    mProgressBar->setWidth(mStatusLabel->width());
    centreHorizontally(mProgressBar);
}

void eLoadingWidget::setPicture(int number) {
    if(!mPictureLabel) return;
    std::shared_ptr<eTexture> picture;
    if(const auto* const t = interfaceTexturesOfSize(resolution().uiSize())) {
        const std::shared_ptr<eTexture>* const pictures[12] = {
            &t->loadingPicture01, &t->loadingPicture02, &t->loadingPicture03,
            &t->loadingPicture04, &t->loadingPicture05, &t->loadingPicture06,
            &t->loadingPicture07, &t->loadingPicture08, &t->loadingPicture09,
            &t->loadingPicture10, &t->loadingPicture11, &t->loadingPicture12};
        // Numbers 1 to 11 map to indexes 0 to 10; 0, 12 or a negative number falls to index 11, so
        // the array is not overrun.
        const int i = number >= 1 && number <= 11 ? number - 1 : 11;
        picture = *pictures[i];
    }
    mPictureLabel->setTexture(picture);
    mPictureLabel->fitContent();
    mPictureLabel->move((width() - mPictureLabel->width()) / 2,
                        (height() - mPictureLabel->height()) / 2);
}

eGameLoadingWidget::eGameLoadingWidget(eMainWindow* window, int stepCount)
    : eLoadingWidget(window, stepCount, true, [window](std::string& text) {
          return step(window->settings(), text);
      }) {}

bool eGameLoadingWidget::sanctuaryLayoutsLoaded() { return gSanctuaryLayoutsStepRun; }

int eGameLoadingWidget::stepCountFor(const eSettings& settings) {
    // The four loaders are counted even if they have already run, so the result is an upper bound.
    // With 20 entries not done, 3 of them of disabled sizes, it is 17 + 4 = 21.
    int n = 4;
    for(const auto& s : eGameTextures::gameLoadingSteps) {
        if(!s.done && !sizeSkipped(s.sizeIndex, settings)) n++;
    }
    return n;
}

bool eGameLoadingWidget::step(const eSettings& settings, std::string& text) {
    // The scan starts from the top on each call and relies on the done marks to find its place. An
    // entry without a function still uses up one step.
    for(auto& s : eGameTextures::gameLoadingSteps) {
        if(s.done || sizeSkipped(s.sizeIndex, settings)) continue;
        if(s.step) s.step(text);
        s.done = true;
        return false;
    }
    text = "Finished";
    eMusic* const music = eMusic::sInstance;
    // Each loader below is tried only when the ones before it report that they are loaded. A
    // loader that left its loaded state false would be called again at every paint, and the end
    // would not be reached.
    if(music && !music->gameListsLoaded()) {
        text = "Loading music...";
        music->loadGameMusic();
        return false;
    }
    eSounds* const sounds = eSounds::sInstance;
    if(sounds && !sounds->loaded()) {
        text = "Loading sounds...";
        sounds->load();
        return false;
    }
    if(!gSanctuaryLayoutsStepRun) {
        // Set before the load, so this step is taken once whatever the loader does.
        gSanctuaryLayoutsStepRun = true;
        text = "Loading blueprints...";
        loadSanctuaryLayouts();
        return false;
    }
    if(!eventMessages.loaded) {
        text = "Loading messages...";
        loadEventMessages();
        return false;
    }
    return true;
}

eMenuLoadingWidget::eMenuLoadingWidget(eMainWindow* window, int stepCount)
    : eLoadingWidget(window, stepCount, false, [window](std::string& text) {
          return step(window->settings().resolution.uiSize(), text);
      }) {}

bool eMenuLoadingWidget::step(int uiSize, std::string& text) {
    for(auto& s : eGameTextures::menuLoadingSteps) {
        if(s.done) continue;
        // Entries of other interface sizes are passed over without being marked, so they are still
        // there to load after a change of resolution.
        if(s.sizeIndex >= 0 && s.sizeIndex <= 3 && s.sizeIndex != uiSize) continue;
        if(s.step) s.step(text);
        s.done = true;
        return false;
    }
    text = "Finished";
    text = "Loading music...";
    // These three share the final call, and no mark here records them: they run again on each call
    // made after the textures are done.
    if(eMusic::sInstance) eMusic::sInstance->loadMenuMusic();
    if(eSounds::sInstance) eSounds::sInstance->loadButtonSound();
    loadGameTexts();
    return true;
}
