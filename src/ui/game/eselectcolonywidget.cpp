#include "ui/game/eselectcolonywidget.h"

void eSelectColonyWidget::initialize(const std::vector<eColonyEpisode*>& colonies,
                                     const eProceedAction& proceed, eWorldBoard* worldBoard) {
    (void)colonies;
    (void)proceed;
    (void)worldBoard;
}
