// The settings of a world city and the editors it opens, played on a real
// window as the editor's user would, down to the campaign's saved pack.
#include <gtest/gtest.h>

#include <SDL2/SDL_scancode.h>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "ui/ebutton.h"
#include "ui/editor/ecitysettingswidget.h"
#include "ui/editor/eresourcebutton.h"
#include "ui/editor/etradeeditwidget.h"
#include "ui/editor/etraderesourcebutton.h"
#include "ui/editor/etributesettingswidget.h"
#include "ui/editor/ewatertradewidget.h"
#include "ui/elineedit.h"
#include "ui/enamewidget.h"
#include "ui/enumlineedit.h"
#include "ui/evaluewidgets.h"
#include "../../campaign/worldtestbytes.h"
#include "editordialogdisplay.h"

namespace {

// The rows of the three columns, in their order.
enum eFirst { kName, kLeader, kType, kRelationship, kActive, kVisible, kAttitude, kNationality, kDirection };
// These values, like those of the other two enums, are used as child indexes in row(), so their
// order must match the order in which the dialog adds its rows. Hidden rows stay among the
// children and keep their index.
enum eSecond { kBuys, kSells, kTribute, kDemand, kWaterTrade, kMilitary, kEconomic };
enum eThird { kPlayer, kTeam, kCapital };

// Tests open the dialog with open(), reach its rows by column and index, and check each edit
// twice: in the city or world behind it and in the text of the row.
class CitySettingsOnDisplay : public eEditorDialogOnDisplayTest {
protected:
    void SetUp() override {
        eEditorDialogOnDisplayTest::SetUp();
        // A skip or fatal failure in the base only returns from the base's SetUp, so it has to be
        // tested here before the world is filled.
        if(IsSkipped() || HasFatalFailure()) return;
        makeWorld({"Corinth", "Argos", "Thebes"});
        // The attitude checks read attitude(0), the attitude towards this active player.
        mWorld.setActivePlayerId(0);
    }
    void TearDown() override {
        // The base is torn down first, while the board still exists, because open() hands the
        // dialog a bare pointer to it.
        eEditorDialogOnDisplayTest::TearDown();
        mBoard.reset();
    }

    // A board holding a board city for world city id.
    void makeBoard(eCityId id) {
        mBoard = makeSelfRef<eGameBoard>(&mWorld);
        mBoard->threadPool().setHardwareConcurrency(2);
        mBoard->resize(20, 20);
        mBoard->addBoardCity(id);
    }
    // The settings of a world city, opened as the world screen opens them.
    eCitySettingsWidget* open(const std::shared_ptr<eWorldCity>& city, eWorldBoard* world = nullptr) {
        // Without makeBoard() the dialog gets a null board. A world is passed only when the city
        // belongs to another one than the fixture's, as in the campaign test.
        mSettings = showCitySettings(&window(), city, mBoard.get(), world ? world : &mWorld);
        // Fatal assertions need a function returning void, so this one only records the failure;
        // callers assert on the returned pointer themselves.
        EXPECT_NE(mSettings, nullptr);
        return mSettings;
    }
    eWidget* column(int i) const { return mSettings->children().at(static_cast<size_t>(i)); }
    template <typename T = eFramedButton>
    T* row(int c, int r) const {
        // Gives null when the row is not of type T, while at() throws on an index out of range.
        return dynamic_cast<T*>(column(c)->children().at(static_cast<size_t>(r)));
    }
    // The visible rows of the first column, top to bottom.
    std::vector<std::string> shownFirstColumn() const {
        std::vector<std::string> texts;
        for(eWidget* const w : column(0)->children()) {
            if(w->isVisible()) texts.push_back(dynamic_cast<eFramedButton*>(w)->text());
        }
        return texts;
    }
    // Rows of a column stacked from 0 with a gap of p (hidden ones skipped)
    // and centred.
    void expectStacked(int c) const {
        // With a padding of 10 and a first visible row of height h, the next visible row must
        // start at h + 10. A hidden row adds neither height nor gap.
        const int p = mSettings->padding();
        int y = 0;
        for(eWidget* const w : column(c)->children()) {
            if(!w->isVisible()) continue;
            EXPECT_EQ(w->y(), y) << c;
            EXPECT_EQ(w->x(), (column(c)->width() - w->width()) / 2) << c;
            y += w->height() + p;
        }
    }
    // Opens a row's chooser and picks entry text.
    void choose(eFramedButton* b, const std::string& text) {
        mInput->click(b);
        // The chooser must be open before the text is clicked, since the settings behind it may
        // show the same text.
        ASSERT_NE(top<eChooseButton>(), nullptr) << text;
        ASSERT_NO_FATAL_FAILURE(clickText(text));
        // One pick has to close the chooser and leave the same settings dialog on top, so calls
        // can follow one another.
        EXPECT_EQ(top<eCitySettingsWidget>(), mSettings) << text;
    }
    // Opens a row's chooser and reads its entries, then closes it.
    std::vector<std::string> offered(eFramedButton* b) {
        mInput->click(b);
        auto* const chooser = top<eChooseButton>();
        EXPECT_NE(chooser, nullptr);
        if(!chooser) return {};
        // The entries are read before the right press closes the chooser and its buttons go away.
        const auto texts = entries(chooser);
        mInput->click(5, 5, SDL_BUTTON_RIGHT);
        mInput->frames(1);
        return texts;
    }
    void closeTop() {
        // The press lands near the window's corner, and the frame after it lets the close take
        // effect before the caller looks at the dialogs.
        mInput->click(5, 5, SDL_BUTTON_RIGHT);
        mInput->frames(1);
    }

