/*
 * Callbacks that carry a hero from the end of a patrol, hunt, fight or wait to what comes next.
 * Each holds one reference, to the action or the monster it acts on, and saves just that, so a
 * sub-action still running can be restored with its ending. When the reference is empty, call()
 * does nothing.
 */
#include "characters/actions/eheroactioncallbacks.h"

#include "board/eevent.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/actions/eactionwithcomeback.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/eheroaction.h"
#include "characters/echaracter.h"
#include "characters/monsters/emonstertype.h"

eHA_patrolFail::eHA_patrolFail(eGameBoard& board, eActionWithComeback* owner)
    : eCharacterActionFunction(board, eActionCallbackId::HA_patrolFail), mOwner(owner) {}

void eHA_patrolFail::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eHA_patrolFail::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

// Sends the owner home without passing through its decide(), so the owner's state is left as it
// was.
void eHA_patrolFail::call() {
    eActionWithComeback* const a = mOwner.get();
    if(!a) return;
    if(eCharacter* const c = a->character()) c->setActionType(eCharacterActionType::walk);
    a->goBack(std::make_shared<eWalkableObject>(0));
}

eHA_huntMonsterFinish::eHA_huntMonsterFinish(eGameBoard& board, eHeroAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::HA_huntMonsterFinish),
      mOwner(owner) {}

void eHA_huntMonsterFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eHA_huntMonsterFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eHA_huntMonsterFinish::call() {
    if(eHeroAction* const a = mOwner.get()) a->afterHunt();
}

eHA_fightMonsterDie::eHA_fightMonsterDie(eGameBoard& board, eCharacter* monster)
    : eCharacterActionFunction(board, eActionCallbackId::HA_fightMonsterDie),
      mMonster(monster) {}

void eHA_fightMonsterDie::read(eReadStream& src) {
    readCallbackCharacterRef(src, *this, mMonster);
}

void eHA_fightMonsterDie::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mMonster.get());
}

void eHA_fightMonsterDie::call() {
    eCharacter* const m = mMonster.get();
    // The monster may have been killed by something else during the fight. Without this test it
    // would be reported and counted as slain a second time.
    if(!m || m->hp() <= 0 || m->actionType() == eCharacterActionType::die) return;
    // City, type and tile are collected while the monster is still standing, because killing it
    // may change them. Character type 97, for example, becomes monster type 2.
    const eCityId cityId = m->boardCityId();
    const auto type = static_cast<eMonsterType>(m->type() - 95);
    eEventData ed(1, cityId);
    ed.monster = type;
    ed.tile = m->tile();
    // The event goes out before the kill, so a handler sees the monster still in place. The
    // board's count comes last.
    if(const auto& handler = board().eventHandler()) handler(eEvent::monsterSlain, ed);
    m->killWithCorpse();
    board().monsterSlain(cityId, type);
}

eHA_waitAndGoToHallFinish::eHA_waitAndGoToHallFinish(eGameBoard& board, eHeroAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::HA_waitAndGoToHallFinish),
      mOwner(owner) {}

void eHA_waitAndGoToHallFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eHA_waitAndGoToHallFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

// Reached only when the wait finishes. From here goToHall() replaces the finished wait with the
// hero's last walk.
void eHA_waitAndGoToHallFinish::call() {
    if(eHeroAction* const a = mOwner.get()) a->goToHall();
}
