/*
 * Lays out the settings screen from buttons whose press actions write into the menu's edited copy.
 * initialize fills the list of resolution buttons first, because enabling them and replacing a
 * resolution both walk that list. A switch of the screen mode flips the flag, then enables the
 * buttons for the new mode, then replaces a resolution that no longer fits.
 */
#include "ui/esettingsmenu.h"

#include <filesystem>
#include <system_error>

#include "app/egamedirectory.h"
#include "app/emainwindow.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/ebutton.h"
#include "ui/eframedbutton.h"
#include "ui/eframedwidget.h"
#include "ui/elabel.h"

eCheckBox::eCheckBox(eMainWindow* window) : eCheckableButton(window) {
    setNoPadding();
    const auto* const ui = interfaceTexturesOfSize(resolution().uiSize());
    // Pictures 0 to 3 are all read below, so with a shorter set the box takes none of them.
    if(!ui || ui->panelingButton407.size() < 4) return;
    const auto& pictures = ui->panelingButton407;
    setCheckedTexture(pictures.getTexture(0));
    setTexture(pictures.getTexture(1));
    setCheckedHoverTexture(pictures.getTexture(2));
    setHoverTexture(pictures.getTexture(3));
}

eWidget* makeCheckBoxRow(eMainWindow* window, bool checked,
                         const std::function<void(bool)>& checkAction,
                         const std::string& text, int gap, const std::string& packPath) {
    std::error_code ec;
    // With the error code, exists returns false instead of throwing when the path cannot be
    // examined, and the box is then hidden too.
    const bool packExists = std::filesystem::exists(packPath, ec);

    auto* const row = new eWidget(window);
    row->setNoPadding();

    auto* const box = new eCheckBox(window);
    // The state is set before the action is attached, so the starting state is not reported as a
    // change.
    box->setChecked(checked);
    box->setCheckAction(checkAction);
    box->fitContent();
    if(!packExists) box->setVisible(false);

    auto* const label = new eLabel(window);
    label->setNoPadding();
    label->setSmallFontSize();
    label->setText(text);
    label->fitContent();

    row->addWidget(box);
    row->addWidget(label);
    box->move(0, 0);
    // The box's width counts even when the box is hidden, so the labels of several rows stay in
    // line.
    label->move(gap + box->width(), 0);
    row->fitContent();
    return row;
}

eSettingsMenu::eSettingsMenu(eMainWindow* window, const eSettings& settings)
    : eMainMenuBase(window), mInitialSettings(settings), mSettings(settings) {}

