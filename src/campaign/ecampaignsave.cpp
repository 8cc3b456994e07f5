/*
 * Writes a campaign as one binary body, reads it back, and keeps that body in a pack file. The
 * write and read sides mirror each other: both must visit the same fields in the same order and
 * agree on which colony boards are left out. Loading takes three steps in a fixed order, as
 * readPack shows: read the body, run the stream's fix-ups that resolve world-city references, then
 * let the boards finish in afterLoad. Errors collect in the stream, so the code tests failed()
 * between steps. Copying an episode reuses its written form, passed through memory.
 */
#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/egamedirectory.h"
#include "board/egameboard.h"
#include "board/ememorycopy.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/ewritestream.h"
#include "campaign/ecampaign.h"
#include "campaign/ecampaigntexts.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldcity.h"
#include "campaign/eworldreadchecks.h"
#include "text/egametexts.h"

// The campaign body and the campaign pack.

namespace {
constexpr const char* sPackTag = "eTesk.epak";
// Compared only at the end of read, where it decides whether the current board loads its events'
// resources.
constexpr const char* sSavedGameTag = "eTesk.et";
// The price block: the goods 0x1 .. 0x80000, one value each, no keys.
constexpr int sCampaignPriceCount = 20;
// The highest picture number: the older game's adventures use 1 to 16,
// the editor offers every campaign picture, 0 to 17.
constexpr int sMaxClassicCampaignId = 17;
// The fewest bytes a saved episode takes (its counts, date and ids), and a
// set-aside record.
constexpr size_t sMinEpisodeBytes = 40;
constexpr size_t sSetAsideBytes = 12;
// Colony boards a body may hold: far above the four of every campaign, and
// a bound on the empty boards a damaged list of played colonies could make
// without a byte of board data.
constexpr int64_t sMaxColonyBoards = 64;

bool listHolds(const std::vector<int32_t>& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Null entries are skipped, so they must not be counted either: a list of three with one null
// writes the count 2 and two records. Writing the list's size instead would make the reader take
// the bytes that follow for a third record.
void writeSetAsides(eWriteStream& dst, const std::vector<std::shared_ptr<eSetAside>>& list) {
    int32_t n = 0;
    for(const auto& s : list) n += s ? 1 : 0;
    dst.writeInt(n);
    for(const auto& s : list) {
        if(!s) continue;
        dst.writeInt(s->resource);
        dst.writeInt(s->count);
        dst.writeWorldCityRef(s->city.get());
    }
}

// Appends to the list without clearing it. A record joins the list only once all of its values
// were read, so a failing stream leaves no half-filled record behind.
void readSetAsides(eReadStream& src, eWorldBoard& world,
                   std::vector<std::shared_ptr<eSetAside>>& list) {
    const int32_t n = src.readCount(sSetAsideBytes);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        const auto s = std::make_shared<eSetAside>();
        src.readInt(s->resource);
        // The test of failed() comes first so that a read that already failed is not reported as
        // an unknown good.
        if(!src.failed() && !eEpisodeGoal::singleResource(s->resource)) {
            src.fail("campaign set-aside good " + std::to_string(s->resource) + " unknown");
            return;
        }
        src.readIntInRange(s->count, 0, INT32_MAX, "campaign set-aside count");
        // The city may be filled in only when the fix-ups run, after this function has returned.
        // The callback therefore holds its own shared pointer to the record, not a reference to
        // the local variable.
        src.readWorldCityRef(&world, [s](const std::shared_ptr<eWorldCity>& c) { s->city = c; });
        if(!src.failed()) list.push_back(s);
    }
}
} // namespace

// Used by both write and read, so the two agree without a marker in the stream. It needs the
// played list, the current colony index and the episode type, which must be read before the first
// colony board. With colonies 0 and 2 played and colony 2 current, only board 0 is left out; back
// in the parent city, both 0 and 2 are.
bool eCampaign::colonyBoardSkipped(int index) const {
    if(!listHolds(playedColonies, index)) return false;
    return !(index == currentColonyEpisode && currentEpisodeType == eEpisodeType::colony);
}

