/*
 * Builds the rows that show what is asked of the human player and starts the answer when one is
 * clicked. Each demand's initialize sets a press action and passes an icon, a name and a ready
 * check to the shared initialize, which makes the child labels. Painting runs the check again and
 * swaps the mark when the answer changes. The actions hold the panel and a weak reference to the
 * event, read the board at click time and first test that the demand is still pending. Goods and
 * quests then ask a question, and the same test runs again once it is answered.
 */
#include "ui/game/erequestbutton.h"

#include <algorithm>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/eplayercitytarget.h"
#include "board/eplayerdemands.h"
#include "board/estdpointer.h"
#include "board/etexthelpers.h"
#include "buildings/military/eheroshall.h"
#include "campaign/eworldcity.h"
#include "characters/gods/egodquest.h"
#include "events/egodquestevents.h"
#include "events/ereceiverequestevent.h"
#include "events/etroopsrequestevent.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/game/edatawidget.h"
#include "ui/game/egamewidget.h"

namespace {

const eInterfaceTextures* texturesOf(const eWidget& w) {
    return interfaceTexturesOfSize(w.resolution().uiSize());
}

// A tip for the human player over the panel's game view.
void playerTip(eDataWidget& panel, const std::string& text) {
    // Without a game view or a board the tip is silently dropped, so callers need no test of their
    // own.
    eGameWidget* const view = panel.gameWidget();
    eGameBoard* const board = panel.board();
    if(!view || !board) return;
    view->showTip(ePlayerCityTarget(2, -1, board->activePlayerId()), text);
}

// A demand without a city gives a row with no name instead of a null access.
std::string worldCityName(const std::shared_ptr<eWorldCity>& city) {
    return city ? city->name() : std::string();
}

} // namespace

std::shared_ptr<eTexture> godQuestIcon(int uiSize, int god) {
    const eInterfaceTextures* const t = interfaceTexturesOfSize(uiSize);
    // The range test comes before the cast, so only 0 to 13 become a god type. Hera and Atlas are
    // taken out next because the table below has no entry for them.
    if(!t || god < 0 || god > 13) return nullptr;
    const auto type = static_cast<eGodType>(god);
    if(type == eGodType::hera) return t->heraIcon;
    if(type == eGodType::atlas) return t->atlasIcon;
    // Images 171-182, in the order of the gods' names.
    const std::shared_ptr<eTexture> eInterfaceTextures::*const icons[12] = {
        &eInterfaceTextures::teskIcon,       &eInterfaceTextures::koralithIcon,
        &eInterfaceTextures::demeterIcon,    &eInterfaceTextures::apolloIcon,
        &eInterfaceTextures::artemisIcon,    &eInterfaceTextures::aresIcon,
        &eInterfaceTextures::aphroditeIcon,  &eInterfaceTextures::hermesIcon,
        &eInterfaceTextures::athenaIcon,     &eInterfaceTextures::hephaestusIcon,
        &eInterfaceTextures::dionysusIcon,   &eInterfaceTextures::hadesIcon};
    // The text index picks the table entry, so index 3 gives the Apollo icon. The order of the
    // table must therefore follow godTextIndex, and an index outside 0 to 11 gives no icon.
    const int i = godTextIndex(type);
    return i >= 0 && i < 12 ? t->*icons[i] : nullptr;
}

void eRequestButton::initialize(const std::shared_ptr<eTexture>& icon, const std::string& text,
                                const std::function<bool()>& readyCheck) {
    setNoPadding();
    mReadyCheck = readyCheck;

    mReadyLabel = new eLabel(window());
    mReadyLabel->setNoPadding();
    addWidget(mReadyLabel);
    // The mark is set before fitContent so that the label is measured with a picture in it. The
    // first paint corrects the mark if the demand can already be met.
    setReady(false);
    mReadyLabel->fitContent();

    mIconLabel = new eLabel(window());
    mIconLabel->setNoPadding();
    mIconLabel->setTexture(icon);
    mIconLabel->fitContent();
    addWidget(mIconLabel);

    mTextLabel = newTinyLabel(window(), text);
    addWidget(mTextLabel);

    eLabel* const label = mTextLabel;
    setMouseEnterAction([label]() { label->setColourStyle(2); });
    setMouseLeaveAction([label]() { label->setColourStyle(0); });

    // The row's height must be fitted before the centring, which uses it: in a row 30 high a child
    // 20 high lands at y 5.
    stackHorizontally();
    fitHeight();
    for(eWidget* const w : children()) w->setY((height() - w->height()) / 2);
}

// The flag is stored before the early returns, so ready() reports it even when there is no label
// or no textures to show it. An empty image set clears the picture.
void eRequestButton::setReady(bool ready) {
    mReady = ready;
    if(!mReadyLabel) return;
    const eInterfaceTextures* const t = texturesOf(*this);
    if(!t) return;
    const eTextureCollection& set = ready ? t->panelingButton419 : t->requestButton;
    // The images of both sets share one size: the label keeps its size.
    mReadyLabel->setTexture(set.size() > 0 ? set.getTexture(0) : nullptr);
}

// The check runs at each paint but the texture is changed only when its answer differs from the
// stored flag. It should stay cheap and free of side effects.
void eRequestButton::paintEvent(ePainter& painter) {
    if(mReadyCheck) {
        const bool ready = mReadyCheck();
        if(ready != mReady) setReady(ready);
    }
    eButtonBase::paintEvent(painter);
}