    std::shared_ptr<eGameBoard> mBoard;
    // Not owned here. It points to the dialog of the latest open() and is stale once that dialog
    // has closed.
    eCitySettingsWidget* mSettings = nullptr;
};

TEST_F(CitySettingsOnDisplay, ThreeColumnsOfRowsLaidOutAtInterfaceSizeOne) {
    const auto city = mWorld.city(0);
    city->setLeaderName("Periander");
    city->setMilitaryLevel(3);
    city->setEconomicLevel(2);
    // The team belongs to the player, not the city: city 0 goes to player 4 and player 4 to team
    // 7, so the team row must find 7 by way of the player.
    mWorld.setCityPlayer(0, 4);
    mWorld.setPlayerTeam(4, 7);
    city->setCapitalOf(4);
    ASSERT_NE(open(city), nullptr);
    // W = 660, H = 540, p = 10: columns (660 - 80) / 3 = 193 wide at x 2p,
    // c + 4p and 2c + 6p.
    EXPECT_EQ(mSettings->type(), 1);
    EXPECT_EQ(mSettings->width(), 660);
    EXPECT_EQ(mSettings->height(), 540);
    EXPECT_TRUE(centredInParent(mSettings));
    ASSERT_EQ(mSettings->children().size(), 3u);
    // 580 / 3 is cut to 193, which gives 193 + 40 = 233 and 386 + 60 = 446. The height is 540 less
    // 20 above and below, 500.
    const int xs[3] = {20, 233, 446};
    for(int c = 0; c < 3; c++) {
        EXPECT_EQ(column(c)->x(), xs[c]);
        EXPECT_EQ(column(c)->y(), 20);
        EXPECT_EQ(column(c)->width(), 193);
        EXPECT_EQ(column(c)->height(), 500);
        expectStacked(c);
        for(eWidget* const w : column(c)->children()) {
            EXPECT_FALSE(dynamic_cast<eButton*>(w)->underlineOnHover());
        }
    }
    // A foreign ally of player 0 at attitude 60: level 3.
    EXPECT_EQ(shownFirstColumn(),
              (std::vector<std::string>{"Corinth", "Periander", gameText(39, 2), gameText(253, 0),
                                        gameText(44, 248), gameText(44, 307), gameText(65, 1),
                                        gameText(37, 0)}));
    std::vector<std::string> second;
    for(eWidget* const w : column(1)->children()) second.push_back(dynamic_cast<eFramedButton*>(w)->text());
    // The order is that of eSecond, and the last two rows append the levels 3 and 2 set before
    // opening.
    EXPECT_EQ(second, (std::vector<std::string>{gameText(47, 1), gameText(47, 2), "Tribute paid",
                                                "Tribute demanded", "Trade by sea",
                                                gameText(44, 349) + " 3", gameText(44, 350) + " 2"}));
    EXPECT_EQ(row(2, kPlayer)->text(), "Player 4");
    EXPECT_EQ(row(2, kTeam)->text(), "Team 7");
    EXPECT_EQ(row(2, kCapital)->text(), "Capital 4");
    // The switches are as wide as their larger text.
    auto* const active = row<eSwitchButton>(0, kActive);
    // A separate switch holding both texts is fitted for comparison, as the row itself shows only
    // one of them. The row must not change width when clicked.
    eSwitchButton widest(&window());
    widest.addValue(gameText(44, 248));
    widest.addValue(gameText(44, 249));
    widest.fitValues();
    EXPECT_EQ(active->width(), widest.width());
    paintScreen("world_city_settings");
#ifdef GAME_BUILD_DIR
    // The large variant frame of the panel.
    EXPECT_FALSE(panelingMarks(1, 400).empty());
#endif
}

TEST_F(CitySettingsOnDisplay, EmptyNamesAndADistantCityShowOnlyTheirRows) {
    const auto city = mWorld.city(2);
    city->setName("");
    city->setType(eWorldCityType::distantCity);
    city->setDirection(3);
    ASSERT_NE(open(city), nullptr);
    // An empty name or leader is replaced by a placeholder when the dialog opens. The distant city
    // drops relationship, attitude and nationality and gains the direction, where 3 reads "E".
    EXPECT_EQ(shownFirstColumn(), (std::vector<std::string>{"Name", "Ruler", gameText(39, 4), gameText(44, 248),
                                                            gameText(44, 307), "E"}));
    expectStacked(0);
    // Nobody's city, nobody's capital.
    EXPECT_EQ(row(2, kPlayer)->text(), "Neutral friendly");
    EXPECT_EQ(row(2, kTeam)->text(), "Neutral friendly");
    EXPECT_EQ(row(2, kCapital)->text(), "Capital None");
    // The direction chooser: nine entries in columns of five.
    EXPECT_EQ(offered(row(0, kDirection)),
              (std::vector<std::string>{"none", "N", "NE", "E", "SE", "S", "SW", "W", "NW"}));
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kDirection), "NW"));
    // The stored direction is the entry's index, counted from 0 for "none", so the last of the
    // nine entries stores 8.
    EXPECT_EQ(city->direction(), 8);
    EXPECT_EQ(row(0, kDirection)->text(), "NW");
    expectStacked(0);
}

