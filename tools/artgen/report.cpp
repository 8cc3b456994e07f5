/*
 * Measures the shape of the finished tables and prints the figures beside those the descriptions
 * state. shapeReport walks the described sheets once, gathering page heights, rows on page 1,
 * large images and anchor samples. It takes the medians after the walk, because the samples of one
 * offset table can come from several sheets. formatReport works from the resulting ShapeReport
 * alone and adds the stated figure in brackets where it differs. Both need the Built that
 * buildTables returns, with its offset tables filled, and change neither it nor the model.
 */
#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "sizes.h"

namespace artgen {

namespace {

// The test is strict: an image whose longer side is exactly kLargeSide does not count as large.
bool isLarge(const Placed& f) { return f.w > kLargeSide || f.h > kLargeSide; }

// Takes its own copy because sorting reorders it. An even count averages the two middle values, so
// 1, 2, 3, 4 gives 2.5. Without the empty check, n / 2 - 1 would wrap around.
double median(std::vector<double> v) {
    if(v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// {1200, 800} becomes 1200/800, and an empty list becomes an empty string.
std::string slashed(const std::vector<int>& v) {
    std::string s;
    for(size_t i = 0; i < v.size(); ++i) s += (i ? "/" : "") + std::to_string(v[i]);
    return s;
}

std::string decimal(double v, int places) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, v);
    return buffer;
}

// Half steps as "1" or "1.5".
std::string halves(double v) { return std::round(v) == v ? decimal(v, 0) : decimal(v, 1); }

} // namespace

ShapeReport shapeReport(const Model& model, const Built& built) {
    ShapeReport report;
    report.statedLarge = model.packs.large;
    std::map<std::string, ShapeReport::Median> medians;
    std::map<std::string, std::vector<double>> xs;
    std::map<std::string, std::vector<double>> ys;
    std::map<std::string, ShapeReport::OddWidths> odd;
    for(const BuiltSheet& b : built.sheets) {
        // Stubs have no rows or frames to measure.
        if(!b.desc) continue;
        const Sheet& s = *b.desc;
        bool anyLarge = false;
        for(int hi = 0; hi < 4; ++hi) {
            const auto& frames = b.frames[static_cast<size_t>(hi)];
            const int h = kTileHeights[hi];
            bool large = false;
            bool reaches = false;
            int onPageOne = 0;
            int firstOnPageOne = -1;
            bool pageOneLarge = false;
            for(size_t r = 0; r < frames.size(); ++r) {
                const Placed& f = frames[r];
                // Rows without an image keep their place in frames with a negative page, so r
                // stays the row number.
                if(f.page < 0) continue;
                if(isLarge(f)) {
                    ++report.large[static_cast<size_t>(hi)];
                    large = true;
                }
                reaches = reaches || f.x + f.w == kPageSide || f.y + f.h == kPageSide;
                if(f.page == 1) {
                    // The post-increment makes this true for the first hit alone, which records
                    // the lowest row on page 1.
                    if(onPageOne++ == 0) firstOnPageOne = static_cast<int>(r);
                    // Later rows on page 1 overwrite this, but it is read below just for the case
                    // of a single such row.
                    pageOneLarge = isLarge(f);
                }
            }
            report.largeTables += large ? 1 : 0;
            anyLarge = anyLarge || large;
            report.reaching2048[static_cast<size_t>(hi)] += reaches ? 1 : 0;
            std::optional<StatedPageOne> stated;
            // If a height is stated twice, the last statement wins.
            for(const StatedPageOne& p : s.pageOne) {
                if(p.height == h) stated = p;
            }
            // A lone large image does not make page 1 a packed page, so it is left out. A stated
            // figure is reported regardless, even when no row is there and the first row is still
            // -1.
            if(stated || (onPageOne > 0 && !(onPageOne == 1 && pageOneLarge))) {
                report.pageOne.push_back({s.name, h, onPageOne, firstOnPageOne, stated});
            }
        }
        report.largeSheets += anyLarge ? 1 : 0;

        if(std::any_of(s.used.begin(), s.used.end(), [](const auto& v) { return !v.empty(); })) {
            ShapeReport::Used u;
            u.sheet = s.name;
            u.stated = s.used;
            for(int hi = 0; hi < 4; ++hi) {
                std::map<int, int> perPage;
                for(const Placed& f : b.frames[static_cast<size_t>(hi)]) {
                    // A page met for the first time starts at 0, so a row at y 300 with height 120
                    // raises it to 420.
                    if(f.page >= 0) perPage[f.page] = std::max(perPage[f.page], f.y + f.h);
                }
                // The map yields the pages in ascending order, and the stated list is compared
                // position by position.
                for(const auto& [page, used] : perPage) u.generated[static_cast<size_t>(hi)].push_back(used);
            }
            report.used.push_back(std::move(u));
        }

        if(s.offsets.empty()) continue;
        const auto table = built.offsets.find(s.offsets);
        if(table == built.offsets.end()) continue;
        const OffsetTable* desc = model.findTable(s.offsets);
        const auto& frames30 = b.frames[1];
        ShapeReport::OddWidths& o = odd[std::filesystem::path(s.pos.file).stem().string()];
        for(size_t r = 0; r < b.rows.size(); ++r) {
            const RowInfo& info = b.rows[r];
            // s.first counts from 1 within the offset table: with first 101, row 0 of the sheet
            // reads entry 100.
            const size_t row = static_cast<size_t>(s.first - 1) + r;
            // The width test guards the division below, and the bound covers a table shorter than
            // the sheet's range.
            if(info.stored && row < table->second.size() && frames30[r].w > 0) {
                const Point p = table->second[row];
                xs[s.offsets].push_back(static_cast<double>(p.x) / frames30[r].w);
                ys[s.offsets].push_back(p.y - frames30[r].h);
            } else if(!info.stored && info.mirrorOf >= 0 && desc && !desc->mirrorCopy) {
                ++o.mirrored;
                // Adds 1 for an odd width. The source row is measured because the mirrored row has
                // no image of its own.
                o.odd += frames30[static_cast<size_t>(info.mirrorOf)].w % 2;
            }
        }
    }
    for(const OffsetTable& t : model.tables) {
        // xs and ys receive their samples together, so one check serves both.
        if(!xs.count(t.name)) continue;
        report.medians.push_back({t.name, static_cast<int>(xs[t.name].size()), median(xs[t.name]), median(ys[t.name]), t.median});
    }
    for(auto& [file, o] : odd) {
        o.file = file;
        // Sheets with an offset table create an entry even without mirrored rows; those entries
        // are dropped here.
        if(o.mirrored > 0) report.oddWidths.push_back(o);
    }
    return report;
}

std::string formatReport(const ShapeReport& report) {
    std::ostringstream out;
    int stated = 0;
    int equal = 0;
    out << "Page height used (15 / 30 / 45 / 60; A/B: pages 0 and 1):\n";
    for(const auto& u : report.used) {
        out << "  " << u.sheet << ":";
        for(int hi = 0; hi < 4; ++hi) {
            const auto& g = u.generated[static_cast<size_t>(hi)];
            const auto& s = u.stated[static_cast<size_t>(hi)];
            out << (hi ? " / " : " ") << slashed(g);
            if(s.empty()) continue;
            ++stated;
            // The whole list has to match: 1200/800 against a stated 1200 is marked as different.
            if(g == s) {
                ++equal;
            } else {
                out << " (stated " << slashed(s) << ")";
            }
        }
        out << "\n";
    }
    out << "  " << equal << " of " << stated << " stated figures equal\n";

    out << "Rows on page 1:\n";
    for(const auto& p : report.pageOne) {
        out << "  " << p.sheet << " at " << p.height << ": " << p.rows;
        if(p.rows > 0) out << " from row " << p.first;
        if(p.stated && (p.stated->rows != p.rows || p.stated->first != p.first)) {
            out << " (stated " << p.stated->rows << " from row " << p.stated->first << ")";
        }
        out << "\n";
    }

    out << "Large images (15 / 30 / 45 / 60): " << report.large[0] << " / " << report.large[1] << " / " << report.large[2]
        << " / " << report.large[3] << ", in " << report.largeTables << " tables of " << report.largeSheets << " sheets";
    if(const auto& l = report.statedLarge;
       l && (l->images != report.large || l->tables != report.largeTables || l->sheets != report.largeSheets)) {
        out << " (stated " << l->images[0] << " / " << l->images[1] << " / " << l->images[2] << " / " << l->images[3]
            << ", in " << l->tables << " tables of " << l->sheets << " sheets)";
    }
    out << "\n";

    out << "Tables reaching 2048 (15 / 30 / 45 / 60): " << report.reaching2048[0] << " / " << report.reaching2048[1]
        << " / " << report.reaching2048[2] << " / " << report.reaching2048[3] << "\n";

    out << "Medians over the stored images (x / width at 30, y - height):\n";
    for(const auto& m : report.medians) {
        out << "  " << m.table << ": " << m.images << " images, " << decimal(m.xOverW, 2) << ", " << halves(m.yMinusH);
        // x is compared in whole percent, so 0.504 agrees with a stated 50, while y has to match
        // exactly, half steps included.
        if(m.stated && (std::lround(m.xOverW * 100) != m.stated->xPercent || m.yMinusH != m.stated->yMinusH)) {
            out << " (stated " << decimal(m.stated->xPercent / 100.0, 2) << ", " << m.stated->yMinusH << ")";
        }
        out << "\n";
    }

    out << "Mirrored rows with a source of odd width at 30:\n";
    for(const auto& o : report.oddWidths) out << "  " << o.file << ": " << o.odd << " of " << o.mirrored << "\n";
    return out.str();
}

} // namespace artgen
