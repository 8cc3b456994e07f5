// What the game view tells the player: event message boxes, one at a time
// with a queue behind them; tips that stack at the top of the board area
// and go by themselves; modal questions; the pause label.

#include <algorithm>

#include "app/emainwindow.h"
#include "audio/esounds.h"
#include "board/eevent.h"
#include "board/etexthelpers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "campaign/eworldboard.h"
#include "characters/echaracter.h"
#include "text/egametexts.h"
#include "text/emessagetype.h"
#include "ui/edialogs.h"
#include "ui/eflatbutton.h"
#include "ui/eframedlabel.h"
#include "ui/emessagebox.h"
#include "ui/game/eboardeventplan.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"

namespace {

// A sound value outside the listed cases plays nothing. The hero voice is the one case that
// indexes an array here, so it needs the sound instance and an index inside the hero count.
void playBoardEventSound(const eBoardEventPlan& plan, const eEventData& data) {
    using eSound = eBoardEventPlan::eSound;
    switch(plan.sound) {
    case eSound::none: return;
    case eSound::fire: eSounds::playFamily(eSoundFamily::fire); return;
    case eSound::collapse: eSounds::playFamily(eSoundFamily::collapse); return;
    case eSound::godVoice: eSounds::playGodSound(data.god, static_cast<eGodSound>(plan.soundSet)); return;
    case eSound::heroVoice: {
        const int h = static_cast<int>(data.hero);
        if(eSounds::sInstance && h >= 0 && h < eSounds::sHeroCount) {
            eSounds::sInstance->hero(h).voice().playRandom();
        }
        return;
    }
    case eSound::monsterVoice: eSounds::playMonsterVoice(data.monster); return;
    }
}

} // namespace

// The plan is worked out before anything is shown and decides each step independently: an event
// may be heard without opening a box, or be listed without moving the view. An event that does not
// concern the player stops before its sound.
void eGameWidget::handleBoardEvent(eEvent code, eEventData& data) {
    if(!concernsPlayer(data.targetKind, data.cityId, data.playerId)) return;
    const eBoardEventPlan plan = boardEventPlan(code, data);
    if(!plan.soundAfter) playBoardEventSound(plan, data);
    if(plan.shown) showMessage(data, plan.message, plan.urgent);
    if(plan.viewTile && data.tile) viewTile(data.tile);
    if(plan.soundAfter) playBoardEventSound(plan, data);
    if(plan.listed) {
        mListedEvents++;
        if(mGameMenu) mGameMenu->addEvent(code, data);
    }
}

// Builds a temporary event record so that the rule itself stays in eEventData; the lambda supplies
// the owner of a city from the board. Without a board nothing concerns the player.
bool eGameWidget::concernsPlayer(int kind, eCityId cityId, int playerId) const {
    const eGameBoard* const board = mBoard.get();
    if(!board) return false;
    return eEventData(kind, cityId, playerId)
        .concernsPlayer(board->activePlayerId(),
                        [board](eCityId id) { return playerOfCity(board, id); });
}

// Opens the box at once, or queues the message while another box is open. The player check is
// needed here too, because queued messages come back through this method later, when a city may
// have changed hands.
void eGameWidget::showMessage(eEventData& record, const eMessageType& message, bool first) {
    eGameBoard* const board = mBoard.get();
    if(!board || !concernsPlayer(record.targetKind, record.cityId, record.playerId)) return;
    if(mMessageBox) {
        eQueuedMessage queued{record, message.title, message.text};
        // An urgent message goes ahead of the queue but does not replace the open box. Two urgent
        // ones come out in reverse: A then B queued at the front are shown as B, A.
        if(first) mMessageQueue.push_front(std::move(queued));
        else mMessageQueue.push_back(std::move(queued));
        return;
    }
    eMainWindow* const w = window();
    auto* const box = new eMessageBox(w);
    // Set before the rest of the setup; while it is set, timeMayRun() holds the board's clock and
    // further messages queue.
    mMessageBox = box;
    box->resize(width() / 2, height() / 3);

    // Stays empty when the record has neither a character nor a tile.
    std::function<void()> goTo;
    if(record.character.get()) {
        // The box follows the character to where it stands when clicked.
        const eStdPointer<eCharacter> character = record.character;
        // The fallback for a character that is gone by the time of the click. It is captured by
        // value because record belongs to the caller and may not outlive this call.
        eTile* const tile = record.tile;
        goTo = [this, character, tile]() {
            eCharacter* const c = character.get();
            viewTile(c ? c->tile() : tile);
        };
    } else if(eTile* const tile = record.tile) {
        goTo = [this, tile]() { viewTile(tile); };
    }

    // Stamped on opening, so a message that waited in the queue carries the date it is shown.
    record.date = board->date();
    record.playerName = w ? w->leaderName() : std::string();
    // The box's own close and its background's may both run: only the
    // first counts, and only while this box is the one shown.
    const std::function<void()> close = [this, box]() {
        if(mMessageBox != box) return;
        // Must be cleared before the loop: the loop's test and showMessage() both read it, and
        // while it is set no further box opens.
        mMessageBox = nullptr;
        // A queued message that no longer concerns the player opens no box:
        // the next one is taken then, so the queue never stalls.
        while(!mMessageBox && !mMessageQueue.empty()) {
            // Taken out of the queue before the call, since showMessage() holds a reference to the
            // record and that must not point at a popped element.
            eQueuedMessage next = std::move(mMessageQueue.front());
            mMessageQueue.pop_front();
            eMessageType m;
            m.title = next.title;
            m.text = next.body;
            showMessage(next.record, m, false);
        }
    };
    eMessageType shown;
    shown.title = message.title;
    shown.text = message.text;
    box->initialize(board, record, goTo, close, shown);
    if(w) w->showEventDialog(box, box->closable(), close, this);
    box->align(eAlignment::hcenter | eAlignment::bottom);
    // Shifts the box from the centre of the whole view to that of the board area. With a width of
    // 1000 and an area of 800 the menu takes 200, so the box moves 100 left and 20 up.
    const int menuWidth = width() - areaWidth();
    box->move(box->x() - menuWidth / 2, box->y() - menuWidth / 10);
}

