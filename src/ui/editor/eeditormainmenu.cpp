/*
 * Builds and runs the campaign editor's screen around one shared campaign object. Building goes
 * top row first, then the two columns sized from what that row leaves, and ends by selecting the
 * campaign so that the preview is filled. A selection in the mark or a list reloads the campaign's
 * texts and passes them to four caption-and-view pairs, where an empty text hides its pair. The
 * board and world screens replace the menu as the window's current widget, so the menu is detached
 * before they open and their return button makes it current again. Saving writes the pack first
 * and only then reports what still keeps the campaign from being played.
 */
#include "ui/editor/eeditormainmenu.h"

#include <string>

#include "app/egameviewsettings.h"
#include "app/emainwindow.h"
#include "audio/emusic.h"
#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "text/egametexts.h"
#include "ui/ebitmapwidget.h"
#include "ui/ecentreddialog.h"
#include "ui/edialogs.h"
#include "ui/editor/eepisodeswidget.h"
#include "ui/eframedbutton.h"
#include "ui/eframedlabel.h"
#include "ui/eframedwidget.h"
#include "ui/elabel.h"
#include "ui/escrollwidget.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eworldwidget.h"

namespace {
// The campaign pictures the picker offers, and the picker's column height.
constexpr int sPictureCount = 18;
constexpr int sPicturesPerColumn = 3;
constexpr double sPictureZoom = 0.25;

// A plain widget: no padding.
eWidget* plainWidget(eMainWindow* w) {
    auto* const p = new eWidget(w);
    p->setNoPadding();
    return p;
}

// A top-row button: a small plain framed button with its tooltip.
eFramedButton* topButton(eMainWindow* w, const std::string& text, const std::string& tooltip,
                         const std::function<void()>& action) {
    eFramedButton* const b = smallPlainFramedButton(w, text, action);
    b->setTooltip(tooltip);
    return b;
}

// A caption of the preview: tiny font, no padding, fitted.
eLabel* previewCaptionLabel(eMainWindow* w, const std::string& text) {
    auto* const l = new eLabel(w);
    l->setTinyFontSize();
    l->setNoPadding();
    l->setText(text);
    // Fitted at once because buildRightColumn reads the caption's height to share out the column.
    l->fitContent();
    return l;
}

void showSaveFailure(eMainWindow* w) {
    showCentredMessage(w, gameText(195, 5), languageText("campaign_save_failed"));
}

// What the saved campaign still lacks to be played, one line per episode;
// empty when nothing.
std::string unplayableText(const eCampaign& campaign) {
    const std::vector<std::string> lines = campaign.episodesMissingPlayerCity();
    // The empty result is what save() tests to stay silent; with the heading line added first, the
    // text would never be empty.
    if(lines.empty()) return "";
    std::string text = languageText("campaign_saved_unplayable");
    for(const std::string& l : lines) text += "\n" + l;
    return text;
}
} // namespace

void eEditorMainMenu::initialize(std::shared_ptr<eCampaign> campaign) {
    setBackground();
    // Set before anything is built, since buildLeftColumn hands the campaign to both episode
    // lists.
    mCampaign = std::move(campaign);
    eMainWindow* const w = window();
    const int p = static_cast<int>(10 * interfaceScale());

    auto* const frame = new eFramedWidget(w);
    frame->setType(1);
    frame->setNoPadding();
    frame->resize(width(), height());
    addWidget(frame);
    mFrame = frame;
    eWidget* const inner = plainWidget(w);
    inner->move(p, p);
    inner->resize(width() - 2 * p, height() - 2 * p);
    frame->addWidget(inner);

    // Must come before the columns: their height is what this row leaves, and being added to inner
    // first puts the row on top of the vertical stack.
    buildTopRow(inner, p);

    // The left column takes two thirds and the right one the rest less 4p. With an inner width of
    // 1200 and p = 10, l is 800 and r is 1200 - 40 - 800 = 360.
    const int l = 2 * inner->width() / 3;
    const int r = inner->width() - 4 * p - l;
    const int hr = inner->height() - mTopRow->height();

    eWidget* const lower = plainWidget(w);
    lower->addWidget(buildLeftColumn(l, hr));
    lower->addWidget(buildRightColumn(r, hr));
    lower->stackHorizontally();
    lower->fitContent();
    inner->addWidget(lower);
    inner->stackVertically();

    frame->align(eAlignment::center);
    // Last, because it writes to the mark, both lists and the preview views, which exist only
    // after the calls above.
    selectCampaign();
}

