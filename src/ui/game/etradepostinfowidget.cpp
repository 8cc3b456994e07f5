/*
 * Builds the goods tables of a trade post and writes the player's choices back to it. initialize
 * picks the goods for each section, addTradeRows makes one row per good and files its switch and
 * spin box in maps keyed by the good's bit, and collectSettings turns those maps back into masks
 * and limits. The apply callback shared by all rows rebuilds the complete settings from the
 * widgets instead of changing one good. Both sections must therefore use the same spin box map,
 * and the import table has to be built before the export table.
 */
#include "ui/game/etradepostinfowidget.h"

#include <memory>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdpointer.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/evaluewidgets.h"
#include "ui/game/estorageinfowidget.h"

namespace {

// Index 0 is the off text, which gets colour style 1; on gets style 0.
void setTradeSwitchStyle(eSwitchButton* s, int index) {
    s->setColourStyle(index == 0 ? 1 : 0);
    s->updateTextTexture();
}

// A heading over a table, both in one widget without padding.
eWidget* tradeSection(eWidget* central, const std::string& heading, eResourceStorageStack* stack) {
    auto* const sec = new eWidget(central->window());
    sec->setNoPadding();
    auto* const label = new eLabel(central->window());
    label->setText(heading);
    label->fitContent();
    sec->addWidget(label);
    sec->addWidget(stack);
    sec->stackVertically();
    sec->fitContent();
    central->addWidget(sec);
    sec->align(eAlignment::hcenter);
    return sec;
}

}  // namespace

