#pragma once

#include <cstddef>
#include <map>
#include <string>

// One message of the game messages table.
struct eGameMessage {
    std::string title;
    std::string content;
    std::string subtitle;

    friend bool operator==(const eGameMessage&, const eGameMessage&) = default;
};

// The process-wide text tables: game texts by group and index, game
// messages by id and translations by key. They are filled once by
// loadGameTexts; look-ups on the main thread only.
extern std::map<int, std::map<int, std::string>> gameTexts;
extern std::map<int, eGameMessage> gameMessages;
extern std::map<std::string, std::string> languageTexts;
// Set by the first call of loadGameTexts, so the texts are read at most once.
extern bool gameTextsLoaded;

// The text of that index in that group. A missing group or index (-1
// included) is added with the empty text, which is returned; the reference
// stays valid for the rest of the run.
const std::string& gameText(int group, int index);
// The translation of key; a missing key is added with the empty text.
const std::string& languageText(const std::string& key);
// The translation of key with its first "%1" replaced by n.
std::string numberedLanguageText(const std::string& key, size_t n);
// The message of that id; a missing id is added empty.
const eGameMessage& gameMessage(int id);

// Fills the three tables once from the folder above the program folder:
// "../Tesk_Text.xml", "../Tesk_MM.xml" and "../Text/language.txt". Returns
// whether the translations file was read; false without reading anything
// when the texts were loaded before.
bool loadGameTexts();

// Read one file of the line-based XML-like format into table, appending
// texts to the entries they name. False, after printing "File missing", only
// when the file cannot be opened; malformed lines are skipped silently.
bool readTextXml(std::map<int, std::map<int, std::string>>& table,
                 const std::string& path);
bool readMessageXml(std::map<int, eGameMessage>& table,
                    const std::string& path);

// Reads "digits" with its opening quote at start. On success value holds
// the number and next is just past the closing quote. Fails at the end of
// the line, without either quote, on any character other than a digit
// between them, and when there is no digit or the number exceeds an int.
bool readQuotedNumber(const std::string& line, int start, int& next, int& value);
