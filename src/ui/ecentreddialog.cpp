/*
 * Puts a newly built dialog over the current screen and centres it. The chooser and the message
 * differ only in the widget they build before handing it to showCentredDialog. A dialog needs its
 * final size by then, as the centring reads it once.
 */
#include "ui/ecentreddialog.h"

#include "app/emainwindow.h"
#include "ui/echoosebutton.h"
#include "ui/edialogs.h"
#include "ui/ewidget.h"

bool showCentredDialog(eMainWindow* window, eWidget* dialog) {
    if(!dialog) return false;
    if(window) window->showEventDialog(dialog, true);
    eWidget* const background = dialog->parent();
    // Without a parent nothing owns the dialog, so it is deleted here and the caller's pointer is
    // dead once false comes back.
    if(!background) {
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
    if(!window) return nullptr;
    auto* const chooser = new eChooseButton(window);
    chooser->initialize(rowsPerColumn, texts, chosen, false);
    return showCentredDialog(window, chooser) ? chooser : nullptr;
}

bool showCentredMessage(eMainWindow* window, const std::string& title, const std::string& text) {
    if(!window) return false;
    auto* const message = new eMessageWidget(window);
    message->initialize(title, text);
    return showCentredDialog(window, message);
}
