#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model.h"
#include "sheets.h"

namespace artgen {

// Shape figures of the generated tables that no loader reads, beside the
// figures the descriptions state for them. Nothing here fails a run: a
// figure that differs from its statement is only marked.
struct ShapeReport {
    // Page height used (largest y + height of a stored row) of a sheet with
    // stated figures, per tile height and page.
    struct Used {
        std::string sheet;
        std::array<std::vector<int>, 4> generated;
        StatedUsed stated;
    };
    std::vector<Used> used;

    // Rows on page 1 of a table whose page 1 is a packed page (or whose
    // figure is stated).
    struct PageOne {
        std::string sheet;
        int height = 0;
        int rows = 0;
        int first = -1;
        std::optional<StatedPageOne> stated;
    };
    std::vector<PageOne> pageOne;

    // Images wider or higher than 400, per tile height, and the tables and
    // sheets holding them.
    std::array<int, 4> large{};
    int largeTables = 0;
    int largeSheets = 0;
    std::optional<StatedLarge> statedLarge;

    // Tables (sheet and height) with a rectangle reaching 2048 across or
    // down, per tile height.
    std::array<int, 4> reaching2048{};

    // Medians of the anchors over the stored images of an offset table's
    // sheets: x / width at 30 and y - height.
    struct Median {
        std::string table;
        int images = 0;
        double xOverW = 0;
        double yMinusH = 0;
        std::optional<StatedMedian> stated;
    };
    std::vector<Median> medians;

    // Mirrored rows of the reflecting tables, by description file, and how
    // many of them reflect a source of odd width at 30.
    struct OddWidths {
        std::string file;
        int mirrored = 0;
        int odd = 0;
    };
    std::vector<OddWidths> oddWidths;
};

ShapeReport shapeReport(const Model& model, const Built& built);

// The report as text, a figure that differs from its statement marked
// "(stated ...)".
std::string formatReport(const ShapeReport& report);

} // namespace artgen