// mask holds the goods whose switch starts on. The spin box callbacks keep a pointer to spinBoxes,
// so that map must outlive the widgets; the panel passes its own member. apply is copied into each
// callback.
void addTradeRows(eResourceStorageStack* stack, eTradePost* post,
                  const std::vector<eResourceTrade>& goods, int mask,
                  std::map<int, eSwitchButton*>& switches, std::map<int, eSpinBox*>& spinBoxes,
                  const std::map<int, int>& maxCounts, const std::string& offText,
                  const std::string& onText, const std::function<void()>& apply, bool ownCity) {
    eMainWindow* const window = stack->window();
    const double s = stack->interfaceScale();
    int uiSize = 0;
    int multiplier = 1;
    stack->interfaceSizeIndices(uiSize, multiplier);
    const int h = storageSize(s, 23);
    const int priceWidth = storageSize(s, 60);
    const int switchWidth = storageSize(s, 160);
    eWidget* columns[7];
    for(auto& c : columns) c = new eWidget(window);
    // These two widths are set up front because the rows centre their price and switch cells in
    // them. They must match the 60 and 160 in the width list at the end.
    columns[3]->setWidth(priceWidth);
    columns[4]->setWidth(switchWidth);

    eGameBoard* const board = post->getBoard();
    const int player = post->playerId();
    std::map<int, eSpinBox*>* const boxes = &spinBoxes;
    for(const eResourceTrade& g : goods) {
        const int r = g.type;
        // A good the post cannot store has no maximum to set.
        if((r & post->storableMask()) == 0 || eResourceType::fromMask(r).size() != 1) continue;

        eLabel* const count = storageTextCell(stack, std::to_string(post->count(r)), h);
        eLabel* const icon = storageIconCell(stack, r, h);
        eLabel* const name = storageTextCell(stack, eResourceType::name(r), h);

        auto* const price = new eWidget(window);
        price->setNoPadding();
        auto* const coin = new eLabel(window);
        coin->setNoPadding();
        coin->setTexture(eResourceType::icon(uiSize <= 1 ? 1 : 2, eResourceType::drachmas));
        coin->fitContent();
        auto* const priceLabel = new eLabel(window);
        priceLabel->setNoPadding();
        priceLabel->setSmallFontSize();
        // The price shows as 0 without a board or when the good has no entry.
        int value = 0;
        if(board) {
            const auto it = board->prices().find(r);
            if(it != board->prices().end()) value = it->second;
        }
        priceLabel->setText(std::to_string(value));
        priceLabel->fitContent();
        price->addWidget(coin);
        price->addWidget(priceLabel);
        price->stackHorizontally();
        price->fitContent();
        // The row height is set after the fit, so that the coin and the number are centred in the
        // full row.
        price->setHeight(h);
        coin->align(eAlignment::vcenter);
        priceLabel->align(eAlignment::vcenter);
        // Hidden and not left out, so that the cell still holds its place in the column.
        if(ownCity) price->hide();

        auto* const sw = new eSwitchButton(window);
        sw->disableUnderline();
        sw->setSmallFontSize();
        sw->addValue(offText);
        sw->addValue(onText);
        sw->fitContent();
        sw->setHeight(h);
        // The colour changes before apply, which reads the new index from the switch itself.
        sw->setSwitchAction([sw, apply](int index) {
            setTradeSwitchStyle(sw, index);
            apply();
        });
        switches[r] = sw;

        // The entry of a good listed in both sections is replaced by the
        // later box; each box copies its value to the other so that the
        // value shown is the one written.
        eSpinBox* const earlier = spinBoxes.count(r) ? spinBoxes[r] : nullptr;
        // The callback is needed to create the box, so it finds the box through this shared
        // holder, filled right after. A call before that skips the copying and only runs apply.
        auto self = std::make_shared<eSpinBox*>(nullptr);
        eSpinBox* const box = storageSpinBox(
            stack, r, post->spaceCount(), maxCounts, [self, earlier, boxes, r, apply]() {
                // With an import box A and an export box B for one good, the map ends up holding
                // B. A change in A finds B there and copies to it; a change in B copies to A
                // through earlier. The copying comes before apply because collectSettings reads
                // only the box in the map.
                eSpinBox* const me = *self;
                if(me) {
                    if(earlier) earlier->setValue(me->value());
                    const auto it = boxes->find(r);
                    if(it != boxes->end() && it->second != me) it->second->setValue(me->value());
                }
                apply();
            });
        *self = box;
        spinBoxes[r] = box;

        // A player without an entry has traded 0 so far.
        const auto used = g.used.find(player);
        eLabel* const amount = storageTextCell(
            stack, std::to_string(used == g.used.end() ? 0 : used->second) + " " +
                       gameText(44, 148) + " " + std::to_string(g.max),
            h);

        eWidget* const cells[7] = {count, icon, name, price, sw, box, amount};
        // Every good adds one cell to each of the seven columns, so cells at the same position
        // form a row. Skipping a cell would shift the rows below it.
        for(int i = 0; i < 7; i++) columns[i]->addWidget(cells[i]);
        icon->setX(0);
        name->setX(0);
        price->setX((priceWidth - price->width()) / 2);
        sw->setX((switchWidth - sw->width()) / 2);

        // A good that starts off gets its style by hand, so that its colour fits before the first
        // click.
        if(mask & r) {
            sw->setValue(1);
        } else {
            sw->setValue(0);
            setTradeSwitchStyle(sw, 0);
        }
    }

    addStorageColumns(stack, std::vector<eWidget*>(columns, columns + 7),
                      {25, 40, 120, 60, 160, 90, 80}, true);
}

