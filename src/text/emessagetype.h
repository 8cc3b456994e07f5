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

// A message whose body holds "[reason_phrase]", with the phrase used when
// the record gives no reason.
struct eReasonMessage {
    eMessageType message;
    std::string noReason;
};