void eEditorMainMenu::buildTopRow(eWidget* inner, int p) {
    eMainWindow* const w = window();
    mTopRow = plainWidget(w);
    // The board is looked up when the button is pressed, not when the row is built; without a
    // campaign the null passed on makes openBoardEditor do nothing.
    mTopRow->addWidget(topButton(w, gameText(195, 3), gameText(278, 4), [this]() {
        openBoardEditor(mCampaign ? mCampaign->parentBoard.get() : nullptr);
    }));
    mTopRow->addWidget(
        topButton(w, gameText(195, 4), gameText(278, 5), [this]() { openWorldScreen(); }));
    mTopRow->addWidget(
        topButton(w, gameText(195, 47), gameText(278, 9), [this]() { openPicturePicker(); }));
    // The mark is a button as well as an indicator: pressing it selects the campaign, and its text
    // changes between "x" and nothing as the selection moves between the campaign and an episode.
    mMark = topButton(w, "x", gameText(278, 6), [this]() { selectCampaign(); });
    mTopRow->addWidget(mMark);
    auto* const caption = new eLabel(w);
    caption->setTinyFontSize();
    caption->setNoPadding();
    caption->setText(gameText(195, 5));
    caption->fitContent();
    mTopRow->addWidget(caption);
    mTopRow->addWidget(topButton(w, gameText(44, 74), "", [this]() { save(); }));
    mTopRow->addWidget(topButton(w, gameText(5, 0), "", [this]() { openQuitQuestion(); }));
    mTopRow->stackHorizontally(p);
    mTopRow->fitContent();
    inner->addWidget(mTopRow);
    // Centred only after the row was fitted, as the row's final height is not known earlier.
    caption->align(eAlignment::vcenter);
}

eWidget* eEditorMainMenu::buildRightColumn(int r, int hr) {
    eMainWindow* const w = window();
    eWidget* const column = plainWidget(w);
    column->resize(r, hr);
    // Text numbers in the order of the pairs: title, introduction, completion, colony selection.
    const int captionTexts[4] = {6, 7, 8, 58};
    for(int k = 0; k < 4; k++) {
        mCaptions[k] = previewCaptionLabel(w, gameText(195, captionTexts[k]));
    }
    mTitleBox = new eFramedLabel(w);
    mTitleBox->setType(2);
    mTitleBox->setTinyFontSize();
    mTitleBox->setHalfPadding();
    mTitleBox->setWidth(r);
    // A placeholder gives fitHeight a line of text to measure; the box is emptied again
    // afterwards, and the height is used for t below.
    mTitleBox->setText("Height");
    mTitleBox->fitHeight();
    mTitleBox->setText("");
    mViews[0] = mTitleBox;

    const int c = mCaptions[0]->height();
    const int t = mTitleBox->height();
    // What four captions and the title box leave is cut in three. With hr = 700, captions of 20
    // and a title box of 40, tt is 580 / 3 = 193; views 1 and 2 get 193 each and view 3 gets half,
    // 96, so the column is not filled completely.
    const int tt = (hr - 4 * c - t) / 3;
    for(int k = 1; k < 4; k++) {
        auto* const view = new eTextScroller(w);
        view->resize(r, k == 3 ? tt / 2 : tt);
        view->initialize();
        view->frameLabel()->setTinyFontSize();
        view->scrollLabel()->setTinyFontSize();
        view->frameLabel()->setHalfPadding();
        mScrollers[k] = view;
        mViews[k] = view;
    }
    for(int k = 0; k < 4; k++) {
        column->addWidget(mCaptions[k]);
        mCaptions[k]->align(eAlignment::hcenter);
        column->addWidget(mViews[k]);
    }
    column->stackVertically();
    return column;
}

