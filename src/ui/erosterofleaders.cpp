/*
 * Manages leaders as folders directly under the save root and builds the screen that lists,
 * creates, deletes and chooses them. The folders are the sole record: listLeaders reads them from
 * disk each time the screen is built, so a successful creation or deletion calls showRoster to
 * have the change shown. Names pass validLeaderName before createLeader or deleteLeader forms a
 * path from them. Within the screen, the name buttons write a shared selection that the delete and
 * choose actions read when pressed.
 */
#include "ui/erosterofleaders.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/egamedirectory.h"
#include "app/emainwindow.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/eframedbutton.h"
#include "ui/eframedwidget.h"
#include "ui/elabel.h"
#include "ui/enamewidget.h"
#include "ui/escrollwidget.h"

namespace fs = std::filesystem;

namespace {

// The limit counts bytes, so a name with multi-byte characters reaches it with fewer than 64
// characters.
constexpr size_t sMaxLeaderNameBytes = 64;

// Callers check the name first: joining an absolute path with / would discard the save root, and
// ".." would lead out of it.
fs::path leaderFolder(const std::string& name) {
    return fs::path(saveRootDirectory()) / name;
}

// A framed button of the roster's style: no background, small font and
// padding, no underline.
eFramedButton* rosterButton(eMainWindow* window, const std::string& text,
                            const std::function<void()>& action) {
    auto* const b = new eFramedButton(window);
    b->setRenderBackground(false);
    b->setSmallFontSize();
    b->setSmallPadding();
    b->disableUnderline();
    b->setText(text);
    b->setPressAction(action);
    return b;
}

} // namespace

// Errors end the listing quietly: a missing or unreadable root gives an empty list, and a failure
// midway keeps the names found so far. The order is whatever the directory iterator yields, as
// nothing sorts it.
std::vector<std::string> listLeaders() {
    std::vector<std::string> names;
    const fs::path root(saveRootDirectory());
    std::error_code ec;
    if(!fs::exists(root, ec)) return names;
    fs::directory_iterator it(root, ec);
    if(ec) return names;
    // increment(ec) reports a failure through ec, where ++ would throw.
    for(; it != fs::directory_iterator(); it.increment(ec)) {
        if(ec) break;
        // A separate error code keeps a failed type check on one entry from ending the whole loop;
        // that entry is merely skipped.
        std::error_code typeError;
        if(!it->is_directory(typeError)) continue;
        names.push_back(it->path().filename().string());
    }
    return names;
}