void eGameWidget::showReasonMessage(eEventData& record, const eReasonMessage& message,
                                    bool first) {
    eMessageType copy = message.message;
    // An empty reason falls back to the message's own noReason text.
    replaceFirst(copy.text, "[reason_phrase]",
                 record.reason.empty() ? message.noReason : record.reason);
    showMessage(record, copy, first);
}

void eGameWidget::showTip(const ePlayerCityTarget& target, const std::string& text) {
    // A tip already on screen is not repeated, nor is its time extended. Kind 1 must also match
    // the city and kind 2 the player; for other kinds the same text is enough.
    for(const eTip& tip : mTips) {
        if(tip.text != text || tip.target.kind != target.kind) continue;
        if(target.kind == 1 && tip.target.cityId != target.cityId) continue;
        if(target.kind == 2 && tip.target.playerId != target.playerId) continue;
        return;
    }
    const eGameBoard* const board = mBoard.get();
    if(!board || !concernsPlayer(target.kind, target.cityId, target.playerId)) return;
    std::string shown = text;
    // The city is named only when the player holds at least two.
    if(target.kind == 1 && board->cityIdsOfPlayer(board->activePlayerId()).size() >= 2) {
        const eWorldBoard* const world = board->worldBoard();
        shown = (world ? world->cityName(target.cityId) : std::string()) + ": " + text;
    }
    auto* const button = new eFlatButton(window());
    button->setNoPadding();
    button->setTinyFontSize();
    button->setText(shown);
    button->fitContent();
    addWidget(button);
    button->setX((areaWidth() - button->width()) / 2);
    // Keeps the text without the city prefix, which the duplicate check compares. Expiry counts
    // painted frames, so tips also go during a pause: one added at frame 1000 leaves at frame
    // 1201.
    mTips.push_back(eTip{target, text, button, mFrameCount + 200});
    // A click lets the tip go at the next painted frame.
    button->setPressAction([this, button]() {
        for(eTip& tip : mTips) {
            if(tip.button == button) tip.expiry -= 200;
        }
    });
    layoutTips();
}

void eGameWidget::expireTips() {
    bool removed = false;
    for(auto it = mTips.begin(); it != mTips.end();) {
        if(it->expiry < mFrameCount) {
            // The button is deleted later, but its entry goes now, so layoutTips() no longer
            // places it.
            it->button->deleteLater();
            it = mTips.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if(removed) layoutTips();
}

// Stacks the tips downwards in order of arrival. With a padding of 10, no pause label and buttons
// 20 high, they stand at 50, 90 and 130.
void eGameWidget::layoutTips() {
    const int p = padding();
    int y = mPauseLabel ? mPauseLabel->y() + mPauseLabel->height() + 2 * p : 5 * p;
    for(eTip& tip : mTips) {
        tip.button->setY(y);
        y += 2 * p + tip.button->height();
    }
}

void eGameWidget::showQuestion(const std::string& title, const std::string& text,
                               std::function<void()> accept) {
    // A drag held while the question comes ends without building.
    if(mLeftPressed) cancelDrag();
    auto* const question = new eQuestionWidget(window());
    question->initialize(
        title, text,
        [this, accept]() {
            // Runs while the dialog flag is still set; an empty accept just closes the question.
            if(accept) accept();
            mDialogOpen = false;
        },
        [this]() { mDialogOpen = false; });
    addWidget(question);
    question->setY((height() - question->height()) / 2);
    question->setX((areaWidth() - question->width()) / 2);
    // Stops the board's clock until one of the two callbacks clears it.
    mDialogOpen = true;
}

void eGameWidget::togglePause() {
    const bool wasPaused = mPaused;
    mPaused = !mPaused;
    if(wasPaused || mPauseLabel) {
        if(mPauseLabel) mPauseLabel->deleteLater();
        // Cleared at once because layoutTips() below reads it to find where the tips start.
        mPauseLabel = nullptr;
    } else {
        auto* const label = new eFramedLabel(window());
        label->setType(1);
        label->setSmallFontSize();
        label->setText("     " + gameText(13, 2) + "     ");
        // The scaled value is truncated before the half is added: a scale of 1.5 gives 15, then 45
        // / 2 = 22.
        label->setPadding((static_cast<int>(10 * scale()) * 3) / 2);
        label->fitContent();
        addWidget(label);
        label->move((areaWidth() - label->width()) / 2, topBarHeight() + 2 * label->padding());
        mPauseLabel = label;
    }
    // Moves the tips below the new label, or back up once it is gone.
    layoutTips();
}
