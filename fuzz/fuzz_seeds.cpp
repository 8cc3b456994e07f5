// Writes a seed corpus for every reader target with the project's own
// writers: fuzz_seeds DIR makes DIR/actions, DIR/characters, DIR/tiles,
// DIR/records and DIR/members.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "board/eavailablebuildings.h"
#include "board/eboardplayer.h"
#include "board/edate.h"
#include "board/ehasresourceobject.h"
#include "board/etileintlistmap.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/echaracteractionfunction.h"
#include "characters/actions/eobsticlehandler.h"
#include "characters/echaracterfactory.h"
#include "characters/gods/egodact.h"
#include "fuzzboard.h"

namespace {
namespace fs = std::filesystem;

void writeSeed(const fs::path& file, const std::function<void(eWriteStream&)>& write) {
    std::vector<char> buffer(1 << 20);
    eWriteStream dst(buffer.data(), buffer.size());
    write(dst);
    if(dst.failed()) return;
    std::ofstream out(file, std::ios::binary);
    out.write(buffer.data(), static_cast<std::streamsize>(dst.length()));
}
}

int main(int argc, char** argv) {
    if(argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    for(const char* family : {"actions", "characters", "tiles", "records", "members"}) {
        fs::create_directories(root / family);
    }
    const auto board = makeFuzzBoard();
    auto walker = makeSelfRef<eFuzzWalker>(board.get(), 17);
    walker->setBoardCityId(0);
    walker->changeTile(board->tileAtCell(5, 10));
    board->assignIoIds();

    for(int id = 0; id <= 50; id++) {
        const auto a = createCharacterAction(walker.get(), static_cast<eActionTypeId>(id));
        if(!a) continue;
        writeSeed(root / "actions" / ("action-" + std::to_string(id)), [&](eWriteStream& dst) {
            dst.writeFormatHeader("eTesk.et");
            writeCharacterAction(dst, a.get());
        });
    }
    for(int type = 0; type < 200; type++) {
        const auto c = createCharacter(static_cast<eCharacterType>(type), board.get());
        if(!c) continue;
        c->changeTile(board->tileAtCell(6, 12));
        board->assignIoIds();
        writeSeed(root / "characters" / ("character-" + std::to_string(type)),
                  [&](eWriteStream& dst) {
            dst.writeFormatHeader("eTesk.et");
            dst.writeInt(type);
            c->write(dst);
        });
        c->changeTile(nullptr);
    }
    eTile* const tile = board->tileAtCell(4, 7);
    tile->setScrub(0.5);
    writeSeed(root / "tiles" / "tile", [&](eWriteStream& dst) {
        dst.writeFormatHeader("eTesk.et");
        tile->write(dst);
    });

    writeSeed(root / "records" / "date", [&](eWriteStream& dst) {
        dst.writeByte(0);
        eDate(28, 1, -1).write(dst);
    });
    eAvailableBuildings available;
    available.allow(static_cast<eBuildingType>(76), 2);
    writeSeed(root / "records" / "available", [&](eWriteStream& dst) {
        dst.writeByte(1);
        available.write(dst);
    });
    writeSeed(root / "records" / "player", [&](eWriteStream& dst) {
        dst.writeByte(2);
        board->boardPlayer(0)->write(dst);
    });
    {
        eWorldBoard world;
        world.addLabel("Label", 3, 0.5, 0.25);
        for(int i = 0; i < 3; i++) {
            const auto c = createWorldCity();
            c->setCityId(i);
            c->buys().push_back({eResourceType::wine, {{0, 2}}, 12});
            world.addCity(c);
            world.setCityPlayer(i, i);
        }
        world.cityAt(1)->setType(eWorldCityType::colony);
        world.cityAt(2)->setConqueror(world.cityAt(0));
        world.setPlayerTeam(1, 0);
        writeSeed(root / "records" / "world", [&](eWriteStream& dst) {
            dst.writeByte(3);
            world.write(dst);
        });
    }

    for(int kind = 0; kind < 32; kind++) {
        if(const auto w = createWalkableObject(kind)) {
            writeSeed(root / "members" / ("walkable-" + std::to_string(kind)),
                      [&](eWriteStream& dst) {
                dst.writeByte(0);
                dst.writeWalkable(w.get());
            });
        }
        if(const auto h = createHasResourceObject(kind)) {
            writeSeed(root / "members" / ("resource-" + std::to_string(kind)),
                      [&](eWriteStream& dst) {
                dst.writeByte(1);
                dst.writeHasResource(h.get());
            });
        }
    }
    for(int id = 0; id < 60; id++) {
        const auto f = createCharacterActionFunction(*board, static_cast<eActionCallbackId>(id));
        if(!f) continue;
        writeSeed(root / "members" / ("callback-" + std::to_string(id)), [&](eWriteStream& dst) {
            dst.writeByte(2);
            dst.writeActionCallback(f.get());
        });
    }
    for(int id = 0; id < 32; id++) {
        if(const auto a = createGodAct(board.get(), id)) {
            writeSeed(root / "members" / ("godact-" + std::to_string(id)), [&](eWriteStream& dst) {
                dst.writeByte(3);
                dst.writeGodAct(a.get());
            });
        }
    }
    for(int kind = 0; kind < 3; kind++) {
        if(const auto h = createObsticleHandler(board.get(), kind)) {
            writeSeed(root / "members" / ("obstacle-" + std::to_string(kind)),
                      [&](eWriteStream& dst) {
                dst.writeByte(4);
                dst.writeObstacleHandler(h.get());
            });
        }
    }
    eTileIntListMap map;
    map[tile] = {1, 2, 3, 4, 5, 6, 7, 8};
    writeSeed(root / "members" / "tilemap", [&](eWriteStream& dst) {
        dst.writeByte(5);
        dst.writeTileIntListMap(map);
    });

    walker->changeTile(nullptr);
    walker.reset();
    clearFuzzBoard(*board);
    return 0;
}
