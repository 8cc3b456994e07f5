/*
 * Builds the choice of goods for a gift, with a button for each good a giving city holds at least
 * one portion of. giftableResources narrows the goods, giftGoodsRow turns one city's stock into
 * buttons, and initialize puts a row for each giving city below the head shared with the size
 * dialog. The rows are all built at the start; the switch only changes which one is visible, and
 * shownCity reads its answer from that. Stock is read while the rows are built and not refreshed
 * afterwards.
 */
#include "ui/game/egiftdialog.h"

#include <cmath>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/egameevent.h"
#include "text/egametexts.h"
#include "ui/eframedbuttonwithicon.h"
#include "ui/elabel.h"
#include "ui/game/eboardcityswitchbutton.h"

std::vector<eResourceType> giftableResources() {
    std::vector<eResourceType> result;
    for(const eResourceType r : eResourceType::fromMask(0x8fffff)) {
        if(resourceUnitSize(r) > 0) result.push_back(r);
    }
    return result;
}

namespace {

// The goods row of one giving city.
eWidget* giftGoodsRow(eMainWindow* window, eGameBoard* board, eCityId cityId,
                      const eGiftDialog::eChosen& chosen) {
    auto* const row = new eWidget(window);
    row->setPadding(0);
    const eBoardCity* const city = board ? board->boardCity(cityId) : nullptr;
    for(const eResourceType r : giftableResources()) {
        const int count = city ? city->resourceCount(r) : 0;
        // With a unit size of 4, a stock of 3 gives no button and a stock of 4 gives one. A
        // missing city counts as a stock of 0.
        if(count < resourceUnitSize(r)) continue;
        auto* const b = new eFramedButtonWithIcon(window);
        b->initialize(r, " " + eResourceType::namePlural(r));
        // The action holds its own copy of chosen, as the reference may be gone by the time the
        // button is pressed.
        b->setPressAction([chosen, r, cityId]() {
            if(chosen) chosen(r, cityId);
        });
        row->addWidget(b);
    }
    if(row->children().empty()) {
        auto* const none = new eLabel(window);
        none->setTinyFontSize();
        none->setSmallPadding();
        none->setText(gameText(41, 20));
        none->fitContent();
        row->addWidget(none);
        row->stackVertically();
        row->fitContent();
        none->align(eAlignment::hcenter);
        return row;
    }
    row->stackVertically();
    row->fitContent();
    return row;
}

} // namespace

eWidget* giftDialogHead(eFramedWidget* dialog, const eWorldCity* target, eLabel*& title) {
    eMainWindow* const window = dialog->window();
    dialog->setType(1);
    // The margin follows the interface scale: at 1.5, t is 30 and the column sits at (30, 15).
    const int t = static_cast<int>(std::lround(20 * dialog->interfaceScale()));
    auto* const content = new eWidget(window);
    content->setPadding(0);
    content->move(t, t / 2);
    dialog->addWidget(content);

    title = new eLabel(window);
    std::string text = gameText(41, 0);
    replaceFirst(text, "[city_name]", target ? target->name() : std::string());
    title->setTinyFontSize();
    title->setSmallPadding();
    title->setText(text);
    title->fitContent();
    content->addWidget(title);
    // The title is not centred yet: the column gets its final width only when the caller has
    // filled and fitted it, so the caller aligns the title last.
    return content;
}

void eGiftDialog::initialize(const std::shared_ptr<eWorldCity>& target, const eChosen& chosen,
                             eGameBoard* board) {
    mTarget = target;
    eWidget* const content = giftDialogHead(this, target.get(), mTitle);

    const eWorldBoard* const world = board ? board->worldBoard() : nullptr;
    const int human = world ? world->activePlayerId() : -1;
    const std::vector<eCityId> giving = board ? board->cityIdsOfPlayer(human) : std::vector<eCityId>();

    auto* const list = new eWidget(window());
    list->setPadding(0);
    for(const eCityId id : giving) {
        eWidget* const row = giftGoodsRow(window(), board, id, chosen);
        mRows[id] = row;
        list->addWidget(row);
    }
    if(giving.size() >= 2) {
        mSwitch = new eBoardCitySwitchButton(window());
        content->addWidget(mSwitch);
        mSwitch->initialize(
            board,
            [world, human](eCityId id) {
                const int owner = world ? world->cityPlayer(id) : (id == -1 || id == -2 ? id : -1);
                return owner == human;
            },
            [this](eCityId id) {
                for(const auto& [cityId, row] : mRows) row->setVisible(cityId == id);
            });
        // The row shown is the switch's city.
        const eCityId shown = mSwitch->currentCity();
        for(const auto& [cityId, row] : mRows) row->setVisible(cityId == shown);
    }
    // Centring needs the parent's final width, so the list is fitted before its rows are aligned,
    // and the column and dialog before the title, list and switch. The list is not stacked, since
    // its rows take turns in the same place.
    list->fitContent();
    for(eWidget* const row : list->children()) row->align(eAlignment::hcenter);
    content->addWidget(list);

    content->stackVertically();
    content->fitContent();
    fitContent();
    mTitle->align(eAlignment::hcenter);
    list->align(eAlignment::hcenter);
    if(mSwitch) mSwitch->align(eAlignment::hcenter);
}

eCityId eGiftDialog::shownCity() const {
    // The first visible row in order of city id decides. Without a visible row the result is -1,
    // as it is without any row.
    for(const auto& [id, row] : mRows) {
        if(row->isVisible()) return id;
    }
    return -1;
}
