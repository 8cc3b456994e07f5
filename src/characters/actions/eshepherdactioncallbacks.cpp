/*
 * Settles what a herder's wait at an animal leads to. Each job has a finish callback that applies
 * the result and a second one, for failure or deletion, that only undoes the marks eShepherdAction
 * put on the animal. The busy mark is what they all share: it must be cleared on each of these
 * ways out, or herders would ignore the animal from then on. The finish callbacks treat animal and
 * owner separately, because either may be gone by the end of the wait.
 */
#include "characters/actions/eshepherdactioncallbacks.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/eshepherdaction.h"
#include "characters/animals/edomesticatedanimal.h"
#include "characters/citizens/eresourcecollector.h"

eSA_collectDecisionFinish::eSA_collectDecisionFinish(eGameBoard& board,
                                                     eShepherdAction* owner,
                                                     eDomesticatedAnimal* animal)
    : eCharacterActionFunction(board, eActionCallbackId::SA_collectDecisionFinish),
      mOwner(owner), mAnimal(animal) {}

void eSA_collectDecisionFinish::read(eReadStream& src) {
    // Owner first, then animal, in the order write() uses; the two have to change together.
    readCallbackActionRef(src, *this, mOwner);
    readCallbackCharacterRef(src, *this, mAnimal);
}

void eSA_collectDecisionFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeCharacterRef(mAnimal.get());
}

void eSA_collectDecisionFinish::call() {
    // A ready animal gives exactly one unit, whatever its saved resource
    // value says.
    int taken = 0;
    if(eDomesticatedAnimal* const animal = mAnimal.get()) {
        // The product is checked again at the end of the wait. If there is none, or the animal is
        // gone, taken stays 0 and the herder's load does not change.
        if(animal->resource() > 0) {
            taken = 1;
            // The store is emptied in full: an animal with a value of 3 gives 1 unit and is left
            // with 0, so it has to be groomed again.
            animal->setResource(0);
            animal->resourceTaken();
        }
        animal->setBusy(false);
        animal->setVisible(true);
    }
    eShepherdAction* const a = mOwner.get();
    if(!a) return;
    if(auto* const herder = dynamic_cast<eResourceCollector*>(a->character())) {
        // An empty-handed herder now carries 1, which makes the next decide() take it home to
        // deliver.
        herder->setCarried(herder->carried() + taken);
    }
}

eSA_collectDecisionDeleteFail::eSA_collectDecisionDeleteFail(eGameBoard& board,
                                                             eDomesticatedAnimal* animal)
    : eCharacterActionFunction(board, eActionCallbackId::SA_collectDecisionDeleteFail),
      mAnimal(animal) {}

void eSA_collectDecisionDeleteFail::read(eReadStream& src) {
    readCallbackCharacterRef(src, *this, mAnimal);
}

void eSA_collectDecisionDeleteFail::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mAnimal.get());
}

void eSA_collectDecisionDeleteFail::call() {
    eDomesticatedAnimal* const animal = mAnimal.get();
    if(!animal) return;
    // The product is not touched, so an interrupted collection leaves it on the animal for the
    // next herder.
    animal->setBusy(false);
    animal->setVisible(true);
}

eSA_groomDecisionFinish::eSA_groomDecisionFinish(eGameBoard& board, eShepherdAction* owner,
                                                 eDomesticatedAnimal* animal)
    : eCharacterActionFunction(board, eActionCallbackId::SA_groomDecisionFinish),
      mOwner(owner), mAnimal(animal) {}

void eSA_groomDecisionFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
    readCallbackCharacterRef(src, *this, mAnimal);
}

void eSA_groomDecisionFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeCharacterRef(mAnimal.get());
}

void eSA_groomDecisionFinish::call() {
    if(eDomesticatedAnimal* const animal = mAnimal.get()) {
        // An animal that already has its product gains nothing from more grooming, and its count
        // stays where it is.
        if(animal->resource() < 1) {
            animal->setGroomCount(animal->groomCount() + 1);
            // With 3 groomings needed and 2 done, this one makes 3: the count returns to 0 and the
            // animal holds 1 unit. The count belongs to the animal, so jobs by different herders
            // add up.
            if(animal->groomCount() >= animal->groomsNeeded()) {
                animal->setGroomCount(0);
                animal->setResource(1);
                animal->resourceGrown();
            }
        }
        // Freed whether or not the product appeared; a herder still on the tile can then groom it
        // again or collect from it.
        animal->setBusy(false);
    }
    // This is the herder's own count, which decide() compares with the limit. It rises even if the
    // animal has vanished, because the time was spent.
    if(eShepherdAction* const a = mOwner.get()) a->setGroomCount(a->groomCount() + 1);
}

eSA_groomDecisionDeleteFail::eSA_groomDecisionDeleteFail(eGameBoard& board,
                                                         eDomesticatedAnimal* animal)
    : eCharacterActionFunction(board, eActionCallbackId::SA_groomDecisionDeleteFail),
      mAnimal(animal) {}

void eSA_groomDecisionDeleteFail::read(eReadStream& src) {
    readCallbackCharacterRef(src, *this, mAnimal);
}

void eSA_groomDecisionDeleteFail::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mAnimal.get());
}

void eSA_groomDecisionDeleteFail::call() {
    // Grooming never hides the animal, so only the busy mark is undone. The animal's groom count
    // does not rise for a job cut short.
    if(eDomesticatedAnimal* const animal = mAnimal.get()) animal->setBusy(false);
}
