#include "ui/editor/echoicebutton.h"

#include "app/emainwindow.h"
#include "ui/echoosebutton.h"

bool showCentredDialog(eMainWindow* window, eWidget* dialog) {
    if(window) window->showEventDialog(dialog, true);
    eWidget* const background = dialog->parent();
    if(!background) {
        // No screen to show it over.
        delete dialog;
        return false;
    }
    dialog->move((background->width() - dialog->width()) / 2,
                 (background->height() - dialog->height()) / 2);
    return true;
}

eChooseButton* openChooser(eMainWindow* window, int rowsPerColumn,
                           const std::vector<std::string>& texts,
                           const std::function<void(int)>& chosen) {
    auto* const chooser = new eChooseButton(window);
    chooser->initialize(rowsPerColumn, texts, chosen, false);
    return showCentredDialog(window, chooser) ? chooser : nullptr;
}

eChoiceButton::eChoiceButton(eMainWindow* window) : eFramedButton(window) {
    disableUnderline();
}
