/*
 * What happens when a god's cast, teleport, run or fight comes to its end: the god is moved,
 * shown, hidden or taken off the board, a sound is played, or a fight is settled. The objects
 * involved are held by reference and may be gone when the callback runs, so call() tests them
 * first. Saving writes those references and the plain values, and read() takes them back in the
 * same order. The end of a fight is the longest path: the winner goes on with its walk, while the
 * loser vanishes and a further callback then removes it.
 */
#include "characters/actions/egodactioncallbacks.h"

#include <algorithm>
#include <vector>

#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eplayercitytarget.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/egodaction.h"
#include "characters/actions/egodmonsteraction.h"
#include "characters/actions/egodworshippedaction.h"
#include "characters/echaracter.h"
#include "characters/gods/egod.h"
#include "characters/gods/egodtype.h"
#include "characters/soldiers/einvasionhandler.h"
#include "text/egametexts.h"

eGA_lookForSoldierAttackFinish::eGA_lookForSoldierAttackFinish(
        eGameBoard& board, eGodMonsterAction* owner, eTile* tile)
    : eGA_lookForSoldierAttackFinish(
              board, eActionCallbackId::GA_lookForSoldierAttackFinish, owner, tile) {}

// Taking the callback id as an argument lets a callback with another id share these fields and
// their reading and writing.
eGA_lookForSoldierAttackFinish::eGA_lookForSoldierAttackFinish(
        eGameBoard& board, eActionCallbackId type, eGodMonsterAction* owner, eTile* tile)
    : eCharacterActionFunction(board, type), mOwner(owner), mTile(tile) {}

void eGA_lookForSoldierAttackFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
    mTile = src.readTile(&board());
}

void eGA_lookForSoldierAttackFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeTile(mTile);
}

void eGA_lookForSoldierAttackFinish::call() {
    eGodMonsterAction* const a = mOwner.get();
    if(!a) return;
    eCharacter* const c = a->character();
    // Without a tile the god stays where it is: a move to no tile would
    // take it off the board.
    if(c && mTile) c->changeTile(mTile, false);
    // The god is moved first, so it vanishes at the new tile and not at the old one. No callback
    // follows the vanishing.
    a->disappear(false, nullptr);
}

// Works with the same owner and tile as the soldier attack's end, but shows the god instead of
// hiding it. Without a tile the god appears where it already is.
void eGA_teleportFinish::call() {
    eGodMonsterAction* const a = owner();
    if(!a) return;
    eCharacter* const c = a->character();
    if(c && tile()) c->changeTile(tile(), false);
    // The god materialises where it was put.
    a->appear();
}

eGA_hermesRunFinish::eGA_hermesRunFinish(eGameBoard& board, eGodMonsterAction* owner,
                                         eCharacter* character, bool appear)
    : eCharacterActionFunction(board, eActionCallbackId::GA_hermesRunFinish),
      mOwner(owner), mCharacter(character), mAppear(appear) {}

void eGA_hermesRunFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
    readCallbackCharacterRef(src, *this, mCharacter);
    src.readBool(mAppear);
}

void eGA_hermesRunFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeCharacterRef(mCharacter.get());
    dst.writeBool(mAppear);
}

void eGA_hermesRunFinish::call() {
    eGodMonsterAction* const a = mOwner.get();
    eCharacter* const c = mCharacter.get();
    if(!a || !c) return;
    // The speed goes back to 1.0 at the end of both kinds of run, so this comes before the test of
    // mAppear.
    c->setSpeed(1.0);
    // After an appearing run the god stays on the board; the rest is for a run that ends in
    // vanishing.
    if(mAppear) return;
    // Hermes's vanishing sound, when he is in view.
    if(c->type() >= 81 && c->type() <= 94) {
        // The sound must come before the move to no tile, since whether it is heard depends on the
        // tile the god still stands on.
        board().ifVisible(c->tile(),
                          [c] { eSounds::playGodSound(c->type() - 81, eGodSound::disappear); });
    }
    c->changeTile(nullptr);
}

eGA_spawnGodMissilePlaySound::eGA_spawnGodMissilePlaySound(eGameBoard& board,
                                                           eCharacter* character,
                                                           int sound)
    : eCharacterActionFunction(board, eActionCallbackId::GA_spawnGodMissilePlaySound),
      mCharacter(character), mSound(sound) {}

void eGA_spawnGodMissilePlaySound::read(eReadStream& src) {
    readCallbackCharacterRef(src, *this, mCharacter);
    src.readInt(mSound);
}

void eGA_spawnGodMissilePlaySound::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mCharacter.get());
    dst.writeInt(mSound);
}

void eGA_spawnGodMissilePlaySound::call() {
    eCharacter* const c = mCharacter.get();
    if(!c) return;
    const int type = c->type();
    // Character types 81 to 94 give god indices 0 to 13, so type 85 gives 4. Another type falls
    // back to index 0 and still plays a sound.
    const int god = type >= 81 && type <= 94 ? type - 81 : 0;
    const int sound = mSound;
    // The lambda holds copies of two numbers, so it needs neither this callback nor the character.
    board().ifVisible(c->tile(), [god, sound] { eSounds::playGodSound(god, sound); });
}

eGAA_loserDisappearFinish::eGAA_loserDisappearFinish(eGameBoard& board,
                                                     eGodMonsterAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::GAA_loserDisappearFinish),
      mOwner(owner) {}

void eGAA_loserDisappearFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eGAA_loserDisappearFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

