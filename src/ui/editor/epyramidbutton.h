#pragma once

#include <functional>
#include <string>
#include <vector>

#include "buildings/ebuildingtype.h"
#include "ui/editor/echoicebutton.h"

// Appends the pyramid types the editor offers, in chooser order, with their
// names: 127-133, the first type of each god family (134, 148 and 162, whose
// god is chosen apart), then 176-180; with withNone, none (-1, text 194:39)
// comes first.
void pyramidTypesAndNames(std::vector<eBuildingType>& types, std::vector<std::string>& names,
                          bool withNone);

// A choice button of a pyramid type or none; the chooser offers the sixteen
// entries of pyramidTypesAndNames with none in columns of seven.
class ePyramidButton : public eChoiceButton {
public:
    using eChoiceButton::eChoiceButton;

    // Sized once for type 133's name; action (may be empty) receives the
    // type picked (-1 for none).
    void initialize(const std::function<void(eBuildingType)>& action);
    // Shows text 194:39 for -1, else the type's name (empty for a type
    // without one), and keeps the value.
    void setType(eBuildingType type);

    eBuildingType type() const { return mType; }

private:
    eBuildingType mType = eBuildingType::noBuilding;
};
