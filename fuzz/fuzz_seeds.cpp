// Writes a seed corpus for every reader target with the project's own
// writers: fuzz_seeds DIR makes one folder per target under DIR (actions,
// characters, tiles, records, members, buildings, missiles, godacts,
// planned, disasters, banners, invasions, forces, player,
// events, buildingsection, board, campaign, savedgame) and, from the
// older game's data writers, implode and classicmap.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "board/eavailablebuildings.h"
#include "board/eboardplayer.h"
#include "board/edate.h"
#include "board/ehasresourceobject.h"
#include "board/eplannedaction.h"
#include "board/eregrowforestaction.h"
#include "board/etileintlistmap.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/culture/ehippodromepiece.h"
#include "app/egameviewsettings.h"
#include "app/esavedgame.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/echaracteractionfunction.h"
#include "characters/actions/eobsticlehandler.h"
#include "characters/echaracterfactory.h"
#include "characters/emissile.h"
#include "characters/gods/egodact.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eenlistedforces.h"
#include "events/eeventtrigger.h"
#include "events/egameevent.h"
#include "fuzzboard.h"
#include "fuzzbuildings.h"
#include "support/pakfixtures.h"

namespace {
namespace fs = std::filesystem;

// Runs the given writer against a memory buffer and saves just the bytes it produced. The file is
// opened only after the writer has succeeded, so a failed write leaves no partial seed and does
// not touch one from an earlier run.
void writeSeed(const fs::path& file, const std::function<void(eWriteStream&)>& write) {
    // One mebibyte is the upper limit for a seed made this way; the whole board further down needs
    // more and brings its own buffer.
    std::vector<char> buffer(1 << 20);
    eWriteStream dst(buffer.data(), buffer.size());
    write(dst);
    if(dst.failed()) return;
    std::ofstream out(file, std::ios::binary);
    out.write(buffer.data(), static_cast<std::streamsize>(dst.length()));
}

// Writes the header that targets such as missiles, planned, player and tiles take off with
// readFormatHeader before the body. Seeds for records and members leave it out, because those
// targets read the body straight after the selector byte.
void header(eWriteStream& dst) { dst.writeFormatHeader("eTesk.et"); }
}

