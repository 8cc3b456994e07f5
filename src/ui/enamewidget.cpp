/*
 * Builds a name dialog as a column of title, edit and button row, then sizes the frame around it.
 * The line edit holds the current name: typing changes it, a pick from the suggestions overwrites
 * it, and the action receives the resulting text. The callbacks capture the edit by pointer and
 * the list and action by value, because they run after initialize has returned and its reference
 * parameters may be gone.
 */
#include "ui/enamewidget.h"

#include "app/emainwindow.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/echoosebutton.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/elineedit.h"

void eNameWidget::initialize(const std::string& name,
                             const std::vector<std::string>& suggestions,
                             const eAction& action, const std::string& title,
                             bool withProceed) {
    setType(1);
    const int p = padding();

    auto* const column = new eWidget(window());
    column->setNoPadding();
    column->move(2 * p, 2 * p);
    addWidget(column);

    if(!title.empty()) {
        auto* const titleLabel = new eLabel(window());
        titleLabel->setHugeFontSize();
        titleLabel->setText(title);
        titleLabel->fitContent();
        column->addWidget(titleLabel);
    }

    // Sized on a sample text, so that the field is as wide whatever the
    // start name.
    auto* const edit = new eLineEdit(window());
    edit->setType(2);
    edit->setFramed(true);
    edit->setAlignment(eAlignment::left | eAlignment::vcenter);
    edit->setText(gameText(21, 76));
    edit->fitContent();
    edit->setWidth(edit->width() * 3 / 2);
    edit->setText(name);
    // The grabber is a static member of eWidget, so this takes the keyboard from whichever widget
    // held it before.
    eWidget::sKeyboardGrabber = edit;
    // With a proceed button, typing stays unreported until that button is pressed; otherwise a
    // half-typed name would already reach the action.
    if(!withProceed) {
        edit->setChangeAction([edit, action]() {
            if(action) action(edit->text());
        });
    }
    column->addWidget(edit);

    auto* const row = new eWidget(window());
    row->setNoPadding();

    auto* const suggestionsButton = new eFramedButton(window());
    suggestionsButton->disableUnderline();
    suggestionsButton->setSmallFontSize();
    suggestionsButton->setSmallPadding();
    suggestionsButton->setText(gameText(13, 8));
    suggestionsButton->fitContent();
    eMainWindow* const w = window();
    suggestionsButton->setPressAction([w, edit, suggestions, action]() {
        auto* const chooser = new eChooseButton(w);
        chooser->initialize(16, suggestions, [edit, suggestions, action](int i) {
            const std::string& picked = suggestions[static_cast<size_t>(i)];
            // The edit is left alone when it already shows the pick, but the action runs either
            // way, so picking the current name still counts as a choice.
            if(edit->text() != picked) edit->setText(picked);
            if(action) action(picked);
        }, true);
        w->showEventDialog(chooser, true);
        if(eWidget* const background = chooser->parent()) {
            chooser->move((background->width() - chooser->width()) / 2,
                          (background->height() - chooser->height()) / 2);
        }
    });
    row->addWidget(suggestionsButton);

    if(withProceed) {
        auto* const group = new eWidget(window());
        group->setNoPadding();
        auto* const label = new eLabel(window());
        label->setSmallFontSize();
        label->setSmallPadding();
        label->setText(gameText(13, 5));
        label->fitContent();
        group->addWidget(label);
        auto* const proceed = new eProceedButton(window());
        proceed->setPressAction([edit, action]() {
            if(action) action(edit->text());
        });
        group->addWidget(proceed);
        group->stackHorizontally(0);
        group->fitContent();
        label->align(eAlignment::vcenter);
        row->addWidget(group);
        // This gives the row its smallest width, with a gap of 4 * p between the two parts, before
        // fitContent measures it.
        row->stackHorizontally(4 * p);
    }

    row->fitContent();
    column->addWidget(row);
    column->stackVertically(2 * p);
    column->fitContent();

    // The row can be widened only now, since the column's width depends on the row's own fitted
    // width. Spreading it earlier would use the narrow width and leave the buttons bunched
    // together.
    row->setWidth(column->width());
    row->spreadHorizontally();

    resize(column->x() + column->width() + 2 * p, column->y() + column->height() + 2 * p);
}
