// The mythology advisor: its three lists of sanctuaries, attacking gods and
// monsters, rebuilt only when they change, and the entries that centre the
// view on what they name.
#include <memory>
#include <string>
#include <vector>

#include "advisorpanels1testutil.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/etemplealtarbuilding.h"
#include "characters/echaracter.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"
#include "ui/elabel.h"
#include "ui/game/emythologybutton.h"
#include "ui/game/emythologydatawidget.h"
#include "ui/game/etitledwidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

// Fills a city's sanctuary, attacking god and monster lists through helper methods, repaints the
// advisor page at index 8 and reads its three sections back as text or as widget pointers.
// Rebuilding is observed by pointer identity: the same widgets after a refresh mean that the
// section was left alone. Clicks are judged by the view's offset, which is set to a known place
// first. The objects behind the sanctuaries belong to mMythologyObjects, so clearing it is how a
// test makes a sanctuary vanish while its entries are still on the page.
class MythologyPanel : public eAdvisorPanels1Test {
protected:
    MythologyPanel() { mTexts.set(190, 4, "190:4"); }
    // The order matters: the page goes first and the deferred calls run next, so that widgets
    // naming a sanctuary are done with before the sanctuaries themselves are released.
    ~MythologyPanel() override {
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
        mMythologyObjects.clear();
    }
    eMythologyDataWidget* panel() const { return page<eMythologyDataWidget>(8); }
    // The texts of a section's entries, in order.
    static std::vector<std::string> entries(eTitledWidget* section) {
        std::vector<std::string> out;
        // Precondition: the section holds eMythologyButton children, since the result of the cast
        // is used directly.
        for(eWidget* const w : section->contentWidget()->children()) {
            out.push_back(dynamic_cast<eMythologyButton*>(w)->text());
        }
        return out;
    }
    // The god's sanctuary with its centre at (x, y) and one piece of five
    // stages, done of them as asked.
    eSanctuary* sanctuary(eGodType god, int stagesDone, int x, int y) {
        // The building type is derived from the god's number: a god of value 2 gives type 98. This
        // holds as long as the sanctuary types stand in the gods' order starting at 96.
        auto s = createSanctuary(static_cast<eBuildingType>(96 + static_cast<int>(god)), 4, 4, mBoard.get(), 0);
        s->setCentreTile(cell(x, y));
        std::vector<eSanctCost> costs(5);
        // The first stage alone is given a cost; the other four entries keep their defaults, yet
        // still count as stages.
        costs[0] = {1, 0, 0, 0, 0};
        auto part = makeSelfRef<eSanctBuilding>(costs, mBoard.get(), eBuildingType::templeTile, 1, 1, 0);
        // The link is made both ways: the part is told its monument here, and the sanctuary lists
        // the part through addPart below.
        part->setMonument(s.get());
        part->setStagesDone(stagesDone);
        s->addPart(part);
        // Keeps the part and the sanctuary alive after the return. The plain pointer handed back
        // is good until mMythologyObjects is cleared.
        mMythologyObjects.push_back(part);
        mMythologyObjects.push_back(s);
        return s.get();
    }
    // A built altar of the sanctuary.
    eTempleAltarBuilding* altar(eSanctuary* s) {
        auto a = makeSelfRef<eTempleAltarBuilding>(mBoard.get(), 0);
        a->setMonument(s);
        a->setStagesDone(1);
        s->addPart(a);
        mMythologyObjects.push_back(a);
        return a.get();
    }
    std::shared_ptr<eCharacter> god(eGodType type, int x, int y) {
        auto g = createGod(type, mBoard.get());
        g->changeTile(cell(x, y));
        // The test holds the returned shared_ptr for as long as the god should exist, and gives it
        // up to make the god go.
        city->attackingGods().push_back(g);
        return g;
    }
    std::shared_ptr<eCharacter> monster(eMonsterType type, int x, int y) {
        auto m = createMonster(type, mBoard.get());
        m->changeTile(cell(x, y));
        // The list is handed the plain pointer, so the test has to keep the returned shared_ptr
        // while the monster is needed.
        city->monsters().push_back(m.get());
        return m;
    }
    eTile* cell(int column, int row) const { return mBoard->tileAtCell(column, row); }
    // Whether a click on the entry of the section, with the view elsewhere,
    // centres the view on the tile.
    bool centresOn(eTitledWidget* section, size_t i, eTile* tile) {
        mView->viewTile(cell(40, 50));
        clickLeft(section->contentWidget()->children().at(i));
        const SDL_Point after{mView->dx(), mView->dy()};
        // The offset after the click is compared twice. Equal to the offset for (40, 50) means
        // that the click moved nothing and the answer is false; otherwise it must equal what
        // viewTile gives for the expected tile. No pixel position is written down, but the
        // expected tile must not share the offset of (40, 50).
        mView->viewTile(cell(40, 50));
        if(mView->dx() == after.x && mView->dy() == after.y) return false;
        mView->viewTile(tile);
        return mView->dx() == after.x && mView->dy() == after.y;
    }
    // The view stays where it is when the entry is clicked.
    bool staysOnClick(eWidget* entry) {
        mView->viewTile(cell(40, 50));
        // Read after the move, so the reference is whatever offset the view really took for that
        // cell.
        const SDL_Point before{mView->dx(), mView->dy()};
        clickLeft(entry);
        return mView->dx() == before.x && mView->dy() == before.y;
    }

