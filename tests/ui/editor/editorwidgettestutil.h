#pragma once

#include <SDL2/SDL_scancode.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/gametextsfill.h"
#include "text/egametexts.h"
#include "ui/echoosebutton.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"
#include "../uitestutil.h"
#include "../widgetsearch.h"
#include "../widgettestutil.h"

// The reference "G:I" that the editor tests give text I of group G.
inline std::string textRef(int group, int index) {
    return std::to_string(group) + ":" + std::to_string(index);
}

// The buttons of a chooser, by column: how many stand in each, left to
// right.
inline std::vector<int> chooserColumns(const eChooseButton* chooser) {
    std::map<int, int> byX;
    for(const eWidget* const c : chooser->children()) byX[c->x()]++;
    std::vector<int> counts;
    for(const auto& [x, n] : byX) counts.push_back(n);
    return counts;
}

// The texts of a chooser's entries in order.
inline std::vector<std::string> chooserTexts(const eChooseButton* chooser) {
    std::vector<std::string> texts;
    for(eWidget* const c : chooser->children()) {
        if(auto* const b = dynamic_cast<eFramedButton*>(c)) texts.push_back(b->text());
    }
    return texts;
}

// The controls of type T of the n-th captioned row (an eLabeledWidget)
// under root whose caption reads caption, in order; empty when there is no
// such row.
template <typename T>
std::vector<T*> captionedRowControls(eWidget* root, const std::string& caption, size_t n = 0) {
    for(eLabeledWidget* const row : findWidgets<eLabeledWidget>(root)) {
        const auto* const label = dynamic_cast<const eLabel*>(row->children().at(0));
        if(!label || label->text() != caption) continue;
        if(n-- == 0) return findWidgets<T>(row->children().at(1));
    }
    return {};
}

// Editor widgets on a 1280 x 720 screen of a main window without a display:
// every text of the groups the editor's choices read (157, 163, 190, 28,
// 44 and 194) reads as its reference "G:I", and each translation key used
// reads as itself. Input goes to the widgets' handlers as the window's
// dispatch gives it.
class eEditorWidgetTest : public testing::Test {
protected:
    eEditorWidgetTest() {
        for(const int group : {157, 163, 190, 28, 44, 194}) {
            for(int i = 0; i < 400; i++) mTexts.set(group, i, textRef(group, i));
        }
        mSavedLanguage = languageTexts;
        for(const char* key : {"add", "iterative", "random", "hardcoded", "automatic"}) {
            languageTexts[key] = key;
        }
        languageTexts["pyramid_level_black"] = "Level %1 Black";
        languageTexts["pyramid_level_white"] = "Level %1 White";
        mScreen->resize(1280, 720);
        mWindow.setCurrentWidget(mScreen);
    }
    ~eEditorWidgetTest() override {
        mWindow.runDeferredCalls();
        languageTexts = mSavedLanguage;
    }

    // The topmost open chooser; null when none is open.
    eChooseButton* chooser() {
        const auto found = findWidgets<eChooseButton>(mScreen);
        for(auto it = found.rbegin(); it != found.rend(); ++it) {
            if(!(*it)->deletePending()) return *it;
        }
        return nullptr;
    }
    // Ends a frame as the main loop does: the screen is painted (an emptied
    // dialog background goes then) and the deferred calls run.
    void endFrame() {
        ePainter painter(mCanvas.renderer());
        mScreen->paintTree(painter);
        mWindow.runDeferredCalls();
    }
    // Clicks entry i of the open chooser and ends the frame.
    void pick(int i) {
        eChooseButton* const c = chooser();
        ASSERT_NE(c, nullptr);
        ASSERT_LT(static_cast<size_t>(i), c->children().size());
        clickLeft(c->children()[static_cast<size_t>(i)]);
        endFrame();
    }
    // Escape and a right press at the screen's corner, each ending its
    // frame.
    void escape() {
        eWidget::dispatchKeyPress(mScreen, keyAt(1, 1, SDL_SCANCODE_ESCAPE));
        endFrame();
    }
    void rightPress() {
        eWidget::dispatchMousePress(mScreen, mouseAt(1, 1, eMouseButton::right));
        eWidget::dispatchMouseRelease(mScreen, mouseAt(1, 1, eMouseButton::right));
        endFrame();
    }
    // Adds a new widget to the screen.
    template <typename T>
    T* make() {
        auto* const w = new T(&mWindow);
        mScreen->addWidget(w);
        return w;
    }

    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eGameTextsFill mTexts;
    std::map<std::string, std::string> mSavedLanguage;
    eMainWindow mWindow;
    eWidget* mScreen = new eWidget(&mWindow);
};
