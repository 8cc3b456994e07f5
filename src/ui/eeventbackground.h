#pragma once

#include <functional>

#include "ui/ewidget.h"

// The full-size widget behind every dialog shown through
// eMainWindow::showEventDialog. It draws nothing and takes every key and
// every mouse press, so nothing behind it reacts. When closable, Escape or a
// right press runs the close action (unless the dialog is gone already) and
// deletes the background with its dialog; when its dialog has deleted
// itself, the background goes at the next paint.
class eEventBackground : public eWidget {
public:
    using eWidget::eWidget;

    // Moves dialog from parent (when it is a child there) into the
    // background, adds the background to parent as its last child with the
    // parent's size, and keeps the flag and the action.
    void initialize(eWidget* parent, eWidget* dialog, bool closable,
                    const std::function<void()>& closeAction);

    bool closable() const { return mClosable; }

protected:
    void paintEvent(ePainter& painter) override;
    bool keyPressEvent(const eKeyPressEvent& e) override;
    bool mousePressEvent(const eMouseEvent& e) override;

private:
    void close();

    bool mClosable = false;
    std::function<void()> mCloseAction;
};
