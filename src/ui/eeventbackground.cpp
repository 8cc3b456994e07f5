#include "ui/eeventbackground.h"

#include <SDL2/SDL_scancode.h>

void eEventBackground::initialize(eWidget* parent, eWidget* dialog, bool closable,
                                  const std::function<void()>& closeAction) {
    // A drag held when the dialog comes ends here: its release must not
    // act behind the dialog.
    cancelPress();
    parent->removeWidget(dialog);
    addWidget(dialog);
    parent->addWidget(this);
    resize(parent->width(), parent->height());
    mClosable = closable;
    mCloseAction = closeAction;
}

void eEventBackground::paintEvent(ePainter&) {
    if(children().empty()) deleteLater();
}

void eEventBackground::close() {
    // A dialog that has deleted itself has closed already: its close path
    // must not run on it again.
    if(mCloseAction && !children().empty()) mCloseAction();
    deleteLater();
}

bool eEventBackground::keyPressEvent(const eKeyPressEvent& e) {
    if(mClosable && e.key == SDL_SCANCODE_ESCAPE) close();
    return true;
}

bool eEventBackground::mousePressEvent(const eMouseEvent& e) {
    if(mClosable && e.button == eMouseButton::right) close();
    return true;
}
