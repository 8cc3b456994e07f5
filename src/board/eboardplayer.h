#pragma once

class eGameBoard;

// A player who owns cities on the board.
class eBoardPlayer {
public:
    eBoardPlayer(int playerId, eGameBoard* board);

    eGameBoard* board() const { return mBoard; }
    int playerId() const { return mPlayerId; }
    int difficulty() const { return mDifficulty; }
    void setDifficulty(int d) { mDifficulty = d; }
    int treasury() const { return mTreasury; }

private:
    eGameBoard* const mBoard;
    int mPlayerId;
    int mDifficulty = 0;
    int mTreasury = 2500;
};