TEST_F(CitySettingsOnDisplay, TypeChangesRuleTheNationalityAndTheBoardCity) {
    // The board has to exist before open(), which passes whatever mBoard holds at that moment.
    makeBoard(1);
    const auto city = mWorld.city(1);
    city->setNationality(2);
    // The flag contradicts nationality 2 on purpose, so that the change to a colony below has
    // something to clear.
    mBoard->boardCity(1)->setAtlantean(true);
    ASSERT_NE(open(city), nullptr);
    EXPECT_EQ(offered(row(0, kType)).size(), 6u);
    EXPECT_EQ(offered(row(0, kNationality)).size(), 10u);

    // A Persian foreign city made a colony: Greek, the flag cleared.
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kType), gameText(39, 1)));
    EXPECT_EQ(city->type(), eWorldCityType::colony);
    EXPECT_EQ(city->nationality(), 0);
    EXPECT_EQ(row(0, kNationality)->text(), gameText(37, 0));
    EXPECT_FALSE(mBoard->boardCity(1)->atlantean());
    EXPECT_EQ(row(0, kType)->text(), gameText(39, 1));
    // A colony shows its attitude but no relationship; the attitude is read
    // on the colonies' scale (60: level 8).
    EXPECT_EQ(shownFirstColumn().size(), 7u);
    EXPECT_FALSE(row(0, kRelationship)->isVisible());
    EXPECT_EQ(row(0, kAttitude)->text(), attitudeText(8));
    expectStacked(0);
    // A colony may only be of nation 0 or 9. That is why nationality 2 fell back to 0 above, while
    // 9 survives a change of type.
    EXPECT_EQ(offered(row(0, kNationality)), (std::vector<std::string>{gameText(37, 0), gameText(37, 9)}));

    // Atlantean chosen: the board city follows.
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kNationality), gameText(37, 9)));
    EXPECT_EQ(city->nationality(), 9);
    EXPECT_TRUE(mBoard->boardCity(1)->atlantean());
    // An Atlantean made a parent city stays Atlantean and sets the flag.
    mBoard->boardCity(1)->setAtlantean(false);
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kType), gameText(39, 0)));
    EXPECT_EQ(city->nationality(), 9);
    EXPECT_TRUE(mBoard->boardCity(1)->atlantean());
    EXPECT_FALSE(row(0, kAttitude)->isVisible());

    // A foreign city again: all ten nations.
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kType), gameText(39, 2)));
    EXPECT_EQ(offered(row(0, kNationality)).size(), 10u);
    EXPECT_TRUE(row(0, kRelationship)->isVisible());
    expectStacked(0);
}

