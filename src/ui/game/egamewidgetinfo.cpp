// The game view's info panels: choosing, filling and placing the panel of a
// building or of the walkers of a tile, its closing, and the trade post
// panel's step to the player's previous or next trade post.
#include "ui/game/egamewidget.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdpointer.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/eagoraspace.h"
#include "buildings/agoras/evendor.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/ebuildingtype.h"
#include "buildings/emonument.h"
#include "buildings/eroad.h"
#include "buildings/eruins.h"
#include "buildings/houses/ehousebase.h"
#include "buildings/military/eheroshall.h"
#include "buildings/military/etriremewharf.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/services/epalace.h"
#include "buildings/storage/etradepost.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/game/eagorainfowidget.h"
#include "ui/game/echaracterinfowidget.h"
#include "ui/game/ecommonhouseinfowidget.h"
#include "ui/game/egamemenu.h"
#include "ui/game/eheroshallinfowidget.h"
#include "ui/game/ehippodromeinfowidget.h"
#include "ui/game/esanctuaryinfowidget.h"
#include "ui/game/estorageinfowidget.h"
#include "ui/game/etradepostinfowidget.h"
#include "ui/game/etriremewharfinfowidget.h"

namespace {

// The plain panels' texts: title, then the second and third texts, each
// only when not empty.
void addPlainTexts(eInfoWidget* panel, const eBuilding::eInfoTexts& texts) {
    panel->initialize(texts.title);
    if(!texts.description.empty()) panel->addText(texts.description);
    if(!texts.state.empty()) panel->addText(texts.state);
}

}  // namespace

// Tests run from top to bottom and the first match wins, so a building that fits several rows gets
// the earliest one's panel; the order of the rows is part of the result. The panel comes back
// filled but not yet added to the view, placed or given its close action, which openBuildingInfo
// does. Null comes back only for a hippodrome piece without a hippodrome.
eInfoWidget* eGameWidget::createBuildingInfo(eBuilding* building) {
    eMainWindow* const w = window();
    if(auto* const house = dynamic_cast<eHouseBase*>(building)) {
        auto* const panel = new eCommonHouseInfoWidget(w, this, true, true);
        panel->initialize(house);
        return panel;
    }
    if(auto* const post = dynamic_cast<eTradePost*>(building)) {
        auto* const panel = new eTradePostInfoWidget(w, this, false, false);
        // The panel can stay open after its post is gone, so the callback holds the post through
        // this pointer and stepTradePost tests what it gets for null before using it.
        const eStdPointer<eTradePost> weak(post);
        panel->initialize(post, [this, weak, panel](bool next) { stepTradePost(weak.get(), panel, next); });
        return panel;
    }
    if(auto* const storage = dynamic_cast<eStorageBuilding*>(building)) {
        auto* const panel = new eStorageInfoWidget(w, this, true, false);
        panel->initialize(storage);
        return panel;
    }
    if(auto* const piece = dynamic_cast<eHippodromePiece*>(building)) {
        eHippodrome* const hippodrome = piece->hippodrome();
        // Unlike an enclosure or a monument part without its owner, such a piece gets no fallback
        // panel: openBuildingInfo then adds nothing and returns null.
        if(!hippodrome) return nullptr;
        auto* const panel = new eHippodromeInfoWidget(w, this, true, true);
        panel->initialize(hippodrome);
        return panel;
    }
    if(auto* const hall = dynamic_cast<eHerosHall*>(building)) {
        auto* const panel = new eHerosHallInfoWidget(w, this, false, false);
        panel->initialize(hall);
        return panel;
    }
    if(auto* const wharf = dynamic_cast<eTriremeWharf*>(building)) {
        auto* const panel = new eTriremeWharfInfoWidget(w, this, false, false);
        panel->initialize(wharf);
        return panel;
    }
    // An enclosure or a monument part without its owner falls through to
    // the later rows.
    if(auto* const enclosure = dynamic_cast<eHorseRanchEnclosure*>(building)) {
        // The ranch goes through the whole chain again from the top, so a click on the enclosure
        // gives the same panel as one on the ranch.
        if(eHorseRanch* const ranch = enclosure->ranch()) return createBuildingInfo(ranch);
    }
    // Vendors, spaces and roads lead to the panel of the agora they belong to. When none is found,
    // agora stays null and the building goes on to the later rows; that is how an ordinary road
    // reaches the roadblock test at the end.
    eAgoraBase* agora = dynamic_cast<eAgoraBase*>(building);
    if(!agora) {
        if(const auto* const vendor = dynamic_cast<eVendor*>(building)) {
            agora = vendor->agora();
        } else if(const auto* const space = dynamic_cast<eAgoraSpace*>(building)) {
            agora = space->agora();
        } else if(const auto* const road = dynamic_cast<eRoad*>(building)) {
            agora = dynamic_cast<eAgoraBase*>(road->agora());
        }
    }
    if(agora) {
        auto* const panel = new eAgoraInfoWidget(w, this, true, true);
        panel->initialize(agora);
        return panel;
    }
    if(auto* const monument = dynamic_cast<eMonument*>(building)) {
        auto* const panel = new eSanctuaryInfoWidget(w, this, false, false);
        panel->initialize(monument);
        return panel;
    }
    if(auto* const part = dynamic_cast<eSanctBuilding*>(building)) {
        // This ends after one more round, because the monument row above catches the owner at the
        // latest.
        if(eMonument* const monument = part->monument()) return createBuildingInfo(monument);
    }
    if(auto* const employing = dynamic_cast<eEmployingBuilding*>(building)) {
        auto* const panel = new eEmployingBuildingInfoWidget(w, this, true, true);
        const eBuilding::eInfoTexts texts = eBuilding::infoTexts(building);
        addPlainTexts(panel, texts);
        // The employment part goes in after the title, description and state, and before the extra
        // text.
        panel->eEmployingBuildingInfoWidget::initialize(employing);
        if(!texts.extra.empty()) panel->addText(texts.extra);
        return panel;
    }
    auto* const panel = new eInfoWidget(w, this, true, true);
    if(dynamic_cast<ePalace*>(building)) {
        const eBuilding::eInfoTexts texts = eBuilding::infoTexts(building);
        panel->initialize(texts.title);
        // Added without a test for empty, unlike in addPlainTexts; only the state may be left out
        // here.
        panel->addText(texts.description);
        if(!texts.state.empty()) panel->addText(texts.state);
    } else if(const auto* const ruins = dynamic_cast<eRuins*>(building)) {
        const eBuilding::eInfoTexts texts = eBuilding::infoTexts(building);
        panel->initialize(texts.title);
        // A former type of -1 adds no name line, leaving just the title and the description.
        if(static_cast<int>(ruins->formerType()) != -1) {
            panel->addText(buildingTypeName(ruins->formerType()));
        }
        panel->addText(texts.description);
    } else if(const auto* const road = dynamic_cast<eRoad*>(building); road && road->roadblock()) {
        panel->initialize(gameText(155, 0));
        panel->addText(gameText(155, 1));
    } else {
        panel->initialize(buildingName(building));
    }
    return panel;
}

