#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/edate.h"
#include "ui/eframedwidget.h"

class eNumLineEdit;
class eFramedButton;
class eLabel;
class eOkButton;

// The date editor: a small framed dialog with a day field, a month button
// that opens a choice of the twelve month names, a year field and an OK
// button that hands the date to the accept action and closes the dialog.
// OK refuses a date that the calendar and the board's reader do not take
// (a day outside the month, year 0 or beyond 9999 either way): the dialog
// stays open with a short message under the fields, as typed.
class eDateWidget : public eFramedWidget {
public:
    explicit eDateWidget(eMainWindow* window) : eFramedWidget(window) { setType(0); }

    // Builds the fields (day 10, the month of month(), year -1500) and the
    // OK button; the accept action may be empty.
    void initialize(std::function<void(const eDate&)> acceptAction);
    // Shows the date; the day's range follows its month, the values are
    // shown as given.
    void setDate(const eDate& d);
    // The day and year as the fields hold them (an empty field reads 0),
    // with the chosen month.
    eDate date() const;
    // Choosing a month: the day is clamped into the month's length.
    void chooseMonth(int month);
    // Whether OK takes the date: a day of its month, a year from -9999 to
    // 9999 other than 0.
    static bool takes(const eDate& d);
    // Why OK refuses the date (the day first), or an empty text when it
    // takes it.
    static std::string refusal(const eDate& d);

    eNumLineEdit* dayEdit() const { return mDayEdit; }
    eFramedButton* monthButton() const { return mMonthButton; }
    eNumLineEdit* yearEdit() const { return mYearEdit; }
    eOkButton* okButton() const { return mOkButton; }
    // The refusal shown, null before the first one.
    eLabel* message() const { return mMessage; }
    int month() const { return mMonth; }

private:
    // The month chooser over the current screen.
    void openMonthChooser();
    // Shows the refusal under the fields, the dialog grown around it.
    void showRefusal(const std::string& text);

    eNumLineEdit* mDayEdit = nullptr;
    eFramedButton* mMonthButton = nullptr;
    int mMonth = 0;
    eNumLineEdit* mYearEdit = nullptr;
    std::vector<std::string> mMonthNames;
    eOkButton* mOkButton = nullptr;
    eLabel* mMessage = nullptr;
};
