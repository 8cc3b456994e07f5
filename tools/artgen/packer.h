#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sizes.h"

namespace artgen {

// One row of a table to lay out: its size at the table's tile height, or
// absent (an empty row, which takes no room).
struct PackItem {
    bool present = false;
    int w = 0;
    int h = 0;
    // A pre-placed rectangle: reserved on its page before the others pack.
    struct PinAt {
        int page = 0;
        int x = 0;
        int y = 0;
    };
    std::optional<PinAt> pin;
};

struct Placed {
    int page = -1;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const Placed&) const = default;
};

struct PackOptions {
    int pageSide = kPageSide;
    // Above this in either dimension an image is alone on a page of its own.
    int largeSide = kLargeSide;
};

// A row the packer cannot place as asked.
class PackError : public std::runtime_error {
public:
    PackError(int row, const std::string& message) : std::runtime_error(message), row(row) {}
    int row;
};

// Lays out one table in row order. A large image takes a page of its own
// at (0, 0), pages 1, 2, ... in row order. Every other image goes to the
// first open page (0, 1, ...) with room, at the free position of least y,
// then least x, found over the page's maximal free rectangles; a new page
// opens only when no open page has room. Pinned rows reserve their
// rectangles first, and the pages they name are open from the start.
// Throws PackError for a pin off its page, on a large image or over another
// pin, and for packed images needing a second page beside large ones.
std::vector<Placed> packTable(const std::vector<PackItem>& items, const PackOptions& options = {});

} // namespace artgen
