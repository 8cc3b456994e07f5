/*
 * Builds the world map's side menu and keeps it matched to one chosen city. initialize creates the
 * buttons, labels, goods and tribute widgets and ends by choosing no city; after that setCity
 * drives everything, passing the city on to the buttons, the texts and the two inner widgets. The
 * relation between city and active player is worked out by eWorldCityTerms, and its flags decide
 * which texts appear and which buttons can be pressed. The world board has to be set before a city
 * is chosen, or the action buttons stay disabled. Null tests on the members let setCity run before
 * initialize without touching widgets that do not exist yet.
 */
#include "ui/game/eworldmenu.h"

#include <cmath>
#include <utility>

#include "app/egameviewsettings.h"
#include "app/emainwindow.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/game/egamemenubase.h"
#include "ui/game/eworldcityterms.h"
#include "ui/game/eworldgoodswidget.h"
#include "ui/game/eworldtextures.h"
#include "ui/game/eworldtributewidget.h"

namespace {

// round(x), halves away from zero.
int roundHalf(double x) { return static_cast<int>(std::lround(x)); }

// The game text saying what the city is to the player; {-1, -1} (an empty
// text) for a kind without one.
std::pair<int, int> relationshipText(const eWorldCity& c) {
    // Asked before the type, so the home city gets this text whatever its type is.
    if(c.isHome()) return {47, 0};
    switch(c.type()) {
    case eWorldCityType::parentCity: return {39, 0};
    case eWorldCityType::colony: return {253, 3};
    case eWorldCityType::foreignCity:
        switch(c.relationship()) {
        case eWorldCityRelationship::vassal: return {253, 2};
        case eWorldCityRelationship::ally: return {253, 0};
        case eWorldCityRelationship::rival: return {253, 1};
        }
        break;
    case eWorldCityType::distantCity: return {39, 4};
    case eWorldCityType::enchantedPlace: return {39, 5};
    case eWorldCityType::destroyedCity: return {39, 6};
    }
    return {-1, -1};
}

// A fitted label of the text centred in parent.
eLabel* centredLabel(eWidget& parent, const std::string& text) {
    auto* const l = new eLabel(parent.window());
    l->setSmallFontSize();
    l->setText(text);
    // The fit needs the font and the text, and centring needs the fitted size and a parent, hence
    // the order of these calls.
    l->fitContent();
    parent.addWidget(l);
    l->align(eAlignment::center);
    return l;
}

} // namespace

eWorldMenu::eWorldMenu(eMainWindow* window) : eLabel(window) {}

bool eWorldMenu::editing() const { return mWorldBoard && mWorldBoard->editorMode(); }