void eTradePostInfoWidget::initialize(eTradePost* post, const std::function<void(bool)>& step) {
    eWorldCity* const partner = post->worldCity();
    eInfoWidget::initialize(gameText(28, 62) + ": " + (partner ? partner->name() : ""));
    eWidget* const central = addCentralWidget();
    eEmployingBuildingInfoWidget::initialize(post);

    eGameBoard* const board = post->getBoard();
    const int player = post->playerId();
    bool ownCity = false;
    if(partner && board && board->boardCity(partner->cityId())) {
        const eWorldBoard* const world = board->worldBoard();
        ownCity = world && world->cityPlayer(partner->cityId()) == player;
    }

    std::map<int, int> maxCounts;
    for(const auto& [r, n] : post->maxCounts()) maxCounts[r] = n;
    // The post can vanish while the panel is open; apply then does nothing.
    const eStdPointer<eTradePost> weak(post);
    const std::function<void()> apply = [this, weak]() {
        eTradePost* const p = weak.get();
        if(!p) return;
        int imports = 0;
        int exports = 0;
        std::map<int, int> counts;
        collectSettings(imports, exports, counts);
        // One switch sets several orders: an import goes into the buy and empty masks, an export
        // into the sell, get and accept masks. The masks are replaced whole, so a good without a
        // switch ends up with its bit clear.
        p->setBuyMask(imports);
        p->setSellMask(exports);
        p->setGetMask(exports);
        p->setEmptyMask(imports);
        p->setAcceptMask(exports);
        std::map<eResourceType, int> typed;
        for(const auto& [r, n] : counts) typed[r] = n;
        p->setMaxCounts(typed);
    };

    if(!ownCity) {
        auto* const stack = new eResourceStorageStack(window());
        const std::vector<eResourceTrade> sells =
            partner ? partner->sells() : std::vector<eResourceTrade>{};
        // The sides swap here: what the partner sells is what the post buys, hence sells with
        // buyMask.
        addTradeRows(stack, post, sells, post->buyMask(), mImportSwitches, mSpinBoxes, maxCounts,
                     gameText(130, 20), gameText(130, 12), apply, false);
        tradeSection(central, gameText(130, 17), stack);
    }

    std::vector<eResourceTrade> exports;
    if(ownCity) {
        eBoardCity* const own = board->boardCity(post->cityId());
        for(const eResourceType r : eResourceType::fromMask(eResourceType::allBasic)) {
            const int stock = own ? own->resourceCount(r) : 0;
            // A good out of stock stays listed while its export is on, so that it can still be
            // switched off.
            if(stock < 1 && !(post->sellMask() & r)) continue;
            eResourceTrade g;
            g.type = r;
            g.used[player] = own ? own->countFor(partner->cityId(), r) : 0;
            g.max = r == eResourceType::sculpture ? eNumbers::two_way_trade_max_i
                                                  : 4 * eNumbers::two_way_trade_max_i;
            exports.push_back(g);
        }
    } else if(partner) {
        exports = partner->buys();
    }
    auto* const exportStack = new eResourceStorageStack(window());
    addTradeRows(exportStack, post, exports, post->sellMask(), mExportSwitches, mSpinBoxes,
                 maxCounts, gameText(130, 21), gameText(130, 13), apply, ownCity);
    tradeSection(central, gameText(130, 18), exportStack);
    central->layoutVertically();

    if(step) {
        auto* const row = new eWidget(window());
        row->setNoPadding();
        auto* const left = new eLeftButton(window());
        left->setPressAction([step]() { step(false); });
        auto* const right = new eRightButton(window());
        right->setPressAction([step]() { step(true); });
        row->addWidget(left);
        row->addWidget(right);
        row->stackHorizontally();
        row->fitContent();
        // Added to the panel itself and not to central, so the vertical layout leaves it alone. At
        // scale 2 the margin u is 20, so a row of 80 in a panel of 600 starts at 500.
        eWidget::addWidget(row);
        const int u = static_cast<int>(10 * interfaceScale());
        row->move(width() - row->width() - u, u);
    }
}

// Both masks start from zero, while maxCounts is only added to or overwritten, so entries already
// there remain. The keys are bits: goods 4 and 16 switched on give 20.
void eTradePostInfoWidget::collectSettings(int& imports, int& exports,
                                           std::map<int, int>& maxCounts) const {
    imports = 0;
    exports = 0;
    for(const auto& [r, sw] : mImportSwitches) {
        if(sw->index() == 1) imports |= r;
    }
    for(const auto& [r, sw] : mExportSwitches) {
        if(sw->index() == 1) exports |= r;
    }
    for(const auto& [r, box] : mSpinBoxes) maxCounts[r] = box->value();
}
