#pragma once

#include <map>
#include <string>

// One message of the game messages table.
struct eGameMessage {
    std::string title;
    std::string content;
    std::string subtitle;
};

// The process-wide text tables: game texts by group and index, game
// messages by id and translations by key. They are filled once by the text
// loader (tests fill them directly); look-ups on the main thread only.
extern std::map<int, std::map<int, std::string>> gameTexts;
extern std::map<int, eGameMessage> gameMessages;
extern std::map<std::string, std::string> languageTexts;

// The text of that index in that group. A missing group or index (-1
// included) is added with the empty text, which is returned; the reference
// stays valid for the rest of the run.
const std::string& gameText(int group, int index);
// The translation of key; a missing key is added with the empty text.
const std::string& languageText(const std::string& key);
// The message of that id; a missing id is added empty.
const eGameMessage& gameMessage(int id);
