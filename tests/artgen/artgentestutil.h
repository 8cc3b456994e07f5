#pragma once

#include <string>

#include "model.h"
#include "parser.h"

namespace artgen::test {

// A small pack list: one interface sheet, a sheet whose pages at 60 are
// 1-17, ordinary one-page sheets, an all-large sheet at 45 and 60, a
// picture and a title.
inline const char* kFixturePacks = R"(interface ui
pages baths 15=0 30=0 45=0 60=1-17
pages walker
pages chariot
pages hoplite
pages peddler
pages goddess
pages astronomer
pages theater 15=0 30=0 45=1 60=1
pages tall 15=0 30=0 45=0 60=0-1
pages spare noframes
picture Pic.jpg at 15,30 size 64x48
map Map.JPG at 30 size 96x64
title Title.jpg size 64x48
)";

inline const char* kFixturePalette = R"(colour ink #1E1E1E
colour health #5FB0C8
colour vendor #E8C83C
)";

// A model of the fixture lists and one description file "t.art".
inline Model modelOf(const std::string& desc, const std::string& packs = kFixturePacks,
                     const std::string& pins = "", const std::string& palette = kFixturePalette) {
    Model m;
    readPacks(packs, "art/packs.art", m);
    readPalette(palette, "art/palette.art", m);
    readPins(pins, "art/pins.txt", m);
    m.descFiles.push_back("t");
    readDesc(desc, "art/desc/t.art", m);
    return m;
}

} // namespace artgen::test
