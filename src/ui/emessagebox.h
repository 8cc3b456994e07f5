#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/eresourcetype.h"
#include "text/emessagetype.h"
#include "ui/eframedwidget.h"

class eEventData;
class eGameBoard;
class eLabel;

// A board message shown to the player: a framed box with the message's
// title, a date line, an optional row that jumps to the place of the event,
// the body with its placeholders filled from the record, and, by the
// record's box kind, a goods row and a row of answer buttons that run the
// sender's choices and close the box. A box without answers (or whose kind
// shows none of its record's choices) has an OK button and closes on Escape
// and a right press; a box with answers takes both and waits for one.
class eMessageBox : public eFramedWidget {
public:
    // Frame type 0, not closable, no close action; the caller sizes it.
    explicit eMessageBox(eMainWindow* window) : eFramedWidget(window) {}

    // Builds the whole content; width sets the inner widths. view may be
    // empty (no view row); close runs whenever the box closes. The message
    // (its title and text) is taken by value: the box fills its own copy.
    void initialize(eGameBoard* board, const eEventData& ed,
                    const std::function<void()>& view,
                    const std::function<void()>& close, eMessageType message);

    // Escape closes a closable box; every key is taken.
    bool keyPressEvent(const eKeyPressEvent& e) override;
    // The right button closes a closable box; every press is taken.
    bool mousePressEvent(const eMouseEvent& e) override;

    // The goods row: icon, amount (as wide as "9999"), plural name, then
    // the time (time != -1) or, for goods other than drachmas with count !=
    // -1, " / " in stock, icon, the smaller of count and amount and the
    // name. countLabel, when given, receives that count label.
    eWidget* createResourceRow(eResourceType type, int amount, int count, int time,
                               eLabel** countLabel);

    // Runs the close action, then deletes the box after the frame.
    void close();

    bool closable() const { return mClosable; }

    ~eMessageBox() override;

private:
    bool mClosable = false;
    std::function<void()> mCloseAction;
    // Cleared by the destructor, so that a close function handed to a
    // deferred choice does nothing once the box is gone.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    bool mClosed = false;
};

// Fills the body placeholders of a message box from the record, in the
// box's order ("[greeting]" to "[rival_city_name]"); the kind-dependent
// "[time_allotted]" and "[travel_time]" are left to the box's rows.
void fillMessageBodyPlaceholders(std::string& text, const eEventData& ed);
// Fills the title placeholders: "[city_name]", "[rival_city_name]",
// "[itemshort]", "[god]", "[monster]".
void fillMessageTitlePlaceholders(std::string& title, const eEventData& ed);
