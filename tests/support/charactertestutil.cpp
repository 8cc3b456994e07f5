/*
 * Makes walkable predicates out of tile lists, and sends an action through its saved form and
 * back, checking that the read ends exactly where the write did.
 */
#include "support/charactertestutil.h"

#include <gtest/gtest.h>

#include "board/ereadstream.h"
#include "board/etilebase.h"
#include "board/ewritestream.h"

std::shared_ptr<eWalkableObject> tilesOnly(int offsetX, std::set<std::pair<int, int>> tiles) {
    return std::make_shared<eTestWalkable>([offsetX, tiles](const eTileBase* t) {
        // With offsetX 10, the board tile (12, 3) is looked up as (2, 3), and a null tile is
        // turned away earlier, by eTestWalkable::test().
        return tiles.count({t->x() - offsetX, t->y()}) > 0;
    });
}

std::vector<char> bytesOf(const eCharacterAction& a) {
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    writeCharacterAction(dst, &a);
    buffer.resize(dst.length());
    return buffer;
}

std::shared_ptr<eCharacterAction> roundTrip(const eCharacterAction& a, eCharacter* c,
                                            std::vector<char>* bytes) {
    const std::vector<char> buffer = bytesOf(a);
    if(bytes) *bytes = buffer;
    eReadStream src(buffer.data(), buffer.size());
    auto result = readCharacterAction(src, c);
    EXPECT_FALSE(src.failed()) << src.error();
    EXPECT_EQ(src.position(), buffer.size());
    src.handleFixups();
    return result;
}
