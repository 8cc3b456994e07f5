#pragma once

#include <string>
#include <vector>

// One campaign the program can open: an own campaign (kind 0, by folder
// name) or an older-game adventure (kind 1, by file path).
struct eCampaignListEntry {
    int kind = 0;
    std::string name;
    std::string path;
    int pictureId = 0;
    std::string title;
    std::string introduction;
    std::string completion;
};

// The entry of the own campaign folder name under the campaigns directory:
// its three texts and the picture id at the start of its pack. False when
// the texts file cannot be read or the pack does not open.
bool readCampaignSummary(const std::string& name, eCampaignListEntry& entry);

// The entry of the older game's adventure file at path: the picture id
// from its campaign header byte, the texts from the file beside it with
// "txt" in place of "pak", or, without one, from the game message the
// adventure names when its file name holds one of "@[&]{}^#". False for a
// path not ending in "pak", a texts file that cannot be read, or neither
// texts file nor such a name.
bool readClassicCampaignSummary(const std::string& path, eCampaignListEntry& entry);

// Every campaign the program can open, in the order the file systems give,
// nothing sorted: first one entry per folder of the campaigns directory
// whose summary reads (a folder that does not is left out with a
// message), then the older game's adventures found walking its adventures
// folder depth first. Creates the campaigns directory when it is missing.
std::vector<eCampaignListEntry> listCampaignEntries();

// Removes the own campaign's folder with everything in it: only a real
// folder (not a link) whose canonical path lies directly in the campaigns
// directory. False, after a message, when it is refused or fails.
bool removeCampaignFolder(const std::string& name);
