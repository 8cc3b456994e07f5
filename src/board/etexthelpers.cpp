/*
 * Small string helpers, some editing the text in place, with the markup conversion built on
 * replaceAll.
 */
#include "board/etexthelpers.h"

bool replaceFirst(std::string& text, const std::string& from,
                  const std::string& to) {
    // An empty from is found at position 0, so to is then put in front of the text.
    const size_t pos = text.find(from);
    if(pos == std::string::npos) return false;
    text.replace(pos, from.size(), to);
    return true;
}

void replaceAll(std::string& text, const std::string& placeholder,
                const std::string& replacement) {
    // An empty placeholder would be found at start again and again, and the loop would never end.
    if(placeholder.empty()) return;
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    while(true) {
        const size_t pos = text.find(placeholder, start);
        if(pos == std::string::npos) break;
        result.append(text, start, pos - start);
        result += replacement;
        // Skips past the match in the source text: replacing "a" by "aa" in "aba" gives "aabaa"
        // and stops.
        start = pos + placeholder.size();
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

std::string fileNameOf(const std::string& path) {
    const size_t pos = path.rfind('/');
    if(pos == std::string::npos) return path;
    // A path that ends in '/' gives an empty name.
    return path.substr(pos + 1);
}

void convertTextMarkup(std::string& text) {
    // A mark at the very start opens no line: "@L" there goes, "@P" there
    // only indents. Only the first mark counts as the start.
    if(text.starts_with("@L")) text.erase(0, 2);
    replaceAll(text, "@L", "\n");
    // Has to come before the general replacement, which would put two line breaks ahead of the
    // first paragraph.
    if(text.starts_with("@P")) text.replace(0, 2, "   ");
    replaceAll(text, "@P", "\n\n   ");
}

int indexOfString(const std::vector<std::string>& list, const std::string& text) {
    for(size_t i = 0; i < list.size(); i++) {
        if(list[i] == text) return static_cast<int>(i);
    }
    return -1;
}