// Boards may be null, but each episode pointer must be set. The campaign's title, introduction and
// completion are not part of the body; they come back from the text file or from the game
// messages.
void eCampaign::write(eWriteStream& dst) const {
    // Must stay the first value after the header: readCampaignSummary reads just this one number
    // from a pack.
    dst.writeInt(classicCampaignId);
    dst.writeBool(fromClassic);
    if(fromClassic) dst.writeString(classicFileName);
    dst.writeString(name);
    dst.writeInt(currentParentEpisode);
    dst.writeInt(currentColonyEpisode);
    dst.writeInt(currentEpisodeType);
    writeWorldIntMap(dst, drachmas);
    date.write(dst);
    // Bit i names the good: i = 0 is 0x1 and i = 19 is 0x80000. A good without an entry is written
    // at its default price, since leaving it out would shift the values after it.
    for(int i = 0; i < sCampaignPriceCount; i++) {
        const eResourceType type(1 << i);
        const auto it = prices.find(type);
        dst.writeInt(it == prices.end() ? eResourceType::defaultPrice(type) : it->second);
    }
    dst.writeInt(difficulty);
    worldBoard.write(dst);

    // A campaign without boards yet writes empty 1 x 1 ones, so that the
    // body still reads back.
    const auto writeBoard = [&](const std::shared_ptr<eGameBoard>& b) {
        if(b && b->width() > 0) {
            b->write(dst);
            return;
        }
        // The board takes a world it may change, while write is const, hence the cast. The blank
        // board lives only until this call ends.
        const auto blank = makeSelfRef<eGameBoard>(const_cast<eWorldBoard*>(&worldBoard));
        blank->resize(1, 1);
        blank->write(dst);
    };
    writeBoard(parentBoard);
    // The played list goes before the boards because the reader needs it to know which boards
    // follow.
    dst.writeInt(static_cast<int32_t>(playedColonies.size()));
    for(const int32_t i : playedColonies) dst.writeInt(i);
    // Counts the left-out boards too, so that the reader can keep a place for each and board i
    // still belongs to colony episode i.
    dst.writeInt(static_cast<int32_t>(colonyBoards.size()));
    for(size_t i = 0; i < colonyBoards.size(); i++) {
        if(!colonyBoardSkipped(static_cast<int>(i))) writeBoard(colonyBoards[i]);
    }

    dst.writeInt(static_cast<int32_t>(parentEpisodes.size()));
    for(const auto& e : parentEpisodes) e->write(dst);
    dst.writeInt(static_cast<int32_t>(colonyEpisodes.size()));
    for(const auto& e : colonyEpisodes) e->write(dst);
    writeSetAsides(dst, parentSetAsides);
    writeSetAsides(dst, colonySetAsides);
    dst.writeInt(introMessageId);
    dst.writeInt(completionMessageId);
}

