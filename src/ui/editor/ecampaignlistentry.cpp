/*
 * Gathers the campaigns to choose from out of two places and removes folders from the first. The
 * program's own adventures directory holds one folder per campaign, read by readCampaignSummary;
 * the game's adventures directory is searched through its subfolders for pak files, read by
 * readClassicCampaignSummary. An entry is listed only when its reader returns true, so one left
 * half filled by a failure is dropped. The directory walks report through error codes, so a
 * missing or unreadable directory shortens the list instead of throwing.
 */
#include "ui/editor/ecampaignlistentry.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/egamedirectory.h"
#include "board/etexthelpers.h"
#include "campaign/ecampaigntexts.h"
#include "import/epaktables.h"
#include "import/qfile.h"
#include "text/egametexts.h"

namespace {
// Where the older game keeps an adventure's campaign header byte.
constexpr int64_t sHeaderByteV1 = 835185;
// The same byte in a version 2 file, 1064 bytes further on.
constexpr int64_t sHeaderByteV2 = 836249;
// Where it keeps the id of the adventure's title message.
constexpr int64_t sTitleMessageAt = 35648;

// The path as UTF-8 with "/" between its parts.
std::string utf8PathOf(const std::filesystem::path& p) {
    // The UTF-8 string is made of char8_t, which std::string does not take directly, so it is
    // copied element by element.
    const std::u8string u = p.generic_u8string();
    return std::string(u.begin(), u.end());
}

bool endsWithPak(const std::string& s) {
    // Compares the last three characters, with case and without the dot: "a.pak" passes, "a.PAK"
    // does not.
    return s.size() >= 3 && s.compare(s.size() - 3, 3, "pak") == 0;
}
} // namespace

bool readCampaignSummary(const std::string& name, eCampaignListEntry& entry) {
    entry.kind = 0;
    eCampaignSummary summary;
    // The type of the second argument picks the other overload, so this is not a recursion.
    if(!readCampaignSummary(name, summary)) return false;
    entry.name = summary.name;
    entry.pictureId = summary.classicCampaignId;
    entry.title = summary.title;
    entry.introduction = summary.introduction;
    entry.completion = summary.completion;
    return true;
}

bool readClassicCampaignSummary(const std::string& path, eCampaignListEntry& entry) {
    entry.kind = 1;
    const std::string fileName = fileNameOf(path);
    if(!endsWithPak(fileName)) return false;
    entry.path = path;

    const std::string textsPath = path.substr(0, path.size() - 3) + "txt";
    // Opened only to learn whether the texts file is there; readCampaignTexts does the reading
    // below.
    std::ifstream textsFile(textsPath, std::ios::binary);
    const bool textsOpened = textsFile.is_open();
    textsFile.close();

    QFile file(path);
    // Has to run before the seek, because the version found here decides the offset.
    file.probeVersion();
    int headerByte = 0;
    if(file.ok) {
        const int64_t at = file.isVersion2 ? sHeaderByteV2 : sHeaderByteV1;
        file.seek(at);
        // At or past the end the reader is marked bad and the byte is 0.
        headerByte = file.readU8();
    }
    entry.pictureId = pakCampaignHeaderId(headerByte);

    // A texts file wins over the message id in the pak. If it is there but cannot be read, the
    // campaign is refused without trying the message.
    if(textsOpened) {
        std::map<std::string, std::string> texts;
        if(!readCampaignTexts(textsPath, texts)) return false;
        entry.title = campaignTextOf(texts, "Adventure_Title");
        entry.introduction = campaignTextOf(texts, "Adventure_Introduction");
        entry.completion = campaignTextOf(texts, "Adventure_Complete");
        return true;
    }
    // Without a texts file one of these characters must occur in the name, and a single one is
    // enough: "a#b.pak" goes on, "ab.pak" is left out.
    if(fileName.find_first_of("@[&]{}^#") == std::string::npos) return false;
    // Stays 0 when the pak cannot be read, and message 0 then supplies the texts.
    int messageId = 0;
    if(file.ok) {
        file.seek(sTitleMessageAt);
        messageId = file.readU16();
    }
    const eGameMessage& message = gameMessage(messageId);
    entry.title = message.title;
    entry.introduction = message.content;
    // The message gives only a title and an introduction, so a completion text left in a reused
    // entry is cleared.
    entry.completion.clear();
    return true;
}

std::vector<eCampaignListEntry> listCampaignEntries() {
    namespace fs = std::filesystem;
    std::vector<eCampaignListEntry> entries;
    std::error_code ec;
    const fs::path own(adventuresDirectory());
    fs::create_directories(own, ec);
    ec.clear();
    for(fs::directory_iterator it(own, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate code, so an entry whose type cannot be read is skipped without ending the
        // loop, which stops on ec.
        std::error_code typeError;
        if(!it->is_directory(typeError)) continue;
        const std::string name = fileNameOf(utf8PathOf(it->path()));
        eCampaignListEntry entry;
        if(readCampaignSummary(name, entry)) {
            entries.push_back(std::move(entry));
        } else {
            std::printf("Campaign folder '%s' left out: its texts or its pack cannot be read\n",
                        name.c_str());
        }
    }
    ec.clear();
    const fs::path classic(gameAdventuresDirectory());
    const auto options = fs::directory_options::skip_permission_denied;
    for(fs::recursive_directory_iterator it(classic, options, ec), end; !ec && it != end;
        it.increment(ec)) {
        std::error_code typeError;
        if(it->is_directory(typeError)) continue;
        const std::string path = utf8PathOf(it->path());
        if(!endsWithPak(path)) continue;
        eCampaignListEntry entry;
        if(readClassicCampaignSummary(path, entry)) entries.push_back(std::move(entry));
    }
    // The program's own campaigns come first; within each group the order is the one the file
    // system gives, as nothing is sorted.
    return entries;
}

bool removeCampaignFolder(const std::string& name) {
    namespace fs = std::filesystem;
    // Checked before the join below, where an absolute name would replace the directory and ".."
    // would lead out of it.
    if(!isPlainPathComponent(name)) {
        std::printf("Refused to remove the campaign '%s': not a folder name\n", name.c_str());
        return false;
    }
    const fs::path folder = fs::path(adventuresDirectory()) / name;
    std::error_code ec;
    // A link is not followed: only a real folder is removed.
    if(!fs::is_directory(fs::symlink_status(folder, ec))) {
        std::printf("No campaign folder %s\n", folder.string().c_str());
        return false;
    }
    // Both paths are resolved, so a link in the directory's own path does not upset the
    // comparison. If this first step fails the second is skipped and ec keeps the error.
    const fs::path root = fs::canonical(adventuresDirectory(), ec);
    const fs::path canonicalFolder = ec ? fs::path() : fs::canonical(folder, ec);
    // The folder must lie directly in the directory: with root "/c", "/c/a" passes, while "/c" and
    // "/c/a/b" are refused.
    if(ec || canonicalFolder.parent_path() != root) {
        std::printf("Refused to remove %s: not a folder of the campaigns directory\n",
                    folder.string().c_str());
        return false;
    }
    // Deletes the folder with all it holds; after a failure part of it may already be gone.
    fs::remove_all(canonicalFolder, ec);
    if(ec) {
        std::printf("Could not remove the campaign folder %s: %s\n", folder.string().c_str(),
                    ec.message().c_str());
        return false;
    }
    return true;
}
