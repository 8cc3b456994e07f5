#pragma once

#include <map>
#include <string>

// Fills the game text table for one test and puts the old table back when
// it goes out of scope.
class eGameTextsFill {
public:
    eGameTextsFill();
    ~eGameTextsFill();
    eGameTextsFill(const eGameTextsFill&) = delete;
    eGameTextsFill& operator=(const eGameTextsFill&) = delete;

    // Sets the text of group and index.
    eGameTextsFill& set(int group, int index, const std::string& text);

private:
    std::map<int, std::map<int, std::string>> mSaved;
};
