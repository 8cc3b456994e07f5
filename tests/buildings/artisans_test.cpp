#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "audio/esounds.h"
#include "board/ereadstream.h"
#include "board/ethreadbuilding.h"
#include "board/ewritestream.h"
#include "buildings/buildingtestutil.h"
#include "buildings/production/eartisansguild.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/services/patroltestutil.h"
#include "characters/actions/eartisanaction.h"
#include "characters/actions/eartisanactioncallbacks.h"
#include "characters/actions/ebuildaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/citizens/eartisan.h"
#include "support/audiorecorder.h"
#include "support/charactertestutil.h"
#include "support/texturetestutil.h"

namespace {

// Stage amounts: wood, marble, sculpture, orichalc, black marble.
eSanctCost artCost(int w, int m, int s = 0, int o = 0, int b = 0) { return {w, m, s, o, b}; }

// A monument whose hook counts the finished stages.
class eCountingSanctuary : public eSanctuary {
public:
    eCountingSanctuary(eGameBoard* board)
        : eSanctuary(board, eBuildingType::sanctuaryHera, 2, 2, 10, 0) {}
    void partBuilt() override { fPartsBuilt++; }
    int fPartsBuilt = 0;
};

// A part whose hook counts its finished stages.
class eCountingPart : public eSanctBuilding {
public:
    eCountingPart(const std::vector<eSanctCost>& stages, eGameBoard* board, eBuildingType type,
                  int size = 1)
        : eSanctBuilding(stages, board, type, size, size, 0) {}
    void stageBuilt() override { fStagesBuilt++; }
    int fStagesBuilt = 0;
};

// The patrol board (tiles (a, b) stand for (a + 40, b), workers running)
// with a guild at (2, 2) and one monument of the city.
class eArtisansTest : public ePatrolTestBase {
protected:
    void SetUp() override {
        ePatrolTestBase::SetUp();
        monument = makeSelfRef<eCountingSanctuary>(board.get());
    }
    void TearDown() override {
        monument.reset();
        ePatrolTestBase::TearDown();
    }

    std::shared_ptr<eArtisansGuild> guild(int employees = 25) {
        auto g = put(makeSelfRef<eArtisansGuild>(board.get(), 0), 2, 2);
        g->setEmployees(employees);
        g->setWorking(employees > 0);
        return g;
    }
    // A one-tile part of the monument at (a, b).
    std::shared_ptr<eCountingPart> part(int a, int b, std::vector<eSanctCost> stages,
                                        eBuildingType type = eBuildingType::templeTile,
                                        int size = 1) {
        auto p = put(makeSelfRef<eCountingPart>(stages, board.get(), type, size), a, b);
        p->setMonument(monument.get());
        monument->addPart(p);
        return p;
    }
    // An artisan of the guild on (a, b) with its action (not yet decided).
    std::pair<std::shared_ptr<eArtisan>, std::shared_ptr<eArtisanAction>> artisan(
            eArtisansGuild* g, int a, int b) {
        const auto c = makeSelfRef<eArtisan>(board.get());
        c->setCityId(0);
        c->setBoardCityId(0);
        c->changeTile(at(a, b));
        const auto act = makeSelfRef<eArtisanAction>(c.get(), g);
        c->setAction(act);
        return {c, act};
    }
    // Each step is a new board state, so that the workers' copies of the
    // parts are brought up to date.
    // The body an action writes.
    static std::vector<char> save(const eCharacterAction& x) {
        std::vector<char> buffer(1 << 16);
        eWriteStream dst(buffer.data(), buffer.size());
        x.write(dst);
        buffer.resize(dst.length());
        return buffer;
    }
    // The guild's first artisan, advanced until the part has the stages
    // done (400 steps at the most).
    eCharacter* workUntil(eArtisansGuild& g, const eSanctBuilding& p, int stages) {
        g.timeChanged(10);
        eCharacter* const a = g.artisan();
        EXPECT_NE(a, nullptr);
        for(int i = 0; a && i < 400 && p.stagesDone() < stages; i++) tick(*a, 1);
        EXPECT_EQ(p.stagesDone(), stages);
        return a;
    }
    void tick(eCharacter& c, int n, int ms = 100) {
        for(int i = 0; i < n && c.tile(); i++) {
            board->incStateCounter();
            walk(c, 1, ms);
        }
    }

