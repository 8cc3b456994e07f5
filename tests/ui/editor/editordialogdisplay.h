#pragma once

// A plain screen on a real window for the editor's dialogs, with the
// program's own texts, played through the main loop with synthetic input.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL_scancode.h>

#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "support/playerinput.h"
#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/ebuttonslist.h"
#include "ui/echoosebutton.h"
#include "ui/eframedbutton.h"
#include "ui/enumlineedit.h"
#include "ui/escrollwidget.h"
#include "../uitestutil.h"
#include "../widgetsearch.h"
#include "../widgettestutil.h"

class eEditorDialogOnDisplayTest : public eOnDisplayTest {
protected:
    void SetUp() override {
        eOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(mShipped.emplace().read());
        mScreen = new eWidget(&window());
        mScreen->resize(1280, 720);
        window().setCurrentWidget(mScreen);
        mLoop = std::make_unique<eMainLoop>(window());
        mInput = std::make_unique<ePlayerInput>(window(), *mLoop);
    }
    void TearDown() override {
        if(IsSkipped()) return;
        window().setCurrentWidget(nullptr);
        window().runDeferredCalls();
        mShipped.reset();
    }

    eMainWindow& window() { return mDisplay.window(); }

    // A world of cities with these names, ids 0, 1, ...
    void makeWorld(const std::vector<std::string>& names) {
        for(const std::string& name : names) {
            auto c = createWorldCity();
            c->setCityId(static_cast<int>(mWorld.cities().size()));
            c->setName(name);
            mWorld.addCity(c);
        }
    }

    // The dialogs shown over the screen, bottom to top.
    std::vector<eWidget*> dialogs() { return dialogsOver(mScreen); }
    eWidget* topDialog() { return topDialogOver(mScreen); }
    template <typename T>
    T* top() {
        return dynamic_cast<T*>(topDialog());
    }
    // The texts of a chooser's entries in their order.
    static std::vector<std::string> entries(eChooseButton* chooser) {
        std::vector<std::string> texts;
        for(eFramedButton* const b : findWidgets<eFramedButton>(chooser)) texts.push_back(b->text());
        return texts;
    }
    // The player clicks the button of the top dialog that reads text.
    void clickText(const std::string& text) {
        eWidget* const dialog = topDialog();
        ASSERT_NE(dialog, nullptr) << text;
        eFramedButton* const b = findWithText<eFramedButton>(dialog, text);
        ASSERT_NE(b, nullptr) << text;
        mInput->click(b);
    }
    // The width and height a framed button fitted to text gets.
    SDL_Point fittedSize(const std::string& text) {
        eFramedButton b(&window());
        b.setText(text);
        b.fitContent();
        return {b.width(), b.height()};
    }
    // The player types a number into the number dialog open on top and
    // accepts it.
    void enterNumber(const std::vector<SDL_Scancode>& keys) {
        auto* const edit = dynamic_cast<eNumLineEdit*>(eWidget::sKeyboardGrabber);
        ASSERT_NE(edit, nullptr);
        const size_t n = edit->text().size() + 1;
        for(size_t i = 0; i < n; i++) mInput->key(SDL_SCANCODE_BACKSPACE);
        for(const SDL_Scancode k : keys) mInput->key(k);
        mInput->click(findWidgets<eOkButton>(edit->parent()).at(0));
        mInput->frames(1);
    }
    // The texts of a scrolling list's rows.
    static std::vector<std::string> rowTexts(const eScrollButtonsList* list) {
        std::vector<std::string> texts;
        for(const eListButton* r : list->list()->rows()) texts.push_back(r->textButton()->text());
        return texts;
    }
    // The player clicks a widget of a scrolling list's rows.
    void clickInList(eScrollButtonsList* list, const eWidget* w) {
        mInput->click(findWidgets<eScrollWidgetComplete>(list).at(0)->scrollWidget(), w);
    }
    // Whether the widget lies wholly inside its parent, centred by integer
    // halves.
    static bool centredInParent(const eWidget* w) {
        const eWidget* const p = w->parent();
        return p && w->x() == (p->width() - w->width()) / 2 &&
               w->y() == (p->height() - w->height()) / 2;
    }
    // Paints the screen with its dialogs and saves it as name.png.
    void paintScreen(const std::string& name) { paintAndSave(*mScreen, name); }

    std::optional<eShippedTexts> mShipped;
    eWidgetPointersReset mReset;
    eWorldBoard mWorld;
    eWidget* mScreen = nullptr;
    std::unique_ptr<eMainLoop> mLoop;
    std::unique_ptr<ePlayerInput> mInput;
};
