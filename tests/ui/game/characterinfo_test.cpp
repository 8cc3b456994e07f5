/*
 * Pins down what the character panel shows and says, by comparing portrait indices, titles, names
 * and speech lines with the numbers expected for a given board state. Each test places walkers
 * through the fixture, changes one condition at a time and asks again, so a step often builds on
 * what the previous one left behind. Speech draws on the shared random generator, which is
 * therefore reseeded before each line. The last two tests open the real panel in a view and check
 * its layout, its portrait buttons and a cart's route text.
 */
#include <gtest/gtest.h>

#include "audio/esounds.h"
#include "audio/esoundvector.h"
#include "board/eboardcity.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/production/edairy.h"
#include "buildings/storage/egranary.h"
#include "characters/actions/ecarttransporteraction.h"
#include "characters/actions/echaracteraction.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/egrower.h"
#include "characters/citizens/ehunter.h"
#include "characters/citizens/esettler.h"
#include "characters/echaracterfactory.h"
#include "characters/gods/egod.h"
#include "characters/gods/egodtype.h"
#include "characters/heroes/eherotype.h"
#include "infopaneltestutil.h"
#include "support/audiorecorder.h"
#include "ui/ebuttonbase.h"
#include "ui/game/echaracterinfowidget.h"

namespace {

// An action of a chosen type id that does nothing.
class eIdleAction : public eCharacterAction {
public:
    eIdleAction(eCharacter* c, eActionTypeId id) : eCharacterAction(c, id) {}
    // The body is empty, so the type id passed to the constructor is what a test gets from this
    // action.
    void increment(int) override {}
};

// Sets up a 30 by 30 board with two players on different teams, so a walker of city 2 is hostile
// to one of city 0 without further setup.
class CharacterInfo : public eInfoPanelTest {
protected:
    CharacterInfo() {
        makeBoard(30, 30);
        // Player 0 (team 0) holds city 0; player 1 (team 1) city 2.
        mWorld.setPlayerTeam(0, 0);
        mWorld.setPlayerTeam(1, 1);
        mWorld.setCityPlayer(2, 1);
        // Teams and city owners are set on the world first and synced to the board afterwards; a
        // later change to them would need another sync.
        mBoard->syncPlayers();
        makeView();
    }
    // A character of the type at (x, y) of city 0 (or the city given).
    std::shared_ptr<eCharacter> walker(int type, int x, int y, eCityId city = 0) {
        auto c = createCharacter(static_cast<eCharacterType>(type), mBoard.get());
        c->setCityId(city);
        // The walker stands on the board of city 0 whatever city it belongs to, which lets a
        // foreign trader or soldier walk among the city's own people.
        c->setBoardCityId(0);
        c->changeTile(tileAtXY(mBoard.get(), x, y));
        // Kept here as well as returned, so a walker outlives a caller that drops the result, and
        // raw pointers to it stay valid during the test.
        mWalkers.push_back(c);
        return c;
    }
    // The line a character says, drawn after reseeding with seed.
    static eCharacterSpeech say(const eCharacter* c, uint32_t seed = 7) {
        seedRandom(seed);
        return characterSpeech(c);
    }
    // Owns the walkers in order of creation; a test that wants one destroyed has to take it out of
    // here too.
    std::vector<std::shared_ptr<eCharacter>> mWalkers;
};

TEST_F(CharacterInfo, PortraitsNamesAndTitlesByType) {
    struct Case {
        int type;
        int collection;
        int picture;
        std::string title;
    };
    // Each row gives the type, then the expected collection, picture and title. An empty title
    // means that the type has none.
    const Case cases[] = {
        {1, 0, 1, t(64, 1)},    {2, 0, 3, t(64, 3)},    {4, 2, 3, ""},
        {10, 1, 0, t(64, 76)},  {13, 1, 0, ""},         {23, 0, 72, t(64, 62)},
        {33, 2, 9, t(64, 72)},  {37, 0, 7, t(64, 7)},   {45, 0, 12, t(64, 12)},
        {52, 1, 0, t(64, 41)},  {53, 1, 0, t(64, 40)},  {54, 1, 0, t(64, 42)},
        {81, 1, 7, t(64, 67)},  {94, 1, 1, t(64, 67)},  {86, 2, 32, t(64, 67)},
        {95, 1, 25, t(44, 163)}, {97, 2, 35, t(44, 163)}, {112, 1, 13, t(64, 69)},
        {113, 2, 40, t(64, 69)}, {120, 0, 38, t(64, 38)}, {122, 1, 0, ""},
        {123, 2, 5, t(64, 62)},
    };
    for(const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto w = walker(c.type, 5, 5);
        // Starting at -1, a value no row expects, shows that the call filled in both results.
        int collection = -1;
        int picture = -1;
        characterPortraitIndex(w.get(), collection, picture);
        EXPECT_EQ(collection, c.collection);
        EXPECT_EQ(picture, c.picture);
        EXPECT_EQ(characterTitle(w.get()), c.title);
    }
    // Kinds that change the sheet: a grower of oranges, a deer hunter, carts.
    auto grower = std::dynamic_pointer_cast<eGrower>(walker(16, 5, 5));
    grower->setGrowerKind(1);
    auto hunter = std::dynamic_pointer_cast<eHunter>(walker(27, 5, 5));
    hunter->setDeerHunter(true);
    auto cart = std::dynamic_pointer_cast<eCartTransporter>(walker(76, 5, 5));
    struct Kind {
        eCharacter* c;
        std::function<void()> set;
        int collection;
        int picture;
    };
    // The rows run in order on one shared cart, so its state adds up: once set, the Atlantean flag
    // is still on for supports 8 and 5. Support 8 then gives picture 7 of collection 2, while
    // support 5 gives picture 77 of collection 0. Reordering the rows changes what they test.
    const Kind kinds[] = {
        {grower.get(), [] {}, 2, 2},
        {hunter.get(), [] {}, 2, 4},
        {cart.get(), [&] { cart->setSupport(0); }, 0, 9},
        {cart.get(), [&] { cart->setSupport(1); }, 0, 80},
        {cart.get(), [&] { cart->setAtlantean(true); }, 2, 8},
        {cart.get(), [&] { cart->setSupport(8); }, 2, 7},
        {cart.get(), [&] { cart->setSupport(5); }, 0, 77},
    };
    for(const Kind& k : kinds) {
        k.set();
        int collection = -1;
        int picture = -1;
        characterPortraitIndex(k.c, collection, picture);
        EXPECT_EQ(collection, k.collection);
        EXPECT_EQ(picture, k.picture);
    }
    EXPECT_EQ(characterTitle(cart.get()), t(64, 37));
    EXPECT_EQ(characterPortrait(1, nullptr), nullptr);
    EXPECT_EQ(characterTitle(nullptr), "");

    // Names: personal names by seed, gods, monsters and heroes by theirs.
    EXPECT_EQ(characterName(static_cast<eCharacterType>(37), 35), t(275, 3));
    EXPECT_EQ(characterName(static_cast<eCharacterType>(76), 16), t(275, 0));
    EXPECT_EQ(characterName(static_cast<eCharacterType>(85), 1),
              godName(godTypeFromCharacterType(static_cast<eCharacterType>(85))));
    EXPECT_EQ(characterName(static_cast<eCharacterType>(113), 1), heroName(eHeroType::atalanta));
    EXPECT_EQ(characterName(static_cast<eCharacterType>(24), 1), "");

    // A settler leaving is titled and speaks as a homeless walker.
    auto settler = std::dynamic_pointer_cast<eSettler>(walker(1, 5, 5));
    settler->setLeaving(true);
    EXPECT_EQ(characterTitle(settler.get()), t(64, 2));
    // Comparing the first four characters checks the text group and leaves the line within it
    // open.
    EXPECT_EQ(say(settler.get()).text.substr(0, 4), "203:");
    // A trader of an unknown city.
    const auto trader = walker(24, 5, 5, 40);
    EXPECT_EQ(characterTitle(trader.get()), t(64, 19) + " Invalid");
    const auto known = walker(24, 5, 5, 1);
    EXPECT_EQ(characterTitle(known.get()), t(64, 19) + " Sparta");
}

TEST_F(CharacterInfo, CityMoodFollowsHealthFoodWorkConquestAndSatisfaction) {
    // City 9 is not set up by the fixture, and the mood for it falls back to 0.
    EXPECT_EQ(cityMoodIndex(mBoard.get(), 9), 0);
    eBoardCity* const city = mBoard->boardCity(0);
    // Satisfaction is already good at 85, so the mood of 0 below comes from the hygiene of 65.
    // After a change to the house the statistics are updated again before the mood is read.
    const auto house = make<eSmallHouse>(0);
    house->setLevel(1);
    house->setPeople(10);
    house->setHygiene(65);
    house->setSatisfaction(85);
    city->updateHouseStatistics();
    EXPECT_EQ(cityMoodIndex(mBoard.get(), 0), 0);

    house->setHygiene(90);
    city->updateHouseStatistics();
    city->changePopulation(990);  // 1,000 inhabitants, no food producer
    EXPECT_EQ(cityMoodIndex(mBoard.get(), 0), 1);

    // Four dairies count for 256 people each; three would reach 768 and leave the city of 1,000
    // short of food.
    for(int i = 0; i < 4; i++) make<eDairy>(0);  // 1,024 >= 1,000
    // With no jobs, the workers are all without work, which gives 2. The million jobs set next
    // turn this into a shortage of workers, which gives 6.
    city->workforce().setJobs(0);
    ASSERT_GT(city->workforce().workers(), 100);
    EXPECT_EQ(cityMoodIndex(mBoard.get(), 0), 2);
    city->workforce().setJobs(1000000);
    EXPECT_EQ(cityMoodIndex(mBoard.get(), 0), 6);
    // The labour shortage still holds here, so the answer 3 shows that an entry in this list comes
    // before it.
    mBoard->yearlyRequesters()[0].push_back(mWorld.cities()[2]);
    EXPECT_EQ(cityMoodIndex(mBoard.get(), 0), 3);
    mBoard->yearlyRequesters().clear();
    // With the list empty again and the million jobs still set, dropping from 85 to 79 is enough
    // to turn 6 into 5.
    house->setSatisfaction(79);
    city->updateHouseStatistics();
    EXPECT_EQ(cityMoodIndex(mBoard.get(), 0), 5);
}

TEST_F(CharacterInfo, EnemiesNearbyChangeWhatWalkersSay) {
    const auto taxman = walker(37, 10, 10);
    const auto hoplite = walker(45, 10, 10);
    const auto trader = walker(24, 10, 10);
    const auto sick = walker(42, 10, 10);
    // Without enemies the tax collector says the city's mood line.
    const int mood = cityMoodIndex(mBoard.get(), 0);
    EXPECT_EQ(say(taxman.get()).line, mood);
    EXPECT_EQ(say(hoplite.get()).line, 1);

    // A monster of team -1 is no enemy of a real team.
    const auto stray = walker(95, 12, 10, -1);
    EXPECT_EQ(say(taxman.get()).line, mood);
    // Taking the walker off its tile removes it from the surroundings while the fixture still owns
    // it. Left in place, it would still be near the walkers in the next case.
    stray->changeTile(nullptr);

    // A hostile monster two tiles off.
    const auto monster = walker(95, 12, 10, 2);
    const auto line = [](const eCharacterSpeech& s) { return s.line; };
    EXPECT_EQ(line(say(taxman.get())), 7);
    EXPECT_EQ(say(taxman.get()).text, t(242, 7));
    EXPECT_EQ(line(say(hoplite.get())), 0);
    EXPECT_EQ(line(say(trader.get())), 0);
    EXPECT_EQ(line(say(sick.get())), 0);
    monster->changeTile(nullptr);

    // A hostile soldier nine tiles off, in both directions: line 3 or 4 by
    // the first draw.
    const auto enemy = walker(45, 19, 1, 2);
    seedRandom(11);
    const int expected = 3 + randomInt() % 2;
    EXPECT_EQ(say(hoplite.get(), 11).line, expected);
    enemy->changeTile(nullptr);
    // Invaded: 2.
    auto& handlers = mBoard->boardCity(0)->invasionHandlers();
    // A null entry is enough, since the speech depends on the list not being empty. It is cleared
    // again right after the check, before other code can use the entry.
    handlers.push_back(nullptr);
    EXPECT_EQ(say(hoplite.get()).line, 2);
    handlers.clear();
}

TEST_F(CharacterInfo, GodsAnimalsAndCartsSpeakByState) {
    auto god = std::dynamic_pointer_cast<eGod>(walker(81, 5, 5));
    ASSERT_NE(god, nullptr);
    god->setRole(eGod::attacking);
    EXPECT_EQ(say(god.get()).line, 1);
    god->setRole(eGod::worshipped);
    EXPECT_EQ(say(god.get()).line, 0);
    god->setAction(std::make_shared<eIdleAction>(god.get(), eActionTypeId::aphroditeHelpAction));
    EXPECT_EQ(say(god.get()).line, 2);
    EXPECT_EQ(say(god.get()).text, t(309, 2));
    god->setRole(eGod::visiting);
    EXPECT_EQ(say(god.get()).line, 0);

    // An animal: no text, a line from the first draw.
    const auto sheep = walker(8, 6, 6);
    const eCharacterSpeech baa = say(sheep.get(), 3);
    EXPECT_EQ(baa.text, "");
    // Reseeding with the seed given to say repeats its first draw, from which the expected line is
    // worked out.
    seedRandom(3);
    EXPECT_EQ(baa.line, randomInt() % 4);

    // An empty food cart says nothing; a loaded one while standing, 2.
    auto cart = std::dynamic_pointer_cast<eCartTransporter>(walker(76, 6, 6));
    cart->setSupport(0);
    EXPECT_EQ(say(cart.get()).line, -1);
    EXPECT_EQ(say(cart.get()).text, "");
    cart->setResource(eResourceType::wheat, 4);
    cart->setActionType(eCharacterActionType::stand);
    EXPECT_EQ(say(cart.get()).line, 2);
    cart->setActionType(eCharacterActionType::walk);
    EXPECT_EQ(say(cart.get()).line, 3);
}

TEST_F(CharacterInfo, ThreeWalkersGetPortraitButtonsThatSwitchAndSpeak) {
    eAudioRecorder recorder;
    eSounds sounds;
    auto a = walker(37, 8, 8);
    const auto b = walker(38, 8, 8);
    const auto c = walker(39, 8, 8);
    eSoundVector* const voice = eSounds::voiceSet(c.get());
    ASSERT_NE(voice, nullptr);
    // The set needs entries for a speech line to pick from. The test reads the recorded set,
    // channel and index, so the files need not exist.
    for(int i = 0; i < 12; i++) voice->addFile("/nonexistent/voice.wav");

    eCharacterInfoWidget* const panel =
        mView->openCharacterInfo({a.get(), b.get(), c.get()});
    mView->setInfoWidget(panel);
    EXPECT_EQ(panel->width(), 480);
    EXPECT_EQ(panel->height(), 400);
    EXPECT_EQ(panel->x(), (mView->areaWidth() - 480) / 2);
    EXPECT_EQ(panel->titleLabel()->text(), "");
    eWidget* const row = panel->portraitRow();
    ASSERT_NE(row, nullptr);
    const auto& buttons = row->children();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[1]->x(), buttons[0]->x() + buttons[0]->width());
    EXPECT_EQ(buttons[2]->x(), buttons[1]->x() + buttons[1]->width());
    EXPECT_EQ(panel->kindLabel()->text(), t(64, 7));
    // g is 7 and the text column is panel width - 54 - portrait wide.
    EXPECT_EQ(panel->textColumn()->x(), panel->portraitLabel()->width() + 7);
    EXPECT_EQ(panel->textColumn()->width(), 480 - 54 - panel->portraitLabel()->width());

