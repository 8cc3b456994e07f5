/*
 * Builds the bar's row of child widgets once, then keeps it current by polling: every paint with a
 * live board reads the city, treasury, population and date again before the background is drawn.
 * The children are null until initialize has run, so painting checks for them before touching the
 * texts. Painting and date editing reach the board through liveBoard, which gives null when the
 * view no longer holds the stored board. A date edit goes from the button to the dialog and back
 * through setBoardDate, which looks the board up afresh.
 */
#include "ui/game/etopbarwidget.h"

#include "app/emainwindow.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/edate.h"
#include "board/egameboard.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "textures/etexture.h"
#include "ui/ebutton.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/edatewidget.h"
#include "ui/elabel.h"
#include "ui/epainter.h"
#include "ui/game/egamewidget.h"

void eTopWidget::initialize(std::shared_ptr<eTexture> icon, const std::string& text) {
    setNoPadding();
    mIconLabel = new eLabel(window());
    mIconLabel->setTexture(icon);
    mIconLabel->setNoPadding();
    int w = 0;
    int h = 0;
    mIconLabel->sizeHint(w, h);
    mIconLabel->resize(w, h);
    mTextLabel = new eLabel(window());
    mTextLabel->setX(static_cast<int>(mIconLabel->width() * 1.5));
    mTextLabel->setNoPadding();
    mTextLabel->setSmallFontSize();
    addWidget(mIconLabel);
    addWidget(mTextLabel);
    // The text is set once both labels are children, because setText fits the box around them. The
    // centring below needs the height that this fit gives.
    setText(text);
    mIconLabel->setY((height() - mIconLabel->height()) / 2);
    mTextLabel->setY((height() - mTextLabel->height()) / 2);
}

void eTopWidget::setText(const std::string& text) {
    // Before initialize there is no label, and the text is dropped.
    if(!mTextLabel) return;
    mTextLabel->setText(text);
    // The label is fitted before the box, whose size depends on it.
    mTextLabel->fitContent();
    fitContent();
}

void eTopBarWidget::initialize() {
    setNoPadding();
    int s = 0;
    int m = 1;
    interfaceSizeIndices(s, m);
    const int g = 20 * m;
    eMainWindow* const w = window();
    const eInterfaceTextures* const t = interfaceTexturesOfSize(s);
    // An empty widget of zero height serves as a gap; as a child of the bar it takes its place in
    // the horizontal layout.
    const auto spacer = [this, w](int width) {
        auto* const gap = new eWidget(w);
        gap->setNoPadding();
        gap->resize(width, 0);
        addWidget(gap);
    };

    spacer(g);
    mCityLabel = new eLabel(w);
    mCityLabel->setSmallFontSize();
    mCityLabel->setNoPadding();
    mCityLabel->setText("-");
    mCityLabel->fitContent();
    addWidget(mCityLabel);

    spacer(g);
    mMoneyBox = new eTopWidget(w);
    mMoneyBox->initialize(t ? t->storBaysIcon185 : nullptr, "-");
    addWidget(mMoneyBox);

    spacer(g);
    mPopulationBox = new eTopWidget(w);
    mPopulationBox->initialize(t ? t->storBaysIcon186 : nullptr, "-");
    addWidget(mPopulationBox);

    spacer(g);
    mDateButton = new eButton(w);
    mDateButton->setPressAction([this]() { openDateEditor(); });
    mDateButton->setSmallFontSize();
    // The longest date gives the button its width.
    mDateButton->setText(eDate(30, 0, -1500).toString());
    // Fitted only here: refreshTexts changes the text without refitting, so the row does not have
    // to be laid out again when the date changes.
    mDateButton->fitContent();
    mDateButton->setEnabled(false);
    addWidget(mDateButton);

    spacer(15 * m);

    setHeight(12 * m);
    // The casts give the list one element type. The height is set first, as each child is centred
    // in it.
    for(eWidget* const c : {static_cast<eWidget*>(mCityLabel), static_cast<eWidget*>(mMoneyBox),
                            static_cast<eWidget*>(mPopulationBox),
                            static_cast<eWidget*>(mDateButton)}) {
        c->setY((height() - c->height()) / 2);
    }
    layoutHorizontally();
}

