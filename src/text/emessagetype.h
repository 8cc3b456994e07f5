#pragma once

#include <string>

// One event message: its title, its body and their condensed forms.
struct eMessageType {
    std::string title;
    std::string text;
    std::string condensedTitle;
    std::string condensedText;
};

// A reason phrase in its full and condensed forms.
struct eMessagePair {
    std::string text;
    std::string condensedText;
};