    std::vector<std::shared_ptr<eStdSelfRef>> mMythologyObjects;
};

TEST_F(MythologyPanel, EmptyListsShowOneNoneEntryEach) {
    eMythologyDataWidget* const p = panel();
    EXPECT_EQ(p->viewModeButton()->mode(), 21);
    EXPECT_EQ(p->viewModeButton()->textLabel()->text(), "14:15");
    const std::vector<std::string> none = {"283:12"};
    // Round 0 reads the page as first built, round 1 after a refresh and the deferred calls, so
    // both ways of filling the sections must give the same single entry.
    for(int round = 0; round < 2; round++) {
        EXPECT_EQ(p->sanctuariesSection()->titleLabel()->text(), "59:1");
        EXPECT_EQ(p->godsSection()->titleLabel()->text(), "59:16");
        EXPECT_EQ(p->monstersSection()->titleLabel()->text(), "59:17");
        for(eTitledWidget* const s : {p->sanctuariesSection(), p->godsSection(), p->monstersSection()}) {
            EXPECT_EQ(entries(s), none) << round;
            eWidget* const b = s->contentWidget()->children().at(0);
            // Centred with whole-number division: an entry 60 wide in a section 201 wide stands at
            // 141 / 2 = 70.
            EXPECT_EQ(b->x(), (s->width() - b->width()) / 2);
            EXPECT_EQ(dynamic_cast<eMythologyButton*>(b)->colourStyle(), 2);
        }
        refresh(p);
        mWindow.runDeferredCalls();
    }
    // The sections follow one another a spacing apart: sanctuaries, line,
    // gods, monsters.
    const auto& rows = p->innerWidget()->children();
    ASSERT_EQ(rows.size(), 4u);
    const int g = p->spacing();
    for(size_t i = 1; i < rows.size(); i++) {
        EXPECT_EQ(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->height() + g) << i;
    }
}

TEST_F(MythologyPanel, ASanctuaryShowsItsGodAndItsState) {
    // Two of five stages are done, so the state entry must be the one for an unfinished sanctuary.
    eSanctuary* const hera = sanctuary(eGodType::hera, 2, 40, 120);
    eMythologyDataWidget* const p = panel();
    refresh(p);
    const std::string heraName = t(157, godTextIndex(eGodType::hera));
    EXPECT_EQ(entries(p->sanctuariesSection()), (std::vector<std::string>{heraName, "59:9"}));

    // Finished: complete, then with a sacrifice on its altar.
    eTempleAltarBuilding* const a = altar(hera);
    // This loop also reaches the altar, which is a part too, so the altar is put back to its
    // single stage right after it.
    for(auto& part : hera->parts()) part->setStagesDone(5);
    a->setStagesDone(1);
    // Guards the set-up: below 100 the sanctuary would still count as unfinished and the next
    // expectation would fail for the wrong reason.
    ASSERT_GE(hera->progress(), 100);
    refresh(p);
    EXPECT_EQ(entries(p->sanctuariesSection()), (std::vector<std::string>{heraName, "59:2"}));
    // Passing time is what brings the sacrifice to the altar; the assertion after it makes sure
    // that one is there before the text is read.
    a->timeChanged(1);
    ASSERT_NE(a->sacrificeState(), 0);
    refresh(p);
    EXPECT_EQ(entries(p->sanctuariesSection()), (std::vector<std::string>{heraName, "59:3"}));

    // Two: name, state, name, state in list order.
    sanctuary(eGodType::ares, 0, 30, 140);
    refresh(p);
    EXPECT_EQ(entries(p->sanctuariesSection()),
              (std::vector<std::string>{heraName, "59:3", t(157, godTextIndex(eGodType::ares)), "59:9"}));
    // The gods' section follows the sanctuaries' after the line, a spacing
    // below each, at whatever height the rebuilt section has.
    const eWidget* const line = p->innerWidget()->children().at(1);
    EXPECT_EQ(line->y(), p->sanctuariesSection()->y() + p->sanctuariesSection()->height() + p->spacing());
    EXPECT_EQ(p->godsSection()->y(), line->y() + line->height() + p->spacing());
}

