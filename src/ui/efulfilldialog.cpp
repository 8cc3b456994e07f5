/*
 * Lists the requests of one world city and turns a press on a row into a dispatch. A troops row
 * dispatches at once, while a goods row goes through openCityChooser, cityChosen and a confirming
 * question before dispatchFrom runs. The player may take any time between these steps, so the
 * request is held through eStdPointer, and both the opening of the chooser and the accepted
 * question check that it is still pending. The list of answered requests is shared with the
 * question callbacks, so two questions open for the same row cannot both dispatch.
 */
#include "ui/efulfilldialog.h"

#include <algorithm>

#include "app/emainwindow.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/eplayerdemands.h"
#include "board/etexthelpers.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/ereceiverequestevent.h"
#include "events/etroopsrequestevent.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/ebutton.h"
#include "ui/echoosebutton.h"
#include "ui/edialogs.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/emainwidget.h"

namespace {

// The active player of the world board stands for the human; -1 means that there is no board or no
// world board.
int humanPlayerId(eGameBoard* board) {
    return board && board->worldBoard() ? board->worldBoard()->activePlayerId() : -1;
}

// A city the board does not know counts as holding 0, so cityChosen shows its warning for any
// positive amount.
int cityStock(eGameBoard* board, eCityId id, eResourceType type) {
    const eBoardCity* const c = board ? board->boardCity(id) : nullptr;
    return c ? c->resourceCount(type) : 0;
}

std::shared_ptr<eTexture> firstOf(const eTextureCollection& c) {
    return c.size() > 0 ? c.getTexture(0) : nullptr;
}

// A null texture still yields a label, one that draws nothing, so a row keeps its order of mark,
// picture and text while textures are missing.
eLabel* pictureLabel(eMainWindow* window, const std::shared_ptr<eTexture>& t) {
    auto* const label = new eLabel(window);
    label->setNoPadding();
    label->setTexture(t);
    label->fitContent();
    return label;
}

// Shows a dialog on the current screen: its own dialog operation for the
// game view and the world screen, else centred over it.
void openOnCurrentScreen(eMainWindow* window, eWidget* dialog) {
    eWidget* const current = window ? window->currentWidget() : nullptr;
    if(auto* const screen = dynamic_cast<eMainWidget*>(current)) {
        screen->openDialog(dialog);
    } else if(current) {
        current->addWidget(dialog);
        dialog->align(eAlignment::center);
    } else {
        // There is no screen to take the dialog over, so it is freed here; callers must not use
        // the pointer after this call.
        delete dialog;
    }
}

} // namespace

bool eFulfillDialog::answered(const eReceiveRequestEvent* request, eGameBoard* board) const {
    // A null pointer means that the event is gone, which counts as answered.
    if(!request) return true;
    if(std::find(mAnswered->begin(), mAnswered->end(), request) != mAnswered->end()) return true;
    return !humanDemandPending(board, &eBoardPlayer::receivedRequests, request);
}

void eFulfillDialog::initialize(eGameBoard* board, const std::shared_ptr<eWorldCity>& city) {
    eMainWindow* const w = window();
    std::string title = gameText(41, 2);
    // Without a city the placeholder becomes empty, and no rows are added below, so the text for
    // an empty list appears.
    replaceFirst(title, "[city_name]", city ? city->name() : std::string());
    eInfoWidget::initialize(title);

    // Serves as margin and as spacing; at an interface scale of 1.5 it is 15 pixels.
    const int e = static_cast<int>(10 * interfaceScale());
    eWidget* const content = addFramedWidget(remainingHeight());
    const int uiSize = resolution().uiSize();
    const eInterfaceTextures* const ui = loadedInterfaceTextures();
    int y = e;
    int rows = 0;

    // A row button holding the labels at (E, E), E apart.
    const auto addRow = [&](const std::vector<eLabel*>& labels,
                            const std::function<void()>& action) {
        auto* const button = new eFramedButton(w);
        button->setRenderBackground(true);
        button->setNoPadding();
        button->setPressAction(action);
        auto* const holder = new eWidget(w);
        holder->setNoPadding();
        for(eLabel* l : labels) holder->addWidget(l);
        holder->stackHorizontally(e);
        holder->fitContent();
        holder->move(e, e);
        button->addWidget(holder);
        // The holder must be fitted before this, since its height sets that of the row. With e =
        // 10 and a holder 20 high the button is 40 high, and y moves on by 50 for the next row.
        button->resize(content->width() - 2 * e, holder->height() + 2 * e);
        content->addWidget(button);
        button->move(e, y);
        y += button->height() + e;
        rows++;
    };

    eBoardPlayer* const player = humanBoardPlayer(board);
    if(player && city) {
        for(eGameEvent* const event : player->receivedRequests()) {
            auto* const request = dynamic_cast<eReceiveRequestEvent*>(event);
            // Events of another type and requests of another city object get no row.
            if(!request || request->city() != city) continue;
            const eResourceType type = request->resource();
            const int amount = request->count();
            // This only picks the mark: a row marked unavailable can still be pressed, and
            // cityChosen compares the stock of the chosen city at that time.
            const bool available =
                firstCityHolding(*board, humanPlayerId(board), type, amount).has_value();
            std::shared_ptr<eTexture> mark;
            if(ui) mark = firstOf(available ? ui->availableIcons : ui->unavailableIcons);
            auto* const text = new eLabel(w);
            text->setNoPadding();
            text->setSmallFontSize();
            text->setText(std::to_string(amount) + "  " + eResourceType::namePlural(type));
            text->fitContent();
            // The press may come long after this loop, when the event no longer exists, so the
            // action keeps this pointer and not the raw one.
            const eStdPointer<eReceiveRequestEvent> ref(request);
            addRow({pictureLabel(w, mark), pictureLabel(w, eResourceType::icon(uiSize, type)), text},
                   [this, ref, board, type, amount]() {
                       openCityChooser(ref, board, type, amount);
                   });
        }
        // Asked once for all troops rows, because the answer depends on the player and not on the
        // single request.
        const bool troops = troopsAvailable(*board, humanPlayerId(board));
        for(eGameEvent* const event : player->troopsRequests()) {
            auto* const request = dynamic_cast<eTroopsRequestEvent*>(event);
            if(!request || request->city() != city) continue;
            std::shared_ptr<eTexture> mark;
            std::shared_ptr<eTexture> picture;
            if(ui) {
                mark = firstOf(troops ? ui->availableIcons : ui->unavailableIcons);
                picture = firstOf(ui->troopsIcon);
            }
            auto* const text = new eLabel(w);
            text->setNoPadding();
            text->setSmallFontSize();
            text->setText(gameText(61, 187));
            text->fitContent();
            const eStdPointer<eTroopsRequestEvent> ref(request);
            addRow({pictureLabel(w, mark), pictureLabel(w, picture), text}, [ref]() {
                // The request ignores a dispatch once it is no longer open.
                if(eTroopsRequestEvent* const r = ref.get()) r->dispatch({});
            });
        }
    }

    // Rows are counted, not the player's requests, so a player asked only by other cities sees
    // this text too.
    if(rows == 0) {
        auto* const label = new eLabel(gameText(41, 21), w);
        label->setNoPadding();
        label->fitContent();
        content->addWidget(label);
        label->move((content->width() - label->width()) / 2,
                    (content->height() - label->height()) / 2);
    }

    // The deletion is put off because the button is still running this action when it is called.
    okButton()->setPressAction([this]() { deleteLater(); });
}

