#pragma once

#include <memory>
#include <string>

class eCampaign;

// A new campaign of the name (also its title) whose parent board of columns
// x rows tiles holds board city 0, the world's city "Home" of the human
// player 0, owning every tile; the board's players are made.
std::shared_ptr<eCampaign> homeCityCampaign(const std::string& name, int columns, int rows);
