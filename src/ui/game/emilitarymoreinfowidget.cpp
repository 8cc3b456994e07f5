/*
 * Builds a panel with the city's banners in two columns, each group of banners in a framed
 * section. eMilitaryMoreInfoWidget::initialize sorts the banners by type and makes the sections;
 * eArmySection::initialize makes one row per banner with its pictures, name, count and a status
 * button. updateBannerButton gives that button its text and order, and the order calls it again
 * after acting, so the button follows the banner without a rebuild of the panel. The rows
 * themselves are built once, from the banners present when the panel is initialized.
 */
#include "ui/game/emilitarymoreinfowidget.h"

#include <algorithm>
#include <cmath>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/esoldierbanner.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/emicrobutton.h"
#include "ui/escrollwidget.h"
#include "ui/game/edatawidget.h"
#include "ui/game/emilitarydatawidget.h"

namespace {

eLabel* pictureLabel(eMainWindow* window, const std::shared_ptr<eTexture>& picture) {
    auto* const label = new eLabel(window);
    label->setNoPadding();
    label->setTexture(picture);
    label->fitContent();
    return label;
}

// Whether any of the banner's soldiers acts as the test says; with all
// true, whether every one does (true without soldiers).
template<class tTest>
bool anySoldier(const eSoldierBanner& banner, tTest test) {
    for(const auto& s : banner.soldiers()) {
        // Entries whose soldier has gone are skipped, so they never satisfy a test.
        if(const eSoldier* const soldier = s.get(); soldier && test(*soldier)) return true;
    }
    return false;
}

// Looks at the soldier objects that still exist, not at the banner's count, which the rows show as
// a number.
bool hasSoldiers(const eSoldierBanner& banner) {
    return anySoldier(banner, [](const eSoldier&) { return true; });
}

} // namespace

// Picks caption, tooltip and order from the first state that fits: abroad, fighting, at home, then
// out in the field. Without a banner or a button it changes nothing.
void eArmySection::updateBannerButton(const std::shared_ptr<eSoldierBanner>& banner,
                                      eMicroButton* button) {
    if(!banner || !button) return;
    const auto setLook = [button](int text, int tooltip) {
        button->setText(gameText(51, text));
        button->setTooltip(gameText(51, tooltip));
    };
    // The orders share ownership of the banner, so it lives at least as long as the button keeps
    // the action. The button is a plain pointer, which serves because the action belongs to that
    // same button.
    const auto sendHome = [banner, button]() {
        banner->goHome();
        updateBannerButton(banner, button);
    };
    const auto callOut = [banner, button]() {
        banner->callOut();
        updateBannerButton(banner, button);
    };
    using eType = eCharacterActionType;
    // A banner abroad gets a caption and tooltip only; no order is set for it here.
    if(banner->isAbroad()) {
        setLook(24, 31);
        return;
    }
    // Tested before isHome, so a banner that counts as home while one of its soldiers fights
    // offers to go home, not to be called out.
    if(anySoldier(*banner, [](const eSoldier& s) {
           return s.actionType() == eType::fight || s.actionType() == eType::fight2;
       })) {
        setLook(23, 27);
        button->setPressAction(sendHome);
    } else if(banner->isHome()) {
        if(hasSoldiers(*banner)) setLook(21, 28);
        else setLook(18, 25);
        button->setPressAction(callOut);
    } else {
        // One soldier doing something other than standing is enough for text 20. Text 19 needs all
        // of them to stand, and a banner without soldiers gets it too.
        if(anySoldier(*banner, [](const eSoldier& s) { return s.actionType() != eType::stand; })) {
            setLook(20, 27);
        } else {
            setLook(19, 26);
        }
        button->setPressAction(sendHome);
    }
}

