/*
 * Keeps three titled lists in step with the viewed city by comparing fresh data with a cache.
 * updateData collects sanctuaries, attacking gods and monsters and hands each list to an update
 * method, which returns early when the list equals its cache and its dirty flag is clear.
 * Otherwise the cache is replaced, the old entries are dropped and new ones are built. Press
 * actions keep an eStdPointer and test it at the click, since the sanctuary or character may be
 * gone by then. The sections come from initialize, and updateData does nothing before it has run.
 */
#include "ui/game/emythologydatawidget.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "buildings/ebuildingtype.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/etemplealtarbuilding.h"
#include "characters/echaracter.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"
#include "text/egametexts.h"
#include "ui/elabeledwidget.h"
#include "ui/game/egamewidget.h"
#include "ui/game/emythologybutton.h"
#include "ui/game/etitledwidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

// A new entry of the text, added to parent and centred in it; wrapped at
// the parent's width, its lines centred a panel spacing apart.
eMythologyButton* mythologyEntry(eWidget* parent, const std::string& text) {
    auto* const b = new eMythologyButton(parent->window());
    // The wrap width and line alignment go in before initialize, because that call sets the text
    // and fits the button to it.
    wrapPanelText(*b, parent->width(), panelSpacing(parent->interfaceScale()));
    b->setLineAlignment(eAlignment::hcenter);
    b->initialize(text);
    parent->addWidget(b);
    // Centring comes last, as the width is known only once the text has been fitted.
    b->setX((parent->width() - b->width()) / 2);
    return b;
}

// One of the altar parts of the sanctuary holds a sacrifice.
bool mythologyAltarActive(const eSanctuary& s) {
    for(const auto& part : s.parts()) {
        if(!part || part->type() != eBuildingType::templeAltar) continue;
        const auto* const altar = dynamic_cast<const eTempleAltarBuilding*>(part.get());
        // Any state other than 0 counts, and the first such altar ends the search.
        if(altar && altar->sacrificeState() != 0) return true;
    }
    return false;
}

std::string mythologyGodName(const eCharacter& c) {
    // The stored type number goes through three steps: character type, god type, then the index
    // within text group 157.
    return gameText(157, godTextIndex(godTypeFromCharacterType(static_cast<eCharacterType>(c.type()))));
}

std::string mythologyMonsterName(const eCharacter& c) {
    return monsterName(monsterTypeFromCharacterType(static_cast<eCharacterType>(c.type())));
}

} // namespace

// No press action is set, so a click on this entry moves nothing.
void addNoneButton(eWidget* parent) { mythologyEntry(parent, gameText(283, 12)); }

void eMythologyDataWidget::initialize() {
    mViewModeButton = addViewModeButton(15, 21);
    eDataWidget::initialize();

    eWidget* const inner = innerWidget();
    const int iw = inner->width();
    const int g = spacing();
    eMainWindow* const w = window();

    const auto section = [inner, iw, w](int title) {
        auto* const s = new eTitledWidget(w);
        s->setWidth(iw);
        s->initialize(gameText(59, title));
        inner->addWidget(s);
        // The placeholder fills the section until the first update, which replaces it because the
        // dirty flags start as true.
        addNoneButton(s->contentWidget());
        s->restack();
        return s;
    };
    mSanctuariesSection = section(1);
    auto* const line = new eLineWidget(w);
    line->setNoPadding();
    line->fitContent();
    line->setWidth(iw);
    inner->addWidget(line);
    mGodsSection = section(16);
    mMonstersSection = section(17);
    // The sections a spacing apart, the separator a spacing below and
    // above.
    inner->stackVertically(g);
}

