/*
 * Draws the world map and answers presses on it. Constant tables turn map ids, nationalities,
 * directions and hero types into textures, through pointers to members of the texture set for the
 * interface size. armyMarkers turns the board's events into records of owner, ends and progress,
 * which both painting and the invisible press markers read and place with armyPosition. City
 * positions are fractions of the widget's size, so setMap, which sizes the widget, has to come
 * before updateWidgets or the markers lie in the wrong places. Painting reads cities and events
 * anew each time, while the press markers keep the places they had at the last updateWidgets.
 */
#include "ui/game/eworldmapwidget.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/enumbers.h"
#include "board/edate.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/earmyeventbase.h"
#include "events/earmyreturnevent.h"
#include "events/einvasionevent.h"
#include "events/eplayerraidevent.h"
#include "events/ereinforcementsevent.h"
#include "events/etroopsrequestfulfilledevent.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "textures/etexture.h"
#include "ui/efonts.h"
#include "ui/epainter.h"
#include "ui/game/etransparentwidget.h"
#include "ui/game/eworldtextures.h"

namespace {

using eTextureMember = std::shared_ptr<eTexture> eInterfaceTextures::*;
using eCollectionMember = eTextureCollection eInterfaceTextures::*;

// The twelve map pictures by map id: how each is loaded and where it is kept.
struct eMapPicture {
    // A pointer to a member, not a bound call: the table stays constant while setMap picks the
    // texture set it is applied to.
    void (eInterfaceTextures::*load)();
    eTextureMember picture;
};
using eUi = eInterfaceTextures;
// The position in the table is the map id, so the order must not change: id 8, for example, is the
// first Koralith map.
const std::array<eMapPicture, 12> kMapPictures{{
    {&eUi::loadTeskWorldMap1, &eUi::teskWorldMap1},
    {&eUi::loadTeskWorldMap2, &eUi::teskWorldMap2},
    {&eUi::loadTeskWorldMap3, &eUi::teskWorldMap3},
    {&eUi::loadTeskWorldMap4, &eUi::teskWorldMap4},
    {&eUi::loadTeskWorldMap5, &eUi::teskWorldMap5},
    {&eUi::loadTeskWorldMap6, &eUi::teskWorldMap6},
    {&eUi::loadTeskWorldMap7, &eUi::teskWorldMap7},
    {&eUi::loadTeskWorldMap8, &eUi::teskWorldMap8},
    {&eUi::loadKoralithWorldMap1, &eUi::koralithWorldMap1},
    {&eUi::loadKoralithWorldMap2, &eUi::koralithWorldMap2},
    {&eUi::loadKoralithWorldMap3, &eUi::koralithWorldMap3},
    {&eUi::loadKoralithWorldMap4, &eUi::koralithWorldMap4},
}};

// Foreign cities by nationality 0-9.
const std::array<eTextureMember, 10> kForeignIcons{
    &eUi::worldCityPicture04,         &eUi::worldCityPicture05,
    &eUi::worldCityPicture06,         &eUi::worldCityPicture07,
    &eUi::worldCityPicture08,         &eUi::worldCityKoralithPicture50,
    &eUi::worldCityKoralithPicture51, &eUi::worldCityKoralithPicture52,
    &eUi::worldCityKoralithPicture53, &eUi::worldCityKoralithPicture54};
// Distant cities by direction 0-8.
const std::array<eTextureMember, 9> kDistantIcons{
    &eUi::worldCityPicture19, &eUi::worldCityPicture20, &eUi::worldCityPicture21,
    &eUi::worldCityPicture22, &eUi::worldCityPicture23, &eUi::worldCityPicture24,
    &eUi::worldCityPicture25, &eUi::worldCityPicture26, &eUi::worldCityPicture27};
// Foreign armies by nationality 0-9, sizes 1-3 each.
const std::array<eCollectionMember, 10> kArmyIcons{
    &eUi::armyMarkerNation0, &eUi::armyMarkerNation1, &eUi::armyMarkerNation2,
    &eUi::armyMarkerNation3, &eUi::armyMarkerNation4, &eUi::armyMarkerNation5,
    &eUi::armyMarkerNation6, &eUi::armyMarkerNation7, &eUi::armyMarkerNation8,
    &eUi::armyMarkerNation9};
// Heroes by hero type 0-7.
const std::array<eTextureMember, 8> kHeroIcons{
    &eUi::armyUnitIcon0, &eUi::armyUnitIcon1, &eUi::armyUnitIcon2, &eUi::armyUnitIcon3,
    &eUi::armyUnitIcon4, &eUi::armyUnitIcon5, &eUi::armyUnitIcon6, &eUi::armyUnitIcon7};

// Entry i of a collection; null when it has no such entry.
std::shared_ptr<eTexture> collectionEntry(const eTextureCollection& c, int i) {
    // Callers pass frames and levels without knowing how many pictures a collection holds, so the
    // range is checked here for all of them.
    if(i < 0 || i >= c.size()) return nullptr;
    return c.getTexture(i);
}

// Returns a pointer into the table, not a copy, so that null can mean "no such entry". The index
// is tested while still signed: cast first, -1 would become a huge position.
template <size_t N, typename M>
const M* inTable(const std::array<M, N>& table, int i) {
    if(i < 0 || i >= static_cast<int>(N)) return nullptr;
    return &table[static_cast<size_t>(i)];
}

// The share done on `today` of a journey of `travel` days that ends on
// `due`. An army whose day has come (or gone) is at its target, so is one
// of a journey of no days; one further away than the journey is long has
// not left yet.
double journeyProgress(const eDate& due, const eDate& today, int64_t travel) {
    // With a journey of 10 days and 4 left the share is 1 - 4/10 = 0.6. With 15 left it would be
    // -0.5, which the clamp turns into 0.
    const int64_t left = due.dayNumber() - today.dayNumber();
    if(left <= 0 || travel <= 0) return 1.;
    return std::clamp(1. - static_cast<double>(left) / static_cast<double>(travel), 0., 1.);
}

// The first matching class decides, and an event of none of these classes counts as an attack. A
// new event class that is not an attack therefore needs a test of its own here.
int armyKind(const eArmyEventBase& e) {
    if(dynamic_cast<const eArmyReturnEvent*>(&e)) return eArmyMarker::goingHome;
    if(dynamic_cast<const ePlayerRaidEvent*>(&e)) return eArmyMarker::raid;
    if(dynamic_cast<const eReinforcementsEvent*>(&e)) return eArmyMarker::troops;
    if(dynamic_cast<const eTroopsRequestFulfilledEvent*>(&e)) return eArmyMarker::troops;
    return eArmyMarker::attack;
}

} // namespace

