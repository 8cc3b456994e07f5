#pragma once

#include <cstdint>
#include <map>
#include <string>

// One entry of a campaign list.
struct eCampaignSummary {
    // True for the older game's adventures.
    bool classic = false;
    std::string name;
    // Filled only for the older game's adventures.
    std::string classicFileName;
    int32_t classicCampaignId = 0;
    std::string title;
    std::string introduction;
    std::string completion;
};

// Reads a campaign text file (lines of key="value", values may run over
// several lines) into texts. Prints "File missing <path>" and returns false
// when the file cannot be opened.
bool readCampaignTexts(const std::string& path, std::map<std::string, std::string>& texts);
// The text of key in what readCampaignTexts read; empty when the file lacks
// it.
std::string campaignTextOf(const std::map<std::string, std::string>& texts, const std::string& key);

// Fills the summary of the program's own campaign folder `name` from its
// text file and the first value of its pack. False when the name is not a
// plain folder name, the text file is missing (texts empty) or the pack
// cannot be opened (texts filled).
bool readCampaignSummary(const std::string& name, eCampaignSummary& summary);

// True when name can stand as one folder or file name under a folder: not
// empty, not "." or "..", without separators or NUL bytes.
bool isPlainPathComponent(const std::string& name);