// Takes the corpus folder as its one argument and returns 2 without it. Most seeds come from one
// shared board, so each block puts its objects on, assigns ids where needed, writes, and takes the
// objects off again before the next block. The larger seeds build their own world, board or
// campaign.
int main(int argc, char** argv) {
    if(argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    // The folders must exist first, since opening an output file does not create them. The
    // savedgame, implode and classicmap folders are made in their own blocks below.
    for(const char* family : {"actions", "characters", "tiles", "records", "members",
                              "buildings", "missiles", "godacts", "planned", "disasters",
                              "banners", "invasions", "forces", "player", "events",
                              "buildingsection", "board", "campaign"}) {
        fs::create_directories(root / family);
    }
    const auto board = makeFuzzBoard();
    auto walker = makeFuzzWalker(*board);
    // Ids are assigned before anything is written, and again whenever a new object has joined the
    // board, so that a writer can refer to objects by id.
    board->assignIoIds();

    // Ids without an action give null and are skipped, so the numbers in the file names match the
    // ids but may have gaps.
    for(int id = 0; id <= 50; id++) {
        const auto a = createCharacterAction(walker.get(), static_cast<eActionTypeId>(id));
        if(!a) continue;
        writeSeed(root / "actions" / ("action-" + std::to_string(id)), [&](eWriteStream& dst) {
            header(dst);
            writeCharacterAction(dst, a.get());
        });
    }
    // Tries a range of type numbers and keeps those the factory knows. The type goes before the
    // body, because a reader has to know which character to create before it can read it.
    for(int type = 0; type < 200; type++) {
        const auto c = createCharacter(static_cast<eCharacterType>(type), board.get());
        if(!c) continue;
        c->changeTile(board->tileAtCell(6, 12));
        // This character joined the board after the last assignment, so the ids are renewed before
        // it is written.
        board->assignIoIds();
        writeSeed(root / "characters" / ("character-" + std::to_string(type)),
                  [&](eWriteStream& dst) {
            header(dst);
            dst.writeInt(type);
            c->write(dst);
        });
        // Takes the character off its tile before the pointer goes out of scope, so the next one
        // starts on a board without it.
        c->changeTile(nullptr);
    }
    // This is the same cell that the tile target reads into. The tile also serves below as the
    // reference in the tile map, the planned action, the disasters and the banners.
    eTile* const tile = board->tileAtCell(4, 7);
    tile->setScrub(0.5);
    writeSeed(root / "tiles" / "tile", [&](eWriteStream& dst) {
        header(dst);
        tile->write(dst);
    });

    // The selector 0 leads to the date case of the records target, which reads the date directly
    // after it.
    writeSeed(root / "records" / "date", [&](eWriteStream& dst) {
        dst.writeByte(0);
        eDate(28, 11, -1).write(dst);
    });
    eAvailableBuildings available;
    available.allow(static_cast<eBuildingType>(76), 2);
    writeSeed(root / "records" / "available", [&](eWriteStream& dst) {
        dst.writeByte(1);
        available.write(dst);
    });
    writeSeed(root / "player" / "player", [&](eWriteStream& dst) {
        header(dst);
        board->boardPlayer(0)->write(dst);
    });
    {
        // Three cities owned by players 0, 1 and 2 give the seed links as well as plain values:
        // city 1 is a colony and city 2 has city 0 as its conqueror, so reading it back has to
        // resolve one city from another.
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
            // Selector 3 sends this seed to the world path, which reads the world without a format
            // header.
            dst.writeByte(3);
            world.write(dst);
        });
    }

    // One loop serves two factories, and either may return null for a number the other accepts.
    // The leading bytes 0 and 1 match the walkable and resource cases of the members target.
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
            // Selector 2 leads to the action callback case.
            dst.writeByte(2);
            dst.writeActionCallback(f.get());
        });
    }
    // Each god act is written twice: under members with selector 3 and no header, and under
    // godacts with the header and no selector. The two files cannot be swapped, since their first
    // bytes mean different things.
    for(int id = 0; id < 32; id++) {
        if(const auto a = createGodAct(board.get(), id)) {
            writeSeed(root / "members" / ("godact-" + std::to_string(id)), [&](eWriteStream& dst) {
                dst.writeByte(3);
                dst.writeGodAct(a.get());
            });
            writeSeed(root / "godacts" / ("godact-" + std::to_string(id)),
                      [&](eWriteStream& dst) {
                header(dst);
                dst.writeGodAct(a.get());
            });
        }
    }
    for(int kind = 0; kind < 3; kind++) {
        if(const auto h = createObsticleHandler(board.get(), kind)) {
            writeSeed(root / "members" / ("obstacle-" + std::to_string(kind)),
                      [&](eWriteStream& dst) {
                // Selector 4 leads to the obstacle handler case.
                dst.writeByte(4);
                dst.writeObstacleHandler(h.get());
            });
        }
    }
    // One tile with eight counters is enough to cover both the tile reference and the list behind
    // it. Selector 5 reaches the default case of the members target.
    eTileIntListMap map;
    map[tile] = {1, 2, 3, 4, 5, 6, 7, 8};
    writeSeed(root / "members" / "tilemap", [&](eWriteStream& dst) {
        dst.writeByte(5);
        dst.writeTileIntListMap(map);
    });

    // A building of each class standing on the board, with its tiles.
    const auto& makers = fuzzBuildingMakers();
    // The table index is the selector byte of the seed, so a file named building-20 starts with
    // the byte 20. The cast to a byte keeps indexes distinct only while the table has no more than
    // 256 entries.
    for(size_t i = 0; i < makers.size(); i++) {
        const auto b = makers[i](board.get());
        if(!b) continue;
        eTile* const at = board->tileAtCell(3, 8);
        // The rectangle, centre tile and under-tile are set by hand, as nothing here goes through
        // the normal placing of a building. Only the corner tile is registered, whatever the
        // building's size.
        b->setTileRect({at->x(), at->y(), b->width(), b->height()});
        b->setCentreTile(at);
        b->addUnderTile(at);
        board->assignIoIds();
        writeSeed(root / "buildings" / ("building-" + std::to_string(i)), [&](eWriteStream& dst) {
            dst.writeByte(static_cast<uint8_t>(i));
            header(dst);
            b->write(dst);
        });
        // Every building is put on the same cell, so this one is erased and the pending deletes
        // are run before the next takes its place. The local pointer keeps the object alive until
        // the end of the pass.
        b->erase();
        board->clearPendingDeletes();
    }

    // writeMissile is handed only the missile, and the missile target expects the type ahead of
    // the body, so the type is not written separately here as it is for characters and banners.
    for(int type = 0; type < 8; type++) {
        const auto m = createMissile(board.get(), static_cast<eMissileType>(type));
        if(!m) continue;
        writeSeed(root / "missiles" / ("missile-" + std::to_string(type)), [&](eWriteStream& dst) {
            header(dst);
            writeMissile(dst, *m);
        });
    }

    {
        // The list owns its action through a unique pointer, and the board never receives it; the
        // writer takes the list directly.
        std::vector<std::unique_ptr<ePlannedAction>> actions;
        actions.push_back(std::make_unique<eRegrowForestAction>(tile));
        writeSeed(root / "planned" / "regrow", [&](eWriteStream& dst) {
            header(dst);
            writePlannedActions(dst, actions);
        });
    }

    {
        // One disaster of each kind is placed in the board's own lists, because writeDisasters
        // takes no argument but the stream and writes what the board holds.
        const auto quake = std::make_shared<eGameBoard::eEarthquake>();
        quake->startTile = tile;
        quake->tiles = {tile};
        board->earthquakes().push_back(quake);
        const auto wave = std::make_shared<eGameBoard::eTidalWave>();
        // The nested braces read from the outside in as the list of steps, one step, and one entry
        // for the tile; the lava flow and the landslide follow the same pattern.
        wave->steps = {{{tile, eTerrain::dry, 2}}};
        board->tidalWaves().push_back(wave);
        const auto lava = std::make_shared<eGameBoard::eLavaFlow>();
        lava->steps = {{{tile, 3}}};
        board->lavaFlows().push_back(lava);
        const auto slide = std::make_shared<eGameBoard::eLandSlide>();
        slide->steps = {{{tile, 1, 5}}};
        board->landslides().push_back(slide);
        writeSeed(root / "disasters" / "all", [&](eWriteStream& dst) {
            header(dst);
            board->writeDisasters(dst);
        });
        // The lists are emptied so that the seeds written later from this board do not start with
        // disasters under way.
        board->earthquakes().clear();
        board->tidalWaves().clear();
        board->lavaFlows().clear();
        board->landslides().clear();
    }

    // Each banner gets a city, a count of 4 and a position before it is written. The type goes
    // between the header and the body, as the banner needs its type when it is constructed.
    for(int type = 0; type <= 6; type++) {
        const auto banner =
                makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board.get());
        banner->setCityId(0);
        banner->setCurrentCityId(0);
        banner->setCount(4);
        banner->moveTo(tile->x(), tile->y());
        board->assignIoIds();
        writeSeed(root / "banners" / ("banner-" + std::to_string(type)), [&](eWriteStream& dst) {
            header(dst);
            dst.writeInt(type);
            banner->write(dst);
        });
        // The forces seed reuses the first banner while it is still on the board and has its id,
        // so it must be written before the banner is removed below. Its selector byte comes ahead
        // of the header, the opposite of the type in the banner seed.
        if(type == 0) {
            eEnlistedForces forces;
            forces.banners.push_back(banner);
            forces.aresGoes = true;
            forces.aresCity = 0;
            writeSeed(root / "forces" / "forces", [&](eWriteStream& dst) {
                dst.writeByte(3);
                header(dst);
                forces.write(dst);
            });
        }
        board->removeSoldierBanner(banner.get());
    }

    {
        // No smart pointer owns the handler, so it is deleted by hand once the seed is written;
        // its ids are assigned in between, while it exists.
        auto* const handler = new eInvasionHandler(board.get(), 0, nullptr, nullptr);
        board->assignIoIds();
        writeSeed(root / "invasions" / "land", [&](eWriteStream& dst) {
            header(dst);
            handler->write(dst);
        });
        delete handler;
    }

    // A root event of each kind with a follow-up and a template.
    for(int type = 0; type <= 40; type++) {
        // A null result means that the number has no event. The follow-up below asks for the same
        // type again, so it is only created for types that have passed this check.
        const auto e = createGameEvent(0, type, 0, board.get());
        if(!e) continue;
        e->setDateAndRepeats(eDate(2, 0, -1500), 30, 2);
        e->addSubEvent(createGameEvent(0, type, 1, board.get()));
        e->baseTrigger()->addEvent(createGameEvent(0, 34, 2, board.get()));
        writeSeed(root / "events" / ("event-" + std::to_string(type)), [&](eWriteStream& dst) {
            dst.writeInt(1);
            dst.writeInt(type);
            e->write(dst);
        });
    }

    // A square hippodrome track of four curves with a road beside it and
    // its record, written as a building section.
    {
        // The pieces are declared before the track and therefore outlive it, which matters because
        // the track is built from a plain pointer to the first of them.
        std::vector<std::shared_ptr<eHippodromePiece>> pieces;
        // The three arrays are read in step: piece 0 has kind 7 at (8, 0), piece 1 has kind 1 at
        // (12, 0), and so on round the square. With sides of 4 the pieces cover x from 8 to 15 and
        // y from 0 to 7 without overlapping.
        const int kinds[4] = {7, 1, 3, 5};
        const int xs[4] = {8, 12, 12, 8};
        const int ys[4] = {0, 0, 4, 4};
        for(int i = 0; i < 4; i++) {
            auto p = makeSelfRef<eHippodromePiece>(board.get(), 0);
            p->setKind(kinds[i]);
            p->setTileRect({xs[i], ys[i], 4, 4});
            // Links each piece with its 16 tiles in both directions, so the piece knows its tiles
            // and each tile knows its building. Positions for which no tile is found are skipped.
            for(int dx = 0; dx < 4; dx++) {
                for(int dy = 0; dy < 4; dy++) {
                    if(eTile* const t = tileAtXY(board.get(), xs[i] + dx, ys[i] + dy)) {
                        p->addUnderTile(t);
                        t->setBuilding(p);
                    }
                }
            }
            pieces.push_back(p);
        }
        eHippodrome track(0, board.get());
        // The loop is built from the first piece, so all four must already be linked to their
        // tiles.
        track.buildLoop(pieces.front().get());
        track.setHorses(4);
        board->assignIoIds();
        // The count comes first, then a type and a record for each building, then the track. The
        // count and the loop use the same list, so they agree as long as nothing joins or leaves
        // the board in between.
        writeSeed(fs::path(root) / "buildingsection" / "hippodrome", [&](eWriteStream& dst) {
            dst.writeInt(static_cast<int32_t>(board->buildings().size()));
            for(const eBuilding* const b : board->buildings()) {
                dst.writeInt(b->type());
                b->writeRecord(dst);
            }
            track.write(dst);
        });
        // The race is stopped and the tiles let go of their pieces before the block ends. The
        // inner loop walks a copy of the tile list, so a change to the piece's own list during the
        // loop cannot upset it.
        track.stopRace();
        for(const auto& p : pieces) {
            for(eTile* const t : std::vector<eTile*>(p->tiles())) t->setBuilding(nullptr);
        }
    }

    // A whole board: the small board with its walker, on a world of four
    // cities.
    {
        // Declared before the board that uses it, since the world has to outlive that board.
        eWorldBoard world;
        for(int i = 0; i < 4; i++) world.addCity(std::make_shared<eWorldCity>(i));
        world.setCityPlayer(0, 0);
        world.setActivePlayerId(0);
        const auto whole = makeFuzzBoard(&world);
        auto w = makeFuzzWalker(*whole);
        // A whole board gets four mebibytes instead of the one that writeSeed allows, which is why
        // this block repeats its steps: write to memory, check for failure, then save only the
        // used length.
        std::vector<char> buffer(1 << 22);
        eWriteStream dst(buffer.data(), buffer.size());
        header(dst);
        whole->write(dst);
        if(!dst.failed()) {
            std::ofstream out(root / "board" / "board", std::ios::binary);
            out.write(buffer.data(), static_cast<std::streamsize>(dst.length()));
        }
        // The walker leaves its tile and is released before the board is cleared, so nothing
        // outside the board still holds a character on it.
        w->changeTile(nullptr);
        w.reset();
        clearFuzzBoard(*whole);
    }

    // A campaign pack as the editor saves it: a small parent board, four
    // colony boards, a parent-city episode with a goal and a set-aside
    // record, written by writePack under a scratch program folder.
    {
        // The pack is saved under the parent of the overridden folder: with bin as the program
        // folder, the file appears in Adventures beside it. The scratch tree keeps this away from
        // any real program folder.
        const fs::path scratch = root / "campaign-scratch";
        fs::create_directories(scratch / "bin");
        setProgramFolderOverride((scratch / "bin").string() + "/");
        eCampaign campaign;
        campaign.create("Seed");
        campaign.parentBoard->resize(6, 6);
        for(int i = 0; i < 2; i++) campaign.worldBoard.addCity(std::make_shared<eWorldCity>(i));
        campaign.worldBoard.setCityPlayer(0, 0);
        campaign.parentBoard->addBoardCity(0);
        campaign.parentBoard->addBoardPlayer(0);
        // City 0 belongs to the parent board and city 1 to the first colony episode, so the two
        // cities added above are both referred to by the pack.
        campaign.colonyEpisodes[0]->worldCity = campaign.worldBoard.city(1);
        const auto goal = std::make_shared<eEpisodeGoal>();
        goal->type = 8;
        goal->target = static_cast<int>(eResourceType::wheat);
        goal->required = 4;
        campaign.parentEpisodes[0]->goals.push_back(goal);
        campaign.parentSetAsides.push_back(std::make_shared<eSetAside>(
                eSetAside{static_cast<int>(eResourceType::wheat), 4, campaign.worldBoard.city(0)}));
        // The pack is copied only if saving succeeded, and it replaces the seed of an earlier run.
        // The path follows from the name given to create, so changing Seed there means changing it
        // here as well.
        if(campaign.writePack()) {
            fs::copy_file(scratch / "Adventures" / "Seed" / "Seed.epak",
                          root / "campaign" / "campaign", fs::copy_options::overwrite_existing);
        }
        // The override is global to the program, so it is lifted before the scratch folder it
        // points to is removed.
        setProgramFolderOverride(std::nullopt);
        fs::remove_all(scratch);
    }

    // A saved game: a paused view with two bookmarks on a small parent
    // board of a campaign with one colony board.
    {
        fs::create_directories(root / "savedgame");
        eCampaign campaign;
        campaign.create("Seed");
        campaign.parentBoard->resize(6, 6);
        // Both colony lists are cut to one entry together, so boards and episodes stay paired by
        // index.
        campaign.colonyBoards.resize(1);
        campaign.colonyEpisodes.resize(1);
        eGameViewSettings view = eGameViewSettings::pausedDefaults();
        view.bookmarks = {{1, {1, 1}}, {4, {3, 2}}};
        // The saved game goes straight to a file stream, because its writer takes a standard
        // stream and not the memory stream used above.
        std::ofstream out(root / "savedgame" / "savedgame", std::ios::binary);
        writeSavedGame(out, view, campaign);
    }

    // Imploded blocks and map blocks of the older game's adventures.
    {
        const auto writeBytes = [](const fs::path& file, const ePakBytes& bytes) {
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        };
        fs::create_directories(root / "implode");
        ePakBytes varied;
        // The squares modulo 7 repeat every seven bytes while i / 97 slowly raises them, so the
        // data has repeats to find but is not uniform. For i = 100 the value is 4 + 1 = 5, and no
        // value exceeds 34, so the cast loses nothing.
        for(int i = 0; i < 3000; i++) varied.push_back(static_cast<uint8_t>((i * i) % 7 + i / 97));
        for(const int bits : {4, 5, 6}) {
            writeBytes(root / "implode" / ("varied" + std::to_string(bits)),
                       pakImplodedBlock(varied, bits));
        }
        writeBytes(root / "implode" / "literals", pakImplodedBlock(varied, 5, true));
        // A body with nothing before its end gives the shortest block, the case of no data at all.
        ePakBitWriter end(4);
        end.end();
        writeBytes(root / "implode" / "end", pakBlock(end.body()));
        ePakBytes cells(228 * 228 * 4);
        // Dividing by 4 first gives the four bytes of one cell the same value: bytes 56 to 59 are
        // cell 14 and hold 14 % 13 = 1. The grid has 228 * 228 * 4 = 207936 bytes, far more than
        // the varied data.
        for(size_t i = 0; i < cells.size(); i++) cells[i] = static_cast<uint8_t>(i / 4 % 13);
        writeBytes(root / "implode" / "grid", pakImplodedBlock(cells, 6));

        fs::create_directories(root / "classicmap");
        writeBytes(root / "classicmap" / "full", writePakMapBlock(variedPakMap(228)));
        writeBytes(root / "classicmap" / "small", writePakMapBlock(variedPakMap(24)));
        // The third map also carries a world of two cities with a route between them and a list of
        // 21 prices, parts that the two plain maps above are not given here.
        ePakMapSpec expansion = variedPakMap(60);
        ePakWorldWriter world(true);
        ePakCitySpec parent;
        parent.type = 0;
        world.addCity(parent);
        ePakCitySpec rival;
        rival.relationship = 1;
        rival.buys = {16, 17, 0, 0};
        world.addCity(rival);
        world.setRoute(0, 1);
        setPakWorld(expansion, world);
        expansion.prices.assign(21, 50);
        writeBytes(root / "classicmap" / "expansion", writePakMapBlock(expansion));
    }

    // The shared walker goes first and the board is cleared last, after every seed that needed
    // either has been written.
    walker->changeTile(nullptr);
    walker.reset();
    clearFuzzBoard(*board);
    return 0;
}