eWorldMapWidget::eWorldMapWidget(eMainWindow* window) : eLabel(window) {}

int eWorldMapWidget::humanPlayer() const {
    return mWorldBoard ? mWorldBoard->activePlayerId() : -1;
}

void eWorldMapWidget::setMap(int mapId) {
    mMapId = mapId;
    std::shared_ptr<eTexture> picture;
    eInterfaceTextures* const t = interfaceTexturesOfSize(resolution().uiSize());
    if(const eMapPicture* const p = inTable(kMapPictures, mapId); p && t) {
        (t->*(p->load))();
        picture = t->*(p->picture);
    }
    // Runs for an unknown id too, with a null picture, so the picture of the map before does not
    // stay. The texture is set first because fitContent sizes the widget to it.
    setTexture(picture);
    fitContent();
}

// ---- sprites ----

std::shared_ptr<eTexture> eWorldMapWidget::cityIcon(const eInterfaceTextures& t,
                                                    const eWorldCity& city) {
    // Nationality 9 has its own pictures for parent cities and colonies. Foreign cities need no
    // such test, as their table already has an entry for 9.
    const bool atlantean = city.nationality() == 9;
    switch(city.type()) {
    case eWorldCityType::parentCity:
        return atlantean ? t.worldCityKoralithPicture47 : t.worldCityPicture01;
    case eWorldCityType::colony:
        if(atlantean) return city.active() ? t.worldCityKoralithPicture48 : t.worldCityKoralithPicture49;
        return city.active() ? t.worldCityPicture02 : t.worldCityPicture03;
    case eWorldCityType::foreignCity: {
        const eTextureMember* const m = inTable(kForeignIcons, city.nationality());
        return m ? t.*(*m) : nullptr;
    }
    case eWorldCityType::distantCity: {
        const eTextureMember* const m = inTable(kDistantIcons, city.direction());
        return m ? t.*(*m) : nullptr;
    }
    case eWorldCityType::enchantedPlace:
        return t.worldCityPicture17;
    case eWorldCityType::destroyedCity:
        return t.worldCityPicture18;
    }
    return nullptr;
}