    std::shared_ptr<eCountingSanctuary> monument;
};

TEST_F(eArtisansTest, TheGuildKeepsNoGoodsAndDrawsItsWork) {
    eTestTextureRegistry registry;
    auto& texs = eGameTextures::buildingTextures[1];
    texs.artisansGuild = std::make_shared<eTexture>();
    fillTextureCollection(texs.artisansGuildOverlay, 10);
    const auto g = guild();
    EXPECT_EQ(g->type(), eBuildingType::artisansGuild);
    EXPECT_EQ(g->width(), 2);
    EXPECT_EQ(g->height(), 2);
    EXPECT_EQ(g->maxEmployees(), 25);
    EXPECT_EQ(g->spawnPeriod(), 2000);
    EXPECT_EQ(g->spawnTime(), 2000.);
    EXPECT_EQ(g->add(eResourceType::marble, 5), 0);
    EXPECT_EQ(g->take(eResourceType::marble, 5), 0);
    EXPECT_EQ(g->count(eResourceType::marble), 0);
    EXPECT_EQ(g->spaceLeft(eResourceType::marble), 0);
    EXPECT_TRUE(g->cartTasks().empty());
    EXPECT_EQ(g->getTexture(1), texs.artisansGuild);
    board->setFrameCounter(13 - g->frameShift());
    const auto o = g->getOverlays(1);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].texture, texs.artisansGuildOverlay.getTexture(3));
    EXPECT_DOUBLE_EQ(o[0].x, -1.45);
    EXPECT_DOUBLE_EQ(o[0].y, -3.0);
    EXPECT_FALSE(o[0].alignBottom);
}

TEST_F(eArtisansTest, OneArtisanAtATimeLeavesFromAStaffedGuild) {
    const auto idle = guild(0);
    for(int i = 0; i < 50; i++) idle->timeChanged(100);
    EXPECT_EQ(idle->artisan(), nullptr);
    EXPECT_EQ(idle->spawnTime(), 2000.);
    idle->erase();
    board->clearPendingDeletes();

    auto g = guild(25);
    // Staffed: the first artisan leaves at the first time step.
    g->timeChanged(10);
    eCharacter* const first = g->artisan();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type(), 26);
    EXPECT_EQ(pos(first->tile()), std::make_pair(2, 2));
    EXPECT_EQ(first->cityId(), 0);
    EXPECT_EQ(first->boardCityId(), 0);
    const auto* const act = dynamic_cast<const eArtisanAction*>(first->action().get());
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->guild(), g.get());
    EXPECT_EQ(act->homeTile(), at(2, 2));
    // While it is out the timer stands.
    for(int i = 0; i < 50; i++) g->timeChanged(100);
    EXPECT_EQ(g->spawnTime(), 0.);
    EXPECT_EQ(g->artisan(), first);
    // Gone, the next one comes after the period of effective time: half
    // the workers take twice as long.
    first->changeTile(nullptr);
    board->clearPendingDeletes();
    g->setEmployees(12);
    int ticks = 0;
    while(!g->artisan() && ticks < 200) {
        g->timeChanged(100);
        ticks++;
    }
    EXPECT_EQ(ticks, 42);
    // The guild goes, its artisan with it.
    const eCharacter* const second = g->artisan();
    ASSERT_NE(second, nullptr);
    g->erase();
    g.reset();
    board->clearPendingDeletes();
    for(const eCharacter* const c : board->characters()) EXPECT_NE(c, second);
}

TEST_F(eArtisansTest, TheArtisanFacesThePartItWorksOn) {
    struct eCase {
        int dx, dy, facing;
    };
    const std::vector<eCase> cases = {
        {1, 0, 6},  {-1, 0, 2}, {0, 1, 0},  {0, -1, 4}, {-1, -1, 3},
        {1, 1, 7},  {-1, 1, 1}, {1, -1, 5}, {0, 0, -1},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(artisanFacing(c.dx, c.dy), c.facing) << c.dx << ", " << c.dy;
    }
}