TEST_F(MythologyPanel, UnchangedListsRebuildNothing) {
    sanctuary(eGodType::hera, 0, 40, 120);
    const auto ares = god(eGodType::ares, 36, 160);
    const auto hydra = monster(eMonsterType::hydra, 44, 180);
    eMythologyDataWidget* const p = panel();
    refresh(p);
    mWindow.runDeferredCalls();
    const auto shown = [p]() {
        std::vector<eWidget*> out;
        for(eTitledWidget* const s : {p->sanctuariesSection(), p->godsSection(), p->monstersSection()}) {
            for(eWidget* const w : s->contentWidget()->children()) out.push_back(w);
        }
        return out;
    };
    const std::vector<eWidget*> before = shown();
    // Two entries for the sanctuary, its name and its state, and one each for the god and the
    // monster.
    ASSERT_EQ(before.size(), 4u);
    for(int i = 0; i < 3; i++) refresh(p);
    EXPECT_EQ(shown(), before);
    // A second city of the player with the same (empty) lists after an
    // empty first one: nothing rebuilt either.
    city->sanctuaries().clear();
    city->attackingGods().clear();
    city->monsters().clear();
    refresh(p);
    mWindow.runDeferredCalls();
    const std::vector<eWidget*> empty = shown();
    ASSERT_EQ(empty.size(), 3u);
    // The second city needs its owner in the world first, then its place on the board, then the
    // sync that brings the board's players in line.
    mWorld.setCityPlayer(1, 0);
    mBoard->addBoardCity(1);
    mBoard->syncPlayers();
    for(int c = 0; c < 80; c++) {
        // Rows 200 to 399 now belong to city 1, so that a view centred on (40, 300) makes it the
        // viewed city.
        for(int r = 200; r < 400; r++) mBoard->tileAtCell(c, r)->setCityId(1);
    }
    mView->viewTile(mBoard->tileAtCell(40, 300));
    mView->updateViewedCity();
    ASSERT_EQ(mView->viewedCity(), 1);
    refresh(p);
    EXPECT_EQ(p->viewedCity(), 1);
    // The page has moved on to city 1 but keeps its widgets: what the lists hold decides on a
    // rebuild, not which city they come from.
    EXPECT_EQ(shown(), empty);
}

TEST_F(MythologyPanel, GodsAndMonstersByNameAndAGoneGodLeavesAtTheNextRefresh) {
    auto ares = god(eGodType::ares, 36, 160);
    const auto hydra = monster(eMonsterType::hydra, 44, 180);
    eMythologyDataWidget* const p = panel();
    refresh(p);
    EXPECT_EQ(entries(p->godsSection()), std::vector<std::string>{t(157, godTextIndex(eGodType::ares))});
    EXPECT_EQ(entries(p->monstersSection()), std::vector<std::string>{monsterName(eMonsterType::hydra)});
    EXPECT_TRUE(centresOn(p->godsSection(), 0, cell(36, 160)));
    EXPECT_TRUE(centresOn(p->monstersSection(), 0, cell(44, 180)));

    // The god goes: its entry ignores clicks until the next refresh drops it.
    eWidget* const entry = p->godsSection()->contentWidget()->children().at(0);
    // Three steps make the god go: it leaves its tile, the test drops its pointer, and the board's
    // pending deletions are emptied so that they do not hold it either.
    ares->changeTile(nullptr);
    ares.reset();
    mBoard->pendingDeletes().clear();
    EXPECT_TRUE(staysOnClick(entry));
    refresh(p);
    EXPECT_EQ(entries(p->godsSection()), std::vector<std::string>{"283:12"});
}

