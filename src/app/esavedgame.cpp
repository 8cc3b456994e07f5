/*
 * Writes and reads saved games in one fixed order, header, view state, campaign, so writeSavedGame
 * and readSavedGame must change together. Both directions keep the old state until the new one is
 * complete: saving through a temporary file, loading through local objects.
 */
#include "app/esavedgame.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"

namespace fs = std::filesystem;

eGameBoard* currentEpisodeBoard(const eCampaign& campaign) {
    const eEpisode* const e = campaign.currentEpisode();
    return e ? e->board : nullptr;
}

bool writeSavedGame(std::ostream& dst, const eGameViewSettings& view,
                    const eCampaign& campaign) {
    eWriteStream w(dst);
    w.writeFormatHeader(savedGameTag);
    view.write(w);
    if(w.failed()) return false;
    campaign.write(w);
    return !w.failed() && dst.good();
}

bool saveGameFile(const std::string& path, const eGameViewSettings& view,
                  const eCampaign& campaign) {
    const fs::path target(path);
    std::error_code ec;
    if(target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if(ec) {
            printf("Could not save '%s': the folder could not be made (%s).\n", path.c_str(),
                   ec.message().c_str());
            return false;
        }
    }
    // The game goes into a file beside the target first, so that a failed
    // write never leaves a half-written save in place of a good one.
    const fs::path temporary(path + ".tmp");
    bool written = false;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if(file.is_open()) {
            written = writeSavedGame(file, view, campaign);
            // Closing flushes the last buffered bytes, so a full disk may show only now; fail() is
            // therefore asked after it and before the rename.
            file.close();
            written = written && !file.fail();
        }
    }
    if(written) {
        fs::rename(temporary, target, ec);
        if(!ec) return true;
    }
    // Reached after a failed open, write or rename. Passing ec keeps remove from throwing when
    // there is no temporary file.
    fs::remove(temporary, ec);
    printf("Could not save '%s'.\n", path.c_str());
    return false;
}

namespace {

bool failed(const eReadStream& src, const std::string& path) {
    if(!src.failed()) return false;
    printf("Could not load '%s': %s.\n", path.c_str(), src.error().c_str());
    return true;
}

} // namespace

bool readSavedGame(std::istream& in, const std::string& path, eGameViewSettings& view,
                   std::shared_ptr<eCampaign>& campaign) {
    eReadStream src(in);
    if(!src.readAndCheckFormatHeader(path, savedGameTag)) return false;

    eGameViewSettings v;
    v.read(src);
    if(failed(src, path)) return false;

    auto c = std::make_shared<eCampaign>();
    c->read(src);
    if(failed(src, path)) return false;
    // References between objects can be resolved only once the whole campaign has been read; a bad
    // one shows up in the check that follows.
    src.handleFixups();
    if(failed(src, path)) return false;

    // What play follows from the view state must exist on the board shown.
    const eGameBoard* const board = currentEpisodeBoard(*c);
    // Testing 1 or 0 against the range 1 to 1 turns a missing board into an ordinary read failure,
    // reported with its field name and the path.
    src.checkRange(board ? 1 : 0, 1, 1, "board of the current episode");
    v.checkBookmarks(src, board);
    if(failed(src, path)) return false;

    c->afterLoad();
    c->loadTexts();
    c->loadNumbers();
    // The caller's objects are replaced only here, after the last check that can return false.
    view = std::move(v);
    campaign = std::move(c);
    return true;
}

bool loadGameFile(const std::string& path, eGameViewSettings& view,
                  std::shared_ptr<eCampaign>& campaign) {
    std::ifstream file(path, std::ios::binary);
    if(!file.is_open()) return false;
    return readSavedGame(file, path, view, campaign);
}
