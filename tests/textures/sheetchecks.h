#pragma once

// General checks of the generated sprite tables, over the sheet list: the
// shape of a sheet's four frame tables, its pages, the rows its loaders cut,
// and the offset rows they read. Free functions returning lists of problems,
// so that one test can report every sheet at once.

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "textures/espriteframe.h"
#include "textures/esheetlist.h"

namespace sheetcheck {

inline constexpr int kHeights[4] = {15, 30, 45, 60};

// One cut a loader makes: 'E' eight directions over images from..to, 'L'
// the single images from..to into one collection. Image numbers of the
// sheet's numbering, both ends included; role names the member filled.
struct Cut {
    char kind;
    int from;
    int to;
    std::string_view role;
    bool operator==(const Cut&) const = default;
};

inline const eSheetListEntry* findSheet(std::string_view name) {
    for(const auto& s : sheetList) {
        if(s.name == name) return &s;
    }
    return nullptr;
}

// A dimension at tile height h from its value at 30.
inline int scaled(int at30, int h) {
    switch(h) {
    case 15: return (at30 + 1) / 2;
    case 45: return (3 * at30 + 1) / 2;
    case 60: return 2 * at30;
    default: return at30;
    }
}

inline bool isEmpty(const eSpriteFrame& f) { return f.page == -1 && f.x == 0 && f.y == 0 && f.width == 0 && f.height == 0; }

// The row a mirrored row is drawn from (direction 4, 5 or 6 of a group of
// eight mirrors 2, 1 or 0), or -1.
inline int mirrorSource(const eSheetListEntry& s, int row) {
    for(const auto& b : s.blocks) {
        if(row < b.firstRow || row >= b.firstRow + b.rows) continue;
        const int k = row - b.firstRow;
        switch(b.kind) {
        case eSheetBlockKind::dir8:
        case eSheetBlockKind::flat8: {
            const int d = k % 8;
            return d >= 4 && d <= 6 ? row - d + 6 - d : -1;
        }
        default: return -1;
        }
    }
    return -1;
}

// Rows that hold no image: mirrored directions and empty blocks.
inline bool emptyByBlocks(const eSheetListEntry& s, int row) {
    for(const auto& b : s.blocks) {
        if(row < b.firstRow || row >= b.firstRow + b.rows) continue;
        return b.kind == eSheetBlockKind::empty || mirrorSource(s, row) >= 0;
    }
    return false;
}

// The four tables: one row per image, empty exactly where the blocks say,
// the size rule from 30, rectangles inside 2048 x 2048 and apart.
inline std::vector<std::string> frameTableProblems(const eSheetListEntry& s) {
    std::vector<std::string> out;
    const std::string name(s.name);
    if(!s.frames) return {name + ": no frame tables"};
    const auto& t30 = s.frames->forHeight(30);
    int blockRows = 0;
    for(const auto& b : s.blocks) {
        if(b.firstRow != blockRows) out.push_back(name + ": a block starts at row " + std::to_string(b.firstRow));
        blockRows += b.rows;
    }
    if(blockRows != s.rows) out.push_back(name + ": blocks of " + std::to_string(blockRows) + " rows");
    for(const int h : kHeights) {
        const auto& t = s.frames->forHeight(h);
        const std::string at = name + " at " + std::to_string(h);
        if(static_cast<int>(t.size()) != s.rows) {
            out.push_back(at + ": " + std::to_string(t.size()) + " rows");
            continue;
        }
        std::map<int, std::vector<const eSpriteFrame*>> pages;
        for(int r = 0; r < s.rows; ++r) {
            const eSpriteFrame& f = t[static_cast<size_t>(r)];
            const std::string row = at + " row " + std::to_string(r);
            if(emptyByBlocks(s, r)) {
                if(!isEmpty(f)) out.push_back(row + ": not {-1, 0, 0, 0, 0}");
                continue;
            }
            if(f.page < 0) {
                out.push_back(row + ": empty, but its block holds an image");
                continue;
            }
            const eSpriteFrame& f30 = t30[static_cast<size_t>(r)];
            if(f.width != scaled(f30.width, h) || f.height != scaled(f30.height, h)) {
                out.push_back(row + ": " + std::to_string(f.width) + "x" + std::to_string(f.height) + " against " +
                              std::to_string(f30.width) + "x" + std::to_string(f30.height) + " at 30");
            }
            if(f.x < 0 || f.y < 0 || f.width < 1 || f.height < 1 || f.x + f.width > 2048 || f.y + f.height > 2048) {
                out.push_back(row + ": off its page");
            }
            pages[f.page].push_back(&f);
        }
        for(const auto& [page, rects] : pages) {
            std::vector<const eSpriteFrame*> sorted = rects;
            std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->x < b->x; });
            for(size_t i = 0; i < sorted.size(); ++i) {
                for(size_t j = i + 1; j < sorted.size() && sorted[j]->x < sorted[i]->x + sorted[i]->width; ++j) {
                    const auto* a = sorted[i];
                    const auto* b = sorted[j];
                    if(a->y < b->y + b->height && b->y < a->y + a->height) {
                        out.push_back(at + ": two rectangles overlap on page " + std::to_string(page));
                    }
                }
            }
        }
    }
    return out;
}

