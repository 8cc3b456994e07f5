#pragma once

// Mouse button codes of the event records. They are bits, so the mask of
// held buttons is a plain int.
struct eMouseButton {
    static constexpr int left = 1;
    static constexpr int middle = 2;
    static constexpr int right = 4;
};

// A mouse press, release or motion as a widget receives it. x and y are
// relative to the receiving widget.
struct eMouseEvent {
    int x = 0;
    int y = 0;
    bool shift = false;
    bool ctrl = false;
    // The buttons held (eMouseButton bits); after a press it includes the
    // pressed button, after a release no longer the released one.
    int buttons = 0;
    // The button pressed or released; for motion the most recent one (0
    // before the first); 0 in key and wheel records.
    int button = 0;
};

// A key press: the mouse fields hold the cursor, key the SDL scancode.
struct eKeyPressEvent : eMouseEvent {
    int key = 0;
};

// A wheel movement: dy is positive away from the user.
struct eMouseWheelEvent : eMouseEvent {
    int dy = 0;
};
