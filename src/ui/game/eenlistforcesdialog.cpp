#include "ui/game/eenlistforcesdialog.h"

void eEnlistForcesDialog::initialize(const eEnlistedForces&, const std::vector<eCityId>&,
                                     const std::vector<std::string>&,
                                     const std::vector<eHeroType>&,
                                     const std::function<void(eEnlistedForces&, eResourceType)>&,
                                     const std::vector<eResourceType>&) {
    // Not yet available: wire in here (the six lists, the city switch and
    // the buttons).
}
