// The advisors' more-info dialogs and the in-game main menu under the
// virtual display, played through SDL events; every step saves its
// screenshot and is checked by what it draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/egameviewsettings.h"
#include "board/eboardplayer.h"
#include "board/eemploymentsectors.h"
#include "buildings/eemployingbuilding.h"
#include "campaign/ecampaign.h"
#include "gameviewdisplay.h"
#include "support/homecampaign.h"
#include "support/screenmarks.h"
#include "text/egametexts.h"
#include "textures/tables/tables.h"
#include "ui/displaydriver.h"
#include "ui/ebutton.h"
#include "ui/echeckablebutton.h"
#include "ui/eeventbackground.h"
#include "ui/efilewidget.h"
#include "ui/eframedbutton.h"
#include "ui/elineedit.h"
#include "ui/game/eadvisorpanels.h"
#include "ui/game/ecityfinanceswidget.h"
#include "ui/game/egamemainmenu.h"
#include "ui/game/eworkforceallocationwidget.h"

namespace {

constexpr uint32_t kDialogOk = 0xff40a040u;
constexpr uint32_t kTextWhite = 0xffffffffu;
constexpr uint32_t kTextGold = 0xffffcf00u;

class AdvisorsOnDisplay : public eGameViewOnDisplayTest {
protected:
    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        SDL_Renderer* const r = mDisplay.renderer();
        auto& ui = eGameTextures::interfaceTextures[1];
        // A plain OK button, to be found on screen.
        ui.okButton = eTextureCollection(r);
        fillSolid(ui.okButton, r, 30, 24, 3, kDialogOk);
        for(const int g : {50, 51, 60}) {
            for(int i = 0; i < 100; i++) mTexts.set(g, i, std::to_string(g) + ":" + std::to_string(i));
        }
        for(const eResourceType res : eResourceType::fromMask(0x3fffff)) {
            const auto text = eResourceType::nameText(res);
            mTexts.set(text.group, text.index, "good" + std::to_string(static_cast<int>(res)));
        }
        mTexts.set(1, 3, "Load").set(1, 4, "Save").set(1, 5, "Leave");
        mSavedLanguage = languageTexts;
        languageTexts["resume_game"] = "Resume";
    }
    void TearDown() override {
        eGameViewOnDisplayTest::TearDown();
        mBuildings.clear();
        languageTexts = mSavedLanguage;
    }

    // A city of player 0 covering a 40 x 80 board, shown, centred on one
    // of its tiles.
    void showCity() {
        eGameBoard& board = makeBoard(40, 80);
        board.assignAllTilesToCity(0);
        territory();
        board.boardPlayer(0)->setDifficulty(2);
        showView();
        mView->viewTile(tileAtXY(mBoard.get(), 20, 10));
        mLoop->runFrame();
    }
    std::shared_ptr<eEmployingBuilding> employer(int type, int jobs) {
        auto b = std::make_shared<eEmployingBuilding>(mBoard.get(), static_cast<eBuildingType>(type),
                                                      2, 2, jobs, 0);
        mBuildings.push_back(b);
        return b;
    }
    static SDL_Point centreOf(const eWidget* w) {
        const SDL_Point p = positionIn(w, nullptr);
        return {p.x + w->width() / 2, p.y + w->height() / 2};
    }
    // The pixels of a colour inside a widget's rectangle on screen.
    static int countIn(const std::vector<uint32_t>& px, const eWidget* w, uint32_t colour) {
        const SDL_Point p = positionIn(w, nullptr);
        int n = 0;
        for(int y = std::max(0, p.y); y < std::min(kHeight, p.y + w->height()); y++) {
            for(int x = std::max(0, p.x); x < std::min(kWidth, p.x + w->width()); x++) {
                if((px[static_cast<size_t>(y) * kWidth + x] | 0xff000000u) == colour) n++;
            }
        }
        return n;
    }
    static std::vector<uint32_t> region(const std::vector<uint32_t>& px, const eWidget* w) {
        const SDL_Point p = positionIn(w, nullptr);
        std::vector<uint32_t> out;
        for(int y = p.y; y < p.y + w->height(); y++) {
            for(int x = p.x; x < p.x + w->width(); x++) out.push_back(px[static_cast<size_t>(y) * kWidth + x]);
        }
        return out;
    }
    // The more-info picture (images 65-67 of the new parts) shows on the
    // button.
    bool moreInfoShown(const std::vector<uint32_t>& px, const eDataWidget* panel) {
        const eWidget* const b = panel->moreInfoButton();
        return marksNear(px, centreOf(b), b->width() / 2 + 4, b->height() / 2 + 4, "interfaceNewParts",
                         interfaceNewPartsFrames, 1, 65, 67)
            .count(65);
    }

