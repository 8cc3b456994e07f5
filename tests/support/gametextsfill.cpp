/*
 * Keeps a copy of the global text table, empties the table, and assigns the copy back on
 * destruction.
 */
#include "support/gametextsfill.h"

#include "text/egametexts.h"

eGameTextsFill::eGameTextsFill() : mSaved(gameTexts) {
    gameTexts.clear();
}

eGameTextsFill::~eGameTextsFill() {
    gameTexts = mSaved;
}

eGameTextsFill& eGameTextsFill::set(int group, int index,
                                    const std::string& text) {
    gameTexts[group][index] = text;
    return *this;
}
