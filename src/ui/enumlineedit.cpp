/*
 * Keeps a whole number as the text of a line edit and reads it back by parsing, so no separate
 * integer can drift from what is shown. Key and wheel input both end in setValue, which rewrites
 * the text in plain decimal form. The dialog below wraps such an edit and applies the bounds when
 * OK is pressed, not while the player types.
 */
#include "ui/enumlineedit.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include <SDL2/SDL_scancode.h>

#include "board/eintmath.h"
#include "ui/ebutton.h"

eNumLineEdit::eNumLineEdit(eMainWindow* window) : eLineEdit(window) { setValue(0); }

int eNumLineEdit::value() const {
    const std::string& t = text();
    size_t i = 0;
    while(i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) i++;
    bool negative = false;
    if(i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negative = t[i] == '-';
        i++;
    }
    // The digits without their sign, read as a magnitude, so that the
    // negative limit (one more than the positive) is read exactly.
    if(i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return 0;
    int64_t magnitude = 0;
    const char* const begin = t.data() + i;
    const char* const end = t.data() + t.size();
    // Parsing stops at the first character that is not a digit, so "12a" gives 12. Digits too many
    // even for 64 bits are reported as out of range and become the int limit of their sign.
    const auto [ptr, ec] = std::from_chars(begin, end, magnitude);
    if(ec == std::errc::invalid_argument || ptr == begin) return 0;
    if(ec == std::errc::result_out_of_range) return negative ? INT_MIN : INT_MAX;
    return static_cast<int>(std::clamp<int64_t>(negative ? -magnitude : magnitude, INT_MIN,
                                                INT_MAX));
}

void eNumLineEdit::setValue(int v) { setText(std::to_string(v)); }

bool eNumLineEdit::keyPressEvent(const eKeyPressEvent& e) {
    if((e.key >= SDL_SCANCODE_1 && e.key <= SDL_SCANCODE_0) || e.key == SDL_SCANCODE_BACKSPACE) {
        eLineEdit::keyPressEvent(e);
        // Reading and rewriting the text tidies it after the edit: "05" becomes "5", and a text
        // emptied by backspace becomes "0".
        setValue(value());
        return true;
    }
    if(e.key == SDL_SCANCODE_MINUS) {
        // The negation is done in double because -INT_MIN does not fit in an int.
        setValue(clampedInt(-static_cast<double>(value())));
        return true;
    }
    return false;
}

bool eNumLineEdit::mouseWheelEvent(const eMouseWheelEvent& e) {
    setValue(clampedAdd(value(), e.dy > 0 ? 1 : -1));
    return true;
}

void eNumLineEditWidget::initialize(std::function<void(int)> acceptAction, int minimum,
                                    int maximum) {
    const int p = padding();
    setType(1);
    mLineEdit = new eNumLineEdit(window());
    mLineEdit->setFramed(true);
    mLineEdit->setMinimum(minimum);
    mLineEdit->setMaximum(maximum);
    // The maximum is shown first so that fitContent measures its text; the width is not fitted
    // again for a later value.
    mLineEdit->setValue(maximum);
    mLineEdit->fitContent();
    addWidget(mLineEdit);
    mLineEdit->move(2 * p, 2 * p);
    resize(mLineEdit->width() + 6 * p, mLineEdit->height() + 6 * p);

    auto* const ok = new eOkButton(window());
    eNumLineEdit* const edit = mLineEdit;
    ok->setPressAction([this, edit, acceptAction, minimum, maximum]() {
        if(acceptAction) {
            const int v = edit->value();
            acceptAction(v > maximum ? maximum : v < minimum ? minimum : v);
        }
        // Deletion is deferred because this code runs inside the press action of a button that
        // belongs to the dialog.
        deleteLater();
    });
    addWidget(ok);
    ok->align(eAlignment::right | eAlignment::bottom);
    ok->move(static_cast<int>(ok->x() - 1.5 * p), static_cast<int>(ok->y() - 1.5 * p));
    sKeyboardGrabber = mLineEdit;
}