void eWorldMenu::initialize(const eAction& request, const eAction& fulfil, const eAction& gift,
                            const eAction& raid, const eAction& conquer, bool interactive) {
    // Comes first because it sizes the menu, in which the children are then placed. Positions are
    // in units of k; some lie on half units and are rounded, so 5.5 gives 6 at k = 1 and 11 at k =
    // 2.
    const int k = fitMenuToPicture(*this, &eInterfaceTextures::worldMenuBackground);
    const eInterfaceTextures& t = worldInterfaceTextures(*this);
    const auto button = [this, &t](eTextureCollection eInterfaceTextures::*pictures, int x, int y) {
        eButton* const b = eButton::createButtonFromTextures(t.*pictures, window(), this);
        b->move(x, y);
        return b;
    };
    // Whether the editor is on is asked at the press, not here, so the buttons follow a later
    // change of world board. An empty action is ignored.
    const auto action = [this](eButton* b, const eAction& a, int tip) {
        b->setTooltip(gameText(44, tip));
        b->setPressAction([this, a]() {
            if(!editing() && a) a();
        });
    };
    using T = eInterfaceTextures;
    button(&T::worldMenuButton8, roundHalf(5.5 * k), roundHalf(48.5 * k));
    button(&T::worldMenuButton10, roundHalf(34.5 * k), roundHalf(44.5 * k));
    button(&T::worldMenuButton9, roundHalf(59.5 * k), roundHalf(48.5 * k));
    mRequestButton = button(&T::worldMenuButton3, roundHalf(6.5 * k), 230 * k);
    action(mRequestButton, request, 308);
    mFulfilButton = button(&T::worldMenuButton4, 35 * k, 230 * k);
    action(mFulfilButton, fulfil, 310);
    mGiftButton = button(&T::worldMenuButton5, roundHalf(63.5 * k), 230 * k);
    action(mGiftButton, gift, 311);
    mRaidButton = button(&T::worldMenuButton6, roundHalf(6.5 * k), 259 * k);
    action(mRaidButton, raid, 312);
    mConquerButton = button(&T::worldMenuButton7, 49 * k, 259 * k);
    action(mConquerButton, conquer, 313);
    button(&T::panelingButton333, 6 * k, 286 * k);
    // A menu that is not interactive has no way back to the game and, further down, no hint to
    // choose a city.
    if(interactive) {
        mBackButton = button(&T::worldMenuButton1, 20 * k, 285 * k);
        centredLabel(*mBackButton, gameText(47, 8));
        mBackButton->setPressAction([this]() {
            eMainWindow* const w = window();
            if(editing() || !w) return;
            // Not paused, speed 1, time step 10, no offset, zoom 1, no
            // rotation: the kept game view of the board shows as it was.
            w->showGameWidget(nullptr, eGameViewSettings());
        });
    }
    eButton* const attitudeFrame = button(&T::worldMenuButton2, 4 * k, 66 * k);
    // The placeholder only sizes the label; no city shows no text.
    mAttitudeLabel = centredLabel(*attitudeFrame, "unknown");
    mAttitudeLabel->setTooltip(gameText(44, 333));
    // Labels take no mouse motion: the frame shows the tooltip.
    attitudeFrame->setTooltip(gameText(44, 333));

    // The one-letter placeholders give the lines their height.
    const auto line = [this](int y, bool tiny) {
        auto* const l = new eLabel(window());
        l->setNoPadding();
        if(tiny) l->setTinyFontSize();
        else l->setSmallFontSize();
        l->setText("a");
        l->fitContent();
        addWidget(l);
        l->align(eAlignment::hcenter);
        // Set after the alignment, which only centres the line across the menu. Each line's y
        // comes from the height of the one above, so a larger font moves the later lines down.
        l->setY(y);
        return l;
    };
    mRelationshipLabel = line(14 * k, false);
    mNameLabel = line(14 * k + mRelationshipLabel->height(), false);
    mLeaderLabel = line(mNameLabel->y() + mNameLabel->height(), true);

    // Takes the same rectangle as the goods widget below. setCity hides it whenever there is a
    // city, so the hint does not cover the goods.
    mInfoLabel = new eLabel(window());
    mInfoLabel->setNoPadding();
    mInfoLabel->setWrapWidth(75 * k);
    mInfoLabel->setLineAlignment(eAlignment::hcenter);
    mInfoLabel->move(10 * k, 90 * k);
    mInfoLabel->resize(75 * k, 105 * k);
    addWidget(mInfoLabel);
    mInfoLabel->setVisible(interactive);

    mGoods = new eWorldGoodsWidget(window());
    mGoods->move(10 * k, 90 * k);
    mGoods->resize(75 * k, 105 * k);
    addWidget(mGoods);
    mGoods->initialize();

    mTribute = new eWorldTributeWidget(window());
    mTribute->move(7 * k, 205 * k);
    mTribute->resize(84 * k, 21 * k);
    addWidget(mTribute);
    mTribute->initialize();

    // Must be stored before setCity runs, which reads it to decide on the hint. Choosing no city
    // then also clears the placeholder texts and disables the action buttons.
    mInteractive = interactive;
    setCity(nullptr);
}

