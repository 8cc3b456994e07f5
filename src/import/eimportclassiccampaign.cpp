/*
 * Reads an adventure file at fixed byte offsets into a campaign. The version probe picks the
 * layout, and one QFile carries the state the steps share: its position, its ok flag and the list
 * of map offsets. The maps are located first, then the parent map is read, since it gives the city
 * id that the parent episodes' readers take. The parent episodes follow, and the gods and monster
 * read with the first of them are handed on to the later ones and to the colonies. The colonies
 * come last, each needing a map of its own.
 */
#include "import/eimportclassiccampaign.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etexthelpers.h"
#include "campaign/ecampaign.h"
#include "campaign/ecampaigntexts.h"
#include "campaign/eepisode.h"
#include "campaign/eworldboard.h"
#include "import/epakconversions.h"
#include "import/epakepisode.h"
#include "import/epakevents.h"
#include "import/epakmap.h"
#include "import/epaktables.h"
#include "import/qfile.h"
#include "text/egametexts.h"

namespace {
// Where the tables of an adventure file lie. Slots 0-9 are the parent
// episodes, 10-13 the colony episodes.
struct eLayout {
    explicit eLayout(bool version2) : v2(version2) {}

    // The constants and static functions hold for both versions; the members below depend on v2.
    static constexpr int64_t parentCount = 8;
    static int64_t colonyFollows(int p) { return 104 + 356 * static_cast<int64_t>(p); }
    static constexpr int64_t startYear = 7140;
    static constexpr int64_t drachmas = 7172;
    // The three per-slot tables here share one stride of 2032 bytes, so the first colony, slot 10,
    // has its buildings at 8174 + 20320 = 28494.
    static int64_t buildings(int slot) { return 8174 + 2032 * static_cast<int64_t>(slot); }
    static int64_t messages(int slot) { return 8752 + 2032 * static_cast<int64_t>(slot); }
    static int64_t cityResources(int slot) { return 9100 + 2032 * static_cast<int64_t>(slot); }
    static constexpr int64_t campaignMessage1 = 35648;
    static constexpr int64_t campaignMessage2 = 35652;
    static constexpr int64_t opponentGods = 35736;
    static constexpr int64_t friendlyGods = 35784;
    static constexpr int64_t independentMonster = 35832;
    static constexpr int64_t mapsSearch = 800000;

    // A slot's block takes 224 bytes in version 1 and 300 in version 2: slot 2 lies at 36392 or
    // 36544.
    int64_t sanctuaries(int slot) const { return 35944 + (v2 ? 300 : 224) * int64_t{slot}; }
    // The monument count and the first permission byte of a sanctuary block.
    int64_t monuments(int slot) const { return sanctuaries(slot) + 16; }
    int64_t monumentParts(int slot) const { return sanctuaries(slot) + 28; }
    // From here on the version 2 offsets are shifted: events, event counts and the header by 1064
    // bytes.
    int64_t events(int slot) const { return (v2 ? 39938 : 38874) + 18600 * int64_t{slot}; }
    int64_t eventCount(int slot) const { return (v2 ? 800361 : 799297) + 4 * int64_t{slot}; }
    int64_t header() const { return v2 ? 836249 : 835185; }
    // The goal tables lie 1068 bytes on in version 2, the colonies' first.
    int64_t colonyGoalCount(int c) const { return (v2 ? 836491 : 835423) + 4 * int64_t{c}; }
    // The goal tables adjoin, which gives a check on the offsets: in version 2 four counts of 4
    // bytes lead from 836491 to 836507, and four blocks of 456 bytes lead on to the parent counts
    // at 838331.
    int64_t colonyGoals(int c) const { return (v2 ? 836507 : 835439) + 456 * int64_t{c}; }
    int64_t parentGoalCount(int p) const { return (v2 ? 838331 : 837263) + 4 * int64_t{p}; }
    int64_t parentGoals(int p) const { return (v2 ? 838371 : 837303) + 456 * int64_t{p}; }

