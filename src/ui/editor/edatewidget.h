#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/edate.h"
#include "ui/eframedwidget.h"

class eNumLineEdit;
class eFramedButton;

// The date editor: a small framed dialog with a day field, a month button
// that opens a choice of the twelve month names, a year field and an OK
// button that hands the date to the accept action and closes the dialog.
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

    eNumLineEdit* dayEdit() const { return mDayEdit; }
    eFramedButton* monthButton() const { return mMonthButton; }
    eNumLineEdit* yearEdit() const { return mYearEdit; }
    int month() const { return mMonth; }

private:
    // The month chooser over the current screen.
    void openMonthChooser();

    eNumLineEdit* mDayEdit = nullptr;
    eFramedButton* mMonthButton = nullptr;
    int mMonth = 0;
    eNumLineEdit* mYearEdit = nullptr;
    std::vector<std::string> mMonthNames;
};
