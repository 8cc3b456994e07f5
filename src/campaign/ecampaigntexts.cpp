/*
 * Reads and writes the campaign's text file, and works out where its voice files and tuning
 * numbers lie. readCampaignTexts turns the file into a map of key to text; loadTexts spreads that
 * map over the campaign and its episodes, while readCampaignSummary uses it for a list entry
 * without loading the campaign. The keys are fixed stems with numbers counted from 1, spelled out
 * separately in the reading and the writing code, so a change to one needs the same change in the
 * other. Paths depend on fromClassic and the name, so both must be set first.
 */
#include "campaign/ecampaigntexts.h"

#include <cstdio>
#include <fstream>

#include "app/egamedirectory.h"
#include "app/enumbers.h"
#include "board/ereadstream.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"

std::string campaignTextOf(const std::map<std::string, std::string>& texts, const std::string& key) {
    const auto it = texts.find(key);
    return it == texts.end() ? std::string() : it->second;
}

namespace {
// The episode's three texts under the stem ("Parent_Episode_1" ...).
void takeEpisodeTexts(const std::map<std::string, std::string>& texts, const std::string& stem,
               eEpisode& e) {
    // A key the file lacks empties the text, so nothing of an earlier load stays.
    e.title = campaignTextOf(texts, stem + "_Title");
    e.introduction = campaignTextOf(texts, stem + "_Introduction");
    e.completion = campaignTextOf(texts, stem + "_Complete");
}

void writeCampaignTextLine(std::ofstream& f, const std::string& key, const std::string& text) {
    f << key << "=\"" << text << "\"\n";
}

// Tries to open the file instead of asking whether it exists, so a file that cannot be read counts
// as absent.
bool campaignFileOpens(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return f.is_open();
}

// The older game's voice files of campaigns.
std::string classicCampaignVoiceFolder() { return gameDataPath("Audio/Voice/Campaign/"); }
} // namespace

