#include "ui/editor/edatebutton.h"

#include "ui/ecentreddialog.h"
#include "ui/editor/edatewidget.h"

void eDateButton::initialize() {
    disableUnderline();
    setPressAction([this]() { openEditor(); });
    setDate(eDate(20, 5, -2000));
}

void eDateButton::setDate(const eDate& d) {
    setText(d.toString());
    // Month names and years differ in length: the button follows its date
    // rather than cutting it.
    fitContent();
    mDate = d;
}

void eDateButton::openEditor() {
    auto* const editor = new eDateWidget(window());
    editor->initialize([this](const eDate& d) {
        setDate(d);
        if(mDateChangeAction) mDateChangeAction(d);
    });
    editor->setDate(mDate);
    showCentredDialog(window(), editor);
}
