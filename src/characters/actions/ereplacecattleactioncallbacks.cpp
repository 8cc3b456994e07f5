/*
 * Handles the end of a calf's trip to a pen in two stages. eRC_finishAction runs when the butcher
 * arrives: it sends the butcher home and gives the calf a move of its own. That move ends in
 * eRC_finishWalkingAction, which ties the calf to the pen it stands on. Both stages, and the
 * butcher's first walk, share one pen search, so they agree on which pens count as free.
 */
#include "characters/actions/ereplacecattleactioncallbacks.h"

#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/production/eanimalbuilding.h"
#include "characters/actions/eanimalaction.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ereplacecattleaction.h"
#include "characters/echaracter.h"

namespace {
constexpr int sCattlePenType = 20;

// Actions and callbacks are held by weak pointers of different types, so the owner type is a
// parameter. Both readCalfRef() overloads end here and thus apply the same cattle test.
template <typename Owner>
void readPenCattleRef(eReadStream& src, eGameBoard* board, const std::weak_ptr<Owner>& owner,
                      eStdPointer<eCharacter>& ref, const std::string& field) {
    src.readCharacterRef(board, checkedRef<eCharacter, eCharacter>(
            src, owner, ref, field, [](const eCharacter& c) {
                return eAnimalBuilding::animalFitsPen(eBuildingType::cattle, c.type());
            }));
}
}

void readCalfRef(eReadStream& src, eGameBoard* board, const std::weak_ptr<eStdSelfRef>& owner,
                 eStdPointer<eCharacter>& ref, const std::string& field) {
    readPenCattleRef(src, board, owner, ref, field);
}

void readCalfRef(eReadStream& src, eGameBoard* board,
                 const std::weak_ptr<eCharacterActionFunction>& owner,
                 eStdPointer<eCharacter>& ref, const std::string& field) {
    readPenCattleRef(src, board, owner, ref, field);
}

void startFreeCattlePenSearch(eMoveToAction& move) {
    move.setChangeMask(69);
    // The tile comes from the worker's copy of the board, not from the live one. The type is
    // compared first, so flagB() is asked only of cattle pens.
    move.start([](eThreadTile* t) {
        return t && static_cast<int>(t->buildingType()) == sCattlePenType &&
               !t->building().flagB();
    }, std::make_shared<eWalkableObject>(0));
}

eRC_finishAction::eRC_finishAction(eGameBoard& board, eReplaceCattleAction* owner,
                                   eCharacter* butcher, eCharacter* animal)
    : eCharacterActionFunction(board, eActionCallbackId::RC_finishAction),
      mOwner(owner), mButcher(butcher), mAnimal(animal) {}

void eRC_finishAction::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
    readCallbackCharacterRef(src, *this, mButcher);
    readCalfRef(src, &board(), weak_from_this(), mAnimal, "led calf");
}

void eRC_finishAction::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeCharacterRef(mButcher.get());
    dst.writeCharacterRef(mAnimal.get());
}

// The two halves are independent: a missing owner does not stop the calf, and a calf that is gone
// or off the board does not keep the butcher from going home.
void eRC_finishAction::call() {
    if(eReplaceCattleAction* const a = mOwner.get()) {
        a->goBack(std::make_shared<eWalkableObject>(0));
    }
    eCharacter* const animal = mAnimal.get();
    if(!animal || !animal->tile()) return;
    // The calf leaves the butcher and looks for a cattle pen without an
    // animal on its own.
    const auto move = makeSelfRef<eMoveToAction>(animal);
    // The new callback names only the calf, so the rest of the walk no longer depends on the
    // butcher or its action.
    move->setFinishAction(std::make_shared<eRC_finishWalkingAction>(board(), animal));
    animal->setAction(move);
    startFreeCattlePenSearch(*move);
}

eRC_finishWalkingAction::eRC_finishWalkingAction(eGameBoard& board, eCharacter* animal)
    : eCharacterActionFunction(board, eActionCallbackId::RC_finishWalkingAction),
      mAnimal(animal) {}

void eRC_finishWalkingAction::read(eReadStream& src) {
    readCalfRef(src, &board(), weak_from_this(), mAnimal, "calf walking to a pen");
}

void eRC_finishWalkingAction::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mAnimal.get());
}

bool eRC_finishWalkingAction::requeueSearch(eMoveToAction& move) {
    eCharacter* const animal = mAnimal.get();
    // The move must belong to this very calf and the calf must stand on a tile; otherwise nothing
    // is started and the caller gets false.
    if(!animal || animal != move.character() || !animal->tile()) return false;
    startFreeCattlePenSearch(move);
    return true;
}

void eRC_finishWalkingAction::call() {
    eCharacter* const animal = mAnimal.get();
    if(!animal) return;
    eTile* const tile = animal->tile();
    if(!tile) return;
    // The pen is taken from the live tile under the calf, not from the search result. The cast
    // refuses other buildings, and the type test refuses animal buildings of another type; in both
    // cases the calf is left as it is.
    auto* const pen = dynamic_cast<eAnimalBuilding*>(tile->building().get());
    if(!pen || static_cast<int>(pen->type()) != sCattlePenType) return;
    pen->setAnimal(animal);
    // This replaces the finished walk as the calf's action, with the tile where it arrived as the
    // position passed on.
    animal->setAction(makeSelfRef<eAnimalAction>(animal, tile->x(), tile->y(),
                                                 std::make_shared<eWalkableObject>(6), 0));
}
