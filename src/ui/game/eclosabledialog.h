#pragma once

#include "ui/eframedwidget.h"

// The base of the dialogs that close on Escape or a right press: the
// dialog goes after the frame and no action of it runs. Every key and
// every press that reaches it is taken, so nothing falls through to the
// screen behind it; presses a child takes (buttons take left and right
// ones) do not reach it.
class eClosableDialog : public eFramedWidget {
public:
    using eFramedWidget::eFramedWidget;

    bool keyPressEvent(const eKeyPressEvent& e) override;
    bool mousePressEvent(const eMouseEvent& e) override;
};