void eSettingsMenu::initialize(const eAcceptAction& acceptAction,
                               const eFullscreenAction& fullscreenAction) {
    setBackground();
    const double scale = interfaceScale();
    const int d = static_cast<int>(10 * scale);
    eMainWindow* const w = window();

    eWidget* const inner = addFramedPanel(660, 540, false);
    // The OK button is placed in the outer frame, not in the inner area that holds the columns.
    eWidget* const frame = inner->parent();

    // Four gaps of d are taken off before the width is split in three. With an inner width of 640
    // and d 10, c is 200: the first column is 220 wide, and the others start at 240 and 460.
    const int c = (inner->width() - 4 * d) / 3;
    const auto addColumn = [&](int x, int width) {
        auto* const column = new eWidget(w);
        column->setNoPadding();
        column->move(x, 0);
        column->resize(width, inner->height());
        inner->addWidget(column);
        return column;
    };
    eWidget* const column1 = addColumn(0, 2 * d + c);
    eWidget* const column2 = addColumn(4 * d + c, c - d);
    eWidget* const column3 = addColumn(6 * d + 2 * c, c - d);

    // The resolution buttons share one selection.
    eWidget* column = column2;
    int y = 0;
    for(const eResolution& res : displayResolutions) {
        auto* const b = new eFramedButton(w);
        b->setRenderBackground(false);
        b->setSmallPadding();
        b->disableUnderline();
        b->setText(res.name());
        int hw = 0;
        int hh = 0;
        b->sizeHint(hw, hh);
        // The button is narrower than its column by d at each side once it is centred, and gets
        // its padding above and below the hinted height.
        b->resize(column->width() - 2 * d, hh + 2 * b->padding());
        if(res.width() == mSettings.resolution.width() &&
           res.height() == mSettings.resolution.height()) {
            mSelected = b;
            b->setColourStyle(2);
        }
        column->addWidget(b);
        b->move(0, y);
        b->align(eAlignment::hcenter);
        // The press action holds its own copy of the pair, since the elements of
        // mResolutionButtons move when the vector grows.
        const eResolutionButton choice{b, res};
        b->setPressAction([this, choice]() { selectResolution(choice); });
        mResolutionButtons.push_back(choice);
        y += b->height() + d;
        // The list goes on in the third column once another button would not fit. In a column 300
        // high with buttons of 40 and d 10, the sixth button ends at 290 and leaves y at 300, so
        // the seventh starts the next column.
        if(column->height() - y < b->height()) {
            column = column3;
            y = 0;
        }
    }
    // This has to come after the loop, as it reaches just the buttons already in the list.
    enableFittingResolutions();

    auto* const fullscreen = new eFramedButton(w);
    fullscreen->setRenderBackground(false);
    fullscreen->disableUnderline();
    fullscreen->setText(gameText(42, mSettings.fullscreen ? 2 : 1));
    fullscreen->fitContent();
    column1->addWidget(fullscreen);
    fullscreen->align(eAlignment::hcenter);
    fullscreen->setPressAction([this, fullscreen, fullscreenAction]() {
        // The flag is flipped first because the owner's action and both resolution steps below
        // work from the new mode.
        mSettings.fullscreen = !mSettings.fullscreen;
        if(fullscreenAction) fullscreenAction(mSettings.fullscreen);
        enableFittingResolutions();
        keepResolutionWithinMode();
        fullscreen->setText(gameText(42, mSettings.fullscreen ? 2 : 1));
        // The two texts may differ in width, so the button is fitted and centred again after each
        // switch.
        fullscreen->fitContent();
        fullscreen->align(eAlignment::hcenter);
    });

    auto* const sizeBox = new eFramedWidget(w);
    sizeBox->setType(2);
    sizeBox->setNoPadding();
    auto* const list = new eWidget(w);
    struct SizeRow {
        const char* key;
        bool eSettings::*flag;
        int size;
    };
    const SizeRow rows[] = {
        {"tiny_textures", &eSettings::tinyTextures, 0},
        {"small_textures", &eSettings::smallTextures, 1},
        {"medium_textures", &eSettings::mediumTextures, 2},
        {"large_textures", &eSettings::largeTextures, 3},
    };
    for(const SizeRow& r : rows) {
        // The member pointer is copied for the check action, which outlives the local table of
        // rows. Through it one action body serves the four flags.
        const auto flag = r.flag;
        eWidget* const row = makeCheckBoxRow(
            w, mSettings.*flag, [this, flag](bool on) { mSettings.*flag = on; },
            languageText(r.key), d, sizePackPath(r.size));
        list->addWidget(row);
    }
    list->stackVertically(0);
    int lw = 0;
    int lh = 0;
    list->sizeHint(lw, lh);
    // The list grows by its padding on each side, and the box around it then leaves d more in
    // width and height.
    list->resize(lw + 2 * list->padding(), lh + 2 * list->padding());
    list->move(2 * d, 2 * d);
    sizeBox->addWidget(list);
    sizeBox->resize(list->width() + 2 * d, list->height() + 2 * d);
    column1->addWidget(sizeBox);
    column1->layoutVertically();

    auto* const ok = new eOkButton(w);
    frame->addWidget(ok);
    ok->align(eAlignment::right | eAlignment::bottom);
    // align puts the button into the corner, and this pulls it inwards by 2 * d, so the order
    // matters.
    ok->move(ok->x() - 2 * d, ok->y() - 2 * d);
    ok->setPressAction([this, acceptAction]() {
        if(acceptAction) acceptAction(mSettings);
    });
}

void eSettingsMenu::selectResolution(const eResolutionButton& choice) {
    // The old mark is removed before the new one is set, so choosing the selected button again
    // leaves it marked. mSelected is null while no listed resolution matches the edited one.
    if(mSelected) mSelected->setColourStyle(0);
    mSelected = choice.button;
    mSelected->setColourStyle(2);
    mSettings.resolution = choice.resolution;
}

void eSettingsMenu::enableFittingResolutions() {
    for(const eResolutionButton& r : mResolutionButtons) {
        // Just the enabled state changes here; a selected button that gets dimmed stays selected.
        r.button->setEnabled(mLimits.fits(r.resolution, mSettings.fullscreen));
    }
}

void eSettingsMenu::keepResolutionWithinMode() {
    const eResolution fitting =
        mLimits.fitting(displayResolutions, mSettings.resolution, mSettings.fullscreen);
    // A resolution that still fits comes back unchanged and keeps its button. Otherwise the change
    // goes through selectResolution, so the mark and the edited resolution move together.
    if(fitting == mSettings.resolution) return;
    for(const eResolutionButton& r : mResolutionButtons) {
        if(r.resolution == fitting) {
            selectResolution(r);
            return;
        }
    }
}
