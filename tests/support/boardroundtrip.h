#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class eGameBoard;
class eWorldBoard;

// A whole board written and read back the way a saved game is, for tests
// that check what survives a save.

// The board's body as a save writes it (no format header); a failed write
// is reported as a test failure.
std::vector<char> writeBoardBytes(eGameBoard& board);

// A board read the way its owner loads one: read, fix-ups, then the
// post-load steps. The board is empty when the load failed.
struct eLoadedBoard {
    std::shared_ptr<eGameBoard> board;
    std::string error;
    int64_t left = -1;
};

// Reads a body written by writeBoardBytes behind a format header, which
// gives the version the bodies of the objects are read in.
eLoadedBoard loadBoardBytes(eWorldBoard* world, const std::vector<char>& bytes);

// Writes the board and reads it into a new board of the world; null (with a
// test failure naming the error) when the write or the read failed.
std::shared_ptr<eGameBoard> saveAndLoadBoard(eGameBoard& board, eWorldBoard* world);
