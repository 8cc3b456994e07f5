#pragma once

#include <functional>
#include <string>

#include "ui/eframedwidget.h"

class eAcceptButton;
class eCancelButton;
class eLabel;
class eNumLineEdit;

// The editor's dialog for a new board size: a width and a height field
// (10 to 999) over an accept and a cancel button. Accept hands the counts,
// each raised to the next even number, to the accept action and closes the
// dialog; a field empty or outside 10-999 is refused with a message naming
// the range, the dialog open and the fields as typed. Cancel closes it.
class eBoardResizeDialog : public eFramedWidget {
public:
    using eAcceptAction = std::function<void(int columns, int rows)>;

    explicit eBoardResizeDialog(eMainWindow* window) : eFramedWidget(window) { setType(1); }

    // Builds the fields showing columns and rows and the buttons, and
    // sizes the dialog around them; the action may be empty.
    void initialize(int columns, int rows, const eAcceptAction& acceptAction);

    // The smallest and largest count a field takes.
    static constexpr int sMinimum = 10;
    static constexpr int sMaximum = 999;
    // Why the counts are refused, or an empty text when they are taken.
    static std::string refusal(int columns, int rows);
    // A count taken, made even: odd counts go up by one.
    static int evenCount(int count) { return count % 2 == 0 ? count : count + 1; }

    eNumLineEdit* widthEdit() const { return mWidthEdit; }
    eNumLineEdit* heightEdit() const { return mHeightEdit; }
    eAcceptButton* acceptButton() const { return mAcceptButton; }
    eCancelButton* cancelButton() const { return mCancelButton; }
    // The refusal shown; null before the first one.
    eLabel* message() const { return mMessage; }

private:
    void accept();
    // Shows the refusal under the buttons; the dialog grows about its
    // centre.
    void showRefusal(const std::string& text);

    eAcceptAction mAcceptAction;
    eWidget* mInner = nullptr;
    eNumLineEdit* mWidthEdit = nullptr;
    eNumLineEdit* mHeightEdit = nullptr;
    eAcceptButton* mAcceptButton = nullptr;
    eCancelButton* mCancelButton = nullptr;
    eLabel* mMessage = nullptr;
};