TEST_F(CitySettingsOnDisplay, WithoutABoardNoBoardCityIsTouched) {
    // A board holds a city of the same id but is not given to the dialog.
    makeBoard(1);
    eGameBoard* const board = mBoard.get();
    board->boardCity(1)->setAtlantean(true);
    // This second owner keeps the board alive, and the bare pointer valid, after mBoard is reset
    // so that open() passes null.
    const auto keep = mBoard;
    mBoard.reset();
    const auto city = mWorld.city(1);
    ASSERT_NE(open(city), nullptr);
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kType), gameText(39, 1)));
    EXPECT_EQ(city->nationality(), 0);
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kNationality), gameText(37, 9)));
    EXPECT_EQ(city->nationality(), 9);
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kType), gameText(39, 0)));
    EXPECT_TRUE(board->boardCity(1)->atlantean());
    // This is the choice that tells most: with a board, going from nation 9 to 0 would clear the
    // flag. It stays set, so the dialog did not reach the board city through the world.
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kNationality), gameText(37, 0)));
    EXPECT_TRUE(board->boardCity(1)->atlantean());
}

TEST_F(CitySettingsOnDisplay, AttitudeLevelsFollowTypeAndRelationship) {
    const auto city = mWorld.city(0);
    ASSERT_NE(open(city), nullptr);
    std::vector<std::string> allyLevels;
    // The scale runs downwards: the lowest attitude has the highest level, so entries start at 6
    // and end at 2.
    for(int level = 6; level >= 2; level--) allyLevels.push_back(attitudeText(level));
    EXPECT_EQ(offered(row(0, kAttitude)), allyLevels);
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kAttitude), attitudeText(6)));
    // Picking a level stores one fixed value for it: the first of the five writes 10 and the last
    // writes 90.
    EXPECT_EQ(city->attitude(0), 10.);
    EXPECT_EQ(row(0, kAttitude)->text(), attitudeText(6));
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kAttitude), attitudeText(2)));
    EXPECT_EQ(city->attitude(0), 90.);

    // A rival reads the same attitude on the 18-to-14 scale.
    EXPECT_EQ(offered(row(0, kRelationship)).size(), 3u);
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kRelationship), gameText(253, 1)));
    EXPECT_EQ(city->relationship(), eWorldCityRelationship::rival);
    EXPECT_EQ(row(0, kRelationship)->text(), gameText(253, 1));
    // The attitude is still 90 from the choice above. Changing the relationship only changes how
    // it is read: last on the ally scale (2), so last on the rival scale (14).
    EXPECT_EQ(row(0, kAttitude)->text(), attitudeText(14));
    std::vector<std::string> rivalLevels;
    for(int level = 18; level >= 14; level--) rivalLevels.push_back(attitudeText(level));
    EXPECT_EQ(offered(row(0, kAttitude)), rivalLevels);
    // A vassal: 11 to 7.
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kRelationship), gameText(253, 2)));
    // Again 90 is not rewritten, and it reads as 7, the last level of the vassal scale.
    EXPECT_EQ(row(0, kAttitude)->text(), attitudeText(7));
}