    bool v2;
};

// An eleventh parent would take slot 10, which belongs to the first colony.
constexpr int gMaxParentEpisodes = 10;
constexpr int gColonies = 4;
constexpr int gMaxGoals = 6;

// A 16-bit message id at the offset; 0 when it cannot be read.
int readMessageId(QFile& reader, int64_t offset) {
    pakSeek(reader, offset);
    return reader.ok ? reader.readU16() : 0;
}


// Reads the gods of a shared record, printing each.
template <size_t N>
void readGods(QFile& reader, std::array<ePakGod, N>& gods, const char* label,
              const char* missing) {
    // The records are read in sequence from where the caller placed the reader: an id byte, then
    // three bytes skipped.
    for(size_t k = 0; k < N; k++) {
        const int byte = pakReadByte(reader);
        ePakGod& god = gods[k];
        // An unknown id still stores a default type, so users of the record must test valid before
        // type.
        god.type = pakGodType(byte, god.valid);
        if(reader.ok) reader.skip(3);
        if(god.valid) {
            const std::string name = gameText(157, godTextIndex(god.type));
            // Both texts are printf formats from the caller: label must take an int and then a
            // string, missing a single int.
            std::printf(label, static_cast<int>(k), name.c_str());
        } else {
            std::printf(missing, static_cast<int>(k));
        }
    }
    std::printf("\n");
}

// The events and the goals of a slot.
void readEventsAndGoals(eEpisode& episode, QFile& reader, const eLayout& layout, int slot,
                        int64_t goalCount, int64_t goals, eCityId cityId,
                        const ePakOpponentGods& opponents, const ePakMonster& monster) {
    // Counts and events lie in separate tables, so the count is read and kept before the reader
    // moves on to the slot's events.
    pakSeek(reader, layout.eventCount(slot));
    const int events = pakReadByte(reader);
    if(reader.ok) reader.seek(layout.events(slot));
    readPakEvents(episode, reader, events, cityId, opponents, monster);

    // The goal offsets come in ready made because parents and colonies have separate goal tables,
    // while the events of both are found by slot.
    pakSeek(reader, goalCount);
    int count = pakReadByte(reader);
    if(count > gMaxGoals) {
        std::printf("Goal count %i above %i\n", count, gMaxGoals);
        // A count of 9 prints the message and reads six goals.
        count = gMaxGoals;
    }
    if(reader.ok) reader.seek(goals);
    // No index is passed: each call goes on from where the last one left the reader, so the seek
    // above has to come first.
    for(int i = 0; i < count; i++) readPakGoals(episode, reader, cityId);

    std::printf("\n");
    removeEmptyEvents(episode, cityId);
}
}

