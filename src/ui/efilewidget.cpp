/*
 * Lists a folder's saved games and runs the dialog that picks one by name. Pressing a row only
 * writes its name into the name line, so accept reads one place whether the name was typed or
 * picked. Accept fixes the path, hides the dialog and defers the action, and a flag shared with
 * the deferred call tells it whether the dialog still exists. The layout runs from top to bottom,
 * each part placed by the measured size of those before it.
 */
#include "ui/efilewidget.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <system_error>

#include "app/emainwindow.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/elineedit.h"
#include "ui/escrollwidget.h"

namespace fs = std::filesystem;

namespace {
const std::string gExtension = ".et";

std::string utf8(const std::u8string& s) { return std::string(s.begin(), s.end()); }
} // namespace

std::vector<eSavedGameEntry> listSavedGames(const std::string& folder) {
    std::vector<eSavedGameEntry> result;
    std::error_code ec;
    if(!fs::exists(folder, ec) || ec) return result;
    // Keyed by the negated seconds since 1970: ascending keys are newest
    // first.
    std::map<int64_t, eSavedGameEntry> byTime;
    fs::directory_iterator it(folder, ec);
    const fs::directory_iterator end;
    // A failing step sets ec and ends the loop; the entries gathered up to then are still
    // returned.
    for(; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string name = utf8(path.filename().u8string());
        const size_t dot = name.rfind('.');
        // Only the last dot counts and case matters: "a.b.et" is listed as "a.b", while "a.et.bak"
        // and "a.ET" are passed over.
        if(dot == std::string::npos || name.compare(dot, std::string::npos, gExtension) != 0) {
            continue;
        }
        std::error_code timeError;
        const auto written = it->last_write_time(timeError);
        if(timeError) continue;
        // The file clock's epoch differs between standard libraries, so the time is converted to
        // the system clock before seconds are counted.
        const auto sinceEpoch = std::chrono::file_clock::to_sys(written).time_since_epoch();
        const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
        // A game written at second 200 gets key -200 and so comes before one from second 100, at
        // -100.
        byTime[-seconds] = {utf8(path.u8string()), name.substr(0, dot)};
    }
    result.reserve(byTime.size());
    for(auto& [key, entry] : byTime) result.push_back(std::move(entry));
    return result;
}