TEST_F(CitySettingsOnDisplay, PlayerTeamAndCapital) {
    const auto city = mWorld.city(1);
    // Only player 5 gets a team beforehand, so the team row must change with the player: "Team 2"
    // for 5, and the neutral default for 6.
    mWorld.setPlayerTeam(5, 2);
    ASSERT_NE(open(city), nullptr);
    EXPECT_EQ(offered(row(2, kPlayer)).size(), 14u);
    ASSERT_NO_FATAL_FAILURE(choose(row(2, kPlayer), "Neutral unfriendly"));
    // Neutral sides are negative player ids: -2 is the unfriendly one and -1, used further down,
    // the friendly one. The world and the city must agree on the id.
    EXPECT_EQ(mWorld.cityPlayer(1), -2);
    EXPECT_EQ(city->playerId(), -2);
    EXPECT_EQ(row(2, kTeam)->text(), "Neutral unfriendly");
    ASSERT_NO_FATAL_FAILURE(choose(row(2, kPlayer), "Player 5"));
    EXPECT_EQ(mWorld.cityPlayer(1), 5);
    EXPECT_EQ(row(2, kPlayer)->text(), "Player 5");
    EXPECT_EQ(row(2, kTeam)->text(), "Team 2");
    ASSERT_NO_FATAL_FAILURE(choose(row(2, kPlayer), "Player 6"));
    EXPECT_EQ(row(2, kTeam)->text(), "Neutral friendly");

    // A team chosen for the city's player; for a neutral side too.
    ASSERT_NO_FATAL_FAILURE(choose(row(2, kTeam), "Team 9"));
    // The team is written to the city's current player, 6, and so holds for that player rather
    // than for this city alone.
    EXPECT_EQ(mWorld.playerTeam(6), 9);
    EXPECT_EQ(row(2, kTeam)->text(), "Team 9");
    ASSERT_NO_FATAL_FAILURE(choose(row(2, kPlayer), "Neutral friendly"));
    ASSERT_NO_FATAL_FAILURE(choose(row(2, kTeam), "Team 3"));
    // A neutral side is a key like any player, here -1. at() throws if the choice stored nothing.
    EXPECT_EQ(mWorld.playerToTeam().at(-1), 3);
    EXPECT_EQ(row(2, kTeam)->text(), "Team 3");

    // Capital: "None", then 0 to 11; the fifth entry reads 3.
    EXPECT_EQ(row(2, kCapital)->text(), "Capital None");
    const auto capitals = offered(row(2, kCapital));
    ASSERT_EQ(capitals.size(), 13u);
    EXPECT_EQ(capitals[0], "None");
    // "None" takes index 0, so an entry's index is its player id plus one. Storing the index
    // itself would make the choice of "3" below read as 4.
    EXPECT_EQ(capitals[4], "3");
    ASSERT_NO_FATAL_FAILURE(choose(row(2, kCapital), "3"));
    EXPECT_EQ(city->capitalOf(), 3);
    EXPECT_EQ(row(2, kCapital)->text(), "Capital 3");
    ASSERT_NO_FATAL_FAILURE(choose(row(2, kCapital), "None"));
    EXPECT_EQ(city->capitalOf(), -1);
    EXPECT_EQ(row(2, kCapital)->text(), "Capital None");
}

