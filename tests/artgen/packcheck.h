#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace artgen::test {

// What one packed page must show: its size, and in each listed rectangle
// the hidden mark of that image (or, for a stub page, the page's number
// over the whole page).
struct PageCheck {
    std::string path;
    std::string sheet;
    int width = 0;
    int height = 0;
    struct Mark {
        int number = 0;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };
    std::vector<Mark> marks;
};

// Decodes every page with SDL_image from the bytes `bytesOf` gives and
// returns one line for each page of the wrong size and each mark that does
// not read back.
std::vector<std::string> checkPages(const std::vector<PageCheck>& pages,
                                    const std::function<std::vector<uint8_t>(const std::string&)>& bytesOf);

// Width and height of an image decoded with IMG_Load_RW, or {-1, -1}.
std::pair<int, int> decodedSize(const std::vector<uint8_t>& bytes);

} // namespace artgen::test
