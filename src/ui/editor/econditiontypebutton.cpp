/*
 * Keeps a kind as an int and shows its name.
 */
#include "ui/editor/econditiontypebutton.h"

#include "campaign/eaicityplan.h"

void eConditionTypeButton::setType(int type) {
    mType = type;
    setText(districtConditionTypeName(static_cast<eDistrictReadyCondition::eType>(type)));
}