void eWorldMenu::setCity(const std::shared_ptr<eWorldCity>& city) {
    if(mInfoLabel) {
        if(!city && mInteractive) {
            mInfoLabel->setText(gameText(47, 5));
            mInfoLabel->show();
        } else {
            mInfoLabel->hide();
        }
    }
    // Stored before the two updates, which read the member and not the argument.
    mCity = city;
    updateButtons();
    updateTexts();
    // The player goes in before the city, so the goods widget already knows for whom it shows that
    // city.
    if(mGoods && mWorldBoard) mGoods->setPlayerId(mWorldBoard->activePlayerId());
    if(mGoods) mGoods->setCity(city);
    if(mTribute) mTribute->setCity(city);
}

void eWorldMenu::updateTexts() {
    if(!mNameLabel) return;
    if(!mCity) {
        for(eLabel* const l : {mAttitudeLabel, mRelationshipLabel, mNameLabel, mLeaderLabel}) {
            l->setText("");
        }
        return;
    }
    const int human = mWorldBoard ? mWorldBoard->activePlayerId() : -1;
    const eWorldCityTerms terms(*mCity, human);
    mNameLabel->setText(mCity->name());
    // A neutral city on the board and a board colony show no leader. The attitude below is left
    // out for the home city and a board colony, but not for the neutral one.
    if(terms.neutralOnBoard || terms.boardColony) mLeaderLabel->setText("");
    else mLeaderLabel->setText(gameText(44, 328) + " " + mCity->leader());
    if(terms.home || terms.boardColony) mAttitudeLabel->setText("");
    else mAttitudeLabel->setText(attitudeText(mCity->attitudeLevel(human)));
    // Fitted and centred again because the new text has another width than the old one.
    mAttitudeLabel->fitContent();
    mAttitudeLabel->align(eAlignment::center);
    const auto [group, index] = relationshipText(*mCity);
    mRelationshipLabel->setText(gameText(group, index));
    mRelationshipLabel->fitContent();
    mRelationshipLabel->align(eAlignment::hcenter);
}

void eWorldMenu::updateButtons() {
    // The last of the five to be created, so when it exists the others do too.
    if(!mConquerButton) return;
    eButton* const all[] = {mRequestButton, mFulfilButton, mGiftButton, mRaidButton, mConquerButton};
    if(!mCity || !mWorldBoard) {
        for(eButton* const b : all) b->setEnabled(false);
        return;
    }
    const int human = mWorldBoard->activePlayerId();
    const eWorldCityTerms c(*mCity, human);
    // Requesting, fulfilling and giving share one rule: they need a city that is not distant, not
    // home, no board colony and not neutral on the board.
    const bool asks = !(c.distant || c.home || c.boardColony || c.neutralOnBoard);
    mRequestButton->setEnabled(asks);
    mFulfilButton->setEnabled(asks);
    mGiftButton->setEnabled(asks);
    // Stricter than the rule above: a subject city and any city on the board are ruled out as
    // well.
    mRaidButton->setEnabled(!(c.subject || c.distant || c.home || c.onBoard));
    // The player's cities on this board: with more than one, his own
    // cities can be reinforced.
    int onBoard = 0;
    for(const eCityId id : mWorldBoard->playerCities(human)) {
        const auto city = mWorldBoard->city(id);
        if(city && city->isOnBoard()) onBoard++;
    }
    // With two cities on the board, choosing the home city or an own colony turns this button into
    // the reinforcement button. With only one, the same choice goes on to the last rule and
    // disables it.
    if(onBoard > 1 && (c.ownColony || c.home)) {
        mConquerButton->setEnabled(true);
        mConquerButton->setTooltip(gameText(41, 7));
        return;
    }
    // Set again each time, because the city chosen before may have left the reinforcement tooltip
    // on the button.
    mConquerButton->setTooltip(gameText(44, 313));
    // A subject city can be conquered only when it has a conqueror or is another's colony. A
    // subject with neither keeps the button disabled.
    const bool unconquerable = c.subject && !mCity->conqueror() && !c.otherColony;
    mConquerButton->setEnabled(
            !(c.ownColony || c.home || c.distant || c.neutralOnBoard || unconquerable));
}