bool importClassicCampaign(eCampaign& campaign, const std::string& title,
                           const std::string& path) {
    campaign.fromClassic = true;
    campaign.classicFileName = fileNameOf(path);
    const std::string& file = campaign.classicFileName;
    // The last four characters are cut whatever they are: "war.pak" gives "war", and a name
    // shorter than four characters stays whole.
    campaign.name = file.size() < 4 ? file : file.substr(0, file.size() - 4);
    // The name becomes a folder under the adventures folder.
    if(!isPlainPathComponent(campaign.name)) {
        // Refused before the file is opened or a board is made; the name fields set above keep
        // their values.
        std::printf("Cannot import '%s': its name is not a plain folder name.\n", path.c_str());
        return false;
    }

    QFile reader(path);
    // Kept for the result, since a file that does not open does not end the import.
    const bool opened = reader.is_open();
    // Must run before the layout is built, which copies the version flag.
    reader.probeVersion();
    const eLayout layout(reader.isVersion2);
    const bool atlantean = reader.isAtlantean;
    std::printf("%s %s %s\n", title.c_str(), reader.isVersion2 ? "2.0" : "1.0",
                atlantean ? "atlantean" : "greek");

    eWorldBoard& world = campaign.worldBoard;
    // Made even when no parent map can be read, because the episodes below take a pointer to it.
    campaign.parentBoard = makeSelfRef<eGameBoard>(&world);

    pakSeek(reader, layout.header());
    campaign.classicCampaignId = pakCampaignHeaderId(pakReadByte(reader));
    pakSeek(reader, 0);

    if(opened && !reader.bad()) {
        // The offsets are gathered before a map is read, as the code below compares nextMap with
        // the number found. The search ends when no tag is left or an offset is refused.
        reader.seek(eLayout::mapsSearch);
        while(reader.findTag("MAPS")) {
            if(!reader.addMapOffset(static_cast<int32_t>(reader.position()))) break;
        }
        pakSeek(reader, 0);
    }

    eCityId parentCity = -1;
    bool parentMap = false;
    if(reader.nextMap < reader.mapCount()) {
        parentMap = readMap(reader, campaign.parentBoard.get(), &campaign, parentCity);
    }
    // Without a parent city in the world the parent episodes would be
    // filed under no city, and the saved campaign could not be read again.
    if(parentMap && parentCity == -1) {
        std::printf("The world has no parent city\n");
        // The import still runs to its end with city id -1, but the cleared flag makes the result
        // false.
        parentMap = false;
    }

    pakSeek(reader, eLayout::parentCount);
    int parents = pakReadByte(reader);
    if(parents > gMaxParentEpisodes) {
        std::printf("Parent episode count %i above %i\n", parents, gMaxParentEpisodes);
        parents = gMaxParentEpisodes;
    }

    if(reader.ok) {
        // The two messages are independent: an invalid id leaves the campaign's matching fields as
        // they were.
        const int id1 = readMessageId(reader, eLayout::campaignMessage1);
        if(pakValidMessageId(id1)) {
            campaign.introMessageId = static_cast<uint16_t>(id1);
            const eGameMessage& m = gameMessage(id1);
            campaign.title = m.title;
            campaign.introduction = m.content;
        }
        const int id2 = readMessageId(reader, eLayout::campaignMessage2);
        if(pakValidMessageId(id2)) {
            campaign.completionMessageId = static_cast<uint16_t>(id2);
            campaign.completion = gameMessage(id2).content;
        }
    }

    // Declared outside the loop because they are filled once, at p == 0, and used by the later
    // parent episodes and the colonies. With a parent count of 0 they stay as constructed.
    ePakOpponentGods opponents;
    ePakFriendlyGods friendly;
    ePakMonster monster;
    // The parent episodes share this one list: it is read from slot 0, then each episode reads its
    // parts and applies them. A colony reads a list of its own.
    std::vector<ePakMonument> parentMonuments;
    for(int p = 0; p < parents; p++) {
        std::printf("parent episode %i:\n\n", p);
        const auto episode = std::make_shared<eParentCityEpisode>();
        episode->board = campaign.parentBoard.get();
        episode->worldBoard = &world;
        campaign.parentEpisodes.push_back(episode);

        pakSeek(reader, eLayout::colonyFollows(p));
        // Only the byte 1 means yes; a 2, for example, gives 0.
        episode->colonyFollows = pakReadByte(reader) == 1 ? 1 : 0;
        pakSeek(reader, eLayout::buildings(p));
        readPakAvailableBuildings(*episode, reader, atlantean, parentCity);
        pakSeek(reader, eLayout::messages(p));
        readPakEpisodeTexts(*episode, reader);
        pakSeek(reader, eLayout::cityResources(p));
        readPakCityResources(*episode, reader, parentCity);

        // These records stand once in the file, not per slot. They must be read before the
        // sanctuaries and events below, which take them as arguments.
        if(p == 0) {
            pakSeek(reader, eLayout::opponentGods);
            readGods(reader, opponents, "Opponent % i %s\n", "No opponent god %i\n");
            pakSeek(reader, eLayout::friendlyGods);
            readGods(reader, friendly, "Friendly % i %s\n", "No friendly god %i\n");
            pakSeek(reader, eLayout::independentMonster);
            monster.type = pakMonsterType(pakReadByte(reader), monster.valid);
            if(monster.valid) std::printf("%s\n\n", monsterName(monster.type).c_str());
            else std::printf("No independent monster\n\n");
            if(atlantean) {
                pakSeek(reader, layout.monuments(0));
                readPakMonuments(reader, parentMonuments);
            }
        }

        pakSeek(reader, layout.sanctuaries(p));
        readPakSanctuaries(*episode, reader, friendly, parentCity);
        if(atlantean) {
            pakSeek(reader, layout.monumentParts(p));
            readPakMonumentParts(reader, parentMonuments);
            applyPakMonuments(parentMonuments, *episode, parentCity);
        }
        readEventsAndGoals(*episode, reader, layout, p, layout.parentGoalCount(p),
                           layout.parentGoals(p), parentCity, opponents, monster);
    }

    pakSeek(reader, eLayout::startYear);
    // The year is signed, so it may be negative; the funds below are unsigned and reach 65535.
    const int year = reader.ok ? reader.readI16() : 0;
    pakSeek(reader, eLayout::drachmas);
    const int drachmas = reader.readU16();
    campaign.drachmas[0] = drachmas;
    campaign.date = eDate{1, 0, year};

    for(int c = 0; c < gColonies; c++) {
        std::printf("colony episode %i:\n\n", c);
        const auto board = makeSelfRef<eGameBoard>(&world);
        campaign.colonyBoards.push_back(board);
        const auto episode = std::make_shared<eColonyEpisode>();
        episode->board = board.get();
        episode->worldBoard = &world;
        campaign.colonyEpisodes.push_back(episode);

        eCityId cityId = -1;
        // The order matters: readMap is called only while a map offset is left.
        if(reader.nextMap >= reader.mapCount() ||
           !readMap(reader, board.get(), &campaign, cityId)) {
            // The board and episode are already in their lists, so a colony without a map keeps
            // its place as a 1 by 1 board with none of its tables read, and later colonies keep
            // their index.
            board->resize(1, 1);
            continue;
        }
        episode->worldCity = world.city(cityId);
        // The colony slots follow the ten parent slots, however many parents the file uses.
        const int slot = 10 + c;
        pakSeek(reader, eLayout::buildings(slot));
        readPakAvailableBuildings(*episode, reader, atlantean, cityId);
        pakSeek(reader, eLayout::messages(slot));
        readPakEpisodeTexts(*episode, reader);
        pakSeek(reader, eLayout::cityResources(slot));
        readPakCityResources(*episode, reader, cityId);
        pakSeek(reader, layout.sanctuaries(slot));
        readPakSanctuaries(*episode, reader, friendly, cityId);
        if(atlantean) {
            std::vector<ePakMonument> monuments;
            pakSeek(reader, layout.monuments(slot));
            readPakMonuments(reader, monuments);
            pakSeek(reader, layout.monumentParts(slot));
            readPakMonumentParts(reader, monuments);
            applyPakMonuments(monuments, *episode, cityId);
        }
        // Events go by slot, goals by the colony's own number c: colony 1 takes events from slot
        // 11 but goals from entry 1.
        readEventsAndGoals(*episode, reader, layout, slot, layout.colonyGoalCount(c),
                           layout.colonyGoals(c), cityId, opponents, monster);
    }

    campaign.loadTexts();
    campaign.loadNumbers();
    // A missing colony map does not make the result false.
    return opened && parentMap;
}
