#pragma once

#include <string>

class eCampaign;

// Fills a campaign fresh from its constructor with the older game's
// adventure at path (its name taken from the file name); title is only
// printed.
//
// Not yet available: the import of the older game's adventures comes with
// the reader of their maps and episodes. Until then the campaign is left
// as it was given.
void importClassicCampaign(eCampaign& campaign, const std::string& title,
                           const std::string& path);