TEST_F(CitySettingsOnDisplay, SwitchesLevelsAndNames) {
    const auto city = mWorld.city(0);
    ASSERT_NE(open(city), nullptr);
    // The switches write the flags on each click.
    mInput->click(row(0, kActive));
    // The flag is the reverse of what the row is about: the city starts active with 0, and the
    // first click stores 1.
    EXPECT_EQ(city->inactive(), 1);
    EXPECT_EQ(row(0, kActive)->text(), gameText(44, 249));
    mInput->click(row(0, kActive));
    EXPECT_EQ(city->inactive(), 0);
    mInput->click(row(0, kVisible));
    EXPECT_FALSE(city->visible());
    EXPECT_EQ(row(0, kVisible)->text(), gameText(44, 306));

    // Levels are clamped: 9 gives military 6, 0 economic 1.
    mInput->click(row(1, kMilitary));
    ASSERT_NO_FATAL_FAILURE(enterNumber({SDL_SCANCODE_9}));
    EXPECT_EQ(city->militaryLevel(), 6);
    EXPECT_EQ(row(1, kMilitary)->text(), gameText(44, 349) + " 6");
    mInput->click(row(1, kEconomic));
    ASSERT_NO_FATAL_FAILURE(enterNumber({SDL_SCANCODE_0}));
    EXPECT_EQ(city->economicLevel(), 1);
    EXPECT_EQ(row(1, kEconomic)->text(), gameText(44, 350) + " 1");

    // A suggested name stores its index; a typed one stores -1; every edit
    // writes through.
    mInput->click(row(0, kName));
    ASSERT_NE(top<eNameWidget>(), nullptr);
    // The first click opens a group of suggestions and the second picks one from it. The stored
    // id, 5, is the index inside the group, not a position in the dialog.
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(13, 8)));
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(21, 5)));
    EXPECT_EQ(city->name(), gameText(21, 5));
    EXPECT_EQ(city->nameTextId(), 5);
    EXPECT_EQ(row(0, kName)->text(), gameText(21, 5));
    // The key extends the suggestion just picked. The text then no longer matches an indexed one,
    // so the index must fall back to -1.
    mInput->key(SDL_SCANCODE_X);
    EXPECT_EQ(city->name(), gameText(21, 5) + "x");
    EXPECT_EQ(city->nameTextId(), -1);
    EXPECT_EQ(row(0, kName)->text(), city->name());
    // Emptied: the empty name is stored and shown.
    for(size_t i = 0; i < gameText(21, 5).size() + 1; i++) mInput->key(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(city->name(), "");
    // The placeholder "Name" appears only when the dialog is opened on an empty name; while
    // editing, the row shows exactly what is stored.
    EXPECT_EQ(row(0, kName)->text(), "");
    closeTop();
    EXPECT_EQ(top<eCitySettingsWidget>(), mSettings);

    // The rows keep their places: only a type change restacks the column.
    const int leaderY = row(0, kLeader)->y();
    mInput->click(row(0, kLeader));
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(13, 8)));
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(139, 83)));
    EXPECT_EQ(city->leader(), gameText(139, 83));
    EXPECT_EQ(city->leaderTextId(), 83);
    EXPECT_EQ(row(0, kLeader)->text(), gameText(139, 83));
    EXPECT_EQ(row(0, kLeader)->y(), leaderY);
    EXPECT_EQ(row(0, kLeader)->x(), (column(0)->width() - row(0, kLeader)->width()) / 2);
    closeTop();
}

