/*
 * Places the images of one table on square pages. Large images each get a page of their own from
 * page 1 on, pinned images go exactly where they are told, and the rest fill the remaining space
 * in input order. packTable runs these steps in that order, and a FreePage per packed page tracks
 * the space left through find and place. Input that cannot be placed as asked ends in a PackError
 * carrying the row.
 */
#include "packer.h"

#include <algorithm>

namespace artgen {

namespace {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    // Right and bottom edges are exclusive, so rectangles that merely touch do not overlap: one
    // with x 0 and w 8 leaves x 8 free.
    bool overlaps(const Rect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    bool inside(const Rect& o) const {
        return x >= o.x && y >= o.y && right() <= o.right() && bottom() <= o.bottom();
    }
};

// The maximal free rectangles of one page.
class FreePage {
public:
    // An untouched page is one free rectangle. The rectangles in mFree may overlap each other
    // later on, so their areas must not be added up as free space.
    explicit FreePage(int side) { mFree.push_back({0, 0, side, side}); }

    // Top-left corner of the free rectangle, among those at least w x h, of
    // least y and then least x.
    bool find(int w, int h, int& x, int& y) const {
        bool found = false;
        for(const auto& f : mFree) {
            // When nothing fits, x and y are left as the caller set them and the result is false.
            if(f.w < w || f.h < h) continue;
            if(!found || f.y < y || (f.y == y && f.x < x)) {
                x = f.x;
                y = f.y;
                found = true;
            }
        }
        return found;
    }