// Fills the members as it goes and stops at the first failure, which leaves the campaign partly
// filled. The caller learns of it from src.failed().
void eCampaign::read(eReadStream& src) {
    readWorldInt(src, classicCampaignId, 0, sMaxClassicCampaignId, "campaign", "classic id");
    src.readBool(fromClassic);
    if(fromClassic) src.readString(classicFileName);
    std::string storedName;
    src.readString(storedName);
    if(src.failed()) return;
    // A name set beforehand wins: readPack sets the folder's name first, so a renamed folder keeps
    // working. The stored name is read in either case to move the stream past it.
    if(name.empty()) name = storedName;
    // The two indexes cannot be checked yet, as the episode lists they point into come later;
    // their ranges are tested near the end.
    src.readInt(currentParentEpisode);
    src.readInt(currentColonyEpisode);
    src.readIntInRange(currentEpisodeType, 0, 1, "campaign episode type");
    readWorldIntMap(src, drachmas, INT_MIN, INT_MAX, "campaign", "treasury");
    date.read(src);
    for(int i = 0; i < sCampaignPriceCount && !src.failed(); i++) {
        int32_t price = 0;
        src.readIntInRange(price, 0, INT32_MAX, "campaign price");
        if(!src.failed()) prices[eResourceType(1 << i)] = price;
    }
    src.readIntInRange(difficulty, 0, 4, "campaign difficulty");
    if(src.failed()) return;
    worldBoard.read(src);
    if(src.failed()) return;

    // Each board refers to this campaign's world, so the world is read before the first board.
    parentBoard = makeSelfRef<eGameBoard>(&worldBoard);
    if(!parentBoard->read(src)) return;

    // Until their range is tested below, these indexes are only compared with board indexes, not
    // used to reach into a list.
    int32_t n = src.readCount(4);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        int32_t played = 0;
        src.readInt(played);
        if(!src.failed()) playedColonies.push_back(played);
    }
    if(src.failed()) return;

    int32_t boards = 0;
    src.readInt(boards);
    if(!src.checkRange(boards, 0, sMaxColonyBoards, "campaign colony board count")) return;
    for(int32_t i = 0; i < boards; i++) {
        const auto b = makeSelfRef<eGameBoard>(&worldBoard);
        // A left-out board is still added, empty, so that later boards keep their index. afterLoad
        // passes over it by its width of 0.
        colonyBoards.push_back(b);
        if(!colonyBoardSkipped(i) && !b->read(src)) return;
    }

    n = src.readCount(sMinEpisodeBytes);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        const auto e = std::make_shared<eParentCityEpisode>();
        // The board and world pointers do not own what they point to; the campaign does. All
        // parent-city episodes share the one parent board.
        e->board = parentBoard.get();
        e->worldBoard = &worldBoard;
        e->read(src);
        if(!src.failed()) parentEpisodes.push_back(e);
    }
    if(src.failed()) return;
    n = src.readCount(sMinEpisodeBytes);
    // Episode i takes board i, so there may be fewer episodes than boards but not more: five
    // episodes with four boards would reach past the end of the list.
    if(!src.checkRange(n, 0, static_cast<int64_t>(colonyBoards.size()),
                       "campaign colony episode count (colony boards)")) {
        return;
    }
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        const auto e = std::make_shared<eColonyEpisode>();
        e->board = colonyBoards[static_cast<size_t>(i)].get();
        e->worldBoard = &worldBoard;
        e->read(src);
        if(!src.failed()) colonyEpisodes.push_back(e);
    }
    if(src.failed()) return;
    readSetAsides(src, worldBoard, parentSetAsides);
    readSetAsides(src, worldBoard, colonySetAsides);
    src.readInt32AsU16(introMessageId);
    src.readInt32AsU16(completionMessageId);
    if(src.failed()) return;

    // The indexes play follows: a current colony must exist; otherwise an
    // index may stand one past the end (the campaign is complete, or no
    // colony was chosen).
    const int64_t parents = static_cast<int64_t>(parentEpisodes.size());
    const int64_t colonies = static_cast<int64_t>(colonyEpisodes.size());
    const bool colony = currentEpisodeType == eEpisodeType::colony;
    // With three parent episodes, index 3 is accepted while the parent city is current, but a
    // current colony allows only 0 to 2, as the campaign is then still going on.
    if(!src.checkRange(currentParentEpisode, 0, colony ? parents - 1 : parents,
                       "campaign current parent episode") ||
       !src.checkRange(currentColonyEpisode, 0, colony ? colonies - 1 : colonies,
                       "campaign current colony episode")) {
        return;
    }
    for(const int32_t played : playedColonies) {
        if(!src.checkRange(played, 0, colonies - 1, "campaign played colony")) return;
    }

    // One id alone changes nothing. In readPack these texts last only when there is no text file,
    // since loadTexts runs later and replaces them.
    if(introMessageId != 0 && completionMessageId != 0) {
        // Missing ids read as empty texts.
        const eGameMessage& intro = gameMessage(introMessageId);
        title = intro.title;
        introduction = intro.content;
        completion = gameMessage(completionMessageId).content;
    }
    // Comes after the range checks because currentEpisode follows the indexes just tested. It
    // gives null for an index one past the end.
    if(src.formatTag() == sSavedGameTag) {
        const eEpisode* const e = currentEpisode();
        if(e && e->board) e->board->loadEventResources();
    }
}

void eCampaign::afterLoad() {
    if(parentBoard) parentBoard->afterLoad();
    for(size_t i = 0; i < colonyBoards.size(); i++) {
        const auto& b = colonyBoards[i];
        if(b && b->width() > 0) b->afterLoad();
    }
}