void eFulfillDialog::openCityChooser(const eStdPointer<eReceiveRequestEvent>& request,
                                     eGameBoard* board, eResourceType type, int amount) {
    // Rows stay in the list after an answer, so a later press must be stopped here before another
    // chooser opens.
    if(!board || answered(request.get(), board)) return;
    const eWorldBoard* const world = board->worldBoard();
    std::vector<eCityId> cities;
    std::vector<std::string> names;
    // Both lists grow in step, because the chooser reports only an index, which must mean the same
    // city in each.
    for(const eCityId id : board->cityIdsOfPlayer(humanPlayerId(board))) {
        cities.push_back(id);
        names.push_back(world ? world->cityName(id) : std::string());
    }
    if(cities.empty()) return;
    eMainWindow* const w = window();
    auto* const chooser = new eChooseButton(w);
    chooser->setType(0);
    // The callback holds its own copy of cities, so the index still fits the offered order if the
    // player's cities change while the chooser is open.
    chooser->initialize(8, names,
                        [this, request, cities, type, amount, board](int index) {
                            cityChosen(index, request, cities, type, amount, board);
                        },
                        false);
    if(!w || !w->currentWidget()) {
        delete chooser;
        return;
    }
    w->showEventDialog(chooser, true);
    // Centring has to follow showEventDialog, once there is a parent to measure: a chooser 300
    // wide in a parent 800 wide gets x = 250.
    if(eWidget* const parent = chooser->parent()) {
        chooser->move((parent->width() - chooser->width()) / 2,
                      (parent->height() - chooser->height()) / 2);
    }
}

void eFulfillDialog::cityChosen(int index, const eStdPointer<eReceiveRequestEvent>& request,
                                const std::vector<eCityId>& cities, eResourceType type,
                                int amount, eGameBoard* board) {
    // Checked before the cast to size_t, which would turn -1 into a huge index.
    if(index < 0 || index >= static_cast<int>(cities.size())) return;
    const eCityId cityId = cities[static_cast<size_t>(index)];
    eMainWindow* const w = window();
    // Holding exactly the amount is enough: with 10 asked, a stock of 10 leads to the question and
    // 9 to the warning.
    if(cityStock(board, cityId, type) < amount) {
        auto* const warning = new eMessageWidget(w);
        warning->initialize(gameText(5, 6), gameText(5, 9));
        openOnCurrentScreen(w, warning);
        return;
    }
    auto* const question = new eQuestionWidget(w);
    // The question's callback takes its own share of the list and does not capture this, so it can
    // still run after OK has deleted the dialog.
    const auto answeredList = mAnswered;
    question->initialize(gameText(5, 6), gameText(5, 7),
                         [request, board, cityId, answeredList]() {
                             eReceiveRequestEvent* const r = request.get();
                             if(!r) return;
                             // Another confirmation of the same row may
                             // have answered it already.
                             if(std::find(answeredList->begin(), answeredList->end(), r) !=
                                answeredList->end()) {
                                 return;
                             }
                             if(!humanDemandPending(board, &eBoardPlayer::receivedRequests, r)) {
                                 return;
                             }
                             // Entered before dispatchFrom runs, so a check made during the
                             // dispatch already finds the request answered.
                             answeredList->push_back(r);
                             r->dispatchFrom(cityId);
                         },
                         {});
    openOnCurrentScreen(w, question);
}