TEST_F(eArtisansTest, TheNineTileLookPicksTheLastColumnsFirstRow) {
    const auto g = guild();
    monument->stored() = artCost(10, 10);
    struct ePart {
        int i, j;
        int kind; // 0 workable, 1 worked on, 2 lacks materials, 3 finished, 4 pyramid
    };
    struct eCase {
        const char* name;
        std::vector<ePart> parts;
        int chosen; // index into parts, -1 for none
    };
    const std::vector<eCase> cases = {
        {"one beside", {{1, 0, 0}}, 0},
        {"columns 0 and -1", {{0, 1, 0}, {-1, 0, 0}}, 1},
        {"column 1 keeps its first row", {{1, -1, 0}, {1, 1, 0}}, 1},
        {"column -1 beats column 1", {{1, 0, 0}, {-1, -1, 0}, {-1, 1, 0}}, 2},
        {"taken parts are passed over", {{-1, 0, 1}, {0, -1, 0}}, 1},
        {"a part lacking materials is not started", {{1, 1, 2}}, -1},
        {"finished parts are passed over", {{0, 1, 3}, {1, 1, 0}}, 1},
        {"no pyramid part from beside", {{1, 0, 4}, {0, -1, 4}}, -1},
        {"a pyramid part under the artisan", {{0, 0, 4}, {1, 0, 0}}, 1},
        {"a pyramid part alone under the artisan", {{0, 0, 4}}, 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<eCountingPart>> parts;
        for(const auto& p : c.parts) {
            std::vector<eSanctCost> stages{artCost(1, 1)};
            if(p.kind == 2) stages = {artCost(0, 50)};
            const auto type = p.kind == 4 ? eBuildingType::pyramidBuildingPart
                                          : eBuildingType::templeTile;
            auto x = part(20 + p.i, 20 + p.j, stages, type);
            if(p.kind == 1) x->setWorkedOn(true);
            if(p.kind == 3) x->setStagesDone(1);
            parts.push_back(x);
        }
        const auto [a, act] = artisan(g.get(), 20, 20);
        eTile* const expected =
                c.chosen < 0 ? nullptr
                             : at(20 + c.parts[static_cast<size_t>(c.chosen)].i,
                                  20 + c.parts[static_cast<size_t>(c.chosen)].j);
        EXPECT_EQ(act->workTileAround(), expected);
        a->changeTile(nullptr);
        for(const auto& p : parts) p->eBuilding::erase();
        board->clearPendingDeletes();
    }
}

TEST_F(eArtisansTest, BuildingClaimsThePartAndFinishesAStage) {
    eAudioRecorder recorder;
    eSounds sounds;
    sounds.family(eSoundFamily::artisan).addFile("/nonexistent/artisan.wav");
    bool visible = true;
    board->setTileVisible([&visible](eTile*) { return visible; });
    const auto g = guild();
    monument->stored() = artCost(5, 5);
    const auto p = part(21, 20, {artCost(2, 3), artCost(1, 1)});
    const auto [a, act] = artisan(g.get(), 20, 20);
    act->decide();
    EXPECT_TRUE(p->workedOn());
    EXPECT_EQ(a->actionType(), eCharacterActionType::build);
    // The part lies at x + 1: the artisan faces direction 2.
    EXPECT_EQ(a->orientation(), 2);
    const auto work = std::dynamic_pointer_cast<eBuildAction>(act->currentAction());
    ASSERT_TRUE(work);
    EXPECT_TRUE(std::dynamic_pointer_cast<eArtA_buildFinish>(work->finishAction()));
    EXPECT_TRUE(std::dynamic_pointer_cast<eArtA_buildFinish>(work->failAction()));
    EXPECT_TRUE(std::dynamic_pointer_cast<eArtA_buildDelete>(work->deleteAction()));
    // Ten 100 ms steps add 10 each to the sound counter; the eleventh sounds.
    for(int i = 0; i < 10; i++) work->increment(100);
    EXPECT_EQ(work->soundCounter(), 100);
    EXPECT_TRUE(recorder.fSounds.empty());
    work->increment(100);
    EXPECT_EQ(work->soundCounter(), 0);
    ASSERT_EQ(recorder.fSounds.size(), 1u);
    EXPECT_EQ(recorder.fSounds[0].set, &sounds.family(eSoundFamily::artisan));
    visible = false;
    for(int i = 0; i < 11; i++) work->increment(100);
    EXPECT_EQ(recorder.fSounds.size(), 1u);
    // 2,200 ms so far; done once above 6,000.
    const int monumentChanges = city->monumentChanges();
    while(work->buildTime() < 6000) work->increment(100);
    EXPECT_EQ(work->buildTime(), 6000);
    EXPECT_TRUE(work->running());
    at(21, 20)->setDirty(false);
    work->increment(1);
    EXPECT_FALSE(work->running());
    // The stage is counted: materials move from stored to used.
    EXPECT_FALSE(p->workedOn());
    EXPECT_EQ(p->stagesDone(), 1);
    EXPECT_EQ(p->current(), artCost(1, 1));
    EXPECT_EQ(monument->stored(), artCost(3, 2));
    EXPECT_EQ(monument->used(), artCost(2, 3));
    EXPECT_EQ(p->fStagesBuilt, 1);
    EXPECT_EQ(monument->fPartsBuilt, 1);
    EXPECT_EQ(city->monumentChanges(), monumentChanges + 1);
    EXPECT_TRUE(at(21, 20)->dirty());
    a->changeTile(nullptr);
}

TEST_F(eArtisansTest, TheArtisanFacesTheTileItChoseOfALargePart) {
    const auto g = guild();
    monument->stored() = artCost(5, 5);
    // A 2 x 2 part whose tiles (21, 19) to (22, 20) lie in column i = 1:
    // the artisan at (20, 20) works it from its row j = 0, facing x + 1.
    const auto p = part(21, 19, {artCost(1, 1)}, eBuildingType::templeMonument, 2);
    const auto [a, act] = artisan(g.get(), 20, 20);
    EXPECT_EQ(act->workTileAround(), at(21, 20));
    act->decide();
    EXPECT_TRUE(p->workedOn());
    EXPECT_EQ(a->orientation(), 2);
    a->changeTile(nullptr);
}

TEST_F(eArtisansTest, AStageWhoseMaterialsWentElsewhereIsNotCounted) {
    monument->stored() = artCost(0, 3);
    const auto p = part(21, 20, {artCost(0, 3)});
    const auto other = part(25, 20, {artCost(0, 3)});
    p->setWorkedOn(true);
    // Another artisan used the marble meanwhile.
    monument->stored() = artCost(0, 1);
    eArtA_buildFinish(*board, p.get()).call();
    EXPECT_FALSE(p->workedOn());
    EXPECT_EQ(p->stagesDone(), 0);
    EXPECT_EQ(monument->stored(), artCost(0, 1));
    EXPECT_EQ(monument->fPartsBuilt, 0);
    // A finished part counts no further stage.
    monument->stored() = artCost(0, 9);
    other->setStagesDone(1);
    eArtA_buildFinish(*board, other.get()).call();
    EXPECT_EQ(other->stagesDone(), 1);
    EXPECT_EQ(monument->stored(), artCost(0, 9));
    // Deleting the build work frees the part.
    p->setWorkedOn(true);
    const auto [a, act] = artisan(nullptr, 20, 20);
    auto work = makeSelfRef<eBuildAction>(a.get());
    work->setDeleteAction(std::make_shared<eArtA_buildDelete>(*board, p.get()));
    work.reset();
    EXPECT_FALSE(p->workedOn());
    // A gone part: the callbacks do nothing.
    eArtA_buildFinish(*board, nullptr).call();
    a->changeTile(nullptr);
}

TEST_F(eArtisansTest, WorkerCopiesShowTakenPartsAsNotWorkable) {
    monument->stored() = artCost(1, 1);
    const auto p = part(21, 20, {artCost(1, 1)});
    eThreadBuilding copy;
    copy.load(p.get());
    EXPECT_TRUE(copy.flagA());
    p->setWorkedOn(true);
    copy.load(p.get());
    EXPECT_FALSE(copy.flagA());
}

TEST_F(eArtisansTest, TheArtisanWalksToWorkBuildsAndGoesHome) {
    eNumbers::artisan_build_time_i = 300;
    const auto g = guild();
    monument->stored() = artCost(4, 4);
    // A sanctuary part east of the guild: the artisan stops beside it.
    const auto p = part(12, 3, {artCost(1, 1), artCost(1, 1)});
    // Searching, walking, building both stages.
    eCharacter* const a = workUntil(*g, *p, 2);
    ASSERT_NE(a, nullptr);
    // It stopped one step short of the sanctuary part.
    const auto [ax, ay] = pos(a->tile());
    EXPECT_EQ(std::max(std::abs(ax - 12), std::abs(ay - 3)), 1);
    EXPECT_EQ(monument->used(), artCost(2, 2));
    // Nothing left: a failed search sends it home, where its day ends.
    tick(*a, 400);
    EXPECT_EQ(a->tile(), nullptr);
    EXPECT_EQ(monument->fPartsBuilt, 2);
}

TEST_F(eArtisansTest, APyramidPartIsWorkedStandingOnIt) {
    eNumbers::artisan_build_time_i = 300;
    const auto g = guild();
    monument->stored() = artCost(4, 4);
    const auto p = part(12, 3, {artCost(1, 1)}, eBuildingType::pyramidBuildingPart);
    eCharacter* const a = workUntil(*g, *p, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(pos(a->tile()), std::make_pair(12, 3));
}

TEST_F(eArtisansTest, APartBesideTheGuildIsBuiltFromIt) {
    // The search from the guild would end on the artisan's own tile; the
    // artisan builds from where it stands instead of searching again.
    eNumbers::artisan_build_time_i = 300;
    const auto g = guild();
    monument->stored() = artCost(2, 2);
    const auto p = part(1, 2, {artCost(1, 1)});
    eCharacter* const a = workUntil(*g, *p, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(pos(a->tile()), std::make_pair(2, 2));
}

TEST_F(eArtisansTest, WithNoWorkTheArtisanWaitsAtTheGuild) {
    const auto g = guild();
    g->timeChanged(10);
    eCharacter* const a = g->artisan();
    ASSERT_NE(a, nullptr);
    auto* const act = dynamic_cast<eArtisanAction*>(a->action().get());
    ASSERT_NE(act, nullptr);
    // The first decision searches; the search finds nothing.
    tick(*a, 1);
    EXPECT_TRUE(act->noWork());
    // Then it waits 5 s at the guild before searching again.
    tick(*a, 1);
    const auto* const wait = act->currentAction().get();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->type(), eActionTypeId::waitAction);
    EXPECT_FALSE(act->noWork());
    EXPECT_EQ(pos(a->tile()), std::make_pair(2, 2));
}

TEST_F(eArtisansTest, SavedBodiesOfTheGuildAndTheActions) {
    const auto g = guild();
    g->timeChanged(10);
    g->setSpawnTime(123.5);
    auto* const a = g->artisan();
    ASSERT_NE(a, nullptr);
    auto* const act = dynamic_cast<eArtisanAction*>(a->action().get());
    act->setNoWork(true);
    board->assignIoIds();

    const auto guildBytes = buildingBytesOf(*g);
    const auto guildBack = makeSelfRef<eArtisansGuild>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*guildBack, guildBytes));
    EXPECT_EQ(guildBack->spawnTime(), 123.5);
    EXPECT_EQ(guildBack->artisan(), a);
    EXPECT_EQ(buildingBytesOf(*guildBack), guildBytes);

    const auto actBytes = save(*act);
    const auto actBack = makeSelfRef<eArtisanAction>(a, nullptr);
    {
        eReadStream src(actBytes.data(), actBytes.size());
        actBack->read(src);
        src.handleFixups();
        ASSERT_FALSE(src.failed()) << src.error();
        EXPECT_EQ(src.remaining(), 0);
    }
    EXPECT_EQ(actBack->guild(), g.get());
    EXPECT_TRUE(actBack->noWork());
    EXPECT_EQ(save(*actBack), actBytes);

    const auto work = makeSelfRef<eBuildAction>(a);
    work->increment(50);
    const auto workBytes = save(*work);
    const auto workBack = makeSelfRef<eBuildAction>(a);
    {
        eReadStream src(workBytes.data(), workBytes.size());
        workBack->read(src);
        ASSERT_FALSE(src.failed());
    }
    EXPECT_EQ(workBack->buildTime(), 50);
    EXPECT_EQ(workBack->soundCounter(), 7);
}

