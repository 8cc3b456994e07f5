// The world menu's actions on the selected city: requests, fulfilment,
// gifts, raids and attacks, each ending in a dated event of a city.
#include "ui/game/eworldwidget.h"

#include <algorithm>
#include <cmath>

#include "app/emainwindow.h"
#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/etexthelpers.h"
#include "board/egameboard.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/eenlistedforces.h"
#include "events/eplayerconquestevent.h"
#include "events/eplayerraidevent.h"
#include "events/ereinforcementsevent.h"
#include "events/erequeststrikeevent.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/edialogs.h"
#include "ui/editor/ecitybutton.h"
#include "ui/efulfilldialog.h"
#include "ui/elabel.h"
#include "ui/game/egiftdialog.h"
#include "ui/game/egiftsizedialog.h"
#include "ui/game/erequestdialog.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"

namespace {

// The event of the type for the city, as its maker makes it; null when the
// type makes another kind.
template <typename T>
std::shared_ptr<T> worldActionEvent(eCityId cityId, eGameBoard* board) {
    // The cast checks the kind createGameEvent really made; callers test for null before they send
    // forces or queue anything.
    return std::dynamic_pointer_cast<T>(createGameEvent(cityId, T::sType, 0, board));
}

// Today advanced by days.
eDate worldActionDate(const eGameBoard& board, int days) {
    eDate date = board.date();
    date.addDays(days);
    return date;
}

} // namespace

// The first city in list order marked as home wins; callers hand the result to boardCity and test
// the city they get before using it.
eCityId eWorldWidget::homeCityId() const {
    if(!mWorldBoard) return -1;
    for(const auto& c : mWorldBoard->cities()) {
        if(c && c->isHome()) return c->cityId();
    }
    return -1;
}

int eWorldWidget::humanPlayer() const { return mWorldBoard ? mWorldBoard->activePlayerId() : -1; }

void eWorldWidget::showRefusal(int title, int text) {
    auto* const message = new eMessageWidget(window());
    message->initialize(gameText(5, title), gameText(5, text));
    openDialog(message);
}

// ---- raid and attack ----

void eWorldWidget::raid() {
    if(!mBoard || !mCity || editing()) return;
    std::vector<eResourceType> resources = {eResourceType::none, eResourceType::drachmas};
    // The list starts with the two fixed choices, so a city that sells two goods gives a list of
    // four.
    for(const auto& t : mCity->sells()) resources.push_back(t.type);
    // Only the choice of forces starts here; startRaid runs from the callback and reads mCity
    // again at that moment.
    mBoard->requestEnlistForces(
        [this](eEnlistedForces& forces, eResourceType resource) { startRaid(forces, resource); },
        resources, {mCity}, false);
}

void eWorldWidget::startRaid(eEnlistedForces& forces, eResourceType resource) {
    if(!mBoard || !mCity) return;
    const eCityId home = homeCityId();
    eBoardCity* const city = mBoard->boardCity(home);
    // The event must have a city to join before anyone leaves.
    if(!city) {
        showRefusal(192, 193);
        return;
    }
    // The event is made before the forces are sent, so a failure here returns with the army still
    // at home.
    const auto e = worldActionEvent<ePlayerRaidEvent>(home, mBoard);
    if(!e) return;
    mBoard->sendForcesAbroad(forces);
    const int t = eNumbers::army_travel_time_i;
    // The raid falls one travel time from today, and the same number goes in as the second
    // argument: with a travel time of 60 days both the date offset and that argument are 60.
    e->setDateAndRepeats(worldActionDate(*mBoard, t), t, 1);
    e->forces().assign(forces);
    e->setWorldCity(mCity);
    e->setResource(resource);
    // Queued last, when forces, target and good are filled in, and on the home city rather than
    // the raided one.
    city->rootEvents().push_back(e);
    if(mMapWidget) mMapWidget->updateWidgets();
}

bool eWorldWidget::ownCity(const eWorldCity& city) const {
    // Being home is enough by itself; otherwise the three tests must hold together, so a colony of
    // another player, or one off the board, counts as foreign and is attacked.
    return city.isHome() || (city.isOnBoard() && city.type() == eWorldCityType::colony &&
                             city.playerId() == humanPlayer());
}

void eWorldWidget::attack() {
    if(!mBoard || !mCity || editing()) return;
    // Settled before the dialog opens and passed to both requestEnlistForces and startAttack, so
    // the two agree on reinforcing or conquering.
    const bool own = ownCity(*mCity);
    mBoard->requestEnlistForces(
        [this, own](eEnlistedForces& forces, eResourceType resource) {
            startAttack(forces, resource, own);
        },
        {}, {mCity}, own);
}

