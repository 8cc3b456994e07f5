#pragma once

// The older game's numbers for things, mapped to the program's.

// The campaign picture (0-17) of an adventure's campaign header byte; 0 for
// a byte the table does not list.
int pakCampaignHeaderId(int byte);
