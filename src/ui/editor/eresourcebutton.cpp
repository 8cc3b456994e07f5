#include "ui/editor/eresourcebutton.h"

#include "ui/ecentreddialog.h"

void eResourceButton::initialize(const eAction& action, eResourceType mask, bool withAnyFood,
                                 bool withNone) {
    mTypes = offeredTypes(mask, withAnyFood, withNone);
    mTexts.clear();
    for(const eResourceType t : mTypes) mTexts.push_back(eResourceType::name(t));
    mAction = action;
    setPressAction([this]() { openChooser(); });
    setResource(eResourceType::none);
    disableUnderline();
}

std::vector<eResourceType> eResourceButton::offeredTypes(eResourceType mask, bool withAnyFood,
                                                         bool withNone) {
    std::vector<eResourceType> types = eResourceType::fromMask(mask);
    if(withNone) types.insert(types.begin(), eResourceType::none);
    if(withAnyFood) types.push_back(eResourceType::food);
    return types;
}

void eResourceButton::setResource(eResourceType type) {
    mResource = type;
    setText(eResourceType::name(type));
    fitContent();
}

void eResourceButton::openChooser() {
    const std::vector<eResourceType> types = mTypes;
    const eAction action = mAction;
    showChooser(window(), 8, mTexts, [this, types, action](int i) {
        const eResourceType t = types[static_cast<size_t>(i)];
        setResource(t);
        if(action) action(t);
    });
}
