#pragma once

#include <string>

#include "ui/ebuttonbase.h"

// An entry of the mythology advisor: a gold text in the tiny font that
// turns white while the pointer is over it.
class eMythologyButton : public eButtonBase {
public:
    using eButtonBase::eButtonBase;

    void initialize(const std::string& text);
};
