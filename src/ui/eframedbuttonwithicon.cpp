/*
 * Wraps a framed button around one icon row and later finds the row's text by its position among
 * the children, so textLabel depends on the order in which the row was filled.
 */
#include "ui/eframedbuttonwithicon.h"

#include "board/eresourcetype.h"

eFramedButtonWithIcon::eFramedButtonWithIcon(eMainWindow* window) : eFramedButton(window) {
    setRenderBackground(false);
}

void eFramedButtonWithIcon::initialize(const std::shared_ptr<eTexture>& icon,
                                       const std::string& text) {
    initIconRow(icon, text);
}

void eFramedButtonWithIcon::initialize(eResourceType type, const std::string& text) {
    initResourceRow(type, text);
}

eLabel* eFramedButtonWithIcon::textLabel() const {
    // The row holds the icon, then the text.
    if(children().size() < 2) return nullptr;
    return dynamic_cast<eLabel*>(children()[1]);
}