void eWorldWidget::startAttack(eEnlistedForces& forces, eResourceType, bool own) {
    if(!mBoard || !mCity) return;
    // Reinforcements are an event of the city that receives them; a conquest is an event of the
    // home city, with mCity as its target.
    const eCityId eventCity = own ? mCity->cityId() : homeCityId();
    eBoardCity* const city = mBoard->boardCity(eventCity);
    if(!city) {
        showRefusal(192, 193);
        return;
    }
    if(own) {
        const auto e = worldActionEvent<eReinforcementsEvent>(eventCity, mBoard);
        if(!e) return;
        mBoard->sendForcesAbroad(forces);
        const int t = eNumbers::reinforcements_travel_time_i;
        e->setDateAndRepeats(worldActionDate(*mBoard, t), t, 1);
        e->forces().assign(forces);
        e->setWorldCity(mCity);
        city->rootEvents().push_back(e);
    } else {
        const auto e = worldActionEvent<ePlayerConquestEvent>(eventCity, mBoard);
        if(!e) return;
        mBoard->sendForcesAbroad(forces);
        const int t = eNumbers::army_travel_time_i;
        const eDate date = worldActionDate(*mBoard, t);
        e->setDateAndRepeats(date, t, 1);
        e->setForcesAndCity(date, forces, mCity);
        city->rootEvents().push_back(e);
    }
    if(mMapWidget) mMapWidget->updateWidgets();
}

// ---- requests ----

void eWorldWidget::openRequestDialog() {
    if(!mBoard || !mCity || editing()) return;
    auto* const d = new eRequestDialog(window());
    // Asking for goods closes the dialog at once. The other two close it only on true, so after a
    // refusal the player can still choose something else.
    d->initialize(
        mCity, mWorldBoard,
        [this, d](eCityId city, eResourceType resource) {
            requestGoods(city, resource);
            d->deleteLater();
        },
        [this, d](eCityId city) {
            if(requestTroops(city)) d->deleteLater();
        },
        [this, d]() {
            if(chooseStrikeTarget()) d->deleteLater();
        },
        humanPlayer());
    openDialog(d);
}

void eWorldWidget::requestGoods(eCityId city, eResourceType resource) {
    if(!mBoard || !mCity) return;
    mBoard->makeRequest(mCity, resource, city);
    if(mMenu) mMenu->updateTexts();
}

bool eWorldWidget::requestTroops(eCityId city) {
    if(!mBoard || !mCity) return false;
    eBoardCity* const asking = mBoard->boardCity(city);
    // The refusals come before any attitude is changed, so false means nothing was charged.
    if(!asking) return false;
    for(const auto& aid : asking->militaryAid()) {
        // Compares pointers: aid counts as already running only when it comes from this same city
        // object.
        if(aid && aid->city == mCity) return false;
    }
    const int player = humanPlayer();
    // Asking for troops costs 10 attitude with each city except home, then 10 more with the one
    // asked: from 50 the others drop to 40, and the asked city, being in the list, to 30.
    if(mWorldBoard) {
        for(const auto& c : mWorldBoard->cities()) {
            if(c && !c->isHome()) c->setAttitude(c->attitude(player) - 10, player);
        }
    }
    mCity->setAttitude(mCity->attitude(player) - 10, player);
    if(mMenu) mMenu->updateTexts();
    mBoard->requestAid(mCity, city);
    return true;
}

