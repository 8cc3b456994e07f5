/*
 * Decides which buttons of the build menu show for a city and makes the rows of its popup lists.
 * eBuildMenuButton::update asks available for a verdict and then picks between the button's two
 * pictures by whether the city is Atlantean. tradePostEntries serves both as the trade button's
 * test and as the source of its rows, so button and list follow the same rules. createBuildButton
 * turns one entry into a widget whose click hands the mode and the world city index back to the
 * game menu.
 */
#include "ui/game/ebuildmenu.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "buildings/storage/etradepost.h"
#include "campaign/edifficulty.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/ebutton.h"
#include "ui/game/egamemenu.h"

namespace {

// The human player: the world board's, -1 without a world.
int humanPlayerOf(const eGameBoard& board) { return board.activePlayerId(); }

bool cityAtlantean(const eGameBoard& board, eCityId city) {
    const eBoardCity* const c = board.boardCity(city);
    return c && c->atlantean();
}

// Whether the viewed city's record already has a trade post or pier with
// the world city.
bool tradesWith(const eBoardCity* city, const eWorldCity* worldCity) {
    if(!city) return false;
    for(const eTradePost* const p : city->tradePosts()) {
        if(p && p->worldCity() == worldCity) return true;
    }
    return false;
}

// An icon and a number, both centred vertically in the row, from x on.
void addCostPair(eWidget& row, const std::shared_ptr<eTexture>& icon, int value, int x) {
    // Each label is fitted to its content before it is placed, because the centring and the
    // number's x position read the fitted sizes. Without an icon the number still follows the
    // empty label.
    auto* const pic = new eLabel(row.window());
    pic->setNoPadding();
    if(icon) pic->setTexture(icon);
    pic->fitContent();
    row.addWidget(pic);
    pic->move(x, (row.height() - pic->height()) / 2);
    auto* const number = new eLabel(row.window());
    number->setSmallFontSize();
    number->setNoPadding();
    number->setText(std::to_string(value));
    number->fitContent();
    row.addWidget(number);
    number->move(x + pic->width(), (row.height() - number->height()) / 2);
}

} // namespace

int cityOwner(const eGameBoard& board, eCityId city) { return playerOfCity(&board, city); }

int buildModeCost(const eGameBoard& board, int mode) {
    const eDifficulty d = board.playerDifficulty(humanPlayerOf(board));
    return buildingCost(d, buildingTypeOfMode(static_cast<eBuildingMode>(mode)));
}

bool eBuildMenuButton::available(eCityId city, bool editor) const {
    if(!mBoard) return false;
    eGameBoard& board = *mBoard;
    // The owner test runs before the mode is looked at, so the editor flag in the cases below
    // matters only for a city of the human player.
    if(cityOwner(board, city) != humanPlayerOf(board)) return false;
    const eBoardCity* const c = board.boardCity(city);
    const bool atlantean = c && c->atlantean();
    switch(mMode) {
    case 0:
        if(mEntries.empty()) return false;
        if(editor) return true;
        // A popup button is worth showing as soon as one of its entries can be built.
        for(const eBuildEntry& e : mEntries) {
            if(board.isBuildingAvailable(city, static_cast<eBuildingMode>(e.mode))) return true;
        }
        return false;
    // A city without a board record counts as not Atlantean: mode 45 is then offered and mode 51
    // is not.
    case 45: return !atlantean && !(c && c->stadium());
    case 51: return atlantean && !(c && c->museum());
    case 54: {
        std::vector<eBuildEntry> list;
        tradePostEntries(city, list, board, editor);
        return !list.empty();
    }
    case 70: return !c || !c->palace();
    default: return editor || board.isBuildingAvailable(city, static_cast<eBuildingMode>(mMode));
    }
}

void eBuildMenuButton::update(eCityId city, bool editor) {
    const bool avail = available(city, editor);
    const bool atlantean = mBoard && cityAtlantean(*mBoard, city);
    // With two buttons at most one shows. A button without a counterpart serves both kinds of
    // city, so a null pointer here means "use the other one".
    if(mGreekButton) mGreekButton->setVisible(avail && !(atlantean && mAtlanteanButton));
    if(mAtlanteanButton) mAtlanteanButton->setVisible(avail && (atlantean || !mGreekButton));
}

