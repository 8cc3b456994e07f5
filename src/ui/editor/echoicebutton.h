#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/ecentreddialog.h"
#include "ui/eframedbutton.h"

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