TEST_F(CitySettingsOnDisplay, TheSecondColumnOpensTheTradeTributeAndPartnerEditors) {
    const auto city = mWorld.city(0);
    // Only the sold goods get an entry, so the two trade editors can be told apart: one opens with
    // a wine row, the other empty.
    city->sells().push_back(eResourceTrade{eResourceType::wine, {}, 8});
    ASSERT_NE(open(city), nullptr);
    struct eCase {
        int row;
        std::string amount;
    };
    // The two default amounts differ, so a row that opened the editor for the other payment would
    // be noticed.
    for(const eCase& c : {eCase{kTribute, "500"}, eCase{kDemand, "100"}}) {
        mInput->click(row(1, c.row));
        auto* const tribute = top<eTributeSettingsWidget>();
        ASSERT_NE(tribute, nullptr);
        EXPECT_TRUE(centredInParent(tribute));
        EXPECT_EQ(findWidgets<eValueButton>(tribute).at(0)->text(), c.amount);
        EXPECT_EQ(findWidgets<eResourceButton>(tribute).at(0)->text(), "drachmas");
        closeTop();
    }

    mInput->click(row(1, kSells));
    auto* const trade = top<eTradeEditWidget>();
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->width(), 480);
    EXPECT_EQ(trade->height(), 400);
    EXPECT_TRUE(centredInParent(trade));
    ASSERT_EQ(trade->rows().size(), 1u);
    EXPECT_EQ(trade->rows()[0]->resourceButton()->text(), "wine");
    mInput->click(trade->addButton());
    // Adding a row writes to the city at once, without a confirming step. That buys() stays empty
    // shows the editor works on the list it was opened for.
    EXPECT_EQ(city->sells().size(), 2u);
    EXPECT_TRUE(city->buys().empty());
    closeTop();
    mInput->click(row(1, kBuys));
    ASSERT_NE(top<eTradeEditWidget>(), nullptr);
    EXPECT_TRUE(top<eTradeEditWidget>()->rows().empty());
    closeTop();

    mInput->click(row(1, kWaterTrade));
    auto* const partners = top<eWaterTradeWidget>();
    ASSERT_NE(partners, nullptr);
    EXPECT_EQ(partners->width(), 660);
    EXPECT_EQ(partners->height(), 540);
    mInput->click(partners->addRowButton());
    ASSERT_NO_FATAL_FAILURE(clickText("Thebes"));
    // Partners are stored as city ids; Thebes was the third city made, so its id is 2.
    EXPECT_EQ(city->waterTrade(), std::set<int>{2});
    closeTop();
    EXPECT_EQ(top<eCitySettingsWidget>(), mSettings);
}

