#pragma once

#include <string>

class eCampaign;

// The sample campaign that the build writes into the runtime folder, so
// that a new player has a campaign to play: a parent city on the coast of
// a varied land with its world, gods, goals and dated events, and one
// colony. Made with the program's own classes; the same build gives the
// same bytes.

// The campaign's folder and file name under "Adventures/".
const char* sampleCampaignName();

// Fills a campaign fresh from its constructor. Reseeds the global random
// generator and resets the tuning numbers first, so that the result does
// not depend on what ran before.
void buildSampleCampaign(eCampaign& campaign);

// Builds the campaign and writes its pack and texts file into its folder
// under the campaigns directory (adventuresDirectory), replacing that
// folder. False, with error set, when anything fails.
bool writeSampleCampaign(std::string& error);
