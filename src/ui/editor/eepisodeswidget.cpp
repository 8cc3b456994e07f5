/*
 * Shows the campaign's parent or colony episodes as rows under a header, and carries out what the
 * rows ask for. Each row gets callbacks that carry its index. The operations that change the
 * parent list edit the campaign first and then call updateEpisodes, which discards all rows and
 * builds new ones, so the captured indices match the list again. Selection changes no episode: it
 * lives only in the text of the rows' mark buttons, so a rebuild clears it.
 */
#include "ui/editor/eepisodeswidget.h"

#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "text/egametexts.h"
#include "ui/editor/eepisodewidget.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"

void eEpisodesWidget::initialize(bool colony, const std::shared_ptr<eCampaign>& campaign,
                                 const eIndexAction& selection, const eIndexAction& openBoard) {
    mColony = colony;
    mCampaign = campaign;
    mSelectionAction = selection;
    mOpenBoardAction = openBoard;
    eMainWindow* const w = window();
    // A quarter of the width is one column. The rows are given the same quarter, which keeps their
    // columns under the captions.
    const int c = width() / 4;

    mHeader = new eWidget(w);
    mHeader->setNoPadding();
    const int texts[2][4] = {{9, 2, 10, 21}, {12, 2, 49, 48}};
    for(int k = 0; k < 4; k++) {
        auto* const caption = new eLabel(w);
        caption->setTinyFontSize();
        caption->setHalfPadding();
        caption->setText(gameText(195, texts[colony ? 1 : 0][k]));
        // Fitting sets the height from the text; the width is then replaced by the column's.
        caption->fitContent();
        caption->setWidth(c);
        // The colony list has no colony-follows column; the place stays.
        if(colony && k == 1) caption->hide();
        mHeader->addWidget(caption);
    }
    mHeader->stackHorizontally();
    mHeader->fitContent();
    addWidget(mHeader);

    mContainer = new eWidget(w);
    mContainer->setNoPadding();
    mContainer->setWidth(width());
    addWidget(mContainer);
    stackVertically();

    updateEpisodes();
}

void eEpisodesWidget::updateEpisodes() {
    // The row pointers are dropped first because the widgets behind them are about to go.
    mRows.clear();
    if(!mContainer) return;
    // A rebuild is often started by a button inside one of these rows, so the old rows must live
    // on until that press has returned.
    mContainer->deleteChildrenLater();
    mContainer->setHeight(0);
    if(!mCampaign) return;
    eCampaign* const c = mCampaign.get();
    const auto addAll = [&](const auto& list) {
        // In a list of one episode the same row is both first and last.
        for(size_t k = 0; k < list.size(); k++) {
            addEpisodeWidget(c, list[k], k == 0, k + 1 == list.size());
        }
    };
    if(mColony) addAll(c->colonyEpisodes);
    else addAll(c->parentEpisodes);
}

void eEpisodesWidget::addEpisodeWidget(eCampaign* campaign,
                                       const std::shared_ptr<eEpisode>& episode, bool first,
                                       bool last) {
    if(!mContainer) return;
    // The index is taken before the row is added, so the first row gets 0. The callbacks below
    // keep this number for the row's whole life.
    const int i = static_cast<int>(mContainer->children().size());
    auto* const row = new eEpisodeWidget(window());
    row->initialize(
        i, width() / 4, campaign, episode, first && !mColony, last, [this]() { append(); },
        [this, i]() { insertBefore(i); }, [this, i]() { remove(i); },
        [this, i]() { endHere(i); }, [this, i]() { select(i); }, mColony, mOpenBoardAction);
    mRows.push_back(row);
    mContainer->addWidget(row);
    mContainer->stackVertically(static_cast<int>(10 * interfaceScale()) / 2);
    // Fitting is wanted for the height only, so the width is saved and put back.
    const int width = mContainer->width();
    mContainer->fitContent();
    mContainer->setWidth(width);
}

void eEpisodesWidget::clearMarks(int except) {
    for(size_t i = 0; i < mRows.size(); i++) {
        if(static_cast<int>(i) != except) mRows[i]->markButton()->setText("");
    }
}

int eEpisodesWidget::markedRow() const {
    for(size_t i = 0; i < mRows.size(); i++) {
        if(!mRows[i]->markButton()->text().empty()) return static_cast<int>(i);
    }
    return -1;
}

void eEpisodesWidget::append() {
    if(mColony || !mCampaign) return;
    mCampaign->addParentEpisode();
    updateEpisodes();
}

void eEpisodesWidget::insertBefore(int i) {
    if(mColony || !mCampaign) return;
    auto& list = mCampaign->parentEpisodes;
    // An index equal to the size is allowed and inserts at the end.
    if(i < 0 || i > static_cast<int>(list.size())) return;
    auto episode = std::make_shared<eParentCityEpisode>();
    // The episode is created here and not by the campaign, so its board and world board have to be
    // filled in before it joins the list.
    episode->board = mCampaign->parentBoard.get();
    episode->worldBoard = &mCampaign->worldBoard;
    list.insert(list.begin() + i, episode);
    updateEpisodes();
}

void eEpisodesWidget::remove(int i) {
    if(mColony || !mCampaign) return;
    // The only parent-city episode stays: without it the campaign has
    // nothing to play and the list no append button.
    const int count = static_cast<int>(mCampaign->parentEpisodes.size());
    if(count <= 1 || i < 0 || i >= count) return;
    mCampaign->removeParentEpisode(i);
    updateEpisodes();
}

void eEpisodesWidget::endHere(int i) {
    if(mColony || !mCampaign) return;
    const int count = static_cast<int>(mCampaign->parentEpisodes.size());
    if(i < 0 || i >= count) return;
    for(int k = 0; k < count - 1 - i; k++) mCampaign->removeParentEpisode(i);
    updateEpisodes();
}

void eEpisodesWidget::select(int i) {
    // The pressed row has already set its own mark, so once the others are emptied markedRow
    // returns i by the time the selection action runs.
    clearMarks(i);
    if(mSelectionAction) mSelectionAction(i);
}