    // Takes r out of the free space: every free rectangle overlapping r is
    // replaced by its parts left, right, above and below r; parts inside
    // another free rectangle are dropped.
    void place(const Rect& r) {
        std::vector<Rect> kept;
        std::vector<Rect> parts;
        kept.reserve(mFree.size());
        for(const auto& f : mFree) {
            if(!f.overlaps(r)) {
                kept.push_back(f);
                continue;
            }
            // Each part keeps the full height or width of f, so parts overlap at the corners and
            // stay as large as possible. Taking 20x10 at (30, 40) from a 100x100 page leaves
            // 30x100 on the left, 50x100 on the right, 100x40 above and 100x50 below.
            if(r.x > f.x) parts.push_back({f.x, f.y, r.x - f.x, f.h});
            if(r.right() < f.right()) parts.push_back({r.right(), f.y, f.right() - r.right(), f.h});
            if(r.y > f.y) parts.push_back({f.x, f.y, f.w, r.y - f.y});
            if(r.bottom() < f.bottom()) parts.push_back({f.x, r.bottom(), f.w, f.bottom() - r.bottom()});
        }
        // The kept rectangles were maximal before and none lies inside
        // another; a new part can only lie inside a kept rectangle or
        // another part, and no kept rectangle can lie inside a part.
        const size_t keptCount = kept.size();
        for(size_t i = 0; i < parts.size(); ++i) {
            const Rect& p = parts[i];
            bool contained = false;
            // Compares with the kept rectangles alone, not with parts appended to kept during this
            // loop; the parts are compared with each other below.
            for(size_t k = 0; k < keptCount && !contained; ++k) contained = p.inside(kept[k]);
            for(size_t j = 0; j < parts.size() && !contained; ++j) {
                if(j == i) continue;
                const Rect& q = parts[j];
                // Of two equal parts the first stays.
                const bool equal = p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
                // Equal parts lie inside each other, so without the index test both would be
                // dropped and their space lost.
                contained = equal ? j < i : p.inside(q);
            }
            if(!contained) kept.push_back(p);
        }
        mFree = std::move(kept);
    }

private:
    std::vector<Rect> mFree;
};

bool isLarge(const PackItem& it, const PackOptions& o) {
    return it.w > o.largeSide || it.h > o.largeSide;
}

} // namespace

std::vector<Placed> packTable(const std::vector<PackItem>& items, const PackOptions& options) {
    // Results share the index of their item. An item that is not present keeps a default Placed.
    std::vector<Placed> out(items.size());
    const int n = static_cast<int>(items.size());
    bool anyLarge = false;
    int largePage = 0;
    for(int i = 0; i < n; ++i) {
        const auto& it = items[static_cast<size_t>(i)];
        if(!it.present) continue;
        // Checked for each present item before anything is placed, so later steps can rely on an
        // item fitting an empty page.
        if(it.w < 1 || it.h < 1 || it.w > options.pageSide || it.h > options.pageSide) {
            throw PackError(i, "row " + std::to_string(i) + " is " + std::to_string(it.w) + "x" +
                                   std::to_string(it.h) + ", outside 1 to " + std::to_string(options.pageSide));
        }
        if(isLarge(it, options)) {
            if(it.pin) throw PackError(i, "row " + std::to_string(i) + " is large and has a page of its own: it cannot be pinned");
            anyLarge = true;
            // The increment comes first, so the first large image gets page 1 and page 0 stays for
            // packed images.
            out[static_cast<size_t>(i)] = {++largePage, 0, 0, it.w, it.h};
        }
    }

    std::vector<FreePage> pages;
    // Pages are opened without gaps: a pin on page 2 also opens pages 0 and 1, which unpinned
    // images may then fill.
    auto openUpTo = [&](int page) {
        while(static_cast<int>(pages.size()) <= page) pages.emplace_back(options.pageSide);
    };
    // Large images number their pages from 1, so a packed page above 0 would share a number with
    // one of them.
    auto checkPackedPage = [&](int row, int page) {
        if(anyLarge && page > 0) {
            throw PackError(row, "row " + std::to_string(row) + " needs packed page " + std::to_string(page) +
                                     ", but large images take pages 1 and on: packed images must fit page 0");
        }
    };

    // Pins first.
    std::vector<std::pair<int, Rect>> pinned;
    for(int i = 0; i < n; ++i) {
        const auto& it = items[static_cast<size_t>(i)];
        if(!it.present || !it.pin) continue;
        const Rect r{it.pin->x, it.pin->y, it.w, it.h};
        if(it.pin->x < 0 || it.pin->y < 0 || r.right() > options.pageSide || r.bottom() > options.pageSide) {
            throw PackError(i, "pinned row " + std::to_string(i) + " (" + std::to_string(it.w) + "x" +
                                   std::to_string(it.h) + " at " + std::to_string(it.pin->x) + "," +
                                   std::to_string(it.pin->y) + ") is off its page");
        }
        checkPackedPage(i, it.pin->page);
        // The free space alone would not reveal a clash, since place accepts a rectangle that is
        // already taken.
        for(const auto& [j, q] : pinned) {
            if(out[static_cast<size_t>(j)].page == it.pin->page && q.overlaps(r)) {
                throw PackError(i, "pinned row " + std::to_string(i) + " overlaps pinned row " + std::to_string(j));
            }
        }
        openUpTo(it.pin->page);
        pages[static_cast<size_t>(it.pin->page)].place(r);
        out[static_cast<size_t>(i)] = {it.pin->page, r.x, r.y, r.w, r.h};
        pinned.emplace_back(i, r);
    }

    // Unpinned images come after all pins, so they cannot take a pinned spot. Each goes to the
    // first page with room, in input order, so reordering the items can change the layout.
    for(int i = 0; i < n; ++i) {
        const auto& it = items[static_cast<size_t>(i)];
        if(!it.present || it.pin || isLarge(it, options)) continue;
        int x = 0;
        int y = 0;
        int page = -1;
        for(size_t p = 0; p < pages.size(); ++p) {
            if(pages[p].find(it.w, it.h, x, y)) {
                page = static_cast<int>(p);
                break;
            }
        }
        if(page < 0) {
            page = static_cast<int>(pages.size());
            // Tested before the page is opened. The new page is empty, so the image goes to its
            // corner without a search.
            checkPackedPage(i, page);
            openUpTo(page);
            x = 0;
            y = 0;
        }
        pages[static_cast<size_t>(page)].place({x, y, it.w, it.h});
        out[static_cast<size_t>(i)] = {page, x, y, it.w, it.h};
    }
    return out;
}

} // namespace artgen
