#pragma once

#include "board/ecityid.h"
#include "ui/game/einfowidget.h"

class eGameBoard;

// The yearly account of the player who owns a city, opened by the
// administration advisor's more-info button: six kinds of income and five
// of expenses for last year and this year, their totals and the balance.
// It only reads; its OK button deletes it.
class eCityFinancesWidget : public eInfoWidget {
public:
    using eInfoWidget::eInfoWidget;

    // Builds the table for the owner of the city; a city without an owner
    // or an owner without a player on the board reads 0 everywhere.
    void initialize(eGameBoard* board, eCityId cityId);
};
