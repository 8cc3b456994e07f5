/*
 * Supplies the pyramid types on offer with their names, and a button that chooses one of them or
 * none. The same function fills the chooser and the list of names measured for the button's width,
 * so an entry added there reaches both.
 */
#include "ui/editor/epyramidbutton.h"

#include "text/egametexts.h"

namespace {
std::string pyramidChoiceName(eBuildingType type) {
    // noBuilding takes its text from the game texts, so that the choice of none has a readable
    // label.
    if(type == eBuildingType::noBuilding) return gameText(194, 39);
    return buildingTypeName(type);
}
} // namespace

void pyramidTypesAndNames(std::vector<eBuildingType>& types, std::vector<std::string>& names,
                          bool withNone) {
    // The three god families start 14 apart, at 134, 148 and 162, and only their first types are
    // listed; the pyramid editor moves a type within its family when a god is picked.
    static constexpr int kOffered[] = {127, 128, 129, 130, 131, 132, 133, 134,
                                       148, 162, 176, 177, 178, 179, 180};
    // Types and names grow in pairs, so one index serves both. Nothing is cleared first, so
    // callers that use a chooser index directly must pass empty vectors.
    if(withNone) {
        types.push_back(eBuildingType::noBuilding);
        names.push_back(pyramidChoiceName(eBuildingType::noBuilding));
    }
    for(const int t : kOffered) {
        const auto type = static_cast<eBuildingType>(t);
        types.push_back(type);
        names.push_back(pyramidChoiceName(type));
    }
}

void ePyramidButton::initialize(const std::function<void(eBuildingType)>& action) {
    disableUnderline();
    setChooser<eBuildingType>(
            7,
            [](std::vector<eBuildingType>& types, std::vector<std::string>& names) {
                pyramidTypesAndNames(types, names, true);
            },
            [this](eBuildingType t) { setType(t); }, action);
    setType(static_cast<eBuildingType>(133));
    // Sized on the widest of the offered texts, showing type 133: every
    // choice, "none" included, reads inside the frame.
    std::vector<eBuildingType> types;
    std::vector<std::string> names;
    pyramidTypesAndNames(types, names, true);
    fitLargestText(names);
}

// Leaves the width alone, which initialize has already fitted to the longest offered name.
void ePyramidButton::setType(eBuildingType type) {
    mType = type;
    setText(pyramidChoiceName(type));
}
