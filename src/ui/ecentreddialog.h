#pragma once

#include <functional>
#include <string>
#include <vector>

class eChooseButton;
class eMainWindow;
class eWidget;

// Shows the dialog as a closable event dialog (Escape or a right press
// closes it) over the current screen and centres it in its background, by
// integer halves. Without a current screen there is nothing to show it
// over: the dialog is deleted and the result is false.
bool showCentredDialog(eMainWindow* window, eWidget* dialog);

// A new chooser of texts (rowsPerColumn to a column, normal size) shown as
// above; choosing entry i calls chosen with i (when set) and closes it.
// Null when nothing could be shown.
eChooseButton* openChooser(eMainWindow* window, int rowsPerColumn,
                           const std::vector<std::string>& texts,
                           const std::function<void(int)>& chosen);

// A closable message (title, text and the closing hint) shown as above;
// false when nothing could be shown.
bool showCentredMessage(eMainWindow* window, const std::string& title, const std::string& text);
