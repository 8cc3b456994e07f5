#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/eframedbutton.h"

class eChooseButton;

// Shows dialog over the window's current screen as a closable event dialog
// (Escape or a right press closes it without a choice) and centres it in its
// background by integer halves. Without a current screen the dialog is
// deleted and false returned.
bool showCentredDialog(eMainWindow* window, eWidget* dialog);

// A new chooser of texts, rowsPerColumn to a column (fewer than two: one
// row), in the normal size, shown with showCentredDialog. Picking entry i
// calls chosen with i and closes the chooser. Null when nothing could be
// shown.
eChooseButton* openChooser(eMainWindow* window, int rowsPerColumn,
                           const std::vector<std::string>& texts,
                           const std::function<void(int)>& chosen);

// The base of the editor's choice buttons: a framed button, without the
// hover underline, whose label names its current value; a left click opens
// a chooser of every value it can take, built anew at each click.
class eChoiceButton : public eFramedButton {
public:
    explicit eChoiceButton(eMainWindow* window);

protected:
    // Makes a left click open a chooser of rowsPerColumn rows: at each
    // click list appends the values and their texts; picking entry i hands
    // values[i] to set (the button's own set operation, which relabels)
    // and then, when it is not empty, to action.
    template <typename T>
    void setChooser(int rowsPerColumn,
                    std::function<void(std::vector<T>&, std::vector<std::string>&)> list,
                    std::function<void(T)> set, std::function<void(T)> action) {
        setPressAction([this, rowsPerColumn, list, set, action]() {
            std::vector<T> values;
            std::vector<std::string> texts;
            list(values, texts);
            openChooser(window(), rowsPerColumn, texts, [values, set, action](int i) {
                if(i < 0 || i >= static_cast<int>(values.size())) return;
                const T value = values[static_cast<size_t>(i)];
                set(value);
                if(action) action(value);
            });
        });
    }
};