TEST_F(MythologyPanel, AGodMadeWhereAGoneOneWasRebuildsTheList) {
    auto first = god(eGodType::ares, 36, 160);
    eMythologyDataWidget* const p = panel();
    refresh(p);
    mWindow.runDeferredCalls();
    // Kept for its address alone; it is compared later and not read.
    eWidget* const was = p->godsSection()->contentWidget()->children().at(0);
    // Gone, and a god of the same kind in its place in the list; the
    // allocator may well give it the same address.
    city->attackingGods().clear();
    first->changeTile(nullptr);
    first.reset();
    mBoard->pendingDeletes().clear();
    // Placed on another tile than the first god, so that the click at the end shows which of the
    // two the entry leads to.
    const auto second = god(eGodType::ares, 38, 190);
    refresh(p);
    ASSERT_EQ(p->godsSection()->contentWidget()->children().size(), 1u);
    EXPECT_NE(p->godsSection()->contentWidget()->children()[0], was);
    EXPECT_TRUE(centresOn(p->godsSection(), 0, cell(38, 190)));
}

TEST_F(MythologyPanel, TheNameCentresOnTheGodWhileItLivesTheStateOnTheSanctuary) {
    eSanctuary* const hera = sanctuary(eGodType::hera, 5, 40, 120);
    eMythologyDataWidget* const p = panel();
    refresh(p);
    eTile* const centre = cell(40, 120);
    // No god yet: both on the sanctuary.
    EXPECT_TRUE(centresOn(p->sanctuariesSection(), 0, centre));
    EXPECT_TRUE(centresOn(p->sanctuariesSection(), 1, centre));
    // The god in the city: the name on the god.
    auto road = makeSelfRef<eBuilding>(mBoard.get(), eBuildingType::road, 1, 1, 0);
    mMythologyObjects.push_back(road);
    eTile* const roadTile = cell(41, 120);
    roadTile->setBuilding(road);
    road->addUnderTile(roadTile);
    eCharacter* const g = hera->spawnGod();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->tile(), nullptr);
    // The test calls no refresh after the god appears, so the entry built before it existed must
    // look for the god when clicked.
    EXPECT_TRUE(centresOn(p->sanctuariesSection(), 0, g->tile()));
    EXPECT_TRUE(centresOn(p->sanctuariesSection(), 1, centre));
}

TEST_F(MythologyPanel, AGoneSanctuarysEntriesDoNothingAndWithoutACityNone) {
    sanctuary(eGodType::hera, 5, 40, 120);
    eMythologyDataWidget* const p = panel();
    refresh(p);
    eWidget* const name = p->sanctuariesSection()->contentWidget()->children().at(0);
    eWidget* const state = p->sanctuariesSection()->contentWidget()->children().at(1);
    // Releases the sanctuary with its part while both entries stay on the page, because no refresh
    // has run yet.
    mMythologyObjects.clear();
    ASSERT_TRUE(city->sanctuaries().empty());
    EXPECT_TRUE(staysOnClick(name));
    EXPECT_TRUE(staysOnClick(state));
    refresh(p);
    EXPECT_EQ(entries(p->sanctuariesSection()), std::vector<std::string>{"283:12"});
}

TEST_F(MythologyPanel, WithoutACityEachListShowsNone) {
    noCity();
    // The sanctuary and the monster do exist here; the sections still show none because the page
    // has no city to read them from.
    sanctuary(eGodType::hera, 5, 40, 120);
    const auto hydra = monster(eMonsterType::hydra, 44, 180);
    eMythologyDataWidget* const p = panel();
    refresh(p);
    EXPECT_EQ(p->viewedCity(), -1);
    for(eTitledWidget* const s : {p->sanctuariesSection(), p->godsSection(), p->monstersSection()}) {
        EXPECT_EQ(entries(s), std::vector<std::string>{"283:12"});
    }
}

TEST_F(MythologyPanel, AnEntryTurnsWhiteUnderThePointer) {
    eMythologyDataWidget* const p = panel();
    auto* const b = dynamic_cast<eMythologyButton*>(p->godsSection()->contentWidget()->children().at(0));
    // The handlers are called directly, without moving a real pointer: style 2 is the resting
    // colour, 0 the one under the pointer.
    b->mouseEnterEvent(mouseAt(1, 1));
    EXPECT_EQ(b->colourStyle(), 0);
    b->mouseLeaveEvent(mouseAt(1, 1));
    EXPECT_EQ(b->colourStyle(), 2);
}

} // namespace