// Runs when the loser of a fight has finished vanishing; until then it has to stay on its tile for
// the vanishing to be seen.
void eGAA_loserDisappearFinish::call() {
    eGodMonsterAction* const a = mOwner.get();
    if(!a) return;
    if(eCharacter* const c = a->character()) c->changeTile(nullptr);
}

eGAA_fightFinish::eGAA_fightFinish(eGameBoard& board, eGodMonsterAction* owner,
                                   eGodMonsterAction* second, int firstGod,
                                   int secondGod)
    : eCharacterActionFunction(board, eActionCallbackId::GAA_fightFinish),
      mOwner(owner), mSecond(second), mFirstGod(firstGod), mSecondGod(secondGod) {}

void eGAA_fightFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
    readCallbackActionRef(src, *this, mSecond);
    // The god types are kept apart from the two actions, so the result and its text can still be
    // worked out when one or both actions are gone.
    src.readInt(mFirstGod);
    src.readInt(mSecondGod);
}

void eGAA_fightFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeCharacterActionRef(mSecond.get());
    dst.writeInt(mFirstGod);
    dst.writeInt(mSecondGod);
}

void eGAA_fightFinish::call() {
    const auto first = static_cast<eGodType>(mFirstGod);
    const auto second = static_cast<eGodType>(mSecondGod);
    // Of two gods of one type the first wins.
    const eGodType winner = godFightWinner(first, second);
    const bool firstWins = winner == first;
    const eGodType loser = firstWins ? second : first;
    // The texts lie in rows of 14, one row per winner: winner index 2 and loser index 5 give 2 *
    // 14 + 5 = 33. The text index is looked up separately and is not assumed to equal the god
    // type.
    const std::string& text = gameText(332, godTextIndex(winner) * 14 + godTextIndex(loser));
    ePlayerCityTarget target(0, -1);
    if(eGodMonsterAction* const winnerAction = firstWins ? mOwner.get() : mSecond.get()) {
        // Without a saved walk the winner's remaining strikes end all the
        // same, so that they cannot end the fight a second time.
        if(winnerAction->savedActions().empty()) {
            winnerAction->replaceCurrentAction(nullptr);
        } else {
            winnerAction->resumeSaved();
        }
    }
    // The loser is looked up again: the winner's resumed walk may have
    // ended it.
    eGodMonsterAction* const loserNow = firstWins ? mSecond.get() : mOwner.get();
    if(loserNow) {
        eCharacter* const c = loserNow->character();
        // The loser's city is read before its vanishing starts, while it is still on the board. If
        // the loser is already gone, the tip keeps the target set above.
        if(c) target = ePlayerCityTarget(1, c->boardCityId(), 0);
        // A worshipped loser's sanctuary waits 40,000 ms before summoning
        // it again.
        const auto* const god = dynamic_cast<const eGod*>(c);
        // A null character gives a null cast result, so a loser without a character skips this
        // block too.
        if(god && god->role() == eGod::worshipped) {
            // The sanctuary is looked up in the city the god belongs to, which may differ from the
            // city on whose board it lost and which the tip names.
            const eBoardCity* const city = board().boardCity(c->cityId());
            const int type = static_cast<int>(god->godType());
            auto* const sanctuary =
                    dynamic_cast<eSanctuary*>(city ? city->sanctuaryOf(type) : nullptr);
            if(sanctuary) sanctuary->setArrivalCountdown(40000);
        }
        // The loser is not removed here: it vanishes first, and the callback passed along then
        // takes it off the board.
        loserNow->disappear(true, std::make_shared<eGAA_loserDisappearFinish>(board(), loserNow));
    }
    // The tip handler may be unset, so it is tested before the call. The tip is shown even when
    // neither god is left.
    if(board().showTip()) board().showTip()(target, text);
}

eTHA_killFinish::eTHA_killFinish(eGameBoard& board, eCityId cityId)
    : eCharacterActionFunction(board, eActionCallbackId::THA_killFinish),
      mCityId(cityId) {}

void eTHA_killFinish::read(eReadStream& src) {
    // Only the city's id is saved. The city is looked up when the callback runs, and nothing
    // happens if it no longer exists.
    src.readInt(mCityId);
}

void eTHA_killFinish::write(eWriteStream& dst) const {
    dst.writeInt(mCityId);
}

void eTHA_killFinish::call() {
    eBoardCity* const city = board().boardCity(mCityId);
    if(!city) return;
    // A copy: a handler may leave the list while its invaders die.
    const std::vector<eInvasionHandler*> handlers = city->invasionHandlers();
    for(eInvasionHandler* const h : handlers) {
        const auto& list = city->invasionHandlers();
        // An earlier killAll() may have removed this handler, so the copied pointer is compared
        // with the live list before it is used. With handlers A, B and C, if killing A's invaders
        // removes B, B is skipped and C still gets its turn.
        if(std::find(list.begin(), list.end(), h) == list.end()) continue;
        h->killAll();
    }
}

eGWA_huntMonsterFinish::eGWA_huntMonsterFinish(eGameBoard& board,
                                               eGodWorshippedAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::GWA_huntMonsterFinish),
      mOwner(owner) {}

void eGWA_huntMonsterFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eGWA_huntMonsterFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eGWA_huntMonsterFinish::call() {
    // The action itself decides what follows the hunting walk; if it is gone, the hunt is simply
    // over.
    if(eGodWorshippedAction* const a = mOwner.get()) a->huntWalkEnded();
}
