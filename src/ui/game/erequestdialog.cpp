/*
 * Lays out what can be asked of a world city as a column of buttons, or of text lines where a
 * request is not possible. The goods come first, then military aid and a strike, each part chosen
 * from the city's type, its relationship, its attitude and its strength. The city the requests are
 * made for lives in a shared value that the switch writes and the button actions read when
 * pressed. The actions only call the functions the caller passed in.
 */
#include "ui/game/erequestdialog.h"

#include <cmath>
#include <map>

#include "board/etexthelpers.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/egameevent.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/eframedbuttonwithicon.h"
#include "ui/elabel.h"
#include "ui/game/eboardcityswitchbutton.h"

void eRequestDialog::initialize(const std::shared_ptr<eWorldCity>& city, eWorldBoard* world,
                                const eRequestGoods& requestGoods,
                                const eRequestTroops& requestTroops,
                                const eChooseStrikeTarget& chooseStrikeTarget, int player) {
    // A missing world is handled as a player without cities: the list is empty, the chosen city is
    // -1 and the dialog ends up with a single line of text.
    const std::vector<eCityId> cities =
        world ? world->playerCities(world->activePlayerId()) : std::vector<eCityId>();
    std::map<eCityId, std::string> names;
    for(const eCityId id : cities) names[id] = world->cityName(id);
    mChosen = std::make_shared<eCityId>(cities.empty() ? -1 : cities.front());

    setType(1);
    const double s = interfaceScale();
    // Sizes follow the interface scale. At scale 1 the content starts at (20, 10) and a text line
    // is 26 high.
    const int t = static_cast<int>(std::lround(20 * s));
    const int r = static_cast<int>(std::lround(13 * s));
    auto* const inner = new eWidget(window());
    inner->setPadding(0);
    inner->move(t, t / 2);
    addWidget(inner);

    auto* const header = new eWidget(window());
    header->setPadding(0);
    inner->addWidget(header);
    mTitle = new eLabel(window());
    std::string title = gameText(41, 1);
    replaceFirst(title, "[city_name]", city ? city->name() : std::string());
    mTitle->setTinyFontSize();
    mTitle->setSmallPadding();
    mTitle->setText(title);
    mTitle->fitContent();
    header->addWidget(mTitle);
    if(cities.size() >= 2) {
        mSwitch = new eBoardCitySwitchButton(window());
        mSwitch->setSmallFontSize();
        // The callback holds the shared value, not the dialog, so a change of city reaches the
        // buttons' actions without rebuilding them.
        const auto chosen = mChosen;
        mSwitch->setCities(names, [chosen](eCityId id) { *chosen = id; });
        // The value is read back from the switch after this, so what is shown and what is
        // requested start out the same.
        mSwitch->setCity(cities.front());
        *mChosen = mSwitch->currentCity();
        header->addWidget(mSwitch);
    }
    header->stackHorizontally(t);
    header->fitContent();

    // Adds one line of text and records it in mLines. The height is set after fitContent, which
    // would otherwise replace it.
    const auto line = [this, inner, r](const std::string& text) {
        auto* const l = new eLabel(window());
        l->setTinyFontSize();
        l->setText(text);
        l->setAlignment(eAlignment::left | eAlignment::vcenter);
        l->fitContent();
        l->setHeight(2 * r);
        inner->addWidget(l);
        mLines.push_back(l);
    };

    if(!city || cities.empty()) {
        // No city of the player to ask for: nothing can be requested.
        line(gameText(41, 30));
    } else {
        // The goods it sells, then drachmas; goods without a portion of
        // their own cannot be asked for.
        for(const auto& trade : city->sells()) {
            const eResourceType type = trade.type;
            // Drachmas are skipped here because they are appended once after the loop. This keeps
            // them last and avoids a second entry if the city also sells them.
            if(resourceUnitSize(type) <= 0 || type == eResourceType::drachmas) continue;
            mGoods.push_back(type);
        }
        mGoods.push_back(eResourceType::drachmas);

        const auto& attitudes = city->attitudes();
        const auto it = attitudes.find(player);
        // A player without an entry counts as 60. That is enough to ask for goods (above 50) but
        // not for military help (above 65).
        const int attitude = it == attitudes.end() ? 60 : static_cast<int>(it->second);
        // The relationship is looked at only for foreign cities; a colony is known by its type
        // alone.
        const bool foreign = city->type() == eWorldCityType::foreignCity;
        const bool rival = foreign && city->relationship() == eWorldCityRelationship::rival;
        const bool vassal = foreign && city->relationship() == eWorldCityRelationship::vassal;
        const bool colony = city->type() == eWorldCityType::colony;

        // At 50 or below each good becomes a line instead of a button. A rival is exempt and gets
        // buttons at any attitude.
        if(attitude <= 50 && !rival) {
            for(const eResourceType type : mGoods) {
                std::string text = gameText(41, 11);
                replaceFirst(text, "[item]", eResourceType::namePlural(type));
                line(text);
            }
        } else {
            const int index = colony || vassal ? 5 : rival ? 4 : 3;
            for(const eResourceType type : mGoods) {
                std::string text = gameText(41, index);
                replaceFirst(text, "[item]", eResourceType::namePlural(type));
                auto* const b = new eFramedButtonWithIcon(window());
                b->initialize(type, text);
                const auto chosen = mChosen;
                // The city is read at the press, so the request goes to the one the switch shows
                // then. An empty function makes the button do nothing.
                b->setPressAction([chosen, type, requestGoods]() {
                    if(requestGoods) requestGoods(*chosen, type);
                });
                inner->addWidget(b);
                mGoodsButtons.push_back(b);
            }
        }

        // A rival gets no military part at all, not even a line. For the others 65 still gives the
        // two attitude lines, while 66 goes on to the strength test, which needs level 2 or more.
        if(!rival) {
            if(attitude <= 65) {
                line(gameText(41, 9));
                line(gameText(41, 10));
            } else if(city->strengthLevel() >= 2) {
                const eInterfaceTextures* const ui = interfaceTexturesOfSize(resolution().uiSize());
                const std::shared_ptr<eTexture> icon =
                    ui && ui->troopsIcon.size() > 0 ? ui->troopsIcon.getTexture(0) : nullptr;
                mAidButton = new eFramedButtonWithIcon(window());
                mAidButton->initialize(icon, gameText(41, 7));
                const auto chosen = mChosen;
                mAidButton->setPressAction([chosen, requestTroops]() {
                    if(requestTroops) requestTroops(*chosen);
                });
                inner->addWidget(mAidButton);
                mStrikeButton = new eFramedButtonWithIcon(window());
                mStrikeButton->initialize(icon, gameText(41, 8));
                // The strike takes no city from the switch: the caller's function is the press
                // action itself.
                mStrikeButton->setPressAction(chooseStrikeTarget);
                inner->addWidget(mStrikeButton);
            } else {
                line(gameText(41, 17));
                line(gameText(41, 18));
            }
        }
    }

    // The order matters: the content is stacked and fitted, then the dialog around it, and the
    // header is centred last because it needs the final width.
    inner->stackVertically();
    inner->fitContent();
    fitContent();
    header->align(eAlignment::hcenter);
}