    // Drops whatever opening the panel played, so the single sound counted below belongs to the
    // click.
    recorder.fSounds.clear();
    clickLeft(buttons[2]);
    EXPECT_EQ(panel->nameLabel()->text(), characterName(eCharacterType::waterDistributor, c->seed()));
    EXPECT_EQ(panel->kindLabel()->text(), t(64, 60));
    ASSERT_EQ(recorder.fSounds.size(), 1u);
    EXPECT_EQ(recorder.fSounds[0].set, voice);
    EXPECT_EQ(recorder.fSounds[0].channel, 1);
    // Voice and text must agree: the index of the sound played is also the line shown from group
    // 238.
    EXPECT_EQ(panel->speechLabel()->text(), t(238, recorder.fSounds[0].index));

    // The walker gone, its button does nothing.
    const std::string before = panel->kindLabel()->text();
    // The walker leaves its tile, then both owners known to the test let go of it: the first entry
    // of mWalkers, as it was created first, and the local pointer. The pending deletes are cleared
    // before the click, so the button is tried with the walker really gone.
    a->changeTile(nullptr);
    mWalkers.erase(mWalkers.begin());
    a.reset();
    mBoard->clearPendingDeletes();
    clickLeft(buttons[0]);
    EXPECT_EQ(panel->kindLabel()->text(), before);
}

