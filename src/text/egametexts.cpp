#include "text/egametexts.h"

std::map<int, std::map<int, std::string>> gameTexts;
std::map<int, eGameMessage> gameMessages;
std::map<std::string, std::string> languageTexts;

const std::string& gameText(int group, int index) {
    return gameTexts[group][index];
}

const std::string& languageText(const std::string& key) {
    return languageTexts[key];
}

const eGameMessage& gameMessage(int id) {
    return gameMessages[id];
}