void eFileWidget::initialize(const std::string& title, const std::string& folder,
                             std::function<bool(const std::string&)> acceptAction,
                             std::function<void()> cancelAction) {
    const int p = padding();
    const double s = interfaceScale();
    mFolder = folder;
    setType(1);
    resize(static_cast<int>(480 * s), static_cast<int>(400 * s));

    mTitleLabel = new eLabel(title, window());
    mTitleLabel->fitContent();
    addWidget(mTitleLabel);
    mTitleLabel->align(eAlignment::top | eAlignment::hcenter);
    mTitleLabel->setY(mTitleLabel->y() + p);

    mAcceptButton = new eAcceptButton(window());
    addWidget(mAcceptButton);
    mAcceptButton->align(eAlignment::right | eAlignment::bottom);
    mAcceptButton->move(mAcceptButton->x() - 2 * p, mAcceptButton->y() - 2 * p);
    mAcceptButton->setPressAction([this, acceptAction, cancelAction]() {
        // A name that would leave the folder or name no file keeps the
        // dialog open.
        if(mAcceptPending || !acceptAction || !isSavedGameName(fileName())) return;
        // Reading or writing a game can take seconds (a first load cuts
        // every sheet its buildings need): the dialog closes in the frame
        // of the click, and the action runs once that frame is shown, on
        // the file named at the click (keys later in the frame still reach
        // the name line). It comes back with the failure message when the
        // action fails, unless the action took the dialog with it.
        mAcceptPending = true;
        hide();
        // The copy keeps the flag itself alive after the dialog is destroyed, so the deferred call
        // can test it before touching a member.
        const std::shared_ptr<bool> alive = mAlive;
        const std::string path = filePath();
        window()->addDeferredCall([this, alive, path, acceptAction, cancelAction]() {
            if(!*alive) return;
            // Cleared before the action runs, so that after a failure the dialog accepts another
            // press.
            mAcceptPending = false;
            const bool done = acceptAction(path);
            // The action may have deleted the dialog, so the flag is tested again before show() or
            // any member is used.
            if(!*alive) return;
            if(done) {
                // This may delete the dialog, so nothing of it is used afterwards.
                if(cancelAction) cancelAction();
                return;
            }
            show();
            showFailure();
        });
    });

    mCancelButton = new eCancelButton(window());
    addWidget(mCancelButton);
    mCancelButton->align(eAlignment::left | eAlignment::bottom);
    mCancelButton->move(mCancelButton->x() + 2 * p, mCancelButton->y() - 2 * p);
    mCancelButton->setPressAction([cancelAction]() {
        if(cancelAction) cancelAction();
    });

    auto* const nameBox = new eFramedWidget(window());
    nameBox->setType(2);
    nameBox->setPadding(0);
    mNameEdit = new eLineEdit(window());
    mNameEdit->setHalfPadding();
    // A sample letter gives the still empty line its height; its width follows at the end, once
    // the row width is known.
    mNameEdit->setText("A");
    mNameEdit->fitContent();
    mNameEdit->setSmallFontSize();
    mNameEdit->setText("");
    nameBox->addWidget(mNameEdit);
    mNameEdit->setX(p);
    const int m = mTitleLabel->y() + mTitleLabel->height() + p;
    nameBox->move(2 * p, m);
    addWidget(nameBox);

    const int editHeight = mNameEdit->height();
    auto* const listArea = new eScrollWidgetComplete(window());
    addWidget(listArea);
    // With the move below, the list ends at height() - 8 * p however tall the title and name line
    // are, which leaves the strip beneath it to the buttons.
    listArea->resize(width() - 4 * p, height() - 10 * p - editHeight - m);
    listArea->move(2 * p, 2 * p + editHeight + m);
    listArea->initialize();
    const int w = listArea->width() - listArea->scrollBar()->width() - listArea->padding();

    auto* const list = new eWidget(window());
    int y = 0;
    for(const auto& entry : listSavedGames(folder)) {
        auto* const row = new eButton(entry.stem, window());
        row->setColourStyle(1);
        row->disableUnderline();
        row->setAlignment(eAlignment::left | eAlignment::vcenter);
        row->setPadding(0);
        row->setMouseEnterAction([row]() { row->setColourStyle(0); });
        row->setMouseLeaveAction([row]() { row->setColourStyle(1); });
        // The press action outlives this loop, so it holds copies of the pointer and the name, not
        // references to the loop's variables.
        eLineEdit* const edit = mNameEdit;
        const std::string stem = entry.stem;
        row->setPressAction([edit, stem]() { edit->setText(stem); });
        int hw = 0;
        int hh = 0;
        // Only the height of the hint is used: the row takes the full list width, so its press
        // area does not shrink to the length of the name.
        row->sizeHint(hw, hh);
        row->resize(w, hh);
        list->addWidget(row);
        row->setY(y);
        y += row->height();
        mRows.push_back(row);
    }
    list->setPadding(0);
    list->fitContent();
    listArea->scrollWidget()->setScrollArea(list);

    mNameEdit->setWidth(w - 2 * p);
    nameBox->resize(w, editHeight);
    sKeyboardGrabber = mNameEdit;
}

void eFileWidget::showFailure() {
    // Made at the first failure and reused after that, so repeated failures do not pile up labels.
    if(!mMessageLabel) {
        mMessageLabel = new eLabel(window());
        mMessageLabel->setSmallFontSize();
        mMessageLabel->setColourStyle(2);
        mMessageLabel->setNoPadding();
        addWidget(mMessageLabel);
    }
    // The wrap width must be set before fitting, since the line breaks decide the label's size,
    // and the centring below needs that final size.
    mMessageLabel->setWrapWidth(width() / 2);
    mMessageLabel->setText(mFailureMessage);
    mMessageLabel->fitContent();
    mMessageLabel->show();
    // Between the two buttons, level with their middle.
    const int middle = mAcceptButton->y() + mAcceptButton->height() / 2;
    mMessageLabel->move((width() - mMessageLabel->width()) / 2,
                        middle - mMessageLabel->height() / 2);
}

// Both separators are refused on every platform, while dots inside a name are allowed: "a.b"
// passes, "a/b" does not.
bool isSavedGameName(const std::string& name) {
    if(name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\") == std::string::npos;
}

// Before initialize has made the name line this is empty, which isSavedGameName refuses.
std::string eFileWidget::fileName() const {
    return mNameEdit ? mNameEdit->text() : std::string();
}

// The parts are joined as they stand: "saves/" and "one" give "saves/one.et", and a typed "one.et"
// gives "saves/one.et.et".
std::string eFileWidget::filePath() const {
    return mFolder + fileName() + gExtension;
}