// Needs a live board, which paintEvent checks just before the call. Labels that refit to their
// text are touched only when it differs, which spares the refit on most paints.
void eTopBarWidget::refreshTexts() {
    eGameBoard* const board = liveBoard();
    const eWorldBoard* const world = board->worldBoard();
    const int c = mGameWidget ? mGameWidget->viewedCity() : -1;
    const int human = board->activePlayerId();

    std::string name = "-";
    // The index is -1 without a game view, and an entry of the list can be null; in both cases the
    // name stays a dash.
    if(world && c >= 0 && c < static_cast<int>(world->cities().size())) {
        if(const auto& city = world->cities()[static_cast<size_t>(c)]) name = city->name();
    }
    if(mCityLabel->text() != name) {
        mCityLabel->setText(name);
        mCityLabel->fitContent();
    }

    const eBoardCity* const city = board->boardCity(c);
    const std::string population = city ? std::to_string(city->population()) : "-";
    if(mPopulationBox->textLabel()->text() != population) mPopulationBox->setText(population);

    const eBoardPlayer* const player = board->boardPlayer(human);
    const std::string money = player ? std::to_string(player->treasury()) : "0";
    if(mMoneyBox->textLabel()->text() != money) mMoneyBox->setText(money);

    mDateButton->setText(board->date().toString());
    mDateButton->setEnabled(board->editorMode());
}

// Copies start flush with the right edge and step left until the bar is covered, flipping each
// time so that neighbours meet at matching edges. A bar of 1000 with a texture of 400 gives 600
// plain, 200 mirrored and -200 plain; -600 would lie wholly outside.
std::vector<std::pair<int, bool>> eTopBarWidget::backgroundCopies(int barWidth, int textureWidth) {
    std::vector<std::pair<int, bool>> copies;
    // A texture without width would never reach the left edge.
    if(textureWidth <= 0) return copies;
    bool mirrored = false;
    for(int x = barWidth - textureWidth; x > -textureWidth; x -= textureWidth) {
        copies.emplace_back(x, mirrored);
        mirrored = !mirrored;
    }
    return copies;
}

eGameBoard* eTopBarWidget::liveBoard() const {
    // The game view holds its board weakly: a board gone counts as none.
    if(mGameWidget) return mGameWidget->board() == mBoard ? mBoard : nullptr;
    return mBoard;
}

void eTopBarWidget::paintEvent(ePainter& painter) {
    // Without a board the button is disabled and nothing is drawn, not even the background.
    if(!liveBoard()) {
        if(mDateButton) mDateButton->setEnabled(false);
        return;
    }
    if(mCityLabel) refreshTexts();
    int s = 0;
    int m = 1;
    interfaceSizeIndices(s, m);
    const eInterfaceTextures* const t = interfaceTexturesOfSize(s);
    const std::shared_ptr<eTexture> background = t ? t->topBarBackground : nullptr;
    SDL_Renderer* const renderer = painter.renderer();
    if(!background || !renderer) return;
    for(const auto& [x, mirrored] : backgroundCopies(width(), background->width())) {
        background->render(renderer, painter.x() + x, painter.y(), mirrored);
    }
}

void eTopBarWidget::openDateEditor() {
    eMainWindow* const w = window();
    eGameBoard* const board = liveBoard();
    if(!board || !w) return;
    auto* const editor = new eDateWidget(w);
    editor->initialize([this](const eDate& d) { setBoardDate(d); });
    editor->setDate(board->date());
    showCentredDialog(w, editor);
}

void eTopBarWidget::setBoardDate(const eDate& date) {
    eGameBoard* const board = liveBoard();
    if(!board) return;
    board->setDate(date);
    if(mDateButton) mDateButton->setText(date.toString());
}