TEST_F(CharacterInfo, ACartShowsItsRouteAtTheBottomLeft) {
    const auto granary = make<eGranary>(0);
    const auto other = make<eGranary>(0);
    auto cart = std::dynamic_pointer_cast<eCartTransporter>(walker(76, 8, 8));
    auto action = std::make_shared<eCartTransporterAction>(cart.get(), granary.get());
    cart->setAction(action);
    // The target equals the building the action was created with, so the label names that one
    // granary. With the other granary as target, the text names the target first and then the
    // starting building.
    action->setTarget(granary.get());
    eCharacterInfoWidget* panel = mView->openCharacterInfo({cart.get()});
    EXPECT_EQ(panel->portraitRow(), nullptr);
    EXPECT_EQ(panel->routeLabel()->text(), t(129, 16) + " " + buildingName(granary.get()));
    EXPECT_EQ(panel->routeLabel()->x(), 15);
    // The label's lower edge is 15 above the bottom of the 400 high panel, matching its distance
    // from the left.
    EXPECT_EQ(panel->routeLabel()->y() + panel->routeLabel()->height(), 400 - 15);
    mView->closeInfoWidget(panel);
    // The target changes while no panel is open, and a new panel is opened to read the new route.
    action->setTarget(other.get());
    panel = mView->openCharacterInfo({cart.get()});
    EXPECT_EQ(panel->routeLabel()->text(), t(129, 15) + " " + buildingName(other.get()) + " " +
                                               t(129, 14) + " " + buildingName(granary.get()));
    mView->closeInfoWidget(panel);
    // Runs the calls still queued after closing the panels, before the test ends.
    mWindow.runDeferredCalls();
}

}  // namespace