// The pages a table names, ascending.
inline std::vector<int> pagesNamed(const eSheetListEntry& s, int h) {
    std::vector<int> pages;
    for(const auto& f : s.frames->forHeight(h)) {
        if(f.page >= 0 && std::find(pages.begin(), pages.end(), f.page) == pages.end()) pages.push_back(f.page);
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

// The pages the packs hold for a sheet at a height, ascending.
inline std::vector<int> pagesListed(const eSheetListEntry& s, int h) {
    std::vector<int> pages;
    for(const auto& p : s.pages) {
        if(p.tileHeight == h) pages.push_back(p.page);
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

// The cuts the blocks stand for: eight directions as 'E', strips as 'L';
// empty and unread blocks are not cut.
inline std::vector<Cut> cutsOf(const eSheetListEntry& s) {
    std::vector<Cut> cuts;
    for(const auto& b : s.blocks) {
        if(b.kind == eSheetBlockKind::empty || b.role == "unread") continue;
        const char kind = b.kind == eSheetBlockKind::dir8 ? 'E' : b.kind == eSheetBlockKind::strip ? 'L' : '?';
        cuts.push_back({kind, s.first + b.firstRow, s.first + b.firstRow + b.rows - 1, b.role});
    }
    return cuts;
}

// Offset rows the loaders read (row = image - 1): the rows of every cut
// image, mirrored images included.
inline std::vector<int> offsetRowsRead(const eSheetListEntry& s) {
    std::vector<int> rows;
    for(const auto& c : cutsOf(s)) {
        for(int image = c.from; image <= c.to; ++image) rows.push_back(image - 1);
    }
    return rows;
}

// The mirror rule over every mirrored row a sheet's loaders read: (width at
// 30 of the source - its x, its y). count: the rows checked.
inline std::vector<std::string> mirrorProblems(const eSheetListEntry& s, const std::vector<eSpriteOffset>& offsets, int& count) {
    std::vector<std::string> out;
    const auto& t30 = s.frames->forHeight(30);
    for(int r = 0; r < s.rows; ++r) {
        const int src = mirrorSource(s, r);
        if(src < 0) continue;
        ++count;
        const size_t o = static_cast<size_t>(s.first + r - 1);
        const size_t os = static_cast<size_t>(s.first + src - 1);
        if(o >= offsets.size()) {
            out.push_back(std::string(s.name) + " image " + std::to_string(s.first + r) + ": no offset row");
            continue;
        }
        const eSpriteOffset m = offsets[o];
        const eSpriteOffset v = offsets[os];
        const int w = t30[static_cast<size_t>(src)].width;
        if(m.x != w - v.x || m.y != v.y) {
            out.push_back(std::string(s.name) + " image " + std::to_string(s.first + r) + ": (" + std::to_string(m.x) + ", " +
                          std::to_string(m.y) + "), the rule gives (" + std::to_string(w - v.x) + ", " + std::to_string(v.y) + ")");
        }
    }
    return out;
}

struct Bounds {
    int x0 = 1 << 30;
    int x1 = -(1 << 30);
    int y0 = 1 << 30;
    int y1 = -(1 << 30);
    void add(const eSpriteOffset& o) {
        x0 = std::min(x0, o.x);
        x1 = std::max(x1, o.x);
        y0 = std::min(y0, o.y);
        y1 = std::max(y1, o.y);
    }
    bool operator==(const Bounds&) const = default;
};

// What a sheet's tables must be: rows, first image, offset table, the
// number of pages at 15, 30, 45 and 60 (pages 0 to n - 1) and the cuts of
// its loader.
struct SheetSpec {
    std::string_view name;
    int first;
    int rows;
    int emptyRows;
    std::string_view offsets;
    std::array<int, 4> pageCount;
    std::vector<Cut> cuts;
};

// Width and height of a row at one tile height.
struct SizeSpec {
    std::string_view sheet;
    int tileHeight;
    int row;
    int w;
    int h;
};

// A frame row at one tile height.
struct FrameRowSpec {
    std::string_view sheet;
    int height;
    int row;
    eSpriteFrame frame;
};

// An offset row by image number (row = image - 1).
struct OffsetRowSpec {
    std::string_view table;
    int image;
    int x;
    int y;
};

// An offset table: its rows and the bounds of the rows its sheets read.
struct OffsetTableSpec {
    std::string_view table;
    int rows;
    Bounds read;
};

} // namespace sheetcheck
