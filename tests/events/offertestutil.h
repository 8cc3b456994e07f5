#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "board/eeventdata.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/storage/estoragebuilding.h"
#include "eventtestutil.h"

// The event world with its messages recorded and warehouses to fill.
struct eMessageWorld : public eEventWorld {
    eMessageWorld() {
        board->setEventHandler([this](eEvent code, eEventData& ed) {
            messages.emplace_back(code, ed);
        });
    }

    // A warehouse of the city with room left for the resource.
    std::shared_ptr<eStorageBuilding> warehouse(eCityId cityId, eResourceType r, int room) {
        auto w = std::make_shared<eStorageBuilding>(board.get(), eBuildingType::warehouse, 3, 3,
                                                    12, 0xfff40, cityId, 8);
        w->add(r, w->spaceLeft(r) - room);
        stores.push_back(w);
        recount();
        return w;
    }

    // The cities' stock tables follow their storages.
    void recount() {
        for(const auto& c : board->cities()) c->recountResources();
    }

    int code(size_t i) const { return static_cast<int>(messages.at(i).first); }
    eEventData& data(size_t i) { return messages.at(i).second; }

    std::vector<std::pair<eEvent, eEventData>> messages;
    std::vector<std::shared_ptr<eStorageBuilding>> stores;
};

// The saved form of one event body: written into a buffer and read back
// into a new event of the same type, with the fix-ups run.
struct eEventBytes {
    std::vector<char> fData = std::vector<char>(1 << 16);
    size_t fLength = 0;

    void write(const eGameEvent& e) {
        eWriteStream dst(fData.data(), fData.size());
        e.write(dst);
        fLength = dst.length();
    }
    std::vector<char> bytes() const {
        return std::vector<char>(fData.begin(), fData.begin() + static_cast<long>(fLength));
    }
    // The error of reading the bytes into the event; empty on success.
    std::string read(eGameEvent& e) const {
        eReadStream src(fData.data(), fLength);
        e.read(src);
        if(src.failed()) return src.error();
        src.handleFixups();
        if(src.remaining() != 0) return "bytes left over";
        return {};
    }
    // Overwrites the int32 at the byte offset.
    void poke(size_t offset, int32_t value) {
        for(int i = 0; i < 4; i++) {
            fData[offset + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
        }
    }
};