std::shared_ptr<eTexture> eWorldMapWidget::cityBanner(const eInterfaceTextures& t,
                                                      const eWorldCity& city, int frame) {
    const bool foreign = city.type() == eWorldCityType::foreignCity;
    if(city.type() == eWorldCityType::parentCity) return t.worldCityBadge09;
    // An inactive colony fails this test and the next one, and so gets no banner.
    if((city.isColony() && city.active()) ||
       (foreign && city.relationship() == eWorldCityRelationship::vassal)) {
        return t.worldCityBadge10;
    }
    // The only animated banner: paintEvent's counter picks the frame, 0 to 5, and a frame the
    // collection lacks shows nothing.
    if(foreign && city.relationship() == eWorldCityRelationship::ally) {
        return collectionEntry(t.worldCityBadgeVariants, frame);
    }
    return nullptr;
}

std::shared_ptr<eTexture> eWorldMapWidget::armyIcon(const eInterfaceTextures& t,
                                                    const eWorldCity& owner, bool human, int size) {
    if(size <= 0) return nullptr;
    // Sizes 1, 2 and 3 use entries 0, 1 and 2. Sizes made from a strength level have no upper
    // limit where they are made, so a larger one, say 5, is held at entry 2 here.
    const int i = std::min(size - 1, 2);
    if(human) {
        return collectionEntry(owner.nationality() == 9 ? t.ownArmyMarkerNation9 : t.ownArmyMarker, i);
    }
    const eCollectionMember* const m = inTable(kArmyIcons, owner.nationality());
    return m ? collectionEntry(t.*(*m), i) : nullptr;
}

std::shared_ptr<eTexture> eWorldMapWidget::heroIcon(const eInterfaceTextures& t, int hero) {
    const eTextureMember* const m = inTable(kHeroIcons, hero);
    return m ? t.*(*m) : nullptr;
}

int eWorldMapWidget::armyTextIndex(const eWorldCity& owner, bool human, int kind) {
    // Both tables are indexed by eArmyMarker::eKind (raid, attack, troops, goingHome), so a change
    // in that enum's order has to be made here too.
    static constexpr std::array<int, 4> kOwn{13, 11, 9, 15};
    static constexpr std::array<int, 4> kOther{21, 19, 23, 23};
    if(kind < 0 || kind > 3) return -1;
    if(human) return kOwn[static_cast<size_t>(kind)];
    // A rival's army has one text whatever it is doing. The player's own armies are answered
    // before this, so the relationship is not asked for them.
    if(owner.isRival()) return 25;
    return kOther[static_cast<size_t>(kind)];
}

// ---- armies ----

