#pragma once

#include <memory>
#include <vector>

#include "board/ecityid.h"
#include "board/estdpointer.h"
#include "board/eresourcetype.h"
#include "ui/game/einfowidget.h"

class eGameBoard;
class eReceiveRequestEvent;
class eWorldCity;

// The world map's list of what one world city asked of the human player and
// has not received yet: one row per goods request (opening the request
// chooser, a list of the player's cities) and per troops request
// (dispatching troops). Built with both small flags of the info panel.
class eFulfillDialog : public eInfoWidget {
public:
    using eInfoWidget::eInfoWidget;

    // Title (text 41/2 naming the city), a framed list of the rows, or text
    // 41/21 centred when there is none; OK deletes the dialog.
    void initialize(eGameBoard* board, const std::shared_ptr<eWorldCity>& city);

    // The goods row's action: the player's cities named by the world board
    // in a choose button over the current screen; nothing without cities
    // or once the row's request was answered.
    void openCityChooser(const eStdPointer<eReceiveRequestEvent>& request, eGameBoard* board,
                         eResourceType type, int amount);
    // The chooser's choice of the index-th offered city: a warning when
    // that city holds less than the amount, else a question whose accept
    // fulfils the request from that city (once).
    void cityChosen(int index, const eStdPointer<eReceiveRequestEvent>& request,
                    const std::vector<eCityId>& cities, eResourceType type, int amount,
                    eGameBoard* board);

    // Whether the request was answered through this dialog or is no longer
    // open (gone, or out of its player's list); its row then does nothing.
    bool answered(const eReceiveRequestEvent* request, eGameBoard* board) const;

private:
    // Requests this dialog answered; a second answer is refused. Shared
    // with the confirmation dialogs, which may outlive this one.
    std::shared_ptr<std::vector<const eReceiveRequestEvent*>> mAnswered =
        std::make_shared<std::vector<const eReceiveRequestEvent*>>();
};