bool eWorldWidget::chooseStrikeTarget() {
    if(!mWorldBoard || !mCity) return false;
    std::vector<std::shared_ptr<eWorldCity>> rivals;
    for(const auto& c : mWorldBoard->cities()) {
        if(c && c->isRival()) rivals.push_back(c);
    }
    // With no rival the function leaves before building widgets; rivals.front() below relies on
    // the list not being empty.
    if(rivals.empty()) {
        showRefusal(72, 73);
        return false;
    }
    const int p = padding();
    auto* const dialog = new eFramedWidget(window());
    dialog->setType(1);
    auto* const inner = new eWidget(window());
    inner->setPadding(0);
    inner->setWidth(40 * p);
    dialog->addWidget(inner);

    auto* const title = new eLabel(window());
    title->setHugeFontSize();
    title->setText(gameText(5, 74));
    title->fitContent();
    inner->addWidget(title);
    title->align(eAlignment::hcenter);

    // The ally's name is filled in for good, while [city_nameB] stays in the member so that
    // updateStrikeText can put in a different target each time.
    mStrikeTemplate = gameText(5, 75);
    replaceFirst(mStrikeTemplate, "[city_nameA]", mCity->name());
    std::string text = mStrikeTemplate;
    replaceFirst(text, "[city_nameB]", rivals.front()->name());
    mStrikeBody = new eLabel(window());
    mStrikeBody->setSmallFontSize();
    mStrikeBody->setWrapWidth(40 * p);
    mStrikeBody->setText(text);
    mStrikeBody->fitContent();
    // A quarter wider than the fitted text, with the fraction dropped: 321 pixels give 401.
    mStrikeBody->setWidth(static_cast<int>(mStrikeBody->width() * 1.25));
    mStrikeBody->setY(title->y() + title->height());
    inner->addWidget(mStrikeBody);

    mStrikeCity = new eCityButton(window());
    mStrikeCity->setRenderBackground(false);
    mStrikeCity->setFilter([](const std::shared_ptr<eWorldCity>& c) { return c && c->isRival(); });
    mStrikeCity->initialize(mWorldBoard, [this](const std::shared_ptr<eWorldCity>& c) { updateStrikeText(c); },
                            false);
    mStrikeCity->setCity(rivals.front());
    mStrikeCity->setY(mStrikeBody->y() + mStrikeBody->height() + p);
    inner->addWidget(mStrikeCity);
    mStrikeCity->align(eAlignment::hcenter);

    auto* const buttons = new eWidget(window());
    buttons->setPadding(0);
    auto* const cancel = new eCancelButton(window());
    buttons->addWidget(cancel);
    auto* const accept = new eAcceptButton(window());
    accept->setX(8 * p);
    buttons->addWidget(accept);
    buttons->fitContent();
    buttons->setY(mStrikeCity->y() + mStrikeCity->height() + p);
    inner->addWidget(buttons);
    buttons->align(eAlignment::hcenter);
    cancel->setPressAction([dialog]() { dialog->deleteLater(); });
    // The strike is requested before the dialog goes, because requestStrike reads the target from
    // mStrikeCity, which sits inside that dialog.
    accept->setPressAction([this, dialog]() {
        requestStrike();
        dialog->deleteLater();
    });

    int w = 0;
    int h = 0;
    // One extra padding goes below the buttons and one around the inner widget: a hint of w by h
    // gives a dialog of w + 2p by h + 3p.
    inner->sizeHint(w, h);
    inner->resize(w, h + p);
    inner->move(p, p);
    dialog->resize(inner->width() + 2 * p, inner->height() + 2 * p);
    openDialog(dialog);
    return true;
}

void eWorldWidget::updateStrikeText(const std::shared_ptr<eWorldCity>& city) {
    if(!mStrikeBody) return;
    std::string text = mStrikeTemplate;
    replaceFirst(text, "[city_nameB]", city ? city->name() : std::string());
    // Choosing the city already named changes nothing, so the label is not laid out again.
    if(text == mStrikeBody->text()) return;
    mStrikeBody->setText(text);
    mStrikeBody->fitContent();
}

void eWorldWidget::requestStrike() {
    if(!mBoard || !mCity || !mStrikeCity) return;
    const eCityId home = homeCityId();
    eBoardCity* const city = mBoard->boardCity(home);
    if(!city) {
        showRefusal(192, 193);
        return;
    }
    const auto e = worldActionEvent<eRequestStrikeEvent>(home, mBoard);
    if(!e) return;
    e->setAlly(mCity);
    e->setTarget(mStrikeCity->city());
    e->setDateAndRepeats(worldActionDate(*mBoard, 30), 0, 1);
    city->rootEvents().push_back(e);
}

// ---- fulfilment and gifts ----

void eWorldWidget::openFulfillDialog() {
    if(!mBoard || !mCity || editing()) return;
    auto* const d = new eFulfillDialog(window(), nullptr, true, true);
    d->initialize(mBoard, mCity);
    openDialog(d);
}

void eWorldWidget::openGiftDialog() {
    if(!mBoard || !mCity || editing()) return;
    auto* const d = new eGiftDialog(window());
    // The gift dialog is passed along because it stays open under the size dialog until an amount
    // is chosen.
    d->initialize(mCity, [this, d](eResourceType r, eCityId city) { openGiftSizeDialog(r, city, d); },
                  mBoard);
    openDialog(d);
}

void eWorldWidget::openGiftSizeDialog(eResourceType resource, eCityId city, eWidget* giftDialog) {
    if(!mBoard || !mCity) return;
    auto* const d = new eGiftSizeDialog(window());
    d->initialize(resource, mCity,
                  [this, d, giftDialog](eResourceType r, int amount, eCityId c) {
                      // Both dialogs are marked for deletion before the gift is tried, so a
                      // refusal message is opened after them and does not depend on either.
                      giftDialog->deleteLater();
                      d->deleteLater();
                      giveGift(r, amount, c);
                  },
                  mBoard, city);
    openDialog(d);
}

bool eWorldWidget::giveGift(eResourceType resource, int amount, eCityId city) {
    if(!mBoard || !mCity) return false;
    const bool given = mBoard->giftTo(mCity, resource, amount, city);
    // Recounted whether or not the gift went through; the board city may be null, and then only
    // this step is skipped.
    if(eBoardCity* const c = mBoard->boardCity(city)) c->recountResources();
    // The stock went down since the dialog opened: say so, nothing taken.
    if(!given) showRefusal(194, 195);
    return given;
}
