#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/egameviewsettings.h"

class eCampaign;
class eGameBoard;

// The format tag of saved games; campaign packs carry another one.
inline constexpr const char* savedGameTag = "eTesk.et";

// The board of the campaign's current episode (the colony episode at the
// colony index in a colony episode, else the parent-city episode at the
// parent index); null when that episode or its board is missing.
eGameBoard* currentEpisodeBoard(const eCampaign& campaign);

// Writes the saved-game bytes into dst: the format header, the view state
// and the campaign body. False when the stream failed.
bool writeSavedGame(std::ostream& dst, const eGameViewSettings& view,
                    const eCampaign& campaign);
// Saves into the file at path: creates the folders above it, writes a
// temporary file beside it, checks it and renames it over the target, so a
// failed save leaves an earlier file as it was. False, after a message
// naming the path, when anything fails.
bool saveGameFile(const std::string& path, const eGameViewSettings& view,
                  const eCampaign& campaign);

// Reads a saved game from src: header, view state, campaign body, then the
// reference fix-ups and the range checks of what play follows (the
// bookmarks on the current board); then the boards are finished and the
// campaign's texts and tuning numbers loaded. path names the file in messages. A file
// that cannot be opened gives false silently; a wrong tag prints the
// invalid-file message, a newer version a warning before reading on; any
// other failure prints the field that failed and the path. On failure view
// and campaign are untouched.
bool readSavedGame(std::istream& src, const std::string& path, eGameViewSettings& view,
                   std::shared_ptr<eCampaign>& campaign);
bool loadGameFile(const std::string& path, eGameViewSettings& view,
                  std::shared_ptr<eCampaign>& campaign);
