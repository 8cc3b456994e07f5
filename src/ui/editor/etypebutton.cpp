/*
 * Shows one of several texts on a button and lets the user pick another from a chooser. The picked
 * index goes to the owner's action and is not stored here.
 */
#include "ui/editor/etypebutton.h"

namespace {
// The text at index, or the empty text outside texts.
std::string textAt(const std::vector<std::string>& texts, int index) {
    if(index < 0 || index >= static_cast<int>(texts.size())) return {};
    return texts[static_cast<size_t>(index)];
}
} // namespace

void eTypeButton::initialize(int current, const std::vector<std::string>& texts,
                             const std::function<void(int)>& action) {
    disableUnderline();
    setText(textAt(texts, current));
    // Sized over all texts, so a later pick does not change the button's width.
    fitLargestText(texts);
    // Integer division: 14 texts give 4, two texts give 0.
    const int rows = static_cast<int>(texts.size()) / 3;
    // The texts are captured by copy, so the caller's vector may be gone by the time of a press.
    setPressAction([this, rows, texts, action]() {
        openChooser(window(), rows, texts, [this, texts, action](int i) {
            if(action) action(i);
            setText(textAt(texts, i));
        });
    });
}