void eArmySection::initialize(const std::string& title,
                              const std::vector<std::shared_ptr<eSoldierBanner>>& banners,
                              bool atlantean) {
    setType(2);
    eMainWindow* const w = window();
    const int p = padding();
    const int uiSize = resolution().uiSize();
    const int n = static_cast<int>(banners.size());
    const int abroad = static_cast<int>(std::count_if(
        banners.begin(), banners.end(), [](const auto& b) { return b && b->isAbroad(); }));
    // The list shows room for the banners not abroad, but at least six rows, and scrolls only if
    // that is fewer than all banners. With 10 banners and 2 abroad it shows 8 and scrolls; with 10
    // and none abroad it shows all 10; with 6 and 5 abroad all 6 fit.
    const int rows = std::max(n - abroad, 6);
    const bool scrolls = rows < n;

    auto* const listArea = new eWidget(w);
    listArea->setNoPadding();
    listArea->setWidth(width() - 2 * p);
    // Stays null when the list does not scroll; the loop below uses it to tell whether rows go
    // into the scrolled content or straight into the list area.
    eWidget* content = nullptr;
    if(scrolls) {
        mScrollWidget = new eScrollWidget(w);
        mScrollWidget->setNoPadding();
        mScrollWidget->setWidth(listArea->width());
        content = new eWidget(w);
        content->setNoPadding();
        content->setWidth(listArea->width());
        mScrollWidget->setScrollArea(content);
        mScrollWidget->updateScroll();
        listArea->addWidget(mScrollWidget);
    }

    if(!title.empty()) {
        auto* const header = new eWidget(w);
        header->setNoPadding();
        header->setWidth(listArea->width() - 2 * p);
        header->addWidget(newTinyLabel(w, title));
        eLabel* const status = newTinyLabel(w, gameText(51, 17));
        header->addWidget(status);
        status->setX(header->width() - status->width());
        header->fitHeight();
        addWidget(header);
        header->setX(p);
    }

    if(banners.empty()) listArea->addWidget(newTinyLabel(w, gameText(283, 12)));

    for(const auto& banner : banners) {
        if(!banner) continue;
        auto* const row = new eWidget(w);
        row->setNoPadding();
        row->setWidth(listArea->width());
        const int type = static_cast<int>(banner->type());
        // Only types 0 to 2 get the flag picture in front of the type icon.
        if(type >= 0 && type <= 2) row->addWidget(pictureLabel(w, bannerFlagPicture(uiSize, banner->id())));
        eLabel* const icon = pictureLabel(w, bannerTypeIcon(uiSize, banner->type(), atlantean));
        // For a type outside 0 to 4 bannerTypeIcon falls back to entry 0, which belongs to another
        // type, so the icon is hidden instead.
        icon->setVisible(type >= 0 && type <= 4);
        row->addWidget(icon);
        row->addWidget(newTinyLabel(w, banner->name()));
        row->stackHorizontally();

        auto* const cell = new eWidget(w);
        cell->setNoPadding();
        cell->addWidget(newTinyLabel(w, std::to_string(banner->count())));
        auto* const button = new eMicroButton(w);
        button->setNoPadding();
        button->setTinyFontSize();
        updateBannerButton(banner, button);
        // The width is fixed by the interface scale, not by the caption, so the button keeps its
        // size when a press changes the text.
        button->setWidth(static_cast<int>(std::lround(70 * interfaceScale())));
        button->fitHeight();
        cell->addWidget(button);
        cell->stackHorizontally(p);
        cell->fitContent();
        row->addWidget(cell);
        // The cell joins the row after stackHorizontally, so it is not lined up behind the name
        // but set against the right edge, which puts the buttons of all rows in one column.
        cell->setX(row->width() - cell->width());
        row->fitHeight();
        // Pictures, text and button differ in height, so each is centred once the row's height is
        // known: a label 12 high in a row of 20 gets y 4.
        for(eWidget* const c : row->children()) c->setY((row->height() - c->height()) / 2);
        mRows.push_back(row);
        mStatusButtons.push_back(button);

        if(!content) {
            listArea->addWidget(row);
            continue;
        }
        // The height of a row is known only once one is built, so the first row sets the visible
        // height: 8 rows of 20 give 160. This also adds the scroll buttons just once.
        if(content->children().empty()) {
            mScrollWidget->setHeight(rows * row->height());
            mScrollWidget->addScrollButtons();
        }
        content->addWidget(row);
    }
    if(content) {
        content->stackVertically();
        content->fitHeight();
        // The content has its full height only now, after the last row.
        mScrollWidget->updateScroll();
    }

    listArea->stackVertically();
    listArea->fitHeight();
    setHeight(listArea->height() + 2 * p);
    listArea->move(p, p);
    addWidget(listArea);
    stackVertically();
}

