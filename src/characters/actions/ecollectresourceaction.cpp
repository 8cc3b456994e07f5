#include "characters/actions/ecollectresourceaction.h"

#include "board/ewalkableobject.h"
#include "buildings/production/eresourcecollectbuildingbase.h"
#include "characters/echaracter.h"

eCollectResourceAction::eCollectResourceAction(
        eResourceCollectBuildingBase* building, eCharacter* character,
        const std::shared_ptr<eHasResourceObject>& hasResource)
    : eActionWithComeback(character, character ? character->tile() : nullptr,
                          eActionTypeId::collectResourceAction),
      mHasResource(hasResource), mBuilding(building),
      mWalkable(std::make_shared<eWalkableObject>(0)) {}

bool eCollectResourceAction::decide() {
    // Searching, collecting, going home and delivering. // not yet available: wire in here
    return false;
}

void eCollectResourceAction::collect(eTile* tile) {
    (void)tile;
    // The quarry cart of cart kinds 1 and 2. // not yet available: wire in here
}
