#include "text/egametexts.h"

#include <climits>
#include <cstdio>
#include <fstream>

#include "app/egamedirectory.h"
#include "board/etexthelpers.h"
#include "text/ekeyvaluefile.h"

std::map<int, std::map<int, std::string>> gameTexts;
std::map<int, eGameMessage> gameMessages;
std::map<std::string, std::string> languageTexts;
bool gameTextsLoaded = false;

const std::string& gameText(int group, int index) {
    return gameTexts[group][index];
}

const std::string& languageText(const std::string& key) {
    return languageTexts[key];
}

std::string numberedLanguageText(const std::string& key, size_t n) {
    std::string text = languageText(key);
    replaceFirst(text, "%1", std::to_string(n));
    return text;
}

const eGameMessage& gameMessage(int id) {
    return gameMessages[id];
}

bool loadGameTexts() {
    if(gameTextsLoaded) return false;
    // Set first, so that a failed load is not tried again.
    gameTextsLoaded = true;
    const std::string base = programFolder();
    readTextXml(gameTexts, base + "../Tesk_Text.xml");
    readMessageXml(gameMessages, base + "../Tesk_MM.xml");
    return readKeyValueFile(base + "../Text/language.txt", languageTexts);
}

bool readQuotedNumber(const std::string& line, int start, int& next, int& value) {
    next = start;
    const int size = static_cast<int>(line.size());
    if(start < 0 || start >= size) return false;
    next = start + 1;
    if(line[start] != '"' || next >= size) return false;
    long long number = 0;
    bool digits = false;
    bool tooLarge = false;
    for(; next < size && line[next] != '"'; next++) {
        const char c = line[next];
        if(c < '0' || c > '9') return false;
        digits = true;
        number = number * 10 + (c - '0');
        // Keep the running number small; the result is refused anyway.
        if(number > INT_MAX) {
            tooLarge = true;
            number = INT_MAX + 1LL;
        }
    }
    // Two quotes side by side, or more than an int holds: no sound number.
    if(!digits || tooLarge) return false;
    value = static_cast<int>(number);
    if(next >= size) return false;
    next++;
    return true;
}

namespace {
// Reads the lines of a text file and hands handleLine each line that holds
// more than blanks, with the position of its first character after the
// leading blanks (tabs are not skipped). False when the file cannot be
// opened.
template <typename Handler>
bool gameTextsReadLines(const std::string& path, Handler handleLine) {
    std::ifstream file(path, std::ios::binary);
    if(!file) {
        printf("File missing %s\n", path.c_str());
        return false;
    }
    std::string line;
    while(std::getline(file, line)) {
        // A carriage return before the line feed belongs to the line break.
        if(!line.empty() && line.back() == '\r') line.pop_back();
        const size_t tag = line.find_first_not_of(' ');
        if(tag == std::string::npos) continue;
        handleLine(line, static_cast<int>(tag));
    }
    return true;
}

bool gameTextsTagAt(const std::string& line, int pos, const std::string& tag) {
    return line.compare(pos, tag.size(), tag) == 0;
}

// The text of an element from from up to the first '<' or the line's end.
std::string gameTextsTextFrom(const std::string& line, int from) {
    const size_t end = line.find('<', from);
    return line.substr(from, end == std::string::npos ? std::string::npos :
                                                         end - from);
}

// Reads the id of a "<tag id=" line whose quote stands at start. The id
// counts only when at least one character follows its closing quote.
bool gameTextsReadId(const std::string& line, int start, int& id) {
    int next = 0;
    int value = 0;
    if(!readQuotedNumber(line, start, next, value)) return false;
    if(next >= static_cast<int>(line.size())) return false;
    id = value;
    return true;
}

// For "<title " and "<subtitle ": the text after the first '>' following
// the tag; false when there is no '>' or nothing follows it.
bool gameTextsTextAfterGreater(const std::string& line, int from, std::string& text) {
    const size_t gt = line.find('>', from);
    if(gt == std::string::npos || gt + 1 >= line.size()) return false;
    text = gameTextsTextFrom(line, static_cast<int>(gt + 1));
    return true;
}
}

bool readTextXml(std::map<int, std::map<int, std::string>>& table,
                 const std::string& path) {
    static const std::string groupTag = "<group id=";
    static const std::string stringTag = "<string id=";
    std::map<int, std::string>* group = nullptr;
    return gameTextsReadLines(path, [&](const std::string& line, int tag) {
        if(gameTextsTagAt(line, tag, groupTag)) {
            int id = 0;
            const int start = tag + static_cast<int>(groupTag.size());
            if(gameTextsReadId(line, start, id)) group = &table[id];
        } else if(gameTextsTagAt(line, tag, stringTag)) {
            int next = 0;
            int index = 0;
            const int start = tag + static_cast<int>(stringTag.size());
            if(!readQuotedNumber(line, start, next, index)) return;
            // The character after the closing quote is the tag's '>'.
            if(next >= static_cast<int>(line.size()) || !group) return;
            (*group)[index] += gameTextsTextFrom(line, next + 1);
        }
    });
}

bool readMessageXml(std::map<int, eGameMessage>& table,
                    const std::string& path) {
    static const std::string messageTag = "<message id=";
    static const std::string titleTag = "<title ";
    static const std::string contentTag = "<content>";
    static const std::string subtitleTag = "<subtitle ";
    eGameMessage* message = nullptr;
    return gameTextsReadLines(path, [&](const std::string& line, int tag) {
        std::string text;
        if(gameTextsTagAt(line, tag, messageTag)) {
            int id = 0;
            const int start = tag + static_cast<int>(messageTag.size());
            if(gameTextsReadId(line, start, id)) message = &table[id];
        } else if(gameTextsTagAt(line, tag, titleTag)) {
            const int from = tag + static_cast<int>(titleTag.size());
            if(message && gameTextsTextAfterGreater(line, from, text)) {
                message->title += text;
            }
        } else if(gameTextsTagAt(line, tag, contentTag)) {
            const int from = tag + static_cast<int>(contentTag.size());
            if(message && from < static_cast<int>(line.size())) {
                message->content += gameTextsTextFrom(line, from);
            }
        } else if(gameTextsTagAt(line, tag, subtitleTag)) {
            const int from = tag + static_cast<int>(subtitleTag.size());
            if(message && gameTextsTextAfterGreater(line, from, text)) {
                message->subtitle += text;
            }
        }
    });
}
