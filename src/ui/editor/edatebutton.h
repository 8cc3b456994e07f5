#pragma once

#include <functional>

#include "board/edate.h"
#include "ui/eframedbutton.h"

// A framed button showing a date; a click opens the date editor on it, and
// an accepted date is shown and reported.
class eDateButton : public eFramedButton {
public:
    explicit eDateButton(eMainWindow* window) : eFramedButton(window) {}

    // No underline, the editor on a click, day 20 of month 5 of year -2000
    // shown.
    void initialize();
    // Shows the date, the button fitted to it; the date-change action is
    // not called.
    void setDate(const eDate& d);
    void setDateChangeAction(std::function<void(const eDate&)> action) {
        mDateChangeAction = std::move(action);
    }

    const eDate& date() const { return mDate; }

private:
    void openEditor();

    std::function<void(const eDate&)> mDateChangeAction;
    eDate mDate;
};