eWidget* eEditorMainMenu::buildLeftColumn(int l, int hr) {
    eMainWindow* const w = window();
    eWidget* const column = plainWidget(w);
    // The parent list gets two thirds, the colony list the remainder by subtraction, so rounding
    // loses no pixel: hr = 700 gives 466 and 234.
    const int hp = 2 * hr / 3;
    mParentList = new eEpisodesWidget(w);
    mParentList->setNoPadding();
    mParentList->resize(l, hp);
    column->addWidget(mParentList);
    // The board action stays empty here: the parent episodes share the single parentBoard, which
    // the top row opens.
    mParentList->initialize(
        false, mCampaign, [this](int i) { selectEpisode(false, i); }, {});
    mColonyList = new eEpisodesWidget(w);
    mColonyList->setNoPadding();
    mColonyList->resize(l, hr - hp);
    column->addWidget(mColonyList);
    mColonyList->initialize(
        true, mCampaign, [this](int i) { selectEpisode(true, i); },
        [this](int i) { openColonyBoard(i); });
    column->stackVertically();
    column->fitContent();
    return column;
}

// Pair 0 has its own branch because mScrollers[0] is null.
void eEditorMainMenu::showPair(int pair, const std::string& text) {
    if(pair == 0) mTitleBox->setText(text);
    else mScrollers[pair]->setText(text);
    mCaptions[pair]->setVisible(!text.empty());
    mViews[pair]->setVisible(!text.empty());
}

void eEditorMainMenu::hidePair(int pair) {
    mCaptions[pair]->hide();
    mViews[pair]->hide();
}

void eEditorMainMenu::selectCampaign() {
    if(!mCampaign || !mMark) return;
    mMark->setText("x");
    mParentList->clearMarks(-1);
    mColonyList->clearMarks(-1);
    // Loaded before the texts are read below, so the preview shows the result of this load.
    mCampaign->loadTexts();
    showPair(0, mCampaign->title);
    showPair(1, mCampaign->introduction);
    showPair(2, mCampaign->completion);
    hidePair(3);
}

void eEditorMainMenu::selectEpisode(bool colony, int i) {
    if(!mCampaign || !mMark) return;
    mMark->setText("");
    mCampaign->loadTexts();
    // Two pointers to one item: episode serves the texts both kinds have, while colonyEpisode
    // stays null for a parent episode and so decides whether pair 3 is shown.
    const eEpisode* episode = nullptr;
    const eColonyEpisode* colonyEpisode = nullptr;
    if(colony) {
        if(i >= 0 && i < static_cast<int>(mCampaign->colonyEpisodes.size())) {
            colonyEpisode = mCampaign->colonyEpisodes[static_cast<size_t>(i)].get();
            episode = colonyEpisode;
        }
    } else if(i >= 0 && i < static_cast<int>(mCampaign->parentEpisodes.size())) {
        episode = mCampaign->parentEpisodes[static_cast<size_t>(i)].get();
    }
    // An index outside the chosen list ends here, and the preview keeps the texts it had.
    if(!episode) return;
    showPair(0, episode->title);
    showPair(1, episode->introduction);
    showPair(2, episode->completion);
    if(colonyEpisode) showPair(3, colonyEpisode->selection);
    else hidePair(3);
}

void eEditorMainMenu::addReturnButton(eWidget* screen) {
    if(!screen) return;
    eMainWindow* const w = window();
    auto* const b = new eFramedButton(w);
    b->disableUnderline();
    b->setText(languageText("return"));
    b->fitContent();
    b->setRenderBackground(true);
    const int p = static_cast<int>(10 * interfaceScale());
    screen->addWidget(b);
    // Needs the screen's final height and the fitted button, so callers size the screen first. At
    // scale 1 a button 30 high on a screen 768 high lands at x = 20, y = 768 - 30 - 20 = 718.
    b->move(2 * p, screen->height() - b->height() - 2 * p);
    b->setPressAction([this, w]() { w->setCurrentWidget(this); });
}

void eEditorMainMenu::openBoardEditor(eGameBoard* board) {
    eMainWindow* const w = window();
    // Checked before detaching, so that a missing board leaves the menu in place.
    if(!board || !w) return;
    // The menu must outlive the screen that replaces it: the loading action and the return button
    // both hold a plain pointer to it, and its mCampaign keeps the campaign alive meanwhile.
    w->detachCurrentWidget(this);
    w->showGameLoading([this, w, board]() {
        if(eMusic::sInstance) eMusic::sInstance->playCityMusic();
        auto* const view = new eGameWidget(w);
        view->setBoard(board);
        const eResolution res = w->settings().resolution;
        view->resize(res.width(), res.height());
        view->initialize();
        eGameViewSettings settings;
        settings.paused = true;
        settings.speedIndex = 1;
        settings.timeStep = 10;
        settings.dx = 0;
        settings.dy = 0;
        settings.zoom = 1;
        settings.rotation = 0;
        view->restoreViewSettings(settings);
        w->setCurrentWidget(view);
        addReturnButton(view);
    });
}