std::vector<eArmyMarker> eWorldMapWidget::armyMarkers(eGameBoard* board) const {
    std::vector<eArmyMarker> markers;
    // The widget's world board goes first; the one of the given board stands in when none has been
    // set.
    eWorldBoard* const world = mWorldBoard ? mWorldBoard : board ? board->worldBoard() : nullptr;
    if(!board || !world) return markers;
    const eDate& today = board->date();
    for(const eArmyEventBase* const e : board->armyEvents()) {
        if(!e) continue;
        // Reinforcements differ in two ways: they have their own travel time, and their target is
        // looked up by city id instead of being taken from the event.
        const bool reinforcements = dynamic_cast<const eReinforcementsEvent*>(e) != nullptr;
        const int travel =
                reinforcements ? eNumbers::reinforcements_travel_time_i : eNumbers::army_travel_time_i;
        const double progress = journeyProgress(e->date(), today, travel);
        const int kind = armyKind(*e);
        const auto target = reinforcements ? world->city(e->cityId()) : e->worldCity();
        if(!target) continue;
        const eEnlistedForces& forces = e->forces();
        // Captures the kind, target and progress of the current event by reference, so it may only
        // be used within this turn of the loop.
        const auto add = [&](const std::shared_ptr<eWorldCity>& owner, int size,
                             std::vector<int> heroes) {
            eArmyMarker m;
            m.owner = owner;
            // An army going home has its ends swapped: it starts at the target and its owner is
            // the destination. Progress then runs from 0 to 1 as for the others, and armyPosition
            // needs no special case.
            m.from = kind == eArmyMarker::goingHome ? target : owner;
            m.to = kind == eArmyMarker::goingHome ? owner : target;
            m.progress = progress;
            m.size = size;
            m.heroes = std::move(heroes);
            m.kind = kind;
            markers.push_back(std::move(m));
        };
        // Each owner gets a marker of its own, starting at its own city, so a joint army is seen
        // converging on the target from several places.
        for(const auto& [ownerId, share] : forces.splitByOwner()) {
            const auto owner = world->city(ownerId);
            if(!owner) continue;
            const int banners = static_cast<int>(share.banners.size());
            std::vector<int> heroes;
            for(const auto& h : share.heroes) heroes.push_back(static_cast<int>(h.second));
            // No banners give size 0, 1 or 2 give 1, 3 to 5 give 2, and 6 or more give 3. A group
            // of heroes alone thus has size 0 and is drawn without an army icon.
            add(owner, banners == 0 ? 0 : std::min(banners / 3 + 1, 3), std::move(heroes));
        }
        for(const auto& ally : forces.allies) {
            // Allies have no banners to count here, so the size comes from the strength level: 0
            // or 1 gives 1, 2 or 3 gives 2, 4 gives 3.
            if(ally) add(ally, ally->strengthLevel() / 2 + 1, {});
        }
    }
    for(const eInvasionEvent* const i : board->invasionEvents()) {
        // An army of the player's own is shown by its army event.
        if(!i || !i->planned() || i->armyEvent()) continue;
        const auto attacker = i->city();
        const auto target = world->city(i->cityId());
        if(!attacker || !target) continue;
        eArmyMarker m;
        m.owner = attacker;
        m.from = attacker;
        m.to = target;
        m.kind = eArmyMarker::attack;
        m.size = attacker->strengthLevel() / 2 + 1;
        // The journey's length is the time from planning to arrival, not a fixed number. Planned
        // on day 100 and due on day 140, an invasion has 10 of 40 days left on day 130, so its
        // progress is 0.75.
        m.progress = journeyProgress(i->date(), today, i->date().dayNumber() - i->plannedOn().dayNumber());
        markers.push_back(std::move(m));
    }
    return markers;
}

// Goes in a straight line between the two cities, in fractions of the map, and turns the result
// into pixels last. From x 0.25 to 0.75 at progress 0.5 on a map 800 wide gives 400. A marker
// without one of its ends lands in the top left corner.
SDL_Point eWorldMapWidget::armyPosition(const eArmyMarker& m) const {
    if(!m.from || !m.to) return {0, 0};
    const double x = (m.to->x() - m.from->x()) * m.progress + m.from->x();
    const double y = (m.to->y() - m.from->y()) * m.progress + m.from->y();
    return {static_cast<int>(x * width()), static_cast<int>(y * height())};
}

// ---- cities ----

bool eWorldMapWidget::isCityShown(const std::shared_ptr<eWorldCity>& city, bool editorMode) const {
    if(!city) return false;
    // Comes before the selection test, so in the game an invisible city stays hidden even when it
    // is selectable.
    if(!editorMode && !city->visible()) return false;
    // In selection mode the list alone decides from here on, in the editor too. Cities are
    // compared by pointer, so the list must hold the world board's own city objects.
    if(mSelectionMode) {
        return std::find(mSelectableCities.begin(), mSelectableCities.end(), city) !=
               mSelectableCities.end();
    }
    if(editorMode) return true;
    if(city->active()) return true;
    // A city that is not active is still shown when it is on the board.
    return city->isOnBoard();
}

void eWorldMapWidget::pressCity(const std::shared_ptr<eWorldCity>& city) {
    if(mSelectionMode && city) {
        // All are made inactive first and the pressed city active afterwards. The other way round,
        // the loop would switch the pressed city off again, as it is normally in the list.
        for(const auto& c : mSelectableCities) {
            if(c) c->setInactive(1);
        }
        city->setInactive(0);
    }
    // Called last, so the action already sees the new active state. It is called outside selection
    // mode as well.
    if(mSelectCityAction) mSelectCityAction(city);
}

void eWorldMapWidget::showArmyInfo(const eArmyMarker& marker) {
    if(!mInfoAction || !marker.owner) return;
    const bool human = marker.owner->playerId() == humanPlayer();
    std::string text = gameText(47, armyTextIndex(*marker.owner, human, marker.kind));
    // Both placeholders stand for the destination, which for an army going home is its owner's
    // city.
    const std::string name = marker.to ? marker.to->name() : std::string();
    replaceFirst(text, "[city_name]", name);
    replaceFirst(text, "[rival_city_name]", name);
    mInfoAction(text);
}