TEST_F(CitySettingsOnDisplay, NothingWithoutACity) {
    auto* const empty = new eCitySettingsWidget(&window());
    // Without a city, initialize leaves the widget as it was constructed: no columns, no size and
    // type 0.
    empty->initialize(nullptr, nullptr, &mWorld);
    EXPECT_TRUE(empty->children().empty());
    EXPECT_EQ(empty->width(), 0);
    EXPECT_EQ(empty->type(), 0);
    // This widget was never shown or added to a parent, so the test has to delete it itself.
    delete empty;
    // Even with no city a dialog comes back and is on display, so it has to be closed like any
    // other.
    EXPECT_NE(showCitySettings(&window(), nullptr, nullptr, &mWorld), nullptr);
    closeTop();
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(CitySettingsOnDisplay, EveryEditSurvivesTheCampaignPack) {
    // The campaign is local to the test body and destroyed before TearDown runs, so a dialog left
    // open would point to a world that is gone.
    eCampaign campaign;
    campaign.create("Edited");
    eWorldBoard& world = campaign.worldBoard;
    for(const char* name : {"Corinth", "Argos", "Thebes"}) {
        auto c = createWorldCity();
        // The id is the number of cities before this one is added, so ids are 0, 1 and 2 and match
        // the positions.
        c->setCityId(static_cast<int>(world.cities().size()));
        c->setName(name);
        world.addCity(c);
    }
    const auto city = world.city(1);
    ASSERT_NE(open(city, &world), nullptr);
    // The type comes first because it decides what the next rows offer and how they read: a colony
    // takes nation 9, and its level 8 stores an attitude of 70.
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kType), gameText(39, 1)));
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kNationality), gameText(37, 9)));
    ASSERT_NO_FATAL_FAILURE(choose(row(0, kAttitude), attitudeText(8)));
    mInput->click(row(0, kActive));
    mInput->click(row(0, kVisible));
    mInput->click(row(0, kLeader));
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(13, 8)));
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(139, 10)));
    closeTop();
    // The player has to be chosen before the team, since the team goes to whoever owns the city at
    // that time. In reverse order player 3 would have no team.
    ASSERT_NO_FATAL_FAILURE(choose(row(2, kPlayer), "Player 3"));
    ASSERT_NO_FATAL_FAILURE(choose(row(2, kTeam), "Team 4"));
    ASSERT_NO_FATAL_FAILURE(choose(row(2, kCapital), "3"));
    mInput->click(row(1, kMilitary));
    ASSERT_NO_FATAL_FAILURE(enterNumber({SDL_SCANCODE_4}));
    mInput->click(row(1, kEconomic));
    ASSERT_NO_FATAL_FAILURE(enterNumber({SDL_SCANCODE_5}));
    mInput->click(row(1, kTribute));
    // The tribute editor is looked up again on each line, since by then the chooser opened from it
    // has closed and it is the top dialog once more.
    mInput->click(findWidgets<eResourceButton>(topDialog()).at(0));
    ASSERT_NO_FATAL_FAILURE(clickText("olive oil"));
    mInput->click(findWidgets<eValueButton>(topDialog()).at(0));
    // The two keys replace the old amount and are read as one number, 77.
    ASSERT_NO_FATAL_FAILURE(enterNumber({SDL_SCANCODE_7, SDL_SCANCODE_7}));
    closeTop();
    mInput->click(row(1, kDemand));
    mInput->click(findWidgets<eValueButton>(topDialog()).at(0));
    ASSERT_NO_FATAL_FAILURE(enterNumber({SDL_SCANCODE_3}));
    closeTop();
    mInput->click(row(1, kBuys));
    mInput->click(top<eTradeEditWidget>()->addButton());
    mInput->click(top<eTradeEditWidget>()->addButton());
    // Only the second of the two new rows is changed, so the check of buys()[1] also proves that a
    // row edits its own entry.
    mInput->click(top<eTradeEditWidget>()->rows()[1]->resourceButton());
    ASSERT_NO_FATAL_FAILURE(clickText("wine"));
    closeTop();
    mInput->click(row(1, kWaterTrade));
    mInput->click(top<eWaterTradeWidget>()->addRowButton());
    ASSERT_NO_FATAL_FAILURE(clickText("Corinth"));
    closeTop();

    // The edits are checked in memory before anything is written, so a failure here points to the
    // dialog and a later one to the pack.
    EXPECT_EQ(city->type(), eWorldCityType::colony);
    EXPECT_EQ(city->nationality(), 9);
    EXPECT_EQ(city->attitude(0), 70.);
    EXPECT_EQ(city->inactive(), 1);
    EXPECT_FALSE(city->visible());
    EXPECT_EQ(city->leaderTextId(), 10);
    EXPECT_EQ(world.cityPlayer(1), 3);
    EXPECT_EQ(world.playerTeam(3), 4);
    EXPECT_EQ(city->capitalOf(), 3);
    EXPECT_EQ(city->militaryLevel(), 4);
    EXPECT_EQ(city->economicLevel(), 5);
    EXPECT_EQ(city->tributeType(), eResourceType::oliveOil);
    EXPECT_EQ(city->tributeCount(), 77);
    EXPECT_EQ(city->demandCount(), 3);
    ASSERT_EQ(city->buys().size(), 2u);
    EXPECT_EQ(city->buys()[1].type, eResourceType::wine);
    EXPECT_EQ(city->waterTrade(), std::set<int>{0});

    ASSERT_TRUE(campaign.writePack());
    // A fresh campaign is filled from the pack by name, so nothing edited above can leak into the
    // comparison.
    eCampaign read;
    ASSERT_TRUE(read.readPack("Edited"));
    const auto bytes = [](const eWorldBoard& w) {
        return worldBytes([&](eWriteStream& dst) { w.write(dst); });
    };
    // Comparing the written bytes covers the whole world as write() puts it out, including parts
    // that have no check of their own here.
    EXPECT_EQ(bytes(read.worldBoard), bytes(world));
    EXPECT_EQ(read.worldBoard.city(1)->leader(), gameText(139, 10));
    // The dialog goes before the campaign whose world it edits.
    closeTop();
    EXPECT_TRUE(dialogs().empty());
}

} // namespace
