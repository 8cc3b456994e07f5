#pragma once

#include <functional>
#include <string>

#include "ui/eframedwidget.h"

// A title, a question and a cancel and an accept button; either button runs
// its action (when set) and closes the dialog after the frame.
class eQuestionWidget : public eFramedWidget {
public:
    explicit eQuestionWidget(eMainWindow* window) : eFramedWidget(window) { setType(0); }

    void initialize(const std::string& title, const std::string& text,
                    std::function<void()> acceptAction, std::function<void()> cancelAction);
};

// A title, a message and a fixed hint line; closed by whoever shows it.
class eMessageWidget : public eFramedWidget {
public:
    explicit eMessageWidget(eMainWindow* window) : eFramedWidget(window) { setType(0); }

    void initialize(const std::string& title, const std::string& text);
};