bool eWorldMapWidget::mousePressEvent(const eMouseEvent& e) {
    if(e.button != eMouseButton::right) return false;
    if(mSelectCityAction) mSelectCityAction(nullptr);
    return true;
}

// ---- markers ----

void eWorldMapWidget::updateWidgets() {
    // Deleted later, not at once: the release action of a city marker calls this method, so the
    // marker being removed may still be running its own action.
    deleteChildrenLater();
    if(!mWorldBoard) return;
    // The parent city's picture sets the size of every marker, so cities with smaller or missing
    // icons are as easy to press as others.
    const std::shared_ptr<eTexture>& parentIcon = worldInterfaceTextures(*this).worldCityPicture01;
    const int w = parentIcon ? parentIcon->width() : 0;
    const int h = parentIcon ? parentIcon->height() : 0;
    const std::string& tooltip = gameText(44, 334);
    if(mBoard) {
        for(const eArmyMarker& marker : armyMarkers(mBoard)) {
            auto* const m = new eTransparentWidget(window());
            // Twice the size of a city marker in both directions, which is why moving it by a full
            // w and h below centres it on the army.
            m->resize(2 * w, 2 * h);
            const SDL_Point p = armyPosition(marker);
            m->move(p.x - w, p.y - h);
            m->setTooltip(tooltip);
            // The marker is captured by value because the list it comes from is gone after the
            // loop. The copy also keeps its cities alive until the press.
            m->setPressAction([this, marker]() { showArmyInfo(marker); });
            addWidget(m);
        }
    }
    const bool editor = mWorldBoard->editorMode();
    for(const auto& city : mWorldBoard->cities()) {
        if(!isCityShown(city, editor)) continue;
        auto* const m = new eCityTransparentWidget(window());
        m->resize(w, h);
        m->move(static_cast<int>(width() * city->x()) - w / 2,
                static_cast<int>(height() * city->y()) - h / 2);
        m->setTooltip(tooltip);
        m->setPressAction([this, city]() { pressCity(city); });
        // Only in the editor does the marker know its city, which makes it draggable. On release
        // all markers are made again from the cities' present positions.
        if(editor) {
            m->setCity(city);
            m->setReleaseAction([this]() { updateWidgets(); });
        }
        addWidget(m);
    }
}

// ---- painting ----

const std::shared_ptr<eTexture>& eWorldMapWidget::textTexture(SDL_Renderer* renderer,
                                                              const std::string& text,
                                                              int colourStyle) {
    auto it = mTextTextures.find(text);
    if(it != mTextTextures.end()) return it->second;
    auto texture = std::make_shared<eTexture>();
    // A text that fails to render draws nothing, and is not tried again
    // every frame.
    TTF_Font* const font = fontForSize(fontPresetSize(eFontPreset::small, interfaceScale()));
    // Even without a text or a font an empty texture is stored and returned, so drawCity can ask
    // for its size without a null test.
    if(!text.empty() && font) {
        texture->loadText(renderer, text, colourStyle, font, 0, eAlignment::left);
    }
    // The returned reference stays valid when more texts are added, since a std::map does not move
    // its entries.
    return mTextTextures.emplace(text, std::move(texture)).first->second;
}

void eWorldMapWidget::paintEvent(ePainter& painter) {
    mPaintCount++;
    // Paints the map picture first, so that everything below lies on top of it.
    eLabel::paintEvent(painter);
    if(!mWorldBoard) return;
    const eInterfaceTextures& t = worldInterfaceTextures(*this);
    const double scale = interfaceScale();
    for(const eWorldMapLabel& l : mWorldBoard->labels()) {
        // Ids 0 to 20 name a game text; any other id, such as -1, means the label carries its own
        // name.
        const std::string& text = l.textId >= 0 && l.textId <= 20 ? gameText(196, l.textId) : l.name;
        if(text.empty()) continue;
        painter.drawTexture(static_cast<int>(width() * l.x), static_cast<int>(height() * l.y),
                            textTexture(painter.renderer(), text, 3), eAlignment::vcenter);
    }
    const bool editor = mWorldBoard->editorMode();
    // Looked up once per paint for drawCity, which gives the home city no level icons. Without a
    // home city this stays null, which matches no city.
    const eWorldCity* home = nullptr;
    for(const auto& c : mWorldBoard->cities()) {
        if(c && c->isHome()) {
            home = c.get();
            break;
        }
    }
    for(const auto& c : mWorldBoard->cities()) {
        if(isCityShown(c, editor)) drawCity(painter, t, scale, editor, *c, home);
    }
    if(!mBoard) return;
    // Made anew at each paint and after the cities, so armies move with the calendar and lie on
    // top of the city icons.
    for(const eArmyMarker& m : armyMarkers(mBoard)) drawArmy(painter, t, scale, m);
}