void eMilitaryMoreInfoWidget::initialize(eGameBoard* board, eCityId city) {
    // Has to come first: it sizes the panel and makes the title label and the OK button, which
    // addCentralWidget and okButton rely on below. The title is empty, but its label still exists.
    eInfoWidget::initialize("");
    mBoard = board;
    eMainWindow* const w = window();
    eBoardCity* const c = board ? board->boardCity(city) : nullptr;
    const bool atlantean = c && c->atlantean();
    const int sp = defaultPadding(interfaceScale());

    eWidget* const central = addCentralWidget();
    // Two equal columns with sp between them: a width of 610 and sp of 10 give 300 each.
    const int columnWidth = (central->width() - sp) / 2;

    std::vector<std::shared_ptr<eSoldierBanner>> horsemen;
    std::vector<std::shared_ptr<eSoldierBanner>> hoplites;
    std::vector<std::shared_ptr<eSoldierBanner>> throwers;
    std::vector<std::shared_ptr<eSoldierBanner>> sacred;
    if(c) {
        const auto banners = c->banners();
        for(const auto& b : banners) {
            if(!b) continue;
            switch(b->type()) {
            case eBannerType::horseman: horsemen.push_back(b); break;
            case eBannerType::hoplite: hoplites.push_back(b); break;
            case eBannerType::rockThrower: throwers.push_back(b); break;
            case eBannerType::amazon:
            // Both types share one list, in the order the city returns them.
            case eBannerType::aresWarrior: sacred.push_back(b); break;
            default: break;
            }
        }
    }

    const auto smallLabel = [w](eWidget* column, int index) {
        auto* const label = new eLabel(w);
        label->setSmallFontSize();
        label->setNoPadding();
        label->setText(gameText(51, index));
        label->fitContent();
        column->addWidget(label);
        label->setX((column->width() - label->width()) / 2);
    };
    const auto section = [this, w, columnWidth, atlantean](
                             eWidget* column, const std::string& title,
                             const std::vector<std::shared_ptr<eSoldierBanner>>& banners) {
        auto* const s = new eArmySection(w);
        // The width has to be set before initialize, which derives the widths of the header, the
        // list and the rows from it.
        s->setWidth(columnWidth);
        s->initialize(title, banners, atlantean);
        column->addWidget(s);
        mSections.push_back(s);
    };
    const auto newColumn = [w, columnWidth]() {
        auto* const column = new eWidget(w);
        column->setNoPadding();
        column->setWidth(columnWidth);
        return column;
    };

    mLeftColumn = newColumn();
    smallLabel(mLeftColumn, 13);
    // A group on the left appears only when it has banners, so a missing city leaves just the
    // caption there.
    if(!horsemen.empty()) section(mLeftColumn, gameText(51, atlantean ? 86 : 14), horsemen);
    if(!hoplites.empty()) section(mLeftColumn, gameText(51, atlantean ? 87 : 15), hoplites);
    if(!throwers.empty()) section(mLeftColumn, gameText(51, atlantean ? 88 : 16), throwers);
    mLeftColumn->stackVertically(sp);
    mLeftColumn->fitHeight();
    central->addWidget(mLeftColumn);
    mLeftColumn->setX(0);

    mRightColumn = newColumn();
    smallLabel(mRightColumn, 32);
    // Without a title the section gets no header line, and without banners it shows the single
    // line from text group 283.
    section(mRightColumn, "", {});
    smallLabel(mRightColumn, 54);
    section(mRightColumn, gameText(51, 67), {});
    // Unlike the groups on the left, this section is added even when it is empty.
    section(mRightColumn, gameText(51, 68), sacred);
    mRightColumn->stackVertically(sp);
    mRightColumn->fitHeight();
    central->addWidget(mRightColumn);
    mRightColumn->align(eAlignment::right);

    // The deletion is put off because the press runs inside the OK button, which is a child of the
    // panel being deleted.
    okButton()->setPressAction([this]() { deleteLater(); });
}
