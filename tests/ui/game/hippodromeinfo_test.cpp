/*
 * Checks the lines of the hippodrome panel for tracks of different length, number of horses and
 * race state. The fixture places four real pieces on the board and builds the track from them;
 * track() sets length and horses, and open() returns the panel's lines without the title. The
 * panel reads the track through a raw pointer, so the track has to exist before it is opened.
 */
#include <gtest/gtest.h>

#include "buildings/culture/ehippodrome.h"
#include "buildings/culture/ehippodromepiece.h"
#include "infopaneltestutil.h"
#include "ui/game/ehippodromeinfowidget.h"

namespace {

// Four curves in a 2 x 2 block of pieces close a loop: kind 7 at (16, 0),
// 1 at (20, 0), 3 at (20, 4) and the start, kind 5, at (16, 4). Longer
// tracks repeat the second piece in the middle of the list, which is all
// the panel reads.
class HippodromeInfo : public eInfoPanelTest {
protected:
    HippodromeInfo() {
        makeBoard(30, 60);
        makeView();
        const int kinds[4] = {7, 1, 3, 5};
        const int xs[4] = {16, 20, 20, 16};
        const int ys[4] = {0, 0, 4, 4};
        for(int i = 0; i < 4; i++) {
            auto p = makeSelfRef<eHippodromePiece>(mBoard.get(), 0);
            p->setKind(kinds[i]);
            p->setTileRect({xs[i], ys[i], p->width(), p->height()});
            p->setCentreTile(tileAtXY(mBoard.get(), xs[i], ys[i]));
            for(int dx = 0; dx < p->width(); dx++) {
                for(int dy = 0; dy < p->height(); dy++) {
                    eTile* const t = tileAtXY(mBoard.get(), xs[i] + dx, ys[i] + dy);
                    // A fatal assertion cannot be used in a constructor, so a missing tile is
                    // reported here and skipped on the next line.
                    EXPECT_NE(t, nullptr);
                    if(!t) continue;
                    // Piece and tile are linked in both directions.
                    p->addUnderTile(t);
                    t->setBuilding(p);
                }
            }
            mPieces.push_back(p);
        }
        mTrack = std::make_unique<eHippodrome>(0, mBoard.get());
    }
    ~HippodromeInfo() override {
        // The panel goes first because it was given a raw pointer to the track. The pieces, which
        // the track also knows by raw pointer, go last with the members.
        mPanel.reset();
        mTrack.reset();
    }
    // A loop of n pieces (n >= 4): complete; n = 3: the first three, open.
    void track(int n, int horses) {
        if(n == 4) {
            mTrack->buildLoop(mPieces[0].get());
        } else if(n == 3) {
            for(int i = 0; i < 3; i++) mTrack->appendPiece(mPieces[static_cast<size_t>(i)].get(), 1);
        } else {
            mTrack->appendPiece(mPieces[0].get(), 1);
            // One first piece, n - 2 repeats and one last piece: for n = 20 that is 1 + 18 + 1.
            for(int i = 0; i < n - 2; i++) mTrack->appendPiece(mPieces[1].get(), 2);
            mTrack->appendPiece(mPieces[3].get(), 0);
        }
        // A fatal failure only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_EQ(mTrack->pieceCount(), n);
        ASSERT_EQ(mTrack->isComplete(), n >= 4);
        mTrack->setHorses(horses);
    }
    std::vector<std::string> open() {
        mPanel = std::make_unique<eHippodromeInfoWidget>(&mWindow, mView, true, true);
        mPanel->initialize(mTrack.get());
        auto lines = texts(mPanel.get());
        EXPECT_EQ(lines.at(0), t(167, 0));
        // The title is checked once here and removed, so the expected lists hold only the lines
        // below it.
        lines.erase(lines.begin());
        return lines;
    }
    static std::string length(int n) { return t(167, 12) + " " + std::to_string(n) + " " + t(167, 13); }
    static std::string prize(int p) { return t(167, 14) + " " + std::to_string(p) + " " + t(167, 15); }

    std::vector<std::shared_ptr<eHippodromePiece>> mPieces;
    std::unique_ptr<eHippodrome> mTrack;
    std::unique_ptr<eHippodromeInfoWidget> mPanel;
};

TEST_F(HippodromeInfo, LinesByLengthAndHorses) {
    struct eCase {
        int pieces;
        int horses;
        std::vector<std::string> lines;
    };
    // 20 pieces need 4 horses and 130 need 12. One horse fewer replaces the length text and the
    // prize with the need and the count.
    const eCase cases[] = {
        // Never complete: open and its length, whatever the horses.
        {3, 5, {t(167, 2), length(3)}},
        // Short of horses: the need and the count, no prize.
        {20, 3, {length(20), t(167, 18) + " 4 " + t(167, 19), "3 " + t(167, 20)}},
        {20, 4, {t(167, 6), length(20), prize(20), "4 " + t(167, 21)}},
        {130, 12, {t(167, 10), length(130), prize(200), "12 " + t(167, 21)}},
        {130, 11, {length(130), t(167, 18) + " 12 " + t(167, 19), "11 " + t(167, 20)}},
    };
    for(const eCase& c : cases) {
        // Pieces and horses in one number: 2003 is 20 pieces with 3 horses.
        SCOPED_TRACE(c.pieces * 100 + c.horses);
        // Pieces are only ever appended, so each case needs an empty track.
        mTrack = std::make_unique<eHippodrome>(0, mBoard.get());
        ASSERT_NO_FATAL_FAILURE(track(c.pieces, c.horses));
        EXPECT_EQ(open(), c.lines);
        EXPECT_EQ(mPanel->width(), 480);
        EXPECT_EQ(mPanel->height(), 400);
    }
}

TEST_F(HippodromeInfo, TheLengthTextSkipsFiveAndSeven) {
    // Both ends of each range, which doubles every time: 4 to 7 gives 3, 8 to 15 gives 4, 16 to 31
    // gives 6, and so on up to 10 from 128 on.
    const int bounds[][2] = {{4, 3},  {7, 3},  {8, 4},   {15, 4},  {16, 6},  {31, 6},
                             {32, 8}, {63, 8}, {64, 9}, {127, 9}, {128, 10}, {400, 10}};
    for(const auto& b : bounds) EXPECT_EQ(hippodromeLengthTextIndex(b[0]), b[1]) << b[0];
}

TEST_F(HippodromeInfo, ARunningRaceIsSaidOnce) {
    ASSERT_NO_FATAL_FAILURE(track(4, 4));
    mTrack->startRace();
    ASSERT_TRUE(mTrack->isRacing());
    // With a single racing horse, a line repeated per horse would go unnoticed.
    ASSERT_GE(mTrack->racingHorses().size(), 2u);
    const std::vector<std::string> expected = {t(167, 1), t(167, 3), length(4), prize(10),
                                               "4 " + t(167, 21)};
    EXPECT_EQ(open(), expected);
}

}  // namespace
