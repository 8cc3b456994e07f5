#pragma once

#include <cstdint>
#include <fstream>
#include <string>

// A reader of the older game's adventure files: a binary input stream with
// a byte limit (the file's size when it was opened) and a sticky ok flag
// that a read reaching the limit clears. Values are little-endian.
class QFile : public std::ifstream {
public:
    // Opens the file for binary input and measures its size; ok is set
    // only when the file opened.
    explicit QFile(const std::string& path);

    // The next byte; at the limit ok is cleared and 0 returned. Reads
    // whatever ok is.
    uint8_t readU8();
    // Two bytes; 0 at once while ok is clear. With fewer than two left it
    // consumes them, clears ok and gives 0.
    uint16_t readU16();
    // Moves the read position to an absolute offset, whatever ok is.
    void seek(int64_t offset);
    // Sets isVersion2 when the byte at 39165 is 0xFF and, for such a
    // file, isAtlantean when the byte at 7788 is not 0. A file too short
    // for the first byte clears ok.
    void probeVersion();

    // The file's size in bytes: reads are allowed below this position.
    int64_t limit() const { return mLimit; }

    bool ok = false;
    bool isVersion2 = false;
    bool isAtlantean = false;

private:
    // Bytes that can be read from the position before the limit.
    int64_t available();

    int64_t mLimit = 0;
};