void tradePostEntries(eCityId city, std::vector<eBuildEntry>& out, eGameBoard& board,
                      bool editor) {
    const int owner = cityOwner(board, city);
    if(owner != humanPlayerOf(board) && !editor) return;
    const eWorldBoard* const world = board.worldBoard();
    if(!world) return;
    const eBoardCity* const own = board.boardCity(city);
    const int t = board.teamOfPlayer(owner);
    const auto& cities = world->cities();
    for(size_t i = 0; i < cities.size(); i++) {
        const eWorldCity* const wc = cities[i].get();
        if(!wc) continue;
        if(!editor && wc->isRival()) continue;
        if(wc->cityId() == city) continue;
        if(!editor && (wc->inactive() || !wc->visible())) continue;
        if(tradesWith(own, wc)) continue;
        // Teams match when they are equal, or when neither is -2 and one of them is -1. For t = 1,
        // h = 1 and h = -1 pass while h = 2 and h = -2 are skipped.
        const int h = board.teamOfPlayer(playerOfCity(&board, wc->cityId()));
        if(!(h == t || (h != -2 && t != -2 && (h == -1 || t == -1)))) continue;
        const eBoardCity* const partner = board.boardCity(wc->cityId());
        const bool ownCity = partner && partner->ownerPlayer() == owner;
        // A city that neither buys nor sells is still listed when the same player owns it on this
        // board.
        if(wc->buys().empty() && wc->sells().empty() && !ownCity) continue;
        eBuildEntry e;
        const bool water = wc->waterTrade().count(city) > 0;
        e.mode = water ? 55 : 54;
        e.name = gameText(28, water ? 60 : 62) + " " + wc->name();
        // The index counts in the world's full list, not in the rows, so skipped cities leave
        // gaps: if only cities 2 and 5 qualify, the rows carry 2 and 5.
        e.worldCity = static_cast<int>(i);
        out.push_back(e);
    }
}

void eBuildButton::initialize(const std::string& name, int marble, int cost) {
    int uiSize = 0;
    int m = 1;
    interfaceSizeIndices(uiSize, m);
    // Sizes are in units of m, so at m = 2 the row is 380 by 20, with the marble at x = 250 and
    // the cost at x = 310.
    resize(190 * m, 10 * m);
    // The name column has no height: the name's middle lies on the row's.
    auto* const column = new eWidget(window());
    column->setNoPadding();
    addWidget(column);
    column->move(0, (10 * m - 0) / 2);
    auto* const label = new eLabel(window());
    label->setSmallFontSize();
    label->setText(name);
    label->setNoPadding();
    label->fitContent();
    column->addWidget(label);
    column->resize(std::max(label->width() + 2 * m, 105 * m), 0);
    label->align(eAlignment::hcenter | eAlignment::vcenter);

    const eInterfaceTextures* const t = interfaceTexturesOfSize(uiSize);
    if(marble > 0) addCostPair(*this, t ? t->marbleIcon : nullptr, marble, 125 * m);
    if(cost > 0) addCostPair(*this, t ? t->drachmasIcon : nullptr, cost, 155 * m);
}

eBuildButton* createBuildButton(eGameMenu& menu, const eBuildEntry& entry) {
    auto* const b = new eBuildButton(menu.window());
    const int cost = menu.board() ? buildModeCost(*menu.board(), entry.mode) : 0;
    b->initialize(entry.name, entry.marble, cost);
    // The click runs after the entry reference may be gone, so the numbers are copied into the
    // closure. The menu is held by plain pointer and must outlive the button.
    eGameMenu* const gm = &menu;
    const int mode = entry.mode;
    const int worldCity = entry.worldCity;
    b->setPressAction([gm, mode, worldCity]() { gm->chooseBuildEntry(mode, worldCity); });
    return b;
}
