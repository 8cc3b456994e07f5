#include "import/eimportclassiccampaign.h"

void importClassicCampaign(eCampaign& campaign, const std::string& title,
                           const std::string& path) {
    (void)campaign;
    (void)title;
    (void)path;
}