bool isPlainPathComponent(const std::string& name) {
    if(name.empty() || name == "." || name == "..") return false;
    // The length 4 makes the NUL byte part of the set; without it the string would end before the
    // NUL, and a name holding one would pass. The colon keeps out Windows drive prefixes such as
    // "C:".
    return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

// Works line by line in two states: with an empty key it looks for the next key, otherwise it adds
// to the value until a closing quote. Entries are added to texts without clearing it, and a
// repeated key keeps its last value. A value still open at the end of the file is dropped.
bool readCampaignTexts(const std::string& path, std::map<std::string, std::string>& texts) {
    std::ifstream f(path, std::ios::binary);
    if(!f.is_open()) {
        std::printf("File missing %s\n", path.c_str());
        return false;
    }
    std::string key;
    std::string value;
    // The key's first line has been read: later lines continue the value.
    bool started = false;
    std::string line;
    while(std::getline(f, line)) {
        // The file is opened as binary, so a blank line with a Windows ending arrives as a lone
        // '\r'. These lines are skipped inside a value too.
        if(line.empty() || line[0] == '\r' || line[0] == '\t' || line[0] == ';') continue;
        if(key.empty()) {
            const size_t end = line.find_first_of(" =");
            if(end == std::string::npos) continue;
            key = line.substr(0, end);
            started = false;
        }
        size_t start = 0;
        if(!started) {
            // Only the first line of a value has an opening quote to step over. On later lines
            // start stays 0, so the first quote found there closes the value.
            const size_t quote = line.find('"');
            if(quote != std::string::npos) start = quote + 1;
            started = true;
        }
        // For the line Adventure_Title="Troy" the key ends at 15, the opening quote is at 16,
        // start is 17 and close is 21, which gives the four characters of Troy. Without a closing
        // quote the rest of the line is taken, and the next line is joined on without a separator.
        // Text after the closing quote is ignored.
        const size_t close = line.find('"', start);
        value += line.substr(start, close == std::string::npos ? std::string::npos : close - start);
        if(close != std::string::npos) {
            texts[key] = value;
            key.clear();
            value.clear();
        }
    }
    return true;
}

// The texts are filled before the pack is opened, so a false result can still come with texts to
// show.
bool readCampaignSummary(const std::string& name, eCampaignSummary& summary) {
    summary.classic = false;
    if(!isPlainPathComponent(name)) return false;
    const std::string folder = adventuresDirectory() + name + "/";
    std::map<std::string, std::string> texts;
    if(!readCampaignTexts(folder + name + ".txt", texts)) return false;
    summary.name = name;
    summary.title = campaignTextOf(texts, "Adventure_Title");
    summary.introduction = campaignTextOf(texts, "Adventure_Introduction");
    summary.completion = campaignTextOf(texts, "Adventure_Complete");
    std::ifstream file(folder + name + ".epak", std::ios::binary);
    if(!file.is_open()) return false;
    eReadStream src(file);
    src.readFormatHeader();
    int32_t id = 0;
    // The first value of the body that eCampaign::write produces. It goes into a local variable
    // first, so a failed read leaves the summary's id as it was.
    src.readInt(id);
    if(src.failed()) return false;
    summary.classicCampaignId = id;
    return true;
}

std::string eCampaign::folder() const {
    return (fromClassic ? gameAdventuresDirectory() : adventuresDirectory()) + name + "/";
}

bool eCampaign::loadTexts() {
    if(!isPlainPathComponent(name)) return false;
    std::map<std::string, std::string> texts;
    if(!readCampaignTexts(folder() + name + ".txt", texts)) return false;
    title = campaignTextOf(texts, "Adventure_Title");
    introduction = campaignTextOf(texts, "Adventure_Introduction");
    completion = campaignTextOf(texts, "Adventure_Complete");
    // The list decides how many blocks are used: episode 0 takes Parent_Episode_1, and blocks
    // beyond the last episode are ignored.
    for(size_t i = 0; i < parentEpisodes.size(); i++) {
        takeEpisodeTexts(texts, "Parent_Episode_" + std::to_string(i + 1), *parentEpisodes[i]);
    }
    for(size_t i = 0; i < colonyEpisodes.size(); i++) {
        const std::string stem = "Colony_" + std::to_string(i + 1);
        takeEpisodeTexts(texts, stem, *colonyEpisodes[i]);
        colonyEpisodes[i]->selection = campaignTextOf(texts, stem + "_Selection");
    }
    return true;
}

// The folder must exist already, as opening the file does not create it; writePack makes it first.
// An existing file at the path is overwritten.
bool eCampaign::writeTexts(const std::string& path) const {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if(!f.is_open()) {
        std::printf("File missing %s\n", path.c_str());
        return false;
    }
    writeCampaignTextLine(f, "Adventure_Title", title.empty() ? name : title);
    writeCampaignTextLine(f, "Adventure_Introduction", introduction);
    writeCampaignTextLine(f, "Adventure_Complete", completion);
    f << "\n";
    // Blocks without an episode are written with empty texts, so the file offers each key to fill
    // in. Block n belongs to episode n - 1.
    for(size_t n = 1; n <= 10; n++) {
        const std::string stem = "Parent_Episode_" + std::to_string(n);
        const eEpisode* const e = n <= parentEpisodes.size() ? parentEpisodes[n - 1].get() : nullptr;
        writeCampaignTextLine(f, stem + "_Title", e ? e->title : std::string());
        writeCampaignTextLine(f, stem + "_Introduction", e ? e->introduction : std::string());
        writeCampaignTextLine(f, stem + "_Complete", e ? e->completion : std::string());
        f << "\n";
    }
    for(size_t n = 1; n <= 4; n++) {
        const std::string stem = "Colony_" + std::to_string(n);
        const eColonyEpisode* const e =
                n <= colonyEpisodes.size() ? colonyEpisodes[n - 1].get() : nullptr;
        writeCampaignTextLine(f, stem + "_Title", e ? e->title : std::string());
        writeCampaignTextLine(f, stem + "_Introduction", e ? e->introduction : std::string());
        writeCampaignTextLine(f, stem + "_Complete", e ? e->completion : std::string());
        writeCampaignTextLine(f, stem + "_Selection", e ? e->selection : std::string());
    }
    f.close();
    // Closing writes out what is still buffered, so testing after it also catches an error such as
    // a full disk.
    return !f.fail();
}

// The global numbers are loaded when the campaign has none of its own, so those of a campaign
// loaded earlier do not stay in force. The leading :: matters: without it the method would call
// itself without end.
void eCampaign::loadNumbers() const {
    const std::string path = folder() + "numbers.txt";
    if(isPlainPathComponent(name) && campaignFileOpens(path)) {
        readNumbersFile(path);
    } else {
        ::loadNumbers();
    }
}

// Message 493 gives 1, 495 gives 3 and 499 gives 7.
int eCampaign::classicAdventureNumber() const {
    if(introMessageId >= 493 && introMessageId <= 499) return introMessageId - 492;
    return 0;
}

// Returns the start of a file name, not only a folder. The imported adventure's name is tried
// first, then the campaign's own; a candidate counts only when its "A_v.mp3" opens, the file
// campaignEndVoiceFile names.
std::string eCampaign::voiceFolder() const {
    // Only the file name of an imported adventure counts, whatever folders
    // it names.
    const size_t slash = classicFileName.find_last_of("/\\");
    const std::string file =
            slash == std::string::npos ? classicFileName : classicFileName.substr(slash + 1);
    // Five characters leave at least one after the last four, the ending, are cut: "Troy.pak"
    // becomes "Troy_".
    if(file.size() >= 5) {
        const std::string prefix = classicCampaignVoiceFolder() + file.substr(0, file.size() - 4) + "_";
        if(campaignFileOpens(prefix + "A_v.mp3")) return prefix;
    }
    if(!isPlainPathComponent(name)) return "";
    const std::string prefix = folder() + name + "_";
    return campaignFileOpens(prefix + "A_v.mp3") ? prefix : std::string();
}

std::string eCampaign::episodeVoiceFile(bool introduction) const {
    const std::string ending = introduction ? "_i.mp3" : "_v.mp3";
    const bool colony = currentEpisodeType == eEpisodeType::colony;
    const int k = classicAdventureNumber();
    if(k != 0) {
        // Parent-city episodes count from E1 and colonies from E11, so the first ten parent
        // numbers stay clear of the colonies. The second colony of adventure 3 has the
        // introduction "C3_E12_i.mp3".
        const int e = colony ? currentColonyEpisode + 11 : currentParentEpisode + 1;
        return classicCampaignVoiceFolder() + "C" + std::to_string(k) + "_E" + std::to_string(e) + ending;
    }
    // Other campaigns count both kinds from 1 and tell them apart by letter: the first parent-city
    // victory ends in "P1_v.mp3". Whether the file exists is not checked here.
    const int index = (colony ? currentColonyEpisode : currentParentEpisode) + 1;
    return voiceFolder() + (colony ? "C" : "P") + std::to_string(index) + ending;
}

// For the numbered adventures the name is the episode form without its episode part, such as
// "C3_v.mp3".
std::string eCampaign::campaignEndVoiceFile() const {
    const int k = classicAdventureNumber();
    if(k != 0) return classicCampaignVoiceFolder() + "C" + std::to_string(k) + "_v.mp3";
    return voiceFolder() + "A_v.mp3";
}