    std::vector<std::shared_ptr<eEmployingBuilding>> mBuildings;
    std::map<std::string, std::string> mSavedLanguage;
};

TEST_F(AdvisorsOnDisplay, TheAdministrationAndEmploymentTabsOpenFinancesAndWorkforceWhoseControlsAnswer) {
    showCity();
    ASSERT_EQ(mView->viewedCity(), 0);
    eBoardPlayer* const player = mBoard->boardPlayer(0);
    player->addDrachmas(500, 0);
    player->addDrachmas(-800, 6);
    auto farm = employer(24, 420);
    auto mill = employer(49, 420);
    mBoard->boardCity(0)->changePopulation(1000);
    eGameMenu* const menu = mView->gameMenu();

    // The administration tab: its panel with the more-info button.
    mInput->click(menu->tabOfPage(5));
    ASSERT_TRUE(menu->pages()[5].widget->isVisible());
    auto* const admin = dynamic_cast<eAdminDataWidget*>(menu->pages()[5].panel);
    ASSERT_NE(admin, nullptr);
    auto px = shot("advisors_1_administration");
    EXPECT_TRUE(moreInfoShown(px, admin));

    // More-info: the finances over the view, time stands still; the
    // balance of this year in white with its minus sign.
    mInput->click(admin->moreInfoButton());
    auto finances = findWidgets<eCityFinancesWidget>(mView);
    ASSERT_EQ(finances.size(), 1u);
    EXPECT_FALSE(mView->timeMayRun());
    px = shot("advisors_2_finances");
    eWidget* const ok = finances[0]->okButton();
    EXPECT_EQ(pixel(px, centreOf(ok)), kDialogOk);
    const auto& rows = finances[0]->centralWidget()->children().at(0)->children();
    auto* const balance = dynamic_cast<eLabel*>(rows.at(19)->children().at(2));
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->text(), "-300");
    EXPECT_GT(countIn(px, balance, kTextWhite), 10);
    // OK closes it; the dialog's background goes at the next paint.
    mInput->click(ok);
    mLoop->runFrame();
    EXPECT_TRUE(findWidgets<eCityFinancesWidget>(mView).empty());
    EXPECT_TRUE(findWidgets<eEventBackground>(mView).empty());

    // The employment tab and its more-info: the workforce allocation.
    mInput->click(menu->tabOfPage(2));
    auto* const employment = dynamic_cast<eEmploymentDataWidget*>(menu->pages()[2].panel);
    ASSERT_NE(employment, nullptr);
    px = shot("advisors_3_employment");
    EXPECT_TRUE(moreInfoShown(px, employment));
    mInput->click(employment->moreInfoButton());
    auto allocation = findWidgets<eWorkforceAllocationWidget>(mView);
    ASSERT_EQ(allocation.size(), 1u);
    eWorkforceAllocationWidget* const panel = allocation[0];
    eLabel* const farmWorkers = panel->employedLabels().at(0);
    EXPECT_EQ(farmWorkers->text(), "210");
    const auto before = shot("advisors_4_workforce");
    // Fewer workers than jobs: gold numbers.
    EXPECT_GT(countIn(before, farmWorkers, kTextGold), 5);

    // A priority arrow: the farms' sector up, the numbers new at once.
    const auto ups = findWidgets<eSmallUpButton>(panel);
    ASSERT_EQ(ups.size(), 8u);
    mInput->click(ups[0]);
    EXPECT_EQ(farmWorkers->text(), "258");
    EXPECT_EQ(farm->employees(), 258);
    EXPECT_EQ(mill->employees(), 162);
    px = shot("advisors_5_priority");
    EXPECT_NE(region(before, farmWorkers->parent()), region(px, farmWorkers->parent()));

    // A goods button: wood halts, its name turns gold with a "*", and the
    // mill's jobs leave the sector.
    eButton* wood = nullptr;
    for(eButton* const b : findWidgets<eButton>(panel)) {
        if(b->text() == eResourceType::name(eResourceType::wood)) wood = b;
    }
    ASSERT_NE(wood, nullptr);
    EXPECT_GT(countIn(px, wood, kTextWhite), 5);
    EXPECT_EQ(countIn(px, wood, kTextGold), 0);
    mInput->click(wood);
    EXPECT_EQ(wood->text(), eResourceType::name(eResourceType::wood) + "*");
    EXPECT_TRUE(mill->shutDown());
    EXPECT_EQ(panel->jobsLabels().at(1)->text(), "0");
    px = shot("advisors_6_halted");
    EXPECT_GT(countIn(px, wood, kTextGold), 5);
    EXPECT_EQ(countIn(px, wood, kTextWhite), 0);
}

