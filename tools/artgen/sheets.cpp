/*
 * Turns the described sheets into packed tables at the four tile heights and holds the result to
 * what the art files state. buildTables drives the work: it checks names and pins, gets the rows
 * from sheetRows, which starts from expandBlocks, passes them to layoutSheet for each height and
 * compares the filled pages with the pack list. A row keeps the same index in RowInfo, PackItem
 * and Placed, which ties these steps together. Failed checks call fail, and the code after them
 * counts on it not returning. Built sheets point into the model, so the model must outlive them.
 */
#include "sheets.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <set>

#include "hash.h"
#include "offsets.h"
#include "sizes.h"

namespace artgen {

// Compares the pack's name, so stubs are found as well. The pointer leads into sheets and goes
// stale once that vector grows.
const BuiltSheet* Built::find(const std::string& name) const {
    for(const auto& s : sheets) {
        if(s.pack->name == name) return &s;
    }
    return nullptr;
}

// Mirror sources are row numbers of the whole sheet, not of the block, which is why start is added
// to them.
std::vector<RowInfo> expandBlocks(const std::vector<Block>& blocks) {
    std::vector<RowInfo> rows;
    for(int bi = 0; bi < static_cast<int>(blocks.size()); ++bi) {
        const Block& b = blocks[static_cast<size_t>(bi)];
        const int start = static_cast<int>(rows.size());
        const int n = b.rows();
        const bool unread = b.role == "unread";
        int stored = 0;
        for(int k = 0; k < n; ++k) {
            RowInfo r;
            r.block = bi;
            r.stored = true;
            switch(b.kind) {
            case BlockKind::strip: break;
            case BlockKind::dir8:
            case BlockKind::flat8: {
                // Directions 4, 5 and 6 reflect 2, 1 and 0 of the same group; the others are
                // stored. With start 0, row 12 has d 4 and mirrors row 10.
                const int d = k % 8;
                if(d >= 4 && d <= 6) {
                    r.stored = false;
                    r.mirrorOf = start + k - d + (6 - d);
                }
                break;
            }
            case BlockKind::dir16:
            case BlockKind::boat16: {
                // The same scheme with 16 directions: 8 to 14 reflect 6 down to 0, while 7 and 15
                // have no partner and are stored.
                const int j = k % 16;
                if(j >= 8 && j <= 14) {
                    r.stored = false;
                    // Every mirror position takes the mirror rule, also
                    // the even ones of boats that no loader reads.
                    r.mirrorOf = start + k - j + (14 - j);
                } else if(b.kind == BlockKind::boat16 && j % 2 == 0) {
                    // Positions 0, 2, 4 and 6 of a boat take up room in the table although they
                    // are not cut.
                    r.unread = true;
                }
                break;
            }
            case BlockKind::dir32:
                if(k >= 16 && k <= 30) {
                    r.stored = false;
                    // Row 16 of the block mirrors row 14 and row 30 mirrors row 0; rows 15 and 31
                    // are stored themselves.
                    r.mirrorOf = start + 30 - k;
                }
                break;
            // The third row of each four is empty and has no mirror source, so mirrorOf stays -1.
            case BlockKind::finish4: r.stored = k % 4 != 2; break;
            case BlockKind::empty: r.stored = false; break;
            }
            if(r.stored) {
                // An empty row is not marked unread, even in a block of that role. The index skips
                // empty rows: in the first dir8 group, direction 7 gets index 4.
                r.unread = r.unread || unread;
                r.indexInBlock = stored++;
            }
            rows.push_back(r);
        }
    }
    return rows;
}

namespace {

// Rounds to the nearest unit and keeps at least 1: 45 at 50 percent gives 23, and 1 at 20 percent
// stays 1 instead of dropping to 0.
int scaled(int v, int percent) { return std::max(1, (v * percent + 50) / 100); }

// Splits a row of a block into frame and direction: row 19 of a dir8 block is frame 2, direction
// 3. Kinds without directions of their own are also split in groups of 8.
int frameOfRow(const Block& b, int k, int& direction) {
    int group = 8;
    if(b.kind == BlockKind::dir16 || b.kind == BlockKind::boat16) group = 16;
    if(b.kind == BlockKind::dir32) group = 32;
    direction = k % group;
    return k / group;
}

} // namespace

// Sizes settle in layers, and a later layer wins: copied or block size, foot width, direction
// sizes, row ranges, then copies between rows. sized marks the stored rows that have received a
// size, and the last loop rejects a sheet that still has a gap.
std::vector<RowInfo> sheetRows(const Sheet& sheet, const std::vector<RowInfo>* sizesAs) {
    std::vector<RowInfo> rows = expandBlocks(sheet.blocks);
    const int n = static_cast<int>(rows.size());
    // Sizes are copied row by row under the same number, so the two sheets need equal row counts.
    if(sizesAs && static_cast<int>(sizesAs->size()) != n) {
        fail(sheet.pos, "sheet " + sheet.name + " has " + std::to_string(n) + " rows, the sheet it takes sizes from " +
                            std::to_string(sizesAs->size()));
    }
    std::vector<bool> sized(static_cast<size_t>(n), false);
    int start = 0;
    for(const Block& b : sheet.blocks) {
        const int count = b.rows();
        for(int k = 0; k < count; ++k) {
            const int row = start + k;
            RowInfo& r = rows[static_cast<size_t>(row)];
            if(!r.stored) continue;
            // auto on a vector<bool> element gives a proxy, so setting done writes through to
            // sized. Declared as bool, it would lose the marks, and the last loop would reject
            // these rows.
            auto done = sized[static_cast<size_t>(row)];
            if(sizesAs) {
                const RowInfo& o = (*sizesAs)[static_cast<size_t>(row)];
                if(!o.stored) fail(sheet.pos, "row " + std::to_string(row) + " of " + sheet.name + " is stored, but not in " + sheet.sizesAs);
                r.size30 = o.size30;
                done = true;
            }
            // A size copied from another sheet has already set done, so the block's own size is
            // passed over.
            if(b.size && !done) {
                Size s = *b.size;
                if(b.varyW || b.varyH) {
                    // The seed comes from the sheet's name and the row's number alone, so sizing
                    // other rows differently does not shift this one. Width is drawn before
                    // height; swapping the two draws would change the sizes.
                    SplitMix64 rng = seededBy(sheet.name, sheet.first + row);
                    s.w = std::max(1, s.w + rng.range(-b.varyW, b.varyW));
                    s.h = std::max(1, s.h + rng.range(-b.varyH, b.varyH));
                }
                // Scaling follows the variation and so shrinks it too: a width of 40 varied to 43
                // gives 22 at 50 percent.
                s.w = scaled(s.w, sheet.scale);
                s.h = scaled(s.h, sheet.scale);
                r.size30 = s;
                done = true;
            }
            if(b.footTiles > 0) {
                r.size30.w = footWidth(b.footTiles);
                // The foot gives a width alone, so the height must already have come from a copied
                // or block size. Direction sizes are applied further down and do not count here.
                if(!done) {
                    fail(b.pos, "the block's images of " + sheet.name + " have a width but no height");
                }
            }
            if(!b.dsize.empty()) {
                int d = 0;
                const int frame = frameOfRow(b, k, d);
                // Key -1 applies to all frames and goes first, so an entry for the row's own frame
                // overrides it. A short list or an unset direction leaves the earlier size
                // standing. These sizes replace the foot width as well and are neither varied nor
                // scaled.
                for(const int key : {-1, frame}) {
                    const auto it = b.dsize.find(key);
                    if(it == b.dsize.end() || d >= static_cast<int>(it->second.size())) continue;
                    if(const auto& s = it->second[static_cast<size_t>(d)]) {
                        r.size30 = *s;
                        done = true;
                    }
                }
            }
        }
        start += count;
    }
    // Ranges include both ends, and their sizes are used as written, without the sheet's scale.
    for(const AtSize& a : sheet.at) {
        if(a.to >= n) fail(a.pos, "row " + std::to_string(a.to) + " is beyond the " + std::to_string(n) + " rows of " + sheet.name);
        for(int row = a.from; row <= a.to; ++row) {
            if(!rows[static_cast<size_t>(row)].stored) fail(a.pos, "row " + std::to_string(row) + " of " + sheet.name + " is empty");
            rows[static_cast<size_t>(row)].size30 = a.size;
            sized[static_cast<size_t>(row)] = true;
        }
    }
    // This loop just checks and changes no size. Empty rows pass it, because unread is set on
    // stored rows alone.
    for(const SignRange& g : sheet.signs) {
        if(g.to >= n) fail(g.pos, "row " + std::to_string(g.to) + " is beyond the " + std::to_string(n) + " rows of " + sheet.name);
        for(int row = g.from; row <= g.to; ++row) {
            if(rows[static_cast<size_t>(row)].unread) fail(g.pos, "row " + std::to_string(row) + " of " + sheet.name + " is never cut");
        }
    }
    // Runs after the row ranges so that copies pick up their sizes. Copies apply in the order
    // given, so a later one can build on an earlier one.
    for(const SizeCopy& c : sheet.sizeCopies) {
        if(std::max(c.to, c.sourceTo) >= n) {
            fail(c.pos, "row " + std::to_string(std::max(c.to, c.sourceTo)) + " is beyond the " + std::to_string(n) + " rows of " + sheet.name);
        }
        for(int i = 0; i <= c.to - c.from; ++i) {
            RowInfo& r = rows[static_cast<size_t>(c.from + i)];
            const RowInfo& s = rows[static_cast<size_t>(c.sourceFrom + i)];
            if(r.stored != s.stored) {
                fail(c.pos, "row " + std::to_string(c.from + i) + " of " + sheet.name + " is " + (r.stored ? "stored" : "empty") +
                                ", row " + std::to_string(c.sourceFrom + i) + " is not");
            }
            if(r.stored) {
                r.size30 = s.size30;
                // The mark is copied along with the size, so an unsized source leaves its target
                // unsized, whatever it had before, and the last loop reports it.
                sized[static_cast<size_t>(c.from + i)] = sized[static_cast<size_t>(c.sourceFrom + i)];
            }
        }
    }
    for(int row = 0; row < n; ++row) {
        if(rows[static_cast<size_t>(row)].stored && !sized[static_cast<size_t>(row)]) {
            const Block& b = sheet.blocks[static_cast<size_t>(rows[static_cast<size_t>(row)].block)];
            fail(b.pos, "row " + std::to_string(row) + " of " + sheet.name + " has no size");
        }
    }
    return rows;
}

std::vector<Placed> layoutSheet(const Sheet& sheet, const std::vector<RowInfo>& rows, int hi) {
    const int h = kTileHeights[hi];
    // Empty rows get an item too, with present left unset, so that the item's index remains the
    // row number.
    std::vector<PackItem> items(rows.size());
    for(size_t i = 0; i < rows.size(); ++i) {
        if(!rows[i].stored) continue;
        items[i].present = true;
        items[i].w = scaleDimension(rows[i].size30.w, h);
        items[i].h = scaleDimension(rows[i].size30.h, h);
    }
    for(const Pin& p : sheet.pins) {
        if(p.height != h) continue;
        if(p.row >= static_cast<int>(rows.size()) || !rows[static_cast<size_t>(p.row)].stored) {
            fail(p.pos, "pinned row " + std::to_string(p.row) + " of " + sheet.name + " is not a stored row");
        }
        items[static_cast<size_t>(p.row)].pin = PackItem::PinAt{p.page, p.x, p.y};
    }
    try {
        return packTable(items);
    } catch(const PackError& e) {
        // A packing error on a pinned row is reported at that pin's statement, any other at the
        // sheet.
        for(const Pin& p : sheet.pins) {
            if(p.height == h && p.row == e.row) fail(p.pos, sheet.name + " at " + std::to_string(h) + ": " + e.what());
        }
        fail(sheet.pos, sheet.name + " at " + std::to_string(h) + ": " + e.what());
    }
}

// Joins runs of consecutive numbers: 1, 2, 3, 5 gives "1-3,5 (4 pages)", and an empty list gives
// "none (0 pages)". Runs are recognised only in ascending lists.
std::string describePages(const std::vector<int>& pages) {
    std::string s;
    for(size_t i = 0; i < pages.size();) {
        size_t j = i;
        while(j + 1 < pages.size() && pages[j + 1] == pages[j] + 1) ++j;
        if(!s.empty()) s += ",";
        s += std::to_string(pages[i]);
        if(j > i) s += "-" + std::to_string(pages[j]);
        i = j + 1;
    }
    if(s.empty()) s = "none";
    const size_t n = pages.size();
    return s + " (" + std::to_string(n) + (n == 1 ? " page)" : " pages)");
}

Size stubPageSize(const std::string& sheet, int tileHeight) {
    // Room for the name in the 5x7 font (6 px a letter) and a second line.
    const int scale = tileHeight >= 60 ? 2 : 1;
    // A long name can outgrow the four tile heights of width: 20 letters at 60 need (120 + 8) * 2
    // = 256 against 240.
    const int text = (6 * static_cast<int>(sheet.size()) + 8) * scale;
    return {std::max(4 * tileHeight, text), std::max(2 * tileHeight, 24 * scale)};
}

Built buildTables(const Model& model) {
    Built built;
    for(const Sheet& s : model.sheets) {
        const PackSheet* p = model.packs.find(s.name);
        if(!p) fail(s.pos, "sheet " + s.name + " is not in packs.art");
        // A sheet without a colour is checked as ink, so the palette has to hold that entry.
        if(!model.palette.find(s.colour.empty() ? "ink" : s.colour)) fail(s.pos, "unknown colour '" + s.colour + "'");
        if(!s.offsets.empty() && !model.findTable(s.offsets)) fail(s.pos, "unknown offset table '" + s.offsets + "'");
        if(s.blocks.empty()) fail(s.pos, "sheet " + s.name + " has no blocks");
    }

    // Pins against the committed list, both ways.
    std::set<std::tuple<std::string, int, int>> listed;
    for(const auto& e : model.pinList) listed.insert({e.sheet, e.height, e.row});
    std::set<std::tuple<std::string, int, int>> pinned;
    for(const Sheet& s : model.sheets) {
        for(const Pin& p : s.pins) {
            if(!pinned.insert({s.name, p.height, p.row}).second) fail(p.pos, "row " + std::to_string(p.row) + " is pinned twice at " + std::to_string(p.height));
            if(!listed.count({s.name, p.height, p.row})) {
                fail(p.pos, "pin of " + s.name + " at " + std::to_string(p.height) + " row " + std::to_string(p.row) + " is not in pins.txt");
            }
        }
    }
    // The other direction catches entries left in the list after their pin was removed or moved to
    // another row.
    for(const auto& e : model.pinList) {
        if(!pinned.count({e.sheet, e.height, e.row})) {
            fail(e.pos, "pins.txt lists " + e.sheet + " at " + std::to_string(e.height) + " row " + std::to_string(e.row) + ", which no sheet pins");
        }
    }

    // Rows with sizes; sheets copying sizes come after their source.
    std::map<std::string, std::vector<RowInfo>> rowsOf;
    // Names are not taken out again. Finished sheets are answered from rowsOf first, so a name
    // that is already here is still being worked on, which means that sizes-as runs in a circle.
    std::set<std::string> busy;
    // A std::function, because the lambda calls itself for the source sheet. References into a
    // std::map survive later insertions, so source stays valid while further sheets are added.
    std::function<const std::vector<RowInfo>&(const Sheet&)> rowsFor = [&](const Sheet& s) -> const std::vector<RowInfo>& {
        if(const auto it = rowsOf.find(s.name); it != rowsOf.end()) return it->second;
        if(!busy.insert(s.name).second) fail(s.pos, "sheet " + s.name + " takes its sizes from itself");
        const std::vector<RowInfo>* source = nullptr;
        if(!s.sizesAs.empty()) {
            const Sheet* o = model.findSheet(s.sizesAs);
            if(!o) fail(s.pos, "sizes-as names " + s.sizesAs + ", which is not described");
            source = &rowsFor(*o);
        }
        return rowsOf[s.name] = sheetRows(s, source);
    };

    for(const PackSheet& p : model.packs.sheets) {
        BuiltSheet b;
        b.pack = &p;
        b.desc = model.findSheet(p.name);
        if(b.desc) {
            const Sheet& s = *b.desc;
            b.rows = rowsFor(s);
            for(int hi = 0; hi < 4; ++hi) {
                const int h = kTileHeights[hi];
                b.frames[static_cast<size_t>(hi)] = layoutSheet(s, b.rows, hi);
                // The map keeps pages ascending, so the sizes pushed below line up with the pack's
                // page list once the two lists have compared equal.
                std::map<int, Size> used;
                for(const Placed& f : b.frames[static_cast<size_t>(hi)]) {
                    if(f.page < 0) continue;
                    Size& u = used[f.page];
                    u.w = std::max(u.w, f.x + f.w);
                    u.h = std::max(u.h, f.y + f.h);
                }
                std::vector<int> pages;
                for(const auto& [page, size] : used) {
                    pages.push_back(page);
                    b.pageSizes[static_cast<size_t>(hi)].push_back(size);
                }
                if(pages != p.pages[static_cast<size_t>(hi)]) {
                    fail(s.pos, "sheet " + s.name + " at " + std::to_string(h) + " fills pages " + describePages(pages) +
                                    ", packs.art lists " + describePages(p.pages[static_cast<size_t>(hi)]));
                }
            }
            for(const Expect& e : s.expects) {
                const int hi = heightIndex(e.height);
                if(e.row >= static_cast<int>(b.rows.size())) {
                    fail(e.pos, "row " + std::to_string(e.row) + " is beyond the " + std::to_string(b.rows.size()) + " rows of " + s.name);
                }
                const Placed& f = b.frames[static_cast<size_t>(hi)][static_cast<size_t>(e.row)];
                // An empty row is expected as {-1, 0, 0, 0, 0}, whatever else its frame holds.
                const std::array<int, 5> got = f.page < 0 ? std::array<int, 5>{-1, 0, 0, 0, 0}
                                                          : std::array<int, 5>{f.page, f.x, f.y, f.w, f.h};
                if(got != e.frame) {
                    auto text = [](const std::array<int, 5>& v) {
                        return "{" + std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " + std::to_string(v[2]) + ", " +
                               std::to_string(v[3]) + ", " + std::to_string(v[4]) + "}";
                    };
                    fail(e.pos, s.name + " at " + std::to_string(e.height) + " row " + std::to_string(e.row) + " is " + text(got) +
                                    ", expected " + text(e.frame));
                }
            }
        } else {
            for(int hi = 0; hi < 4; ++hi) {
                for(size_t k = 0; k < p.pages[static_cast<size_t>(hi)].size(); ++k) {
                    b.pageSizes[static_cast<size_t>(hi)].push_back(stubPageSize(p.name, kTileHeights[hi]));
                }
            }
        }
        built.sheets.push_back(std::move(b));
    }
    // Comes after the loop because it is handed the finished sheets.
    built.offsets = buildOffsetTables(model, built);
    return built;
}

} // namespace artgen
