/*
 * Checks generated sprite tables by working out from the block layout what they should contain and
 * collecting a line of text for each disagreement, so one call can report several faults. The
 * layout is first expanded into stored and mirrored rows, and the frame check, the offset check
 * and the list of rows read all start from that expansion. Frame tables are also compared with the
 * page list and with a fresh packing, while offset tables are compared with the widths of the rows
 * they mirror. Lookups by name return null or throw, depending on whether the caller can go on
 * without a result.
 */
#include "textures/sheetchecks.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>

#include "packer.h"

namespace {

constexpr int kHeights[4] = {15, 30, 45, 60};

// A dimension at tile height h from its value at 30.
int sizeAt(int at30, int h) {
    // Halves round up for the positive sizes used here: 31 at height 30 gives 16 at 15, 47 at 45
    // (from 46.5) and 62 at 60. Height 30 falls to the default and returns the value itself.
    switch(h) {
    case 15: return (at30 + 1) / 2;
    case 45: return (3 * at30 + 1) / 2;
    case 60: return 2 * at30;
    default: return at30;
    }
}

// Rectangles are half open, so ones that merely touch do not overlap: x 0 with width 10 and x 10
// fail the test 10 < 0 + 10.
bool overlaps(const eSpriteFrame& a, const eSpriteFrame& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

// A row starts as stored with no mirror, and the blocks then clear what their kind leaves out, so
// a row no block covers still counts as stored. The clamp keeps a negative row count from turning
// into a huge size_t.
eBlockRows expectedBlockRows(std::span<const eSheetBlock> blocks, int rows) {
    eBlockRows r;
    r.stored.assign(static_cast<size_t>(std::max(rows, 0)), true);
    r.mirrorOf.assign(static_cast<size_t>(std::max(rows, 0)), -1);
    for(const eSheetBlock& b : blocks) {
        for(int k = 0; k < b.rows; ++k) {
            const int row = b.firstRow + k;
            // Blocks may reach past the table here; their outside rows are dropped, since they
            // would index beyond both vectors. Reporting such a layout is left to the callers.
            if(row < 0 || row >= rows) continue;
            const size_t i = static_cast<size_t>(row);
            switch(b.kind) {
            case eSheetBlockKind::strip: break;
            case eSheetBlockKind::dir8:
            case eSheetBlockKind::flat8: {
                // The pattern restarts every eight rows. Directions 4, 5 and 6 mirror 2, 1 and 0
                // of the same group, while 3 and 7 are stored: in a block starting at row 0, row
                // 13 has d 5 and mirrors 13 - 5 + 1 = 9.
                const int d = k % 8;
                if(d >= 4 && d <= 6) {
                    r.stored[i] = false;
                    r.mirrorOf[i] = row - d + (6 - d);
                }
                break;
            }
            case eSheetBlockKind::dir16:
            case eSheetBlockKind::boat16: {
                // Sixteen directions fold the same way around 7: j 8 to 14 mirror 6 to 0, and 7
                // and 15 are stored. With j 9 the source is 14 - 9 = 5, so an odd row always
                // mirrors an odd one.
                const int j = k % 16;
                if(j >= 8 && j <= 14) {
                    r.stored[i] = false;
                    // Boats read every second image: the even rows mirror
                    // nothing that is read.
                    if(b.kind == eSheetBlockKind::dir16 || j % 2 == 1) r.mirrorOf[i] = row - j + (14 - j);
                }
                break;
            }
            case eSheetBlockKind::dir32:
                // Unlike the kinds above, k is not reduced modulo 32, so the fold applies once per
                // block: k 16 mirrors 14 and k 30 mirrors 0, while 15 and 31 are stored.
                if(k >= 16 && k <= 30) {
                    r.stored[i] = false;
                    r.mirrorOf[i] = row - k + (30 - k);
                }
                break;
            // The third row of each four is empty and has no mirror, so both its entries say that
            // nothing is there. This is what lets the offset readers tell it from a mirrored
            // direction.
            case eSheetBlockKind::finish4: r.stored[i] = k % 4 != 2; break;
            case eSheetBlockKind::empty: r.stored[i] = false; break;
            }
        }
    }
    return r;
}

std::vector<std::string> checkFrameTables(const eSheetListEntry& sheet) {
    std::vector<std::string> faults;
    const std::string name(sheet.name);
    auto fault = [&](const std::string& what) { faults.push_back(name + ": " + what); };
    // A sheet without frame tables yields no faults rather than an error, and the return keeps the
    // code below from following a null frames pointer.
    if(!sheet.described || !sheet.frames) return faults;
    if(sheet.rows < 1) {
        fault("no rows");
        return faults;
    }

    // Blocks follow one another from row 0 and cover every row.
    int next = 0;
    for(const eSheetBlock& b : sheet.blocks) {
        if(b.firstRow != next || b.rows < 1) fault("block at row " + std::to_string(b.firstRow) + " does not follow row " + std::to_string(next));
        // Going on from this block's own end, even after a fault, keeps one gap from being
        // reported again for each later block. With blocks at 0 (8 rows) and 16 (8 rows), the
        // second is faulted against 8 and next becomes 24.
        next = b.firstRow + b.rows;
    }
    if(next != sheet.rows) fault("blocks cover " + std::to_string(next) + " rows of " + std::to_string(sheet.rows));
    const eBlockRows expected = expectedBlockRows(sheet.blocks, sheet.rows);

    const auto& t30 = sheet.frames->forHeight(30);
    for(const int h : kHeights) {
        const std::string at = " at " + std::to_string(h);
        const auto& table = sheet.frames->forHeight(h);
        // The row loops below index the table up to sheet.rows, so a table of another length is
        // reported and the rest of this height is skipped.
        if(static_cast<int>(table.size()) != sheet.rows) {
            fault(std::to_string(table.size()) + " rows" + at + ", not " + std::to_string(sheet.rows));
            continue;
        }
        std::map<int, std::vector<int>> onPage;
        for(int r = 0; r < sheet.rows; ++r) {
            const eSpriteFrame& f = table[static_cast<size_t>(r)];
            const std::string row = " row " + std::to_string(r) + at + " " + frameText(f);
            if(!expected.stored[static_cast<size_t>(r)]) {
                // An empty row must be exactly page -1 with four zeros; a leftover position or
                // size is a fault even when the page is right.
                if(f.page != -1 || f.x || f.y || f.width || f.height) fault("empty" + row);
                continue;
            }
            if(f.page < 0) {
                fault("image missing:" + row);
                continue;
            }
            if(f.x < 0 || f.y < 0 || f.width < 1 || f.height < 1 || f.x + f.width > 2048 || f.y + f.height > 2048) {
                fault("out of bounds:" + row);
            }
            const eSpriteFrame& g = t30[static_cast<size_t>(r)];
            if(f.width != sizeAt(g.width, h) || f.height != sizeAt(g.height, h)) {
                fault("size against " + std::to_string(g.width) + "x" + std::to_string(g.height) + " at 30:" + row);
            }
            // Rows with bad bounds or sizes are still grouped, so their overlaps and page limits
            // get checked too. Only empty rows and rows with a missing image stay out.
            onPage[f.page].push_back(r);
        }

        // No overlap, and each page one of the sheet's, holding its rectangles.
        std::map<int, const eSheetPage*> pages;
        for(const eSheetPage& p : sheet.pages) {
            if(p.tileHeight == h) pages[p.page] = &p;
        }
        for(const auto& [page, rows] : onPage) {
            const auto it = pages.find(page);
            // A page the sheet does not list is reported once, and its rows are still compared
            // with each other; only the test against the page size needs the listed entry.
            if(it == pages.end()) fault("page " + std::to_string(page) + at + " is not one of the sheet's pages");
            for(size_t i = 0; i < rows.size(); ++i) {
                const eSpriteFrame& a = table[static_cast<size_t>(rows[i])];
                if(it != pages.end() && (a.x + a.width > it->second->width || a.y + a.height > it->second->height)) {
                    fault("row " + std::to_string(rows[i]) + at + " " + frameText(a) + " lies outside its page of " +
                          std::to_string(it->second->width) + "x" + std::to_string(it->second->height));
                }
                // Starting at i + 1 visits each pair once, so an overlap gives one line and a
                // rectangle is never compared with itself.
                for(size_t j = i + 1; j < rows.size(); ++j) {
                    if(overlaps(a, table[static_cast<size_t>(rows[j])])) {
                        fault("rows " + std::to_string(rows[i]) + " and " + std::to_string(rows[j]) + at + " overlap");
                    }
                }
            }
        }
        // The reverse of the page test above: a page listed for this height must be used by at
        // least one row.
        for(const auto& [page, p] : pages) {
            if(!onPage.count(page)) fault("page " + std::to_string(page) + at + " holds no row");
        }

        // A fresh packing of the same sizes, with the sheet's pins.
        std::vector<artgen::PackItem> items(static_cast<size_t>(sheet.rows));
        for(int r = 0; r < sheet.rows; ++r) {
            const eSpriteFrame& f = table[static_cast<size_t>(r)];
            // A row without an image keeps its default item instead of being left out, so that
            // index r means the same row in items, in packed and in the table.
            if(f.page < 0 || f.width < 1 || f.height < 1) continue;
            items[static_cast<size_t>(r)] = {true, f.width, f.height, std::nullopt};
        }
        for(const eSheetPin& p : sheet.pins) {
            if(p.tileHeight != h) continue;
            if(p.row < 0 || p.row >= sheet.rows) {
                fault("pin of row " + std::to_string(p.row) + at + " outside the table");
                continue;
            }
            items[static_cast<size_t>(p.row)].pin = artgen::PackItem::PinAt{p.page, p.x, p.y};
        }
        // Sizes or pins the packer rejects become a fault of this height, and the remaining
        // heights are still checked.
        try {
            const std::vector<artgen::Placed> packed = artgen::packTable(items);
            for(int r = 0; r < sheet.rows; ++r) {
                const artgen::Placed& p = packed[static_cast<size_t>(r)];
                const eSpriteFrame& f = table[static_cast<size_t>(r)];
                if(f.page < 0) continue;
                if(p.page != f.page || p.x != f.x || p.y != f.y) {
                    fault("row " + std::to_string(r) + at + " " + frameText(f) + " packs to {" + std::to_string(p.page) + ", " +
                          std::to_string(p.x) + ", " + std::to_string(p.y) + "}");
                    // The first row that packs elsewhere is enough; the rest of this height is not
                    // compared.
                    break;
                }
            }
        } catch(const std::exception& e) {
            fault(std::string("the packer refuses the sizes") + at + ": " + e.what());
        }
    }
    return faults;
}

std::vector<std::string> checkDirectoryPages(const eSheetListEntry& sheet,
                                             std::span<const ePackDirectoryEntry> directory) {
    std::vector<std::string> faults;
    std::set<std::string> listed;
    for(const eSheetPage& p : sheet.pages) {
        listed.insert(std::to_string(p.tileHeight) + "/" + std::string(sheet.name) + "_" + std::to_string(p.page) + ".png");
    }
    std::set<std::string> found;
    for(const int h : kHeights) {
        const std::string prefix = std::to_string(h) + "/" + std::string(sheet.name) + "_";
        for(const ePackDirectoryEntry& e : directory) {
            const std::string_view path = e.path;
            // The length test demands at least one character between prefix and extension, and it
            // must come first: without it the subtraction for the page length below could wrap
            // around.
            if(path.size() <= prefix.size() + 4 || path.substr(0, prefix.size()) != prefix) continue;
            const std::string_view page = path.substr(prefix.size(), path.size() - prefix.size() - 4);
            // Requiring digits only keeps out sheets whose names extend this one: for a sheet "a",
            // the path "30/a_b_0.png" has the right prefix but leaves "b_0" as its page.
            if(path.substr(path.size() - 4) != ".png" || page.empty() ||
               !std::all_of(page.begin(), page.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                continue;
            }
            found.insert(std::string(path));
            // Interface pages belong in pack 0, others in pack 1, 2, 3 or 4 for heights 15, 30, 45
            // and 60. A page in the wrong pack still counts as found, so it is not also reported
            // as absent.
            if(e.pack != (sheet.interface ? 0 : h / 15)) faults.push_back(std::string(path) + ": in pack " + std::to_string(e.pack));
        }
    }
    for(const auto& p : listed) {
        if(!found.count(p)) faults.push_back(p + ": not in the directory");
    }
    for(const auto& p : found) {
        if(!listed.count(p)) faults.push_back(p + ": in the directory, not a page of the sheet");
    }
    return faults;
}

// Turns the mirrored rows of each run into image numbers. In a dir8 run from image 9, r 5 has
// source row 1, giving image 14 with source image 10.
std::vector<eMirroredRow> mirroredRows(const eOffsetTableEntry& table, std::span<const eSheetListEntry> sheets) {
    std::vector<eMirroredRow> rows;
    for(const eOffsetRun& run : table.runs) {
        const eSheetListEntry* sheet = run.sheet.empty() ? nullptr : findSheet(sheets, run.sheet);
        const std::vector<eSpriteFrame>* t30 = sheet && sheet->frames ? &sheet->frames->forHeight(30) : nullptr;
        // A range sized as a sheet: its rows as wide as that sheet's.
        const eSheetListEntry* sizesOf = run.sizesOf.empty() ? nullptr : findSheet(sheets, run.sizesOf);
        const std::vector<eSpriteFrame>* s30 = sizesOf && sizesOf->frames ? &sizesOf->frames->forHeight(30) : nullptr;
        const eBlockRows b = expectedBlockRows(run.blocks, run.rows);
        for(int r = 0; r < run.rows; ++r) {
            const int src = b.mirrorOf[static_cast<size_t>(r)];
            if(src < 0) continue;
            int width = run.width30;
            // Later sources of the width win: the run's own width, then the width of the source
            // row in the run's sheet, then that of the sheet it is sized as. The mirrored row
            // itself is empty in a frame table, so the width has to come from src. A source beyond
            // the sheet's table gives -1.
            if(t30) width = src < static_cast<int>(t30->size()) ? (*t30)[static_cast<size_t>(src)].width : -1;
            if(s30 && src < static_cast<int>(s30->size())) width = (*s30)[static_cast<size_t>(src)].width;
            rows.push_back({run.firstImage + r, run.firstImage + src, width});
        }
    }
    return rows;
}

std::vector<std::string> checkOffsetTable(const eOffsetTableEntry& table, std::span<const eSheetListEntry> sheets) {
    std::vector<std::string> faults;
    const std::string name(table.name);
    auto fault = [&](const std::string& what) { faults.push_back(name + ": " + what); };
    if(!table.table) {
        fault("no table");
        return faults;
    }
    const std::vector<eSpriteOffset>& rows = *table.table;
    if(static_cast<int>(rows.size()) != table.rows) fault(std::to_string(rows.size()) + " rows, not " + std::to_string(table.rows));
    if(rows.capacity() != rows.size()) fault("capacity " + std::to_string(rows.capacity()) + " for " + std::to_string(rows.size()) + " rows");
    // Images count from 1 and vector rows from 0. Numbers outside the table give null, which the
    // checks below report as faults instead of reading past the end.
    auto row = [&](int image) -> const eSpriteOffset* {
        return image >= 1 && image <= static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(image - 1)] : nullptr;
    };
    auto xy = [](const eSpriteOffset& o) { return "(" + std::to_string(o.x) + ", " + std::to_string(o.y) + ")"; };

    int end = 0;
    for(const eOffsetRun& run : table.runs) {
        // Runs must come in ascending order, and gaps between them are allowed. A run from image 9
        // with 8 rows sets end to 16, so the next may start at 17 or later.
        if(run.firstImage <= end) fault("run from image " + std::to_string(run.firstImage) + " overlaps the one before");
        end = run.firstImage + run.rows - 1;
        if(run.firstImage < 1 || end > table.rows) fault("run " + std::to_string(run.firstImage) + "-" + std::to_string(end) + " lies outside the table");
        int covered = 0;
        for(const eSheetBlock& b : run.blocks) covered = std::max(covered, b.firstRow + b.rows);
        if(covered != run.rows) fault("the blocks of run " + std::to_string(run.firstImage) + " cover " + std::to_string(covered) + " of its " + std::to_string(run.rows) + " rows");
        if(run.sheet.empty()) continue;
        const eSheetListEntry* sheet = findSheet(sheets, run.sheet);
        if(!sheet) {
            fault("run of unknown sheet " + std::string(run.sheet));
        } else if(sheet->offsets != table.name || sheet->first != run.firstImage || sheet->rows != run.rows) {
            fault("run of " + std::string(run.sheet) + " does not match the sheet");
        }
    }
    if(table.hasLast) {
        const eSpriteOffset* last = row(table.rows);
        if(!last || last->x != table.last.x || last->y != table.last.y) fault("the last row is not " + xy(table.last));
    }
    // Frames without images follow the mirror rule with width 0: directions
    // 4-6 are (-x, y) of directions 2-0.
    for(const eSheetImageRange& r : table.imageless) {
        for(int image = r.from; image <= r.to; ++image) {
            // Counted from the start of the range, not from image 1: in a range from 17, image 21
            // has d 4 and is compared with 21 - 4 + 2 = 19.
            const int d = (image - r.from) % 8;
            if(d < 4 || d > 6) continue;
            const eSpriteOffset* o = row(image);
            const eSpriteOffset* s = row(image - d + 6 - d);
            if(!o || !s || o->x != -s->x || o->y != s->y) {
                fault("imageless image " + std::to_string(image) + " is not the mirror of image " + std::to_string(image - d + 6 - d) + " at width 0");
            }
        }
    }
    for(const eMirroredRow& m : mirroredRows(table, sheets)) {
        const eSpriteOffset* o = row(m.image);
        const eSpriteOffset* s = row(m.source);
        if(!o || !s) {
            fault("mirrored image " + std::to_string(m.image) + " or its source lies outside the table");
            continue;
        }
        // Reflection keeps y and measures x from the other edge of the source image: width 40 and
        // x 12 give 28. Tables marked mirrorCopy repeat the source's offset unchanged.
        const eSpriteOffset want = table.mirrorCopy ? *s : eSpriteOffset{m.width30 - s->x, s->y};
        if(o->x != want.x || o->y != want.y) {
            fault("image " + std::to_string(m.image) + " is " + xy(*o) + ", its mirror of image " + std::to_string(m.source) +
                  " gives " + xy(want));
        }
    }
    for(const eOffsetSameRun& s : table.sames) {
        const std::vector<eSpriteOffset>* source = &rows;
        // An empty table name, or this table's own, means the equal rows lie in the same table.
        // Other names are looked up in the generated list, and source stays null when none is
        // found there.
        if(!s.table.empty() && s.table != table.name) {
            source = nullptr;
            for(const eOffsetTableEntry& t : offsetTableList) {
                if(t.name == s.table) source = t.table;
            }
        }
        // Both ends of the range count, and a null source skips the loop and is reported after it.
        // With from 33 and sourceFrom 1, i 3 compares image 36 with image 4.
        for(int i = 0; source && i <= s.to - s.from; ++i) {
            const eSpriteOffset* a = row(s.from + i);
            const int b = s.sourceFrom + i;
            if(!a || b < 1 || b > static_cast<int>(source->size()) || a->x != (*source)[static_cast<size_t>(b - 1)].x ||
               a->y != (*source)[static_cast<size_t>(b - 1)].y) {
                fault("image " + std::to_string(s.from + i) + " differs from image " + std::to_string(b) + " of its equal run");
                break;
            }
        }
        if(!source) fault("equal run names unknown table " + std::string(s.table));
    }
    return faults;
}

std::vector<eSheetCut> loaderCuts(const eSheetListEntry& sheet) {
    std::vector<eSheetCut> cuts;
    for(const eSheetBlock& b : sheet.blocks) {
        if(b.kind == eSheetBlockKind::empty || b.role == "unread") continue;
        // The end is inclusive, hence the - 1: with first 1, a block at row 8 with 8 rows becomes
        // images 9 to 16.
        cuts.push_back({b.kind, sheet.first + b.firstRow, sheet.first + b.firstRow + b.rows - 1, b.role});
    }
    return cuts;
}

std::vector<int> offsetRowsRead(const eSheetListEntry& sheet) {
    const eBlockRows blocks = expectedBlockRows(sheet.blocks, sheet.rows);
    std::vector<int> rows;
    for(const eSheetCut& c : loaderCuts(sheet)) {
        for(int image = c.from; image <= c.to; ++image) {
            const size_t r = static_cast<size_t>(image - sheet.first);
            // A boat sails in its odd positions only; the even ones and
            // their mirrors are never cut.
            if(c.kind == eSheetBlockKind::boat16 && (image - c.from) % 2 == 0) continue;
            // Mirrored directions have no image of their own but do have an offset row, so they
            // are kept; a row neither stored nor mirrored is dropped. A boat16 cut of 16 images
            // thus gives its eight odd positions, of which 9, 11 and 13 mirror 5, 3 and 1.
            if(blocks.stored[r] || blocks.mirrorOf[r] >= 0) rows.push_back(image - 1);
        }
    }
    return rows;
}

// Returns the first entry of that name. The pointer refers into the caller's span, so it is valid
// only as long as that storage is.
const eSheetListEntry* findSheet(std::span<const eSheetListEntry> sheets, std::string_view name) {
    for(const eSheetListEntry& s : sheets) {
        if(s.name == name) return &s;
    }
    return nullptr;
}

// Throwing instead of returning null lets callers use the reference and its frames without a check
// of their own.
const eSheetListEntry& describedSheet(std::string_view name) {
    const eSheetListEntry* e = findSheet(sheetList, name);
    if(!e || !e->frames) throw std::runtime_error("no described sheet " + std::string(name));
    return *e;
}

const std::vector<eSpriteOffset>& generatedOffsets(std::string_view table) {
    const eOffsetTableEntry* t = findOffsetTable(offsetTableList, table);
    if(!t || !t->table) throw std::runtime_error("no offset table " + std::string(table));
    return *t->table;
}

std::string frameText(const eSpriteFrame& f) {
    return "{" + std::to_string(f.page) + ", " + std::to_string(f.x) + ", " + std::to_string(f.y) + ", " +
           std::to_string(f.width) + ", " + std::to_string(f.height) + "}";
}

// The limits start inverted, so the first offset sets all four. Adding (3, -5) and then (-2, 7)
// gives x -2..3, y -5..7; with nothing added, text() shows the inverted start values.
void eOffsetBounds::add(const eSpriteOffset& o) {
    x0 = std::min(x0, o.x);
    x1 = std::max(x1, o.x);
    y0 = std::min(y0, o.y);
    y1 = std::max(y1, o.y);
}

std::string eOffsetBounds::text() const {
    return "x " + std::to_string(x0) + ".." + std::to_string(x1) + ", y " + std::to_string(y0) + ".." + std::to_string(y1);
}

// Both numbers are needed to pick a page, since the page list holds every height together and a
// page number alone does not tell them apart.
const eSheetPage* findSheetPage(const eSheetListEntry& sheet, int tileHeight, int page) {
    for(const eSheetPage& p : sheet.pages) {
        if(p.tileHeight == tileHeight && p.page == page) return &p;
    }
    return nullptr;
}

const eOffsetTableEntry* findOffsetTable(std::span<const eOffsetTableEntry> tables, std::string_view name) {
    for(const eOffsetTableEntry& t : tables) {
        if(t.name == name) return &t;
    }
    return nullptr;
}

std::vector<int> collectionSizes(const std::vector<eTextureCollection>& list) {
    std::vector<int> n;
    for(const auto& e : list) n.push_back(e.size());
    return n;
}
