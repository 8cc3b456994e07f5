/*
 * Gives each row of each offset table of the model its final point. buildOffsetTables keeps one
 * TableWork per table and fills it in steps: placeRows sets anchored points and notes mirrored
 * rows, literal rows replace points, stretchSpreads and applyMirrors derive further ones, and
 * equal runs copy rows before the mirror rule runs a second time. The order of the steps matters,
 * because each reads what the earlier ones left in the shared vectors. Statements count images
 * from 1 while the vectors count rows from 0, hence the many conversions by one. Bounds are
 * checked last, on the finished tables.
 */
#include "offsets.h"

#include <algorithm>
#include <map>
#include <optional>

#include "hash.h"
#include "sheets.h"

namespace artgen {

namespace {

// Working state of one table, with one entry per row in the vectors outside spreads. Its pointers
// refer into the caller's model and sheets, so those must stay in place until buildOffsetTables
// returns.
struct TableWork {
    const OffsetTable* table = nullptr;
    // Empty until a step gives the row a point. A row still empty after the last step is an error,
    // so emptiness must not be replaced by a default point.
    std::vector<std::optional<Point>> value;
    std::vector<int> width;      // width at 30 of the image of each row
    std::vector<int> mirrorOf;   // source row of a mirrored row, or -1
    // Position of the statement that first gave the row, kept so that a second claim can name the
    // first one in its message.
    std::vector<const SourcePos*> claimedBy;
    // Set for rows with an explicit literal point. stretchSpreads leaves these rows alone, and
    // applyMirrors reports them when they contradict the mirror rule.
    std::vector<const SourcePos*> literalAt;
    // Rows drawn by one spread anchor each, with its bounds.
    struct SpreadRun {
        Anchor anchor;
        std::vector<int> rows;
    };
    std::vector<SpreadRun> spreads;
};

std::string rowText(int row) { return "image " + std::to_string(row + 1); }

// Reserves a row for one statement and fails if the row is outside the table or already taken. The
// address of pos is stored, so callers must pass a position that outlives the table work, not a
// temporary. Literals and equal runs bypass this on purpose of overriding: they may give rows that
// are already claimed.
void claim(TableWork& w, int row, const SourcePos& pos) {
    const OffsetTable& t = *w.table;
    if(row < 0 || row >= t.rows) fail(pos, rowText(row) + " is beyond the " + std::to_string(t.rows) + " rows of " + t.name);
    if(w.claimedBy[static_cast<size_t>(row)]) {
        const SourcePos& o = *w.claimedBy[static_cast<size_t>(row)];
        fail(pos, rowText(row) + " of " + t.name + " is already given at " + o.file + ":" + std::to_string(o.line));
    }
    w.claimedBy[static_cast<size_t>(row)] = &pos;
}

// Rows of blocks placed from image `first` on, anchored on their sizes.
// Anchors are clamped into within; the x of a mirror's source so far that
// the mirror's x stays inside as well.
// freeSizes: sizes of a free range's rows, instead of the rows' own.
void placeRows(TableWork& w, const std::vector<RowInfo>& rows, const std::vector<Block>& blocks,
               const std::optional<Anchor>& fallback, const std::vector<Size>* freeSizes, int first,
               const Within* within, const SourcePos& pos) {
    // Keyed by the address of the anchor, not its value: blocks that share the fallback form one
    // spread, while a block with its own anchor forms another. The map lives for one call, so
    // separate calls give separate spreads.
    std::map<const Anchor*, size_t> spreadOf;
    // Sources are marked in a pass of their own because the clamp below must know about a mirror
    // that may stand later in the rows.
    std::vector<bool> source(rows.size(), false);
    for(const RowInfo& info : rows) {
        if(info.mirrorOf >= 0) source[static_cast<size_t>(info.mirrorOf)] = true;
    }
    for(size_t r = 0; r < rows.size(); ++r) {
        const RowInfo& info = rows[r];
        // Image `first` belongs to r = 0. With first = 101, r = 5 is row 105, which messages call
        // image 106.
        const int row = first + static_cast<int>(r) - 1;
        // An empty row that mirrors nothing has no image to anchor: it is
        // left to a literal, imageless or free statement, and a row that
        // none gives is reported.
        if(!info.stored && info.mirrorOf < 0) continue;
        claim(w, row, pos);
        if(info.stored) {
            const Size s = freeSizes ? (*freeSizes)[r] : info.size30;
            w.width[static_cast<size_t>(row)] = s.w;
            const Block& b = blocks[static_cast<size_t>(info.block)];
            // This must stay a reference. A copy would have a new address for each row, and
            // spreadOf would then put each row in a spread of its own.
            const std::optional<Anchor>& a = b.anchor ? b.anchor : fallback;
            if(a) {
                // The seed depends on the table name and the image number alone, so a row keeps
                // its seed when other rows or sheets change.
                const uint64_t seed = Fnv1a().add(w.table->name).add(static_cast<int64_t>(row + 1)).value;
                Point p = a->at(s.w, s.h, info.indexInBlock, seed);
                if(within && within->set) {
                    int lo = within->x0;
                    int hi = within->x1;
                    // A reflected row has x = w - source x, so both x and w - x must lie within
                    // the bounds. For bounds -5..20 and width 30, lo becomes max(-5, 10) = 10 and
                    // hi becomes min(20, 35) = 20. At width 50, lo is 30 and hi is 20, which no x
                    // can meet. A copied row has its source's x and needs no tighter range.
                    if(source[r] && !w.table->mirrorCopy) {
                        lo = std::max(lo, s.w - within->x1);
                        hi = std::min(hi, s.w - within->x0);
                        if(lo > hi) {
                            fail(within->pos, rowText(row) + " of " + w.table->name + " is " + std::to_string(s.w) +
                                                  " wide: no x within " + std::to_string(within->x0) + ".." +
                                                  std::to_string(within->x1) + " keeps its mirror inside too");
                        }
                    }
                    p.x = std::clamp(p.x, lo, hi);
                    // Mirroring leaves y as it is, so the plain bounds serve the source and its
                    // mirror alike.
                    p.y = std::clamp(p.y, within->y0, within->y1);
                }
                w.value[static_cast<size_t>(row)] = p;
                if(a->kind == Anchor::Kind::spread) {
                    const auto [it, added] = spreadOf.emplace(&*a, w.spreads.size());
                    // The anchor is copied into the run, so stretchSpreads does not depend on the
                    // blocks, which for a free range can be a local strip.
                    if(added) w.spreads.push_back({*a, {}});
                    w.spreads[it->second].rows.push_back(row);
                }
            }
        } else {
            // info.mirrorOf counts within these rows and is turned into a row of the table here.
            // The row gets no value yet, since its source can still change through a literal or a
            // stretched spread.
            w.mirrorOf[static_cast<size_t>(row)] = first + info.mirrorOf - 1;
        }
    }
}

// A spread reaches its bounds: among its rows that no literal gives, the
// least and the greatest x become the bounds, and so do y's.
void stretchSpreads(TableWork& w) {
    // Must run after the literals are in, as they decide which rows are free, and before the
    // mirrors, which are derived from the stretched points. With bounds x 0..20 and free rows at x
    // 4, 9 and 17, the result is 0, 9 and 20.
    for(const auto& run : w.spreads) {
        std::vector<int> free;
        for(const int row : run.rows) {
            if(!w.literalAt[static_cast<size_t>(row)]) free.push_back(row);
        }
        if(free.empty()) continue;
        auto extreme = [&](auto key, bool least) {
            int best = free.front();
            for(const int row : free) {
                const int v = key(*w.value[static_cast<size_t>(row)]);
                const int b = key(*w.value[static_cast<size_t>(best)]);
                // The comparison is strict, so among equal values the first row of the run is
                // taken and the result is repeatable.
                if(least ? v < b : v > b) best = row;
            }
            return best;
        };
        const auto x = [](const Point& p) { return p.x; };
        const auto y = [](const Point& p) { return p.y; };
        // All four rows are chosen before the first write, so no choice sees a value that was
        // already stretched.
        const int xLeast = extreme(x, true);
        const int xMost = extreme(x, false);
        const int yLeast = extreme(y, true);
        const int yMost = extreme(y, false);
        w.value[static_cast<size_t>(xLeast)]->x = run.anchor.x0;
        w.value[static_cast<size_t>(xMost)]->x = run.anchor.x1;
        w.value[static_cast<size_t>(yLeast)]->y = run.anchor.y0;
        w.value[static_cast<size_t>(yMost)]->y = run.anchor.y1;
    }
}

// Computes each mirrored row from its source and overwrites what the row held. A source of width
// 40 at x 15 gives x 25, or 15 when the table copies its mirrors. With checkLiterals, a literal on
// a mirrored row must equal the computed point exactly, so it works as a check and not as an
// override.
void applyMirrors(TableWork& w, bool checkLiterals) {
    const OffsetTable& t = *w.table;
    for(int row = 0; row < t.rows; ++row) {
        const int src = w.mirrorOf[static_cast<size_t>(row)];
        if(src < 0) continue;
        const auto& sv = w.value[static_cast<size_t>(src)];
        if(!sv) continue; // reported as uncovered
        const Point p = t.mirrorCopy ? *sv : Point{w.width[static_cast<size_t>(src)] - sv->x, sv->y};
        auto& v = w.value[static_cast<size_t>(row)];
        if(checkLiterals && v && w.literalAt[static_cast<size_t>(row)] && !(*v == p)) {
            fail(*w.literalAt[static_cast<size_t>(row)],
                 rowText(row) + " of " + t.name + " is given as (" + std::to_string(v->x) + ", " + std::to_string(v->y) +
                     "), but the mirror rule gives (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") from " +
                     rowText(src));
        }
        v = p;
    }
}

// The rows of a table that bounds cover lie inside them and, with
// extremes, reach every one of them.
void checkBounds(const Within& bounds, const std::vector<Point>& table, const std::string& tableName,
                 const std::vector<int>& rows, const std::string& what) {
    // The start values lose against any real coordinate. With no rows they remain, so an empty
    // list passes plain bounds but fails when extremes are asked for.
    int x0 = INT32_MAX, x1 = INT32_MIN, y0 = INT32_MAX, y1 = INT32_MIN;
    for(const int row : rows) {
        const Point v = table[static_cast<size_t>(row)];
        if(v.x < bounds.x0 || v.x > bounds.x1 || v.y < bounds.y0 || v.y > bounds.y1) {
            fail(bounds.pos, rowText(row) + " of " + tableName + " is (" + std::to_string(v.x) + ", " + std::to_string(v.y) +
                                 "), outside the bounds of " + what);
        }
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    if(bounds.extremes && (x0 != bounds.x0 || x1 != bounds.x1 || y0 != bounds.y0 || y1 != bounds.y1)) {
        fail(bounds.pos, "the offset rows of " + what + " run over x " + std::to_string(x0) + ".." + std::to_string(x1) +
                             " and y " + std::to_string(y0) + ".." + std::to_string(y1) + ", not the stated extremes");
    }
}

} // namespace

std::map<std::string, std::vector<Point>> buildOffsetTables(const Model& model, const Built& built) {
    std::map<std::string, TableWork> work;
    for(const OffsetTable& t : model.tables) {
        TableWork w;
        w.table = &t;
        const auto n = static_cast<size_t>(t.rows);
        w.value.resize(n);
        w.width.assign(n, 0);
        w.mirrorOf.assign(n, -1);
        w.claimedBy.assign(n, nullptr);
        w.literalAt.assign(n, nullptr);
        work.emplace(t.name, std::move(w));
    }

    // Rows read by the loaders of each sheet: stored images other than the
    // unread ones, and mirrors of such images.
    std::map<std::string, std::vector<int>> readRows;
    for(const BuiltSheet& b : built.sheets) {
        if(!b.desc || b.desc->offsets.empty()) continue;
        const Sheet& s = *b.desc;
        TableWork& w = work.at(s.offsets);
        // The bounds of the sheet replace those of its table as a whole; the two are not
        // intersected.
        const Within* within = s.within.set ? &s.within : &w.table->within;
        // A sheet that cuts another sheet's image numbers (the same first
        // image and rows in the same table) reads that sheet's rows.
        const bool sharesRows = std::any_of(built.sheets.begin(), built.sheets.end(), [&](const BuiltSheet& o) {
            // Comparing addresses limits the search to sheets before b in the list. The first
            // sheet of such a group places the rows, and the later ones skip it, since claiming
            // the same rows again would fail.
            return &o < &b && o.desc && o.desc->offsets == s.offsets && o.desc->first == s.first && o.rows.size() == b.rows.size();
        });
        if(!sharesRows) placeRows(w, b.rows, s.blocks, s.anchor, nullptr, s.first, within, s.pos);
        // Filled for sharing sheets as well, because each sheet has its own unread rows and its
        // own bounds to check.
        std::vector<int>& read = readRows[s.name];
        for(size_t r = 0; r < b.rows.size(); ++r) {
            const RowInfo& info = b.rows[r];
            const bool mirrorRead = info.mirrorOf >= 0 && !b.rows[static_cast<size_t>(info.mirrorOf)].unread;
            if((info.stored && !info.unread) || mirrorRead) read.push_back(s.first + static_cast<int>(r) - 1);
        }
    }

    for(const OffsetTable& t : model.tables) {
        TableWork& w = work.at(t.name);
        for(const FreeRange& f : t.frees) {
            // Without a layout the range is treated as one block holding all its images: 5 to 12
            // gives a count of 8.
            std::vector<Block> strip(1);
            strip[0].count = f.to - f.from + 1;
            const std::vector<Block>* blocks = &strip;
            if(!f.layout.empty()) {
                const Layout* l = model.findLayout(f.layout);
                if(!l) fail(f.pos, "unknown layout '" + f.layout + "'");
                blocks = &l->blocks;
            }
            const std::vector<RowInfo> rows = expandBlocks(*blocks);
            if(static_cast<int>(rows.size()) != f.to - f.from + 1) {
                fail(f.pos, "layout " + f.layout + " has " + std::to_string(rows.size()) + " rows, the range " +
                                std::to_string(f.to - f.from + 1));
            }
            // Rows start with the size stated for the range. Where sizesAs names a sheet, its
            // stored rows replace these one by one; empty rows, and rows past the end of a shorter
            // sheet, keep the stated size.
            std::vector<Size> sizes(rows.size(), f.size);
            if(!f.sizesAs.empty()) {
                const BuiltSheet* other = built.find(f.sizesAs);
                if(!other || !other->desc) fail(f.pos, "unknown sheet '" + f.sizesAs + "'");
                for(size_t r = 0; r < std::min(rows.size(), other->rows.size()); ++r) {
                    if(other->rows[r].stored) sizes[r] = other->rows[r].size30;
                }
            }
            // No bounds are passed, so the anchors of a free range are not clamped into the
            // table's within.
            placeRows(w, rows, *blocks, f.anchor, &sizes, f.from, nullptr, f.pos);
        }
        // Frames without images: (2, 10) in directions 0-3 and 7, and the
        // mirror rule with width 0 in directions 4-6. Inside a sheet the
        // rows are the sheet's empty rows, already claimed.
        for(const auto& [a, b] : t.imageless) {
            for(int image = a; image <= b; ++image) {
                const int row = image - 1;
                if(row < 0 || row >= t.rows) fail(t.pos, rowText(row) + " is beyond the " + std::to_string(t.rows) + " rows of " + t.name);
                const bool inSheet = w.claimedBy[static_cast<size_t>(row)] && w.mirrorOf[static_cast<size_t>(row)] < 0 &&
                                     w.width[static_cast<size_t>(row)] == 0;
                if(!inSheet) claim(w, row, t.pos);
                // The direction is counted from the start of the range and repeats every 8 images.
                // In a range from image 57, image 61 has d = 4 and gets x -2, and image 65 is back
                // at d = 0 with x 2.
                const int d = (image - a) % 8;
                w.value[static_cast<size_t>(row)] = Point{d >= 4 && d <= 6 ? -2 : 2, 10};
            }
        }
        if(t.last) {
            claim(w, t.rows - 1, t.pos);
            w.value[static_cast<size_t>(t.rows - 1)] = *t.last;
        }
    }

    // Literal rows, from tables and from sheets.
    auto literal = [&](TableWork& w, const OffsetLiteral& o) {
        for(int image = o.from; image <= o.to; image += o.step) {
            const int row = image - 1;
            if(row >= w.table->rows) fail(o.pos, rowText(row) + " is beyond the " + std::to_string(w.table->rows) + " rows of " + w.table->name);
            // A single value serves all images of the statement; otherwise values are taken by
            // step. From image 10 in steps of 8, image 26 uses index 2.
            const auto& v = o.values.size() == 1 ? o.values.front() : o.values[static_cast<size_t>((image - o.from) / o.step)];
            // An empty value is the '*' of the statement: it states that the mirror rule gives
            // this row, so nothing is stored and applyMirrors fills it.
            if(!v) {
                if(w.mirrorOf[static_cast<size_t>(row)] < 0) fail(o.pos, rowText(row) + " of " + w.table->name + " is not a mirrored row: '*' needs one");
                continue;
            }
            if(!w.claimedBy[static_cast<size_t>(row)]) w.claimedBy[static_cast<size_t>(row)] = &o.pos;
            w.value[static_cast<size_t>(row)] = *v;
            w.literalAt[static_cast<size_t>(row)] = &o.pos;
        }
    };
    for(const OffsetTable& t : model.tables) {
        for(const auto& o : t.literals) literal(work.at(t.name), o);
    }
    for(const Sheet& s : model.sheets) {
        for(const auto& o : s.offsetLiterals) literal(work.at(s.offsets), o);
    }

    // Mirrors are resolved once here, before the equal runs, so that a run can copy from mirrored
    // rows too.
    for(auto& [name, w] : work) {
        stretchSpreads(w);
        applyMirrors(w, true);
    }

    // Called twice: first to copy, then with check to compare the same pairs. A run of images 9 to
    // 16 with sourceFrom 1 pairs image 9 with 1 and image 16 with 8.
    auto applySames = [&](bool check) {
        for(const OffsetTable& t : model.tables) {
            TableWork& w = work.at(t.name);
            for(const SameRun& s : t.sames) {
                const std::string srcName = s.table.empty() ? t.name : s.table;
                const auto it = work.find(srcName);
                if(it == work.end()) fail(s.pos, "unknown offset table '" + srcName + "'");
                const TableWork& src = it->second;
                for(int i = 0; i <= s.to - s.from; ++i) {
                    const int row = s.from - 1 + i;
                    const int from = s.sourceFrom - 1 + i;
                    if(row >= t.rows) fail(s.pos, rowText(row) + " is beyond the " + std::to_string(t.rows) + " rows of " + t.name);
                    if(from >= src.table->rows) fail(s.pos, rowText(from) + " is beyond the " + std::to_string(src.table->rows) + " rows of " + srcName);
                    const auto& v = src.value[static_cast<size_t>(from)];
                    if(check) {
                        if(!(w.value[static_cast<size_t>(row)] == v)) {
                            fail(s.pos, rowText(row) + " of " + t.name + " differs from " + rowText(from) + " of " + srcName +
                                            " once the mirror rule is applied: their widths differ");
                        }
                    } else {
                        if(!w.claimedBy[static_cast<size_t>(row)]) w.claimedBy[static_cast<size_t>(row)] = &s.pos;
                        w.value[static_cast<size_t>(row)] = v;
                    }
                }
            }
        }
    };
    applySames(false);
    // An equal run may have replaced the source of a mirror, so mirrors are computed again. This
    // can overwrite a row that a run had just copied, which is what the following check catches.
    // Literals were compared in the first pass and are not compared again.
    for(auto& [name, w] : work) applyMirrors(w, false);
    applySames(true);

    std::map<std::string, std::vector<Point>> result;
    for(auto& [name, w] : work) {
        std::vector<Point>& rows = result[name];
        rows.reserve(w.value.size());
        for(int row = 0; row < w.table->rows; ++row) {
            if(!w.value[static_cast<size_t>(row)]) {
                // Extends to the end of the gap, so one message names the whole run of uncovered
                // images.
                int end = row;
                while(end + 1 < w.table->rows && !w.value[static_cast<size_t>(end + 1)]) ++end;
                fail(w.table->pos, "images " + std::to_string(row + 1) + "-" + std::to_string(end + 1) + " of " + name +
                                       " have no offset: no anchor, free, imageless, same or offset statement gives them");
            }
            rows.push_back(*w.value[static_cast<size_t>(row)]);
        }
    }

    // Bounds, once every row has its final value: a sheet's and a table's
    // within over the rows read, a table's ranges over their images.
    for(const Sheet& s : model.sheets) {
        if(s.within.set && !s.offsets.empty()) checkBounds(s.within, result.at(s.offsets), s.offsets, readRows[s.name], s.name);
    }
    for(const OffsetTable& t : model.tables) {
        const std::vector<Point>& rows = result.at(t.name);
        if(t.within.set) {
            // Sheets sharing rows add them more than once, which is harmless: checkBounds takes
            // only a least and a greatest value.
            std::vector<int> read;
            for(const Sheet& s : model.sheets) {
                if(s.offsets == t.name) read.insert(read.end(), readRows[s.name].begin(), readRows[s.name].end());
            }
            checkBounds(t.within, rows, t.name, read, "the sheets of " + t.name);
        }
        for(const Within& range : t.ranges) {
            std::vector<int> images;
            std::string what = "images ";
            for(const auto& [a, b] : range.images) {
                if(b > t.rows) fail(range.pos, rowText(b - 1) + " is beyond the " + std::to_string(t.rows) + " rows of " + t.name);
                for(int image = a; image <= b; ++image) images.push_back(image - 1);
                // "images " is 7 characters long, so a comma is added from the second span on, as
                // in "images 1-8,17".
                what += (what.size() > 7 ? "," : "") + std::to_string(a) + (a == b ? "" : "-" + std::to_string(b));
            }
            checkBounds(range, rows, t.name, images, what);
        }
    }
    return result;
}

} // namespace artgen
