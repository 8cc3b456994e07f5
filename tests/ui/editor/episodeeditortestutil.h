#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "campaign/eepisode.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "ui/enumlineedit.h"
#include "ui/evaluewidgets.h"
#include "ui/widgetsearch.h"
#include "editorwidgettestutil.h"

// The editor's episode screens without a display: a world of three cities
// (ids 0-2, "Alpha", "Beta", "Gamma"), a 4 x 4 board on it and an episode
// of that board. Besides the groups of eEditorWidgetTest, the texts of the
// event editor's groups read "G:I"; its translation keys read as
// themselves.
class eEpisodeEditorTest : public eEditorWidgetTest {
protected:
    eEpisodeEditorTest() {
        for(const int group : {8, 18, 20, 23, 35, 50, 94, 98, 138, 156, 160, 182, 253, 290}) {
            for(int i = 0; i < 400; i++) mTexts.set(group, i, textRef(group, i));
        }
        for(const char* key : {"period:", "repeat:", "triggers", "none",
                               "military_change_long_name", "economic_change_long_name",
                               "supply_change_short_name", "demand_change_short_name",
                               "price_change_short_name", "wage_change"}) {
            languageTexts[key] = key;
        }
        for(const char* name : {"Alpha", "Beta", "Gamma"}) {
            auto c = std::make_shared<eWorldCity>(static_cast<int>(mWorld.cities().size()));
            c->setName(name);
            mWorld.addCity(c);
        }
        mBoard = makeSelfRef<eGameBoard>(&mWorld);
        mBoard->resize(4, 4);
        mEpisode.board = mBoard.get();
        mEpisode.worldBoard = &mWorld;
    }
    ~eEpisodeEditorTest() override {
        mScreen->deleteChildrenLater();
        mWindow.runDeferredCalls();
        mEpisode.clear();
    }

    // The dialogs over the screen, bottom to top.
    std::vector<eWidget*> dialogs() const { return dialogsOver(mScreen, true); }
    // The top dialog as a T; null when it is none.
    template <typename T>
    T* top() const {
        const auto shown = dialogs();
        return shown.empty() ? nullptr : dynamic_cast<T*>(shown.back());
    }
    // A right press on the top dialog's background.
    void closeTop() { rightPress(); }

    // The player enters v in the number dialog of a value button.
    void enter(eValueButton* button, int v) {
        clickLeft(button);
        auto* const dialog = top<eNumLineEditWidget>();
        ASSERT_NE(dialog, nullptr);
        dialog->lineEdit()->setValue(v);
        clickLeft(dialog->children().back());
        endFrame();
    }
    // The bounds of a value button's number dialog; the dialog is closed
    // again.
    std::pair<int, int> bounds(eValueButton* button) {
        clickLeft(button);
        auto* const dialog = top<eNumLineEditWidget>();
        if(!dialog) return {0, -1};
        const std::pair<int, int> b{dialog->lineEdit()->minimum(), dialog->lineEdit()->maximum()};
        // Its edit takes the keys: a right press closes it.
        rightPress();
        return b;
    }
    // The texts of a list's rows.
    static std::vector<std::string> rowTexts(const eScrollButtonsList* list) {
        std::vector<std::string> texts;
        for(const eListButton* r : list->list()->rows()) texts.push_back(r->textButton()->text());
        return texts;
    }

    eWorldBoard mWorld;
    std::shared_ptr<eGameBoard> mBoard;
    eParentCityEpisode mEpisode;
};