TEST_F(eArtisansTest, DamagedBodiesFailNamingTheField) {
    const auto g = guild();
    g->timeChanged(10);
    eCharacter* const a = g->artisan();
    ASSERT_NE(a, nullptr);
    auto* const act = dynamic_cast<eArtisanAction*>(a->action().get());
    const auto road1 = road(30, 30);
    const auto walker = makeSelfRef<eArtisan>(board.get());
    const auto stranger = makeWalker(*board);
    stranger->changeTile(at(31, 30));
    board->assignIoIds();

    // The guild: a spawn time that is no time, an artisan of another kind;
    // an id that names nobody is no fault.
    auto guildBytes = buildingBytesOf(*g);
    const size_t tail = guildBytes.size() - 12;
    struct eGuildCase {
        const char* field;
        double time;
        int32_t artisan;
        bool fails;
    };
    const std::vector<eGuildCase> guildCases = {
        {"spawn time", -1., -1, true},
        {"spawn time", std::nan(""), -1, true},
        {"artisan", 0., stranger->ioId(), true},
        {"nobody", 0., 100000, false},
    };
    for(const auto& c : guildCases) {
        SCOPED_TRACE(c.field);
        auto damaged = guildBytes;
        std::memcpy(damaged.data() + tail, &c.time, 8);
        std::memcpy(damaged.data() + tail + 8, &c.artisan, 4);
        const auto back = makeSelfRef<eArtisansGuild>(board.get(), 0);
        eReadStream src(damaged.data(), damaged.size());
        back->read(src);
        src.handleFixups();
        EXPECT_EQ(back->artisan(), nullptr);
        EXPECT_EQ(src.failed(), c.fails);
        if(c.fails) {
            EXPECT_NE(src.error().find(c.field), std::string::npos) << src.error();
        }
        // Played on: the timer is a time again.
        for(int i = 0; i < 3; i++) back->timeChanged(1000);
        EXPECT_GE(back->spawnTime(), 0.);
        back->erase();
        board->clearPendingDeletes();
    }

    // The action's guild must be a guild: the road's id fails the load.
    auto actBytes = save(*act);
    const int32_t roadId = road1->ioId();
    std::memcpy(actBytes.data() + actBytes.size() - 5, &roadId, 4);
    const auto actBack = makeSelfRef<eArtisanAction>(walker.get(), nullptr);
    {
        eReadStream src(actBytes.data(), actBytes.size());
        actBack->read(src);
        src.handleFixups();
        ASSERT_TRUE(src.failed());
        EXPECT_NE(src.error().find("guild"), std::string::npos) << src.error();
    }
    EXPECT_EQ(actBack->guild(), nullptr);
    // Played on, the action without a guild ends and its artisan leaves.
    walker->changeTile(at(30, 31));
    walker->setAction(actBack);
    tick(*walker, 3);
    EXPECT_EQ(walker->tile(), nullptr);

    // The build callbacks' part must be a part.
    for(const bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "finish" : "delete");
        std::shared_ptr<eCharacterActionFunction> f;
        if(finish) f = std::make_shared<eArtA_buildFinish>(*board);
        else f = std::make_shared<eArtA_buildDelete>(*board);
        eReadStream src(&roadId, 4);
        f->read(src);
        src.handleFixups();
        ASSERT_TRUE(src.failed());
        EXPECT_NE(src.error().find("part"), std::string::npos) << src.error();
        f->call();
    }

    // The build action's times.
    const auto work = makeSelfRef<eBuildAction>(a);
    auto workBytes = save(*work);
    const int32_t negative = -4;
    std::memcpy(workBytes.data() + workBytes.size() - 4, &negative, 4);
    const auto workBack = makeSelfRef<eBuildAction>(a);
    eReadStream src(workBytes.data(), workBytes.size());
    workBack->read(src);
    ASSERT_TRUE(src.failed());
    EXPECT_NE(src.error().find("build action"), std::string::npos);
    workBack->increment(100);
    EXPECT_EQ(workBack->buildTime(), 100);
}

} // namespace
