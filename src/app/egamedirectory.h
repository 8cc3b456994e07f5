#pragma once

#include <optional>
#include <string>

// The folder that holds the executable, as SDL reports it (with its trailing
// separator); empty when SDL cannot tell. Asked again at each call, so every
// path below always starts with the folder the program runs from.
std::string programFolder();
// Makes programFolder answer folder instead of asking SDL (tests point it at
// a temporary folder); std::nullopt asks SDL again.
void setProgramFolderOverride(std::optional<std::string> folder);

// The older game's installation folder. File and folder names are appended
// to it directly, so it ends with a separator. Set once by findGameDataDir.
extern std::string gameDataDirectory;

// Sets gameDataDirectory: the first line of "../tesk_path.txt" (a folder
// relative to the program folder, or an absolute one) when the file holds
// one, else the program folder + "../../". Prints nothing.
void findGameDataDir();

// The program's own files, in the folder above the program folder.
std::string settingsPath();
std::string interfacePackPath();
// The pack of texture size 0 to 3 ("../i15.e" to "../i60.e"); empty for any
// other size.
std::string sizePackPath(int size);
std::string adventuresDirectory();
std::string saveRootDirectory();

// The older game's files.
std::string gameAdventuresDirectory();
// gameDataDirectory followed directly by relativePath.
std::string gameDataPath(const std::string& relativePath);