// God, hero and quest number are copied out here, so the question's text and the ready check need
// no access to the event. Only the pending test and fulfil go through the weak reference.
void eGodQuestButton::initialize(eDataWidget& panel, eGodQuestEvent& quest) {
    const int god = quest.god();
    const auto hero = static_cast<eHeroType>(quest.hero());
    const int questIndex = quest.quest();
    const eStdPointer<eGodQuestEvent> ref(&quest);
    eDataWidget* const p = &panel;
    setPressAction([p, ref, god, hero, questIndex]() {
        eGameBoard* const board = p->board();
        // The code below dereferences the board without a test of its own, so it relies on this
        // check to turn away a click that has no board.
        if(!humanDemandPending(board, &eBoardPlayer::godQuestEvents, ref.get())) return;
        const eHerosHall* const hall = firstHallOfHero(*board, board->activePlayerId(), hero);
        const std::string name = heroName(hero);
        // A missing hall and a hall in any state but 2 are treated alike: the player gets the tip
        // and no question is opened.
        if(!hall || hall->state() != 2) {
            std::string tip = languageText("hero_not_arrived");
            replaceFirst(tip, "%1", name);
            playerTip(*p, tip);
            return;
        }
        eGameWidget* const view = p->gameWidget();
        if(!view) return;
        std::string text = gameText(185, 122);
        replaceFirst(text, "[hero_name]", name);
        replaceFirst(text, "[god_quest]", godQuestName(static_cast<eGodType>(god), questIndex));
        // The answer comes later than the click, and the quest may have left the list by then, so
        // the pending test is repeated before fulfil.
        view->showQuestion(gameText(185, 121), text, [p, ref]() {
            if(!humanDemandPending(p->board(), &eBoardPlayer::godQuestEvents, ref.get())) return;
            ref->fulfil();
        });
    });
    // The base class is named because this class's own initialize hides the shared one.
    eRequestButton::initialize(godQuestIcon(resolution().uiSize(), god),
                               gameText(157, godTextIndex(static_cast<eGodType>(god))),
                               [p, hero]() {
                                   eGameBoard* const board = p->board();
                                   return board && heroReadyForQuest(*board, board->activePlayerId(), hero);
                               });
}

void eResourceRequestButton::initialize(eDataWidget& panel, eReceiveRequestEvent& request) {
    const eResourceType type = request.resource();
    const int count = request.count();
    const eStdPointer<eReceiveRequestEvent> ref(&request);
    eDataWidget* const p = &panel;
    setPressAction([p, ref, type, count]() {
        eGameBoard* const board = p->board();
        if(!humanDemandPending(board, &eBoardPlayer::receivedRequests, ref.get())) return;
        // The search for a city is the same one the ready check makes, so the mark and the click
        // follow one rule. The city found now is kept for the answer.
        const auto from = firstCityHolding(*board, board->activePlayerId(), type, count);
        if(!from) {
            playerTip(*p, gameText(5, 9));
            return;
        }
        eGameWidget* const view = p->gameWidget();
        if(!view) return;
        const eCityId city = *from;
        view->showQuestion(gameText(5, 6), gameText(5, 7), [p, ref, type, count, city]() {
            // Answered meanwhile (here or on the world map): nothing taken.
            eGameBoard* const board = p->board();
            if(!humanDemandPending(board, &eBoardPlayer::receivedRequests, ref.get())) return;
            // Stock can change while the question is open. If 8 are asked and the city held 10 at
            // the click but 6 at the answer, the tip is shown and nothing is dispatched. No other
            // city is tried.
            const eBoardCity* const c = board->boardCity(city);
            if(!c || c->resourceCount(type) < count) {
                playerTip(*p, gameText(5, 9));
                return;
            }
            ref->dispatchFrom(city);
        });
    });
    eRequestButton::initialize(eResourceType::icon(resolution().uiSize(), type),
                               worldCityName(request.city()), [p, type, count]() {
                                   eGameBoard* const board = p->board();
                                   return board && firstCityHolding(*board, board->activePlayerId(),
                                                                    type, count)
                                                       .has_value();
                               });
}

void eTroopsRequestButton::initialize(eDataWidget& panel, eTroopsRequestEvent& request) {
    eDataWidget* const p = &panel;
    const eStdPointer<eTroopsRequestEvent> ref(&request);
    // Unlike the other two rows this one opens no question of its own: a pending request is passed
    // straight to the event's dispatch with an empty argument.
    setPressAction([p, ref]() {
        if(!humanDemandPending(p->board(), &eBoardPlayer::troopsRequests, ref.get())) return;
        ref->dispatch({});
    });
    const eInterfaceTextures* const t = texturesOf(*this);
    // With no textures or an empty icon set the row is still built, just with a null icon.
    const bool hasIcon = t && t->troopsIcon.size() > 0;
    eRequestButton::initialize(hasIcon ? t->troopsIcon.getTexture(0) : nullptr,
                               worldCityName(request.city()),
                               [p]() {
                                   eGameBoard* const board = p->board();
                                   return board && troopsAvailable(*board, board->activePlayerId());
                               });
}
