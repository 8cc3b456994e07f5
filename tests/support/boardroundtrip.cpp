/*
 * Serialises a board into a 16 MiB buffer trimmed to the bytes written, and loads such bytes into
 * a fresh board. The load puts a format header in front, reads the body, resolves the fix-ups and
 * only then runs the post-load step. Stream failures surface as test failures or as the error
 * text.
 */
#include "support/boardroundtrip.h"

#include <gtest/gtest.h>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/ewritestream.h"

std::vector<char> writeBoardBytes(eGameBoard& board) {
    std::vector<char> buffer(size_t(1) << 24);
    eWriteStream dst(buffer.data(), buffer.size());
    board.write(dst);
    EXPECT_FALSE(dst.failed()) << dst.error();
    buffer.resize(dst.length());
    return buffer;
}

eLoadedBoard loadBoardBytes(eWorldBoard* world, const std::vector<char>& bytes) {
    eLoadedBoard result;
    auto board = makeSelfRef<eGameBoard>(world);
    board->threadPool().setHardwareConcurrency(2);
    std::vector<char> file(64);
    eWriteStream header(file.data(), file.size());
    header.writeFormatHeader("test");
    file.resize(header.length());
    file.insert(file.end(), bytes.begin(), bytes.end());
    eReadStream src(file.data(), file.size());
    src.readFormatHeader();
    const bool ok = board->read(src);
    EXPECT_EQ(ok, !src.failed());
    // The second failed() check comes after this, so a fix-up that fails the stream also leaves
    // the board empty.
    if(!src.failed()) src.handleFixups();
    result.left = src.remaining();
    if(src.failed()) {
        result.error = src.error();
        return result;
    }
    board->afterLoad();
    result.board = board;
    return result;
}

std::shared_ptr<eGameBoard> saveAndLoadBoard(eGameBoard& board, eWorldBoard* world) {
    eLoadedBoard back = loadBoardBytes(world, writeBoardBytes(board));
    EXPECT_TRUE(back.board) << back.error;
    return back.board;
}
