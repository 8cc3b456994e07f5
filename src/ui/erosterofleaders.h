#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/emainmenu.h"

// The names of the folders directly inside the save root, in the order the
// file system gives them; files are skipped. Empty without a save root.
std::vector<std::string> listLeaders();

// Whether name may name a leader folder: not empty, at most 64 bytes, no
// "/" or "\", no control character, and neither "." nor "..".
bool validLeaderName(const std::string& name);
// Creates the leader's folder under the save root (and the save root when
// missing); an existing folder and its saves stay untouched. False, after a
// message, for an invalid name or when the folder cannot be made.
bool createLeader(const std::string& name);
// Removes the leader's folder with everything in it, but only when the name
// is valid and the folder is a real folder (not a link) whose canonical path
// lies directly under the save root's. False, after a message, otherwise.
bool deleteLeader(const std::string& name);

// The roster of leaders: the leader folders under the save root, with
// buttons to create, delete and choose a leader, and to go back to the main
// menu when a leader is set.
class eRosterOfLeaders : public eMainMenuBase {
public:
    using eAction = std::function<void()>;

    using eMainMenuBase::eMainMenuBase;

    // Builds the screen for the size the owner gave. showMainMenu runs
    // after a leader was chosen and for the back button; showRoster after a
    // leader was created or deleted, to list the folders again.
    void initialize(const eAction& showMainMenu, const eAction& showRoster);
};