TEST_F(AdvisorsOnDisplay, ManyGoodsContinueInColumnsThatNeverOutgrowTheFrame) {
    showCity();
    // One producer of every good.
    for(const eResourceType r : eResourceType::fromMask(0x3fffff)) {
        employer(static_cast<int>(producerBuildings(r).at(0)), 0);
    }
    auto* const panel = new eWorkforceAllocationWidget(&mDisplay.window(), mView, false, false);
    panel->initialize(mBoard.get(), 0);
    mView->openDialog(panel);
    shot("advisors_7_many_goods");

    std::vector<std::string> names;
    for(const eResourceType r : eResourceType::fromMask(0x3fffff)) names.push_back(eResourceType::name(r));
    std::vector<std::string> shown;
    for(eButton* const b : findWidgets<eButton>(panel)) {
        if(b->text().rfind("good", 0) == 0) shown.push_back(b->text());
    }
    EXPECT_EQ(shown, names);

    const int u = panel->padding();
    eWidget* const frame = panel->contentWidgets().back();
    const int available = frame->height();
    const auto& columns = frame->children().at(0)->children().at(0)->children();
    ASSERT_GE(columns.size(), 2u);
    const int rowHeight = columns[0]->children().at(0)->height();
    ASSERT_GT(rowHeight, 0);
    for(size_t i = 0; i < columns.size(); i++) {
        // Counting from 2u, a column takes rows while they fit in the frame.
        EXPECT_LE(2 * u + columns[i]->height(), available) << i;
        if(i + 1 < columns.size()) {
            EXPECT_GT(2 * u + columns[i]->height() + rowHeight, available) << i;
            EXPECT_EQ(columns[i + 1]->x(), columns[i]->x() + columns[i]->width() + u) << i;
        }
    }
}

// A city of player 0 over a 40 x 80 board, as a saved game would hold it.
std::shared_ptr<eCampaign> homeCampaign() {
    auto campaign = homeCityCampaign("Small", 40, 80);
    campaign->parentBoard->boardPlayer(0)->setTreasury(5000);
    return campaign;
}