bool validLeaderName(const std::string& name) {
    if(name.empty() || name.size() > sMaxLeaderNameBytes) return false;
    if(name == "." || name == "..") return false;
    for(const char c : name) {
        // Plain char may be signed, and then the bytes of non-ASCII characters would be negative
        // and fail the test against 0x20. As unsigned values they are 0x80 or more and pass.
        const auto u = static_cast<unsigned char>(c);
        if(c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool createLeader(const std::string& name) {
    if(!validLeaderName(name)) {
        std::fprintf(stderr, "Refused leader name \"%s\"\n", name.c_str());
        return false;
    }
    const fs::path folder = leaderFolder(name);
    std::error_code ec;
    // A folder that already exists is no error here, so creating a leader a second time succeeds
    // and leaves the contents untouched.
    fs::create_directories(folder, ec);
    if(ec || !fs::is_directory(folder)) {
        std::fprintf(stderr, "Could not create the leader folder %s: %s\n",
                     folder.string().c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

// Removes the folder with all its contents, after three checks in turn: the name is valid, the
// path is a real folder, and its resolved parent is the save root.
bool deleteLeader(const std::string& name) {
    if(!validLeaderName(name)) {
        std::fprintf(stderr, "Refused leader name \"%s\"\n", name.c_str());
        return false;
    }
    const fs::path folder = leaderFolder(name);
    std::error_code ec;
    // A link is not followed: only a real folder is removed.
    if(!fs::is_directory(fs::symlink_status(folder, ec))) {
        std::fprintf(stderr, "No leader folder %s\n", folder.string().c_str());
        return false;
    }
    const fs::path canonicalRoot = fs::canonical(saveRootDirectory(), ec);
    // The second lookup is skipped after a failed first one, since a success would clear ec and
    // hide the failure.
    const fs::path canonicalFolder = ec ? fs::path() : fs::canonical(folder, ec);
    // Both sides are resolved before comparing, so a save root reached through a link still
    // matches. For a root /s, the folder /s/Anna has the parent /s and passes.
    if(ec || canonicalFolder.parent_path() != canonicalRoot) {
        std::fprintf(stderr, "Refused to remove %s: not a folder of the save root\n",
                     folder.string().c_str());
        return false;
    }
    fs::remove_all(canonicalFolder, ec);
    if(ec) {
        std::fprintf(stderr, "Could not remove the leader folder %s: %s\n",
                     folder.string().c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

// Builds the screen from the outside in, but makes the button area before the list, because the
// list takes the height that title and buttons leave over.
void eRosterOfLeaders::initialize(const eAction& showMainMenu, const eAction& showRoster) {
    setBackground();
    const double scale = interfaceScale();
    const int d = static_cast<int>(10 * scale);
    eMainWindow* const w = window();

    auto* const frame = new eFramedWidget(w);
    frame->setType(1);
    frame->resize(static_cast<int>(scale * 480), static_cast<int>(scale * 400));
    addWidgetFirst(frame);
    frame->align(eAlignment::center);

    auto* const inner = new eWidget(w);
    inner->setNoPadding();
    inner->move(2 * d, 2 * d);
    // The margin is 2 * d on each side, hence 4 * d in total: at scale 1 the 480 by 400 frame
    // leaves 440 by 360.
    inner->resize(frame->width() - 4 * d, frame->height() - 4 * d);
    frame->addWidget(inner);

    auto* const title = new eLabel(w);
    title->setHugeFontSize();
    title->setText(gameText(292, 3));
    title->fitContent();
    inner->addWidget(title);
    title->align(eAlignment::hcenter);

    // The selection, shared by the name buttons and the delete and choose
    // buttons; nothing is selected when the roster opens.
    const auto selectedName = std::make_shared<std::string>();
    // The shared pointer owns a cell holding a plain pointer, not the button itself, so the press
    // handlers can all replace its value.
    const auto selectedButton = std::make_shared<eButton*>(nullptr);

    auto* const buttonArea = new eWidget(w);
    buttonArea->setNoPadding();
    buttonArea->setWidth(inner->width());
    auto* const row = new eWidget(w);
    row->setNoPadding();
    row->setWidth(inner->width());

    const auto newLeader = [w, showRoster]() {
        std::vector<std::string> suggestions;
        for(int i = 0; i < 84; i++) suggestions.push_back(gameText(139, i));
        auto* const dialog = new eNameWidget(w);
        dialog->initialize("", suggestions, [showRoster](const std::string& name) {
            if(name.empty()) return;
            // After a refused or failed creation the roster is not rebuilt.
            if(!createLeader(name)) return;
            if(showRoster) showRoster();
        }, gameText(44, 374), true);
        w->showEventDialog(dialog, true);
        if(eWidget* const background = dialog->parent()) {
            dialog->move((background->width() - dialog->width()) / 2,
                         (background->height() - dialog->height()) / 2);
        }
    };
    const auto removeLeader = [w, selectedName, showRoster]() {
        if(selectedName->empty()) return;
        const std::string name = *selectedName;
        if(!deleteLeader(name)) return;
        // When the deleted leader is the current one, the window's name is cleared before the
        // roster is rebuilt, because the back button appears only while a leader name is set.
        if(w && name == w->leaderName()) w->setLeaderName("");
        if(showRoster) showRoster();
    };
    const auto chooseLeader = [w, selectedName, showMainMenu]() {
        if(selectedName->empty()) return;
        // The name is set before the menu is shown, so the menu already finds the new leader.
        if(w) w->setLeaderName(*selectedName);
        if(showMainMenu) showMainMenu();
    };

    // Three buttons and two gaps of d fill the row: for a width of 440 and d = 10, each button is
    // 140 wide and 20 remains for the gaps.
    const int t = (inner->width() - 2 * d) / 3;
    const std::pair<int, std::function<void()>> buttons[] = {
        {0, newLeader}, {1, removeLeader}, {2, chooseLeader}};
    for(const auto& [index, action] : buttons) {
        auto* const b = rosterButton(w, gameText(292, index), action);
        int hw = 0;
        int hh = 0;
        // Only the height of the hint is used; the width is the fixed third, whatever the text.
        b->sizeHint(hw, hh);
        b->resize(t, hh + 2 * b->padding());
        row->addWidget(b);
    }
    row->spreadHorizontally();
    row->fitHeight();
    row->setWidth(inner->width());
    buttonArea->addWidget(row);

    // Without a current leader there is no way back from here except by choosing one.
    if(w && !w->leaderName().empty()) {
        auto* const back = rosterButton(w, gameText(292, 4), showMainMenu);
        back->fitContent();
        buttonArea->addWidget(back);
        back->align(eAlignment::hcenter);
    }
    buttonArea->stackVertically(d);
    // The height must be final here, as the list area below is sized from it.
    buttonArea->fitHeight();
    buttonArea->setWidth(inner->width());

    auto* const listArea = new eScrollWidgetComplete(w);
    // The 2 * d stands for the gaps that the final stacking puts between title, list and buttons.
    listArea->resize(inner->width(),
                     inner->height() - buttonArea->height() - title->height() - 2 * d);
    inner->addWidget(listArea);
    listArea->initialize();

    auto* const list = new eWidget(w);
    // The buttons stop short of the scroll bar, so that long names do not run under it.
    const int buttonWidth =
        listArea->width() - listArea->scrollBar()->width() - listArea->padding();
    int y = 0;
    for(const std::string& name : listLeaders()) {
        auto* const b = new eButton(w);
        b->setText(name);
        b->setColourStyle(1);
        b->disableUnderline();
        b->setAlignment(eAlignment::left | eAlignment::vcenter);
        b->setNoPadding();
        int hw = 0;
        int hh = 0;
        b->sizeHint(hw, hh);
        b->resize(buttonWidth, hh);
        b->move(0, y);
        y += hh;
        b->setMouseEnterAction([b]() { b->setColourStyle(0); });
        b->setMouseLeaveAction([b, selectedName]() {
            // Style 0 marks a hovered or selected name and 1 the rest. Comparing with the
            // selection keeps the chosen name highlighted when the mouse leaves it.
            b->setColourStyle(b->text() == *selectedName ? 0 : 1);
        });
        b->setPressAction([b, selectedName, selectedButton]() {
            // The old button is reset before the new one is coloured, so pressing the selected
            // name again still ends with style 0.
            if(*selectedButton) (*selectedButton)->setColourStyle(1);
            *selectedButton = b;
            *selectedName = b->text();
            b->setColourStyle(0);
        });
        list->addWidget(b);
    }
    list->setNoPadding();
    // The list gets its full height from the buttons placed above before it is handed over as the
    // scroll area.
    list->fitContent();
    listArea->scrollWidget()->setScrollArea(list);
    listArea->scrollWidget()->updateScroll();

    // The button area joins last, so that stacking puts it below the title and the list.
    inner->addWidget(buttonArea);
    inner->stackVertically(d);
}