void eWorldMapWidget::drawCity(ePainter& painter, const eInterfaceTextures& t, double scale,
                               bool editor, const eWorldCity& city, const eWorldCity* home) {
    const int d = static_cast<int>(width() * city.x());
    const int e = static_cast<int>(height() * city.y());
    const auto icon = cityIcon(t, city);
    // Without an icon the size is 0, and the banner and name are then placed from the city's point
    // itself.
    const int w = icon ? icon->width() : 0;
    const int h = icon ? icon->height() : 0;
    painter.drawTexture(d, e, icon, eAlignment::center);
    painter.drawTexture(d + w / 2, e + h / 2, cityBanner(t, city, mPaintCount % 6),
                        eAlignment::hcenter | eAlignment::top);

    const int type = static_cast<int>(city.type());
    if(&city != home && type >= 0 && type <= 2 && (editor || city.active())) {
        // The editor shows the military level, the game the strength level. The clamp keeps the
        // picture index between 0 and 4, so a level of 0 looks like 1.
        const int m = std::clamp(editor ? city.militaryLevel() : city.strengthLevel(), 1, 5);
        const int v = std::clamp(city.economicLevel(), 1, 5);
        const int gap = defaultPadding(scale);
        // The icons stand up and to the left of the city's centre, with their bottoms on one line.
        // With a padding of 10 and a military icon 20 wide, that one starts at d - 15 and the
        // economy icon at d - 15 + 10 + 10 = d + 5.
        const int f = gap * 3 / 2;
        const auto military = collectionEntry(t.worldCityLevelsA, m - 1);
        const int mw = military ? military->width() : 0;
        if(military) painter.drawTexture(d - f, e - f - military->height(), military, eAlignment::none);
        if(const auto economy = collectionEntry(t.worldCityLevelsB, v - 1)) {
            painter.drawTexture(d - f + mw / 2 + gap, e - f - economy->height(), economy,
                                eAlignment::none);
        }
    }
    if(city.rebellion() || city.conqueror()) {
        painter.drawTexture(d, e, collectionEntry(t.worldCityFlagVariants, mPaintCount % 6),
                            eAlignment::none);
    }

    // Leaves the method, so anything that unnamed cities need as well has to be drawn above this
    // line.
    if(city.name().empty()) return;
    const std::shared_ptr<eTexture>& n = textTexture(painter.renderer(), city.name(), 0);
    const int nw = n->width();
    const int nh = n->height();
    int x = d;
    int y = e;
    // The name goes left, above, right or below the icon for 0 to 3; any other value starts it at
    // the centre. Above, it straddles the icon's top edge: with an icon 40 high and a text 10 high
    // it runs from e - 25 to e - 15, the edge being at e - 20.
    switch(city.namePlace()) {
    case 0: x = d - w / 2 - nw; y = e - nh / 2; break;
    case 1: x = d - nw / 2; y = e - (h + nh) / 2; break;
    case 2: x = d + w / 2; y = e - nh / 2; break;
    case 3: x = d - nw / 2; y = e + h / 2; break;
    default: break;
    }
    painter.drawTexture(x, y, n, eAlignment::none);
}

void eWorldMapWidget::drawArmy(ePainter& painter, const eInterfaceTextures& t, double scale,
                               const eArmyMarker& m) {
    if(!m.owner) return;
    const SDL_Point p = armyPosition(m);
    int x = p.x;
    if(m.size > 0) {
        const bool human = m.owner->playerId() == humanPlayer();
        painter.drawTexture(x, p.y, armyIcon(t, *m.owner, human, m.size), eAlignment::center);
        x += defaultPadding(scale);
    }
    // Heroes follow in a row, one padding apart. The first stands on the army's point when there
    // is no army icon, otherwise one padding to the right of it.
    for(const int hero : m.heroes) {
        painter.drawTexture(x, p.y, heroIcon(t, hero), eAlignment::center);
        x += defaultPadding(scale);
    }
}
