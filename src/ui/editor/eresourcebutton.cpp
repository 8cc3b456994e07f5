/*
 * Offers a set of resource types worked out from a mask and two options, and shows the one chosen.
 * The types and their names are stored as members, which the chooser's filler copies when it is
 * called.
 */
#include "ui/editor/eresourcebutton.h"


void eResourceButton::initialize(const eAction& action, eResourceType mask, bool withAnyFood,
                                 bool withNone) {
    mTypes = offeredTypes(mask, withAnyFood, withNone);
    // mTypes is replaced whole, but the names are appended, so without this a second initialize
    // would leave old names in front and shift every label.
    mTexts.clear();
    for(const eResourceType t : mTypes) mTexts.push_back(eResourceType::name(t));
    setChooser<eResourceType>(
        8,
        [this](std::vector<eResourceType>& values, std::vector<std::string>& texts) {
            values = mTypes;
            texts = mTexts;
        },
        [this](eResourceType t) { setResource(t); }, action);
    setResource(eResourceType::none);
}

std::vector<eResourceType> eResourceButton::offeredTypes(eResourceType mask, bool withAnyFood,
                                                         bool withNone) {
    std::vector<eResourceType> types = eResourceType::fromMask(mask);
    // A mask of two types with both options set gives four entries: none, the two types, then any
    // food.
    if(withNone) types.insert(types.begin(), eResourceType::none);
    if(withAnyFood) types.push_back(eResourceType::food);
    return types;
}

void eResourceButton::setResource(eResourceType type) {
    mResource = type;
    setText(eResourceType::name(type));
    // Refits at every change, so the button's width can differ after each pick.
    fitContent();
}
