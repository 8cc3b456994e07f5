#include "board/eboardplayer.h"

eBoardPlayer::eBoardPlayer(int playerId, eGameBoard* board)
    : mBoard(board), mPlayerId(playerId) {}