void eMythologyDataWidget::updateData() {
    if(!mSanctuariesSection) return;
    eGameBoard* const b = board();
    // Without a board or a city the three lists below stay empty, so each section falls back to
    // its none entry.
    eBoardCity* const city = b ? b->boardCity(viewedCity()) : nullptr;

    std::vector<eSanctuaryEntry> sanctuaries;
    std::vector<eCharacter*> gods;
    std::vector<eCharacter*> monsters;
    if(city) {
        for(eBuilding* const building : city->sanctuaries()) {
            auto* const s = dynamic_cast<eSanctuary*>(building);
            // The cast gives null for a null pointer as well as for another kind of building, so
            // both are skipped here.
            if(!s) continue;
            // Progress 99 still counts as incomplete, 100 as complete.
            sanctuaries.push_back({s, s->progress() >= 100, mythologyAltarActive(*s)});
        }
        // A god that is gone counts as none.
        for(const eStdPointer<eCharacter>& god : city->attackingGods()) {
            if(eCharacter* const c = god.get()) gods.push_back(c);
        }
        for(eCharacter* const c : city->monsters()) {
            if(c) monsters.push_back(c);
        }
    }
    updateSanctuaries(sanctuaries);
    updateCharacters(mGodsSection, mGodsCache, mGodsDirty, gods, &mythologyGodName);
    updateCharacters(mMonstersSection, mMonstersCache, mMonstersDirty, monsters, &mythologyMonsterName);
    // A rebuilt section may have a new height, so the ones under it have to be moved.
    innerWidget()->stackVertically(spacing());
}

void eMythologyDataWidget::updateSanctuaries(const std::vector<eSanctuaryEntry>& list) {
    // The cache's entry reads null once its sanctuary is gone: a new one at
    // the same address counts as changed.
    bool same = list.size() == mSanctuaryCache.size();
    // The sizes are compared first, so an index valid for the list is valid for the cache too; the
    // loop stops at the first difference.
    for(size_t i = 0; same && i < list.size(); i++) {
        const eSanctuaryEntry& was = mSanctuaryCache[i];
        const eSanctuaryEntry& now = list[i];
        same = was.sanctuary.get() == now.sanctuary.raw() && was.complete == now.complete &&
               was.altarActive == now.altarActive;
    }
    if(same && !mSanctuariesDirty) return;
    mSanctuariesDirty = false;
    mSanctuaryCache = list;

    eWidget* const content = mSanctuariesSection->contentWidget();
    content->deleteChildrenLater();
    if(list.empty()) addNoneButton(content);
    for(const eSanctuaryEntry& e : list) {
        eSanctuary* const s = e.sanctuary.raw();
        // The press action runs long after this loop, so it captures its own copy of the pointer
        // rather than the loop's reference.
        const eStdPointer<eSanctuary> ref = e.sanctuary;
        mythologyEntry(content, gameText(157, godTextIndex(s->godType())))->setPressAction([this, ref]() {
            eSanctuary* const sanctuary = ref.get();
            if(!sanctuary) return;
            // The god while it is in the city, else the sanctuary.
            eCharacter* const god = sanctuary->god();
            // A god without a tile is treated like an absent one: the view goes to the sanctuary's
            // centre.
            viewTile(god && god->tile() ? god->tile() : sanctuary->centreTile());
        });
        // Completion is tested first: an unfinished sanctuary shows text 9 whatever its altar
        // holds, a finished one shows 3 with an active altar and 2 without.
        const int state = !e.complete ? 9 : e.altarActive ? 3 : 2;
        mythologyEntry(content, gameText(59, state))->setPressAction([this, ref]() {
            if(eSanctuary* const sanctuary = ref.get()) viewTile(sanctuary->centreTile());
        });
    }
    mSanctuariesSection->restack();
}

void eMythologyDataWidget::updateCharacters(eTitledWidget* section, std::vector<eStdPointer<eCharacter>>& cache,
                                            bool& dirty, const std::vector<eCharacter*>& list,
                                            std::string (*nameOf)(const eCharacter&)) {
    bool same = list.size() == cache.size();
    // An entry whose character is gone gives null, which differs from the non-null pointers of the
    // list and so forces a rebuild.
    for(size_t i = 0; same && i < list.size(); i++) same = cache[i].get() == list[i];
    if(same && !dirty) return;
    dirty = false;
    cache.assign(list.begin(), list.end());

    eWidget* const content = section->contentWidget();
    content->deleteChildrenLater();
    if(list.empty()) addNoneButton(content);
    // The loop runs over the new cache, not the list, so that each action captures an eStdPointer
    // that can report a character gone.
    for(const eStdPointer<eCharacter>& ref : cache) {
        mythologyEntry(content, nameOf(*ref.raw()))->setPressAction([this, ref]() {
            if(eCharacter* const c = ref.get()) viewTile(c->tile());
        });
    }
    section->restack();
}

void eMythologyDataWidget::viewTile(eTile* tile) const {
    // A character may have no tile at the time of the click; the view then stays where it is.
    if(tile && gameWidget()) gameWidget()->viewTile(tile);
}
