// The readers of imploded blocks of QFile.
#include <cstdio>

#include "import/epakdecompressor.h"
#include "import/qfile.h"

namespace {
// Fills the grid's cells from the decoder, row by row, each cell taking
// cellBytes output bytes (little-endian); a row is not begun once the
// decoder failed, and cells after it stopped stay 0. Then the rest of the
// block is drained to its end marker. True when the block ended well.
bool fillGrid(ePakDecompressor& decoder, ePakGrid& grid) {
    const int w = grid.width();
    for(int row = 0; row < grid.height(); row++) {
        if(decoder.stopped() && !decoder.ended()) break;
        if(uint8_t* const cells = grid.byteRow(row)) {
            for(int column = 0; column < w && !decoder.stopped(); column++) {
                cells[column] = decoder.readByte();
            }
        } else if(int32_t* const cells = grid.intRow(row)) {
            for(int column = 0; column < w && !decoder.stopped(); column++) {
                uint8_t b[4] = {0, 0, 0, 0};
                decoder.readInt(b);
                const uint32_t v = static_cast<uint32_t>(b[0]) |
                                   (static_cast<uint32_t>(b[1]) << 8) |
                                   (static_cast<uint32_t>(b[2]) << 16) |
                                   (static_cast<uint32_t>(b[3]) << 24);
                cells[column] = static_cast<int32_t>(v);
            }
        }
    }
    if(!decoder.stopped()) decoder.drain();
    return decoder.ended();
}
}

std::unique_ptr<ePakGrid> QFile::readImplodedGrid(bool intCells) {
    if(!ok) return nullptr;
    if(atEnd()) {
        ok = false;
        return nullptr;
    }
    const int32_t n = readI32();
    auto grid = newGrid(intCells);
    if(!grid) return nullptr;
    ePakDecompressor decoder(*this, n);
    if(fillGrid(decoder, *grid)) return grid;
    // A failed 32-bit grid clears ok; a failed byte grid leaves it.
    if(intCells) ok = false;
    return nullptr;
}

std::unique_ptr<ePakGrid> QFile::readCompressedGrid() { return readImplodedGrid(false); }

std::unique_ptr<ePakGrid> QFile::readCompressedIntGrid() { return readImplodedGrid(true); }

std::vector<uint8_t> QFile::readCompressedBytes() {
    const int32_t n = readI32();
    ePakDecompressor decoder(*this, n);
    std::vector<uint8_t> bytes;
    while(!decoder.stopped()) {
        if(static_cast<int64_t>(bytes.size()) >= maxCompressedBytes) {
            // A hostile block can give about 190 times its size.
            decoder.fail("Output too large");
            std::printf("Imploded block larger than %lli bytes; the rest is left out\n",
                        static_cast<long long>(maxCompressedBytes));
            break;
        }
        const uint8_t b = decoder.readByte();
        // The call that meets the end marker gives the vector's last 0; one
        // that meets an error gives nothing.
        if(decoder.stopped() && !decoder.ended()) break;
        bytes.push_back(b);
    }
    return bytes;
}