TEST_F(AdvisorsOnDisplay, EscapeSavesUnderATypedNameAndLoadsItToPlayOn) {
    eMainWindow& w = mDisplay.window();
    w.setLeaderName("Kyra");
    eDisplayDriver driver(w, *mLoop);
    // The game as the main menu's load dialog opens it: a kept view.
    w.setCampaign(homeCampaign());
    ASSERT_TRUE(w.saveGame(w.saveDirectory() + "start.et"));
    ASSERT_TRUE(w.loadGame(w.saveDirectory() + "start.et"));
    mView = driver.waitForGameView();
    ASSERT_NE(mView, nullptr);
    ASSERT_EQ(w.gameWidget(), mView);
    mView->viewTile(tileAtXY(mView->board(), 20, 10));
    mView->setDx(mView->dx() - 30);
    mLoop->runFrame();
    const auto board0 = shot("ingamemenu_0_view");
    const eGameViewSettings settings = mView->viewSettings();

    // Escape: the menu in the middle of the view, its four entries in
    // white on their buttons.
    mInput->key(SDL_SCANCODE_ESCAPE);
    auto menus = findWidgets<eGameMainMenu>(mView);
    ASSERT_EQ(menus.size(), 1u);
    eGameMainMenu* const menu = menus[0];
    EXPECT_EQ(menu->width(), 320);
    EXPECT_EQ(menu->height(), 360);
    auto px = shot("ingamemenu_1_menu");
    ASSERT_EQ(menu->buttons().size(), 4u);
    for(const eFramedButton* b : menu->buttons()) EXPECT_GT(countIn(px, b, kTextWhite), 10) << b->text();

    // Save under a typed name into the leader's folder.
    mInput->click(menu->buttons()[1]);
    auto dialogs = findWidgets<eFileWidget>(mView);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->folder(), w.saveDirectory());
    mInput->click(dialogs[0]->nameEdit());
    for(const SDL_Scancode k : {SDL_SCANCODE_H, SDL_SCANCODE_I, SDL_SCANCODE_L, SDL_SCANCODE_L}) mInput->key(k);
    ASSERT_EQ(dialogs[0]->nameEdit()->text(), "hill");
    shot("ingamemenu_2_save");
    mInput->click(dialogs[0]->acceptButton());
    EXPECT_TRUE(std::filesystem::exists(w.saveDirectory() + "hill.et"));
    EXPECT_TRUE(findWidgets<eFileWidget>(mView).empty());
    // The menu stays beneath the closed dialog.
    ASSERT_EQ(findWidgets<eGameMainMenu>(mView).size(), 1u);

    // Load it: the saved game's board in a new view with the same state.
    mInput->click(menu->buttons()[2]);
    dialogs = findWidgets<eFileWidget>(mView);
    ASSERT_EQ(dialogs.size(), 1u);
    mInput->click(dialogs[0]->nameEdit());
    for(const SDL_Scancode k : {SDL_SCANCODE_H, SDL_SCANCODE_I, SDL_SCANCODE_L, SDL_SCANCODE_L}) mInput->key(k);
    shot("ingamemenu_3_load");
    const std::shared_ptr<eCampaign> before = w.campaign();
    mInput->click(dialogs[0]->acceptButton());
    mView = driver.waitForGameView();
    ASSERT_NE(mView, nullptr);
    EXPECT_NE(w.campaign(), before);
    eGameBoard* const board = mView->board();
    ASSERT_EQ(board, w.campaign()->parentBoard.get());
    EXPECT_EQ(board->width(), 40);
    EXPECT_EQ(board->height(), 80);
    EXPECT_EQ(board->boardPlayer(0)->treasury(), 5000);
    EXPECT_EQ(mView->viewSettings(), settings);
    EXPECT_TRUE(findWidgets<eGameMainMenu>(mView).empty());
    px = shot("ingamemenu_4_loaded");
    // The board area looks as it did before the save.
    int same = 0;
    int total = 0;
    for(int y = mView->topBarHeight(); y < kHeight; y++) {
        for(int x = 0; x < mView->areaWidth(); x++) {
            const size_t i = static_cast<size_t>(y) * kWidth + x;
            total++;
            if(px[i] == board0[i]) same++;
        }
    }
    EXPECT_GT(same, total * 99 / 100);

    // Play on: unpaused, the board's time runs.
    if(mView->paused()) mInput->key(SDL_SCANCODE_P);
    const int t0 = board->totalTime();
    EXPECT_TRUE(mInput->framesUntil([&]() { return board->totalTime() > t0; }, 10));
    shot("ingamemenu_5_playing");
}

} // namespace
