#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/eframedwidget.h"

class eCancelButton;
class eFramedButton;
class eLabel;

// A numbered row of a button list: its number (index + 1), its text button
// and, in removable lists, a remove button.
class eListButton : public eWidget {
public:
    explicit eListButton(eMainWindow* window) : eWidget(window) {}

    void initialize(const std::string& text, int index, bool framedBackground, bool small,
                    bool removable);
    // The row's position; the number label shows index + 1.
    void setIndex(int index);

    void setPressAction(std::function<void(int)> a) { mPressAction = std::move(a); }
    void setRemoveAction(std::function<void(int)> a) { mRemoveAction = std::move(a); }
    int index() const { return mIndex; }
    eLabel* numberLabel() const { return mNumberLabel; }
    eFramedButton* textButton() const { return mTextButton; }
    eCancelButton* removeButton() const { return mRemoveButton; }

private:
    eLabel* mNumberLabel = nullptr;
    eFramedButton* mTextButton = nullptr;
    eCancelButton* mRemoveButton = nullptr;
    std::function<void(int)> mRemoveAction;
    std::function<void(int)> mPressAction;
    int mIndex = -1;
};

// A numbered list of text buttons, optionally removable, optionally
// followed by an "add" button. A removed row leaves at once and is deleted
// after the frame; the rows after it are renumbered.
class eButtonsListWidget : public eWidget {
public:
    explicit eButtonsListWidget(eMainWindow* window) : eWidget(window) {}

    void initialize(bool withAddButton, bool removable);
    // A new row at the end; its index.
    int addButton(const std::string& text);
    // Lays the rows (and the add button) out over the list's width.
    void updateLayout();

    void setSmallSize(bool s) { mSmallSize = s; }
    void setFramedRows(bool f) { mFramedRows = f; }
    void setRemovable(bool r) { mRemovable = r; }
    bool smallSize() const { return mSmallSize; }
    bool framedRows() const { return mFramedRows; }
    bool removable() const { return mRemovable; }
    const std::vector<eListButton*>& rows() const { return mRows; }
    eFramedButton* addRowButton() const { return mAddRowButton; }

    std::function<void(int)> buttonPressAction;
    std::function<void()> addAction;
    std::function<void(int)> buttonRemoveAction;

private:
    void removeRow(int index);

    bool mSmallSize = true;
    bool mFramedRows = false;
    bool mRemovable = true;
    std::vector<eListButton*> mRows;
    eFramedButton* mAddRowButton = nullptr;
};

// A framed panel holding a scrolling button list and an "add" button under
// it.
class eScrollButtonsList : public eFramedWidget {
public:
    explicit eScrollButtonsList(eMainWindow* window) : eFramedWidget(window) {}

    // Builds the panel for the size the owner gave.
    void initialize();
    // After initialize: the list's actions, each followed by updateHeights.
    void setButtonPressAction(std::function<void(int)> f);
    void setAddAction(std::function<void()> f);
    void setButtonRemoveAction(std::function<void(int)> f);
    // Fits the list's and the content's heights to the rows.
    void updateHeights();

    void setSmallSize(bool s) { mSmallSize = s; }
    bool smallSize() const { return mSmallSize; }
    eWidget* content() const { return mContent; }
    eButtonsListWidget* list() const { return mList; }
    eFramedButton* addRowButton() const { return mAddRowButton; }

private:
    bool mSmallSize = false;
    eWidget* mContent = nullptr;
    eButtonsListWidget* mList = nullptr;
    eFramedButton* mAddRowButton = nullptr;
};
