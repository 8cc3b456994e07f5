/*
 * Builds the campaign selection screen and acts on the chosen entry. Set-up reads the entries,
 * builds the list and preview columns and only then fills the list, because filling it selects the
 * first entry and writes to the preview. The selection is copied into the members, from which
 * opening and deleting later work. Opening loads the campaign anew and passes it to the editor's
 * menu or to the episode introduction, or shows a message when that cannot be done.
 */
#include "ui/editor/echoosegameeditmenu.h"

#include <memory>
#include <vector>

#include "app/emainwindow.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "import/eimportclassiccampaign.h"
#include "text/egametexts.h"
#include "ui/ebitmapwidget.h"
#include "ui/ebutton.h"
#include "ui/edialogs.h"
#include "ui/editor/eeditormainmenu.h"
#include "ui/eframedbutton.h"
#include "ui/eframedwidget.h"
#include "ui/elabel.h"
#include "ui/elineedit.h"
#include "ui/escrollwidget.h"

namespace {
// A row without padding as wide as width, its children spread from edge to
// edge, its height fitted and its children centred in that height.
eWidget* spreadRow(eMainWindow* w, int width, const std::vector<eWidget*>& children) {
    auto* const row = new eWidget(w);
    row->setNoPadding();
    for(eWidget* const c : children) row->addWidget(c);
    // The spread shares out whatever width the children leave, so the width has to be set first.
    // The vertical centring comes last because the row's height is known only after fitHeight.
    row->setWidth(width);
    row->spreadHorizontally();
    row->fitHeight();
    for(eWidget* const c : children) c->align(eAlignment::vcenter);
    return row;
}

// The bottom row: a cancel button, then a label and a proceed button
// side by side gap apart, centred vertically in their group.
eWidget* cancelProceedRow(eMainWindow* w, int width, int gap, const std::string& label,
                          const std::function<void()>& cancel,
                          const std::function<void()>& proceed) {
    auto* const cancelButton = new eCancelButton(w);
    cancelButton->setPressAction(cancel);
    auto* const group = new eWidget(w);
    group->setNoPadding();
    auto* const text = new eLabel(w);
    text->setSmallFontSize();
    text->setSmallPadding();
    text->setText(label);
    text->fitContent();
    auto* const proceedButton = new eProceedButton(w);
    proceedButton->setPressAction(proceed);
    group->addWidget(text);
    group->addWidget(proceedButton);
    // The group is stacked and fitted to its taller child before either child is centred in it,
    // and it then counts as a single child of the row, so the label stays next to its button.
    group->stackHorizontally(gap);
    group->fitContent();
    text->align(eAlignment::vcenter);
    proceedButton->align(eAlignment::vcenter);
    return spreadRow(w, width, {cancelButton, group});
}

// Only the blank counts as space here.
std::string trimBlanks(const std::string& s) {
    // A name of blanks only gives an empty string. Otherwise the inner blanks stay: for " a b "
    // first is 1 and last is 3, so three characters, "a b", are kept.
    const size_t first = s.find_first_not_of(' ');
    if(first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// Puts a dialog shown on an event background in the background's middle.
void centreOnBackground(eWidget* dialog) {
    // A dialog without a parent stays where it is. In a background 800 wide, a dialog 300 wide is
    // moved to x 250.
    if(eWidget* const background = dialog->parent()) {
        dialog->move((background->width() - dialog->width()) / 2,
                     (background->height() - dialog->height()) / 2);
    }
}
} // namespace

void eChooseGameEditMenu::initialize(bool editor) {
    setBackground();
    const std::vector<eCampaignListEntry> entries = listCampaignEntries();
    const double s = interfaceScale();
    // Both base lengths follow the interface scale: at scale 1 the gap f is 10 and the list column
    // is a square of d = 400.
    const int f = static_cast<int>(s * 10);
    const int d = static_cast<int>(s * 400);

    auto* const outer = new eWidget(window());
    outer->setNoPadding();
    // Set by buildListColumn through its reference parameter, so that fillList can reach the list
    // area afterwards.
    eScrollWidgetComplete* listArea = nullptr;
    outer->addWidget(buildListColumn(editor, f, d, listArea));
    outer->addWidget(buildPreviewColumn(f));
    outer->stackHorizontally(f);
    outer->fitContent();
    addWidget(outer);
    outer->align(eAlignment::center);

    // Has to follow both build calls: it needs the list area, and selecting the first entry fills
    // the picture and labels that buildPreviewColumn creates.
    fillList(entries, listArea);
}

eWidget* eChooseGameEditMenu::buildListColumn(bool editor, int f, int d,
                                              eScrollWidgetComplete*& listArea) {
    eMainWindow* const w = window();
    auto* const frame = new eFramedWidget(w);
    frame->setType(1);
    frame->resize(d, d);
    auto* const inner = new eWidget(w);
    inner->setNoPadding();
    // The inner widget is inset by 2 * f on each side, which is why its size is d - 4 * f: at
    // scale 1 it is 360 wide, starting at 20.
    inner->move(2 * f, 2 * f);
    inner->resize(d - 4 * f, d - 4 * f);
    frame->addWidget(inner);

    auto* const heading = new eLabel(w);
    heading->setHugeFontSize();
    heading->setSmallPadding();
    heading->setText(editor ? gameText(287, 3) : gameText(293, 9));
    heading->fitContent();
    inner->addWidget(heading);
    heading->align(eAlignment::hcenter);

    listArea = new eScrollWidgetComplete(w);
    listArea->resize(d - 4 * f, d / 2);
    inner->addWidget(listArea);
    listArea->initialize();

    // Play mode skips this row, so the create and delete dialogs can be reached in editor mode
    // only.
    if(editor) {
        auto* const create = smallPlainFramedButton(w, gameText(287, 0), [this, f, d]() {
            openNewCampaignDialog(f, d);
        });
        auto* const remove = smallPlainFramedButton(w, gameText(287, 1), [this]() {
            openDeleteQuestion();
        });
        inner->addWidget(spreadRow(w, inner->width(), {create, remove}));
    }
    inner->addWidget(cancelProceedRow(
            w, inner->width(), 2 * f, editor ? gameText(287, 2) : gameText(287, 6),
            [w]() { w->showMainMenu(); }, [this, editor]() { openSelection(editor); }));
    // Runs after the last row is added, so the column's height is shared out among all of them,
    // with or without the editor's row.
    inner->spreadVertically();
    return frame;
}

eWidget* eChooseGameEditMenu::buildPreviewColumn(int f) {
    eMainWindow* const w = window();
    auto* const column = new eWidget(w);
    column->setNoPadding();

    auto* const pictureFrame = new eFramedWidget(w);
    pictureFrame->setType(1);
    mPicture = new eBitmapWidget(w);
    mPicture->setNoPadding();
    mPicture->fitContent();
    mPicture->move(f, f);
    // The frame takes its size from the picture widget once, before any entry is selected.
    // Selecting an entry later changes the picture type but not this frame, nor the text frame
    // derived from it below.
    pictureFrame->resize(mPicture->width() + 2 * f, mPicture->height() + 2 * f);
    pictureFrame->addWidget(mPicture);
    column->addWidget(pictureFrame);

    auto* const textFrame = new eFramedWidget(w);
    textFrame->setType(1);
    // As wide as the picture frame and two thirds as high: under a frame 300 high it gets 200.
    textFrame->resize(pictureFrame->width(), 2 * pictureFrame->height() / 3);
    auto* const textInner = new eFramedWidget(w);
    textInner->setType(2);
    textInner->move(f, f);
    textInner->resize(textFrame->width() - 2 * f, textFrame->height() - 2 * f);
    textFrame->addWidget(textInner);
    auto* const textArea = new eWidget(w);
    textArea->setNoPadding();
    textArea->move(f, f);
    textArea->resize(textInner->width() - 2 * f, textInner->height() - 2 * f);
    textInner->addWidget(textArea);

    // One line of the font high even while the title is empty.
    mTitleLabel = new eLabel(w);
    mTitleLabel->setSmallFontSize();
    mTitleLabel->setNoPadding();
    mTitleLabel->setColourStyle(2);
    mTitleLabel->setText("Height");
    mTitleLabel->fitContent();
    mTitleLabel->setText("");
    textArea->addWidget(mTitleLabel);

    mIntroductionLabel = new eLabel(w);
    mIntroductionLabel->setSmallFontSize();
    mIntroductionLabel->setNoPadding();
    mIntroductionLabel->setWrapWidth(textArea->width());
    // Placed once, below the height the title label got from its sample text. Selecting another
    // entry does not move it.
    mIntroductionLabel->move(0, mTitleLabel->height() + f);
    textArea->addWidget(mIntroductionLabel);

    column->addWidget(textFrame);
    column->stackVertically(f);
    column->fitContent();
    return column;
}

void eChooseGameEditMenu::fillList(const std::vector<eCampaignListEntry>& entries,
                                   eScrollWidgetComplete* listArea) {
    eMainWindow* const w = window();
    auto* const list = new eWidget(w);
    list->setNoPadding();
    // The selected entry's button, shared by every entry button.
    const auto selected = std::make_shared<eButtonBase*>(nullptr);
    int y = 0;
    for(const eCampaignListEntry& entry : entries) {
        auto* const b = new eButtonBase(w);
        b->setTinyFontSize();
        b->setNoPadding();
        // An entry without a title shows its folder or file name, as text.
        std::string text = entry.title;
        // An own campaign falls back to its folder name, an adventure to the file name cut from
        // its path, so that no row is left blank by a missing title.
        if(text.empty()) text = entry.kind == 0 ? entry.name : fileNameOf(entry.path);
        b->setText(text);
        b->fitContent();
        b->move(0, y);
        // Each button starts where the one before it ended, so the height must be read after
        // fitContent.
        y += b->height();
        b->setMouseEnterAction([b]() { b->setColourStyle(2); });
        // Leaving the selected button must not take its highlight away, so the colour is reset
        // only for the others.
        b->setMouseLeaveAction([b, selected]() {
            if(*selected != b) b->setColourStyle(0);
        });
        // The entry is captured by value: the vector it comes from is a local of initialize and is
        // gone by the time a button is pressed.
        b->setPressAction([this, b, selected, entry]() {
            // The old highlight is cleared before the new one is set. In the other order, pressing
            // the entry that is already selected would leave it without a highlight.
            if(*selected) (*selected)->setColourStyle(0);
            selectEntry(entry);
            b->setColourStyle(2);
            *selected = b;
        });
        list->addWidget(b);
        // True only for the first entry, since the pointer is set from then on. With no entries
        // nothing is selected, the name and path stay empty and openSelection returns at once.
        if(!*selected) {
            selectEntry(entry);
            b->setColourStyle(2);
            *selected = b;
        }
    }
    list->fitContent();
    listArea->scrollWidget()->setScrollArea(list);
    listArea->scrollWidget()->updateScroll();
}

void eChooseGameEditMenu::selectEntry(const eCampaignListEntry& entry) {
    // The whole entry is copied, so the selection does not depend on the list. The completion text
    // is kept for its getter and is not shown here.
    mClassic = entry.kind == 1;
    mName = entry.name;
    mPath = entry.path;
    mPictureId = entry.pictureId;
    mTitle = entry.title;
    mIntroduction = entry.introduction;
    mCompletion = entry.completion;
    // The widgets are null until the preview column is built; the selection is then stored without
    // being shown.
    if(mPicture) mPicture->setPictureType(mPictureId);
    if(mTitleLabel) {
        mTitleLabel->setText(mTitle);
        mTitleLabel->fitContent();
        // The label's width has just changed with its text, so it has to be centred again.
        mTitleLabel->align(eAlignment::hcenter);
    }
    if(mIntroductionLabel) {
        // The conversion works on a copy: the member keeps the text with its markup, and only the
        // label gets the converted form.
        std::string converted = mIntroduction;
        convertTextMarkup(converted);
        if(converted != mIntroductionLabel->text()) mIntroductionLabel->setText(converted);
        mIntroductionLabel->fitContent();
    }
}

void eChooseGameEditMenu::openSelection(bool editor) {
    // Each kind has its own key, the path for an adventure and the folder name for an own
    // campaign. An empty one means that nothing is selected.
    if(mClassic ? mPath.empty() : mName.empty()) return;
    eMainWindow* const w = window();
    // Shared because the campaign outlives this call: the editor's menu or the episode
    // introduction receives the pointer.
    const auto campaign = std::make_shared<eCampaign>();
    if(mClassic) {
        // An adventure whose file did not open or whose parent map could
        // not be read has no board to edit or play.
        if(!importClassicCampaign(*campaign, mTitle, mPath)) {
            showFailure(languageText("adventure_import_failed"));
            return;
        }
    } else if(!campaign->readPack(mName)) {
        // A damaged pack is not opened half read: the editor would save
        // the empty rest over it.
        showFailure(languageText("campaign_read_failed"));
        return;
    }
    if(editor) {
        const eResolution res = resolution();
        auto* const menu = new eEditorMainMenu(w);
        menu->resize(res.width(), res.height());
        // The world board, the parent board and each colony board are switched to editor mode
        // before the menu is given the campaign. The parent board and single colony boards may be
        // absent.
        campaign->worldBoard.setEditorMode(true);
        if(campaign->parentBoard) campaign->parentBoard->setEditorMode(true);
        for(const auto& b : campaign->colonyBoards) {
            if(b) b->setEditorMode(true);
        }
        menu->initialize(campaign);
        w->setCurrentWidget(menu);
        return;
    }
    // From here on it is play mode, which needs an episode with a board. The editor has returned
    // above, so it can still open a campaign that lacks one.
    const eEpisode* const episode = campaign->currentEpisode();
    if(!episode || !episode->board) {
        showFailure(languageText("campaign_no_episode"));
        return;
    }
    // Nor is an episode whose board holds no city of its player.
    if(campaign->currentEpisodeMissingPlayerCity() != eMissingPlayerCity::none) {
        showFailure(campaign->currentEpisodeMissingPlayerCityText());
        return;
    }
    w->showEpisodeIntroduction(campaign);
}

void eChooseGameEditMenu::showFailure(const std::string& text) {
    eMainWindow* const w = window();
    auto* const message = new eMessageWidget(w);
    // The heading is the title of the selected entry, which is empty for an entry without one.
    message->initialize(mTitle, text);
    w->showEventDialog(message, true);
    // Comes after showEventDialog, because the centring needs the background as the dialog's
    // parent.
    centreOnBackground(message);
}

void eChooseGameEditMenu::openNewCampaignDialog(int f, int d) {
    eMainWindow* const w = window();
    auto* const dialog = new eFramedWidget(w);
    dialog->setType(1);
    dialog->setWidth(d);
    auto* const inner = new eWidget(w);
    inner->setNoPadding();
    inner->move(2 * f, 2 * f);
    inner->setWidth(d - 4 * f);
    dialog->addWidget(inner);

    auto* const heading = new eLabel(w);
    heading->setHugeFontSize();
    heading->setSmallPadding();
    heading->setText(gameText(287, 0));
    heading->fitContent();
    inner->addWidget(heading);
    heading->align(eAlignment::hcenter);

    auto* const edit = new eLineEdit(w);
    edit->setType(2);
    edit->setAlignment(eAlignment::left | eAlignment::vcenter);
    edit->setFramed(true);
    // The text is only a sample to give the field its height. It is removed again before the width
    // is set, so the field starts empty: at scale 1 it is 340 wide inside an inner widget of 360.
    edit->setText(gameText(287, 0));
    edit->fitContent();
    edit->setText("");
    edit->setWidth(d - 6 * f);
    inner->addWidget(edit);
    edit->align(eAlignment::hcenter);

    inner->addWidget(cancelProceedRow(
            w, inner->width(), 2 * f, gameText(287, 2), [w]() { w->showEditorMenu(); },
            [w, edit]() {
                const std::string name = trimBlanks(edit->text());
                // A name that is empty after trimming does nothing and leaves the dialog open for
                // another try.
                if(name.empty()) return;
                eCampaign campaign;
                campaign.create(name);
                // The pack is written before the editor menu is shown again, so the new campaign
                // is already on disk by then. The campaign object itself ends with this call.
                campaign.writePack();
                w->showEditorMenu();
            }));
    inner->stackVertically(2 * f);
    inner->fitHeight();
    // The frame's height can be set only once the inner widget is fitted to its rows; 4 * f covers
    // the inset above and below.
    dialog->setHeight(inner->height() + 4 * f);
    w->showEventDialog(dialog, true);
    centreOnBackground(dialog);
    // Makes the name field take the keyboard, so typing works without clicking it first.
    eWidget::sKeyboardGrabber = edit;
}

void eChooseGameEditMenu::openDeleteQuestion() {
    eMainWindow* const w = window();
    auto* const question = new eQuestionWidget(w);
    // The name is fixed when the question opens. For an adventure it stays empty, so confirming
    // deletes nothing and only shows the editor menu again.
    const std::string name = mClassic ? std::string() : mName;
    question->initialize(gameText(5, 179), gameText(5, 180), [w, name]() {
        if(!name.empty()) removeCampaignFolder(name);
        // Shown whether or not the removal succeeded; removeCampaignFolder gives its own message
        // when it fails.
        w->showEditorMenu();
    }, {});
    w->showEventDialog(question, true);
    centreOnBackground(question);
}