void eEditorMainMenu::openColonyBoard(int i) {
    // Checked against colonyBoards itself, which is a separate list from the colonyEpisodes that
    // selectEpisode indexes.
    if(!mCampaign || i < 0 || i >= static_cast<int>(mCampaign->colonyBoards.size())) return;
    openBoardEditor(mCampaign->colonyBoards[static_cast<size_t>(i)].get());
}

void eEditorMainMenu::openWorldScreen() {
    eMainWindow* const w = window();
    if(!mCampaign || !w) return;
    w->detachCurrentWidget(this);
    eWorldWidget* const world = showWorldEditor(w, *mCampaign);
    if(!world) {
        // The menu is already detached at this point, so it has to be made current again when no
        // world screen opened.
        w->setCurrentWidget(this);
        return;
    }
    addReturnButton(world);
}

void eEditorMainMenu::openPicturePicker() {
    eMainWindow* const w = window();
    if(!mCampaign || !w) return;
    auto* const dialog = new eFramedWidget(w);
    dialog->setType(1);
    const int p = dialog->padding();
    std::vector<eFramedButton*> buttons;
    int widest = 0;
    eCampaign* const campaign = mCampaign.get();
    for(int n = 0; n < sPictureCount; n++) {
        auto* const b = new eFramedButton(w);
        b->setSmallPadding();
        b->disableUnderline();
        auto* const picture = new eBitmapWidget(w);
        picture->setPictureType(n);
        picture->setZoom(sPictureZoom);
        picture->setNoPadding();
        picture->fitContent();
        b->addWidget(picture);
        b->resize(picture->width() + 2 * b->padding(), picture->height() + 2 * b->padding());
        picture->align(eAlignment::center);
        // The loop number is both the picture shown and the id stored in the campaign. The dialog
        // is deleted later, not at once, because this action runs inside one of its own buttons.
        b->setPressAction([campaign, dialog, n]() {
            campaign->classicCampaignId = n;
            dialog->deleteLater();
        });
        widest = std::max(widest, b->width());
        buttons.push_back(b);
        dialog->addWidget(b);
    }
    // A second pass, since the common width is known only once all buttons exist. Places fill
    // column by column: k = 7 gives column 2, row 1, and 18 pictures make six columns of three.
    for(size_t k = 0; k < buttons.size(); k++) {
        const int col = static_cast<int>(k) / sPicturesPerColumn;
        const int row = static_cast<int>(k) % sPicturesPerColumn;
        eFramedButton* const b = buttons[k];
        b->setWidth(widest);
        b->move(2 * p + col * (widest + p), 2 * p + row * (b->height() + p));
        // The picture was centred for the button's earlier width; setWidth may have widened the
        // button, so it is centred again.
        b->children().front()->align(eAlignment::center);
    }
    dialog->fitContent();
    showCentredDialog(w, dialog);
}

bool eEditorMainMenu::save(bool quitting) {
    if(!mCampaign) return false;
    eMainWindow* const w = window();
    if(!mCampaign->writePack()) {
        showSaveFailure(w);
        return false;
    }
    // The pack is written whatever it lacks; the designer learns what
    // keeps it from being played, over the main menu when leaving.
    const std::string missing = unplayableText(*mCampaign);
    if(quitting && w) w->showMainMenu();
    if(!missing.empty()) showCentredMessage(w, gameText(195, 5), missing);
    return true;
}

void eEditorMainMenu::openQuitQuestion() {
    eMainWindow* const w = window();
    if(!w) return;
    auto* const question = new eQuestionWidget(w);
    // A pack that could not be written keeps the editor open with what it
    // holds.
    question->initialize(gameText(195, 23), gameText(195, 25), [this]() { save(true); },
                         [w]() { w->showMainMenu(); });
    showCentredDialog(w, question);
}