// Does not record the panel: the caller must store the result in mInfoWidget, as the mouse press
// and stepTradePost do, or presses on the view won't know that a panel is open.
eInfoWidget* eGameWidget::openBuildingInfo(eBuilding* building) {
    if(!building) return nullptr;
    eInfoWidget* const panel = createBuildingInfo(building);
    if(!panel) return nullptr;
    addWidget(panel);
    // Centred on the board area, not the full view width: an area of 1000 and a panel of 400 give
    // x = 300.
    panel->setX((areaWidth() - panel->width()) / 2);
    panel->align(eAlignment::vcenter);
    installInfoClose(panel);
    return panel;
}

// The right press passes a list that is not empty and already lacks trailers and the dying. As
// with buildings, the caller stores the returned panel.
eCharacterInfoWidget* eGameWidget::openCharacterInfo(std::vector<eCharacter*> characters) {
    auto* const panel = new eCharacterInfoWidget(window(), this, true, true);
    panel->initialize(std::move(characters));
    addWidget(panel);
    panel->move((areaWidth() - panel->width()) / 2, (height() - panel->height()) / 2);
    installInfoClose(panel);
    return panel;
}

void eGameWidget::installInfoClose(eInfoWidget* panel) {
    // A panel without this button can still be closed by a right press on the view while it is the
    // one in mInfoWidget.
    if(eOkButton* const ok = panel->okButton()) {
        ok->setPressAction([this, panel]() { closeInfoWidget(panel); });
    }
}

void eGameWidget::closeInfoWidget(eWidget* panel) {
    // Only the recorded panel clears the record, so closing another one leaves it alone. A record
    // left behind would point to a deleted panel and keep left presses blocked.
    if(mInfoWidget == panel) mInfoWidget = nullptr;
    removeWidget(panel);
    // Deletion is deferred because the call can come from the panel's own button or step callback,
    // which is still running.
    panel->deleteLater();
}

void eGameWidget::stepTradePost(eTradePost* post, eWidget* panel, bool next) {
    if(!post || !mBoard) return;
    std::vector<eTradePost*> posts;
    // The list covers all the cities of the post's owner, city after city, so a step can lead into
    // another city.
    for(const eCityId id : mBoard->cityIdsOfPlayer(post->playerId())) {
        if(const eBoardCity* const city = mBoard->boardCity(id)) {
            posts.insert(posts.end(), city->tradePosts().begin(), city->tradePosts().end());
        }
    }
    const int count = static_cast<int>(posts.size());
    // With a single post there is nowhere to step, and the open panel stays as it is.
    if(count < 2) return;
    int i = -1;
    for(int j = 0; j < count; j++) {
        if(posts[static_cast<size_t>(j)] == post) i = j;
    }
    // Steps wrap at both ends: with 3 posts, next from 2 gives 3 and so 0, previous from 0 gives
    // -1 and so 2. A post missing from the list leaves i at -1: next then gives the first post,
    // previous gives -2 and so the last.
    int to = next ? i + 1 : i - 1;
    if(to < 0) to = count - 1;
    if(to >= count) to = 0;
    closeInfoWidget(panel);
    eTradePost* const target = posts[static_cast<size_t>(to)];
    mInfoWidget = openBuildingInfo(target);
    viewTile(target->centreTile());
}
