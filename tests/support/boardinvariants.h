#pragma once

#include <memory>
#include <string>
#include <vector>

class eGameBoard;
class eBoardCity;

// What play must keep true on a board, checked for one city: its goods
// (held, carried and in transit against what its ledger says was made,
// used and lost since the check was made), its people against its houses,
// every character and building against the tiles that list them, no saved
// int of any object at an int limit, and every worker's copy of the board
// equal to a full copy. Long runs call run() once a game month.
class eBoardInvariants {
public:
    // Takes the goods held now as the start.
    eBoardInvariants(eGameBoard& board, eBoardCity& city);
    ~eBoardInvariants();

    // The faults found (at most 20); empty when all holds.
    std::vector<std::string> run();
    // run(), as one line per fault; empty when all holds.
    std::string runAndDescribe();

private:
    class eImpl;
    std::unique_ptr<eImpl> mImpl;
};