// Episodes go before the boards they point to, and the world's cities go last. Plain values such
// as the date, the difficulty and the indexes keep what was read.
void eCampaign::clearLoaded() {
    parentSetAsides.clear();
    colonySetAsides.clear();
    parentEpisodes.clear();
    colonyEpisodes.clear();
    colonyBoards.clear();
    parentBoard.reset();
    playedColonies.clear();
    drachmas.clear();
    worldBoard.cities().clear();
}

// The name is set before any check, so it stays changed even when the result is false.
bool eCampaign::readPack(const std::string& packName) {
    name = packName;
    // Only a plain folder name: nothing outside the adventures folder is
    // opened.
    if(!isPlainPathComponent(packName)) return false;
    // The path does not use folder(), because that depends on fromClassic, which is still to be
    // read from this very pack.
    const std::string path = adventuresDirectory() + packName + "/" + packName + ".epak";
    std::ifstream file(path, std::ios::binary);
    if(!file.is_open()) return false;
    eReadStream src(file);
    if(!src.readAndCheckFormatHeader(path, sPackTag)) return false;
    read(src);
    // The fix-ups run only on a body that was read whole, and they can fail the stream themselves,
    // so it is tested again afterwards.
    if(!src.failed()) src.handleFixups();
    if(src.failed()) {
        std::printf("Invalid file '%s': %s\n", path.c_str(), src.error().c_str());
        clearLoaded();
        return false;
    }
    // The episodes must be in place before loadTexts, which fills them by index. Its result is
    // ignored: a pack without a text file still loads.
    afterLoad();
    loadTexts();
    loadNumbers();
    return true;
}

bool eCampaign::writePack() {
    if(!isPlainPathComponent(name)) {
        std::printf("Cannot save the campaign '%s': its name is not a plain folder name.\n",
                    name.c_str());
        return false;
    }
    const std::string dir = adventuresDirectory() + name + "/";
    std::error_code ec;
    // A folder that is already there is not an error.
    std::filesystem::create_directories(dir, ec);
    if(ec) {
        std::printf("Cannot create the folder '%s': %s\n", dir.c_str(), ec.message().c_str());
        return false;
    }
    const std::string textPath = dir + name + ".txt";
    if(!std::filesystem::exists(textPath, ec) && !writeTexts(textPath)) return false;

    const std::string path = dir + name + ".epak";
    const std::string partPath = path + ".part";
    bool ok = false;
    {
        // The inner block closes the file before the rename, which Windows can refuse for an open
        // file. The flush comes before the test so that a write error still held in the buffer
        // counts.
        std::ofstream file(partPath, std::ios::binary | std::ios::trunc);
        if(file.is_open()) {
            eWriteStream dst(file);
            dst.writeFormatHeader(sPackTag);
            write(dst);
            file.flush();
            ok = !dst.failed() && file.good();
        }
    }
    if(ok) {
        std::filesystem::rename(partPath, path, ec);
        ok = !ec;
    }
    if(!ok) {
        std::printf("Cannot write the campaign pack '%s'.\n", path.c_str());
        // The result is already false here, so an error from the removal is not looked at.
        std::filesystem::remove(partPath, ec);
    }
    return ok;
}

// Source and target must be different episodes, as the target is cleared before the source is
// written. The source is written twice: once to measure its size, once for the copy.
bool eCampaign::copyEpisode(const eEpisode& source, eEpisode& target) {
    // Reading assigns map entries by key: the maps that clear leaves are
    // emptied too, so that no entry of the old target survives the copy.
    target.clear();
    target.drachmas.clear();
    target.availableBuildings.clear();
    target.maxSanctuaries.clear();
    worldBoard.numberCities();
    // The buffer grows to what the episode's written form needs.
    std::ostringstream measure;
    eWriteStream counter(measure);
    counter.writeFormatHeader("eTesk");
    source.write(counter);
    // The position after the trial write is the number of bytes, format header included. The
    // larger of it and the usual capacity becomes the buffer size, so a big episode is not cut
    // short.
    const size_t needed = static_cast<size_t>(measure.tellp());
    const bool ok = eMemoryCopy::copy([&](eWriteStream& dst) { source.write(dst); },
                                      [&](eReadStream& src) { target.read(src); },
                                      std::max(eMemoryCopy::sCapacity, needed));
    if(!ok) target.clear();
    return ok;
}
