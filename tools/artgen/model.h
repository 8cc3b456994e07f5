#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {

// Where a statement was written, for messages.
struct SourcePos {
    std::string file;
    int line = 0;
};

// A failure that stops the run; what() reads "file:line: message" when the
// failure belongs to a statement.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
[[noreturn]] void fail(const SourcePos& pos, const std::string& message);

struct Size {
    int w = 0;
    int h = 0;
    bool operator==(const Size&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// ---- packs.art ----

// A sheet with pages in the packs; pages[i] are the page numbers at tile
// height kTileHeights[i], ascending.
struct PackSheet {
    std::string name;
    bool interface = false; // pack 0
    bool frames = true;     // false: pages without a frame table
    std::array<std::vector<int>, 4> pages;
    SourcePos pos;
};

struct Picture {
    std::string file;          // with its extension as listed
    bool map = false;          // sea, land and grid instead of a gradient
    bool title = false;        // one per size pack, not in pack 0
    std::array<bool, 4> at{};  // heights it exists at
    Size size30;               // at tile height 30; scaled by h / 30
    SourcePos pos;
};

// Figures stated for the tables that nothing reads: reported beside the
// generated ones, never enforced.
struct StatedLarge {
    std::array<int, 4> images{}; // large images at each tile height
    int tables = 0;              // tables (sheet and height) holding one
    int sheets = 0;
    SourcePos pos;
};

struct PackList {
    std::vector<PackSheet> sheets;
    std::vector<Picture> pictures;
    std::optional<StatedLarge> large;
    const PackSheet* find(const std::string& name) const;
};

// ---- palette.art ----

struct Palette {
    std::map<std::string, Rgb> colours;
    const Rgb* find(const std::string& name) const;
};

// ---- desc/*.art ----

// An integer expression of an image's width w and height h at 30.
struct Expr {
    std::string text; // as written, for messages
    // Terms summed: coefficient * (w, h or 1) / divisor.
    struct Term {
        int sign = 1;
        int factor = 1;
        char var = '1'; // 'w', 'h' or '1'
        int divisor = 1;
    };
    std::vector<Term> terms;
    int eval(int w, int h) const;
};

struct Anchor {
    enum class Kind { none, foot, centre, expr, xseq, constant, spread };
    Kind kind = Kind::none;
    int dx = 0;
    int dy = 0;
    Expr ex;
    Expr ey;
    std::vector<int> xseq;
    // spread: x and y drawn from these bounds (inclusive).
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // Point at 30 of the image of width w and height h, index-th of its
    // block; seed draws the point of a spread.
    Point at(int w, int h, int index, uint64_t seed = 0) const;
};

enum class BlockKind { strip, dir8, flat8, dir16, boat16, dir32, finish4, empty };

struct Block {
    BlockKind kind = BlockKind::strip;
    int count = 0;          // images, groups or frames as the kind reads it
    std::string role;       // "unread": never cut
    std::optional<Size> size;
    int varyW = 0;
    int varyH = 0;
    int footTiles = 0;      // foot N or tiles N: width 60N - 2
    bool tileArt = false;   // tiles rather than foot
    std::optional<Anchor> anchor;
    // Sizes per frame and direction: frame -> sizes of directions 0, 1, ...
    // (a missing size keeps the block's). Frame -1: every frame.
    std::map<int, std::vector<std::optional<Size>>> dsize;
    SourcePos pos;
    int rows() const;
};

struct Pin {
    int height = 0;
    int row = 0;
    int page = 0;
    int x = 0;
    int y = 0;
    SourcePos pos;
};

struct Expect {
    int height = 0;
    int row = 0;
    std::array<int, 5> frame{};
    SourcePos pos;
};

struct AtSize {
    int from = 0;
    int to = 0;
    Size size;
    SourcePos pos;
};

// Bounds of offset rows. `within` (of a sheet or a table) covers the rows a
// loader reads: stored images other than the unread ones, and mirrored
// images; anchors are clamped into it (a mirror's source so that its
// mirror stays inside too). `range` (of a table) covers the rows of the
// listed images and must reach every bound. Checked once every row is
// final: each row covered lies inside, and with extremes every bound is
// reached.
struct Within {
    bool set = false;
    std::vector<std::pair<int, int>> images; // a range's images; empty: the rows read
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool extremes = false;
    SourcePos pos;
};

// Literal offset rows of images from..to, every `step`-th image from
// `from` on; an empty value is "*", the row the mirror rule gives. With a
// step, one value may stand for every image it names.
struct OffsetLiteral {
    int from = 0;
    int to = 0;
    int step = 1;
    std::vector<std::optional<Point>> values;
    SourcePos pos;
};

// Sizes of rows from..to copied from rows sourceFrom..sourceTo of the same
// sheet, after every other size statement.
struct SizeCopy {
    int from = 0;
    int to = 0;
    int sourceFrom = 0;
    int sourceTo = 0;
    SourcePos pos;
};

// A pictogram (sign.h) drawn on the buttons of rows from..to, in place of
// the plain mark that only tells buttons of a sheet apart.
struct SignRange {
    int from = 0;
    int to = 0;
    std::string name;
    SourcePos pos;
};

// Page height used at each tile height (largest y + height of a stored
// row), one value per page from page 0 on; empty: not stated.
using StatedUsed = std::array<std::vector<int>, 4>;

// Rows on page 1 at a tile height, and the first of them.
struct StatedPageOne {
    int height = 0;
    int rows = 0;
    int first = 0;
    SourcePos pos;
};

struct Sheet {
    std::string name;
    std::string family;
    std::string colour;
    int first = 1;
    std::string offsets; // empty: none
    std::vector<Block> blocks;
    int scale = 100;     // percent, for sizes not given literally
    std::string sizesAs;
    std::vector<AtSize> at;
    std::vector<SizeCopy> sizeCopies;
    std::optional<Anchor> anchor;
    Within within;
    std::vector<Pin> pins;
    std::vector<Expect> expects;
    std::vector<OffsetLiteral> offsetLiterals;
    std::vector<SignRange> signs;
    // Reported, not enforced.
    StatedUsed used;
    std::vector<StatedPageOne> pageOne;
    SourcePos pos;
    int rows() const;
    // The pictogram of a row, or null.
    const std::string* signOf(int row) const;
};

// Medians over the stored images of a table's sheets: x / width at 30 (in
// hundredths) and y - height.
struct StatedMedian {
    int xPercent = 0;
    int yMinusH = 0;
    SourcePos pos;
};

struct SameRun {
    int from = 0;
    int to = 0;
    std::string table; // empty: the same table
    int sourceFrom = 0;
    int sourceTo = 0;
    SourcePos pos;
};

struct FreeRange {
    int from = 0;
    int to = 0;
    std::string layout; // empty: a strip of single images
    Size size;
    // A sheet whose stored rows' sizes the range's first rows take (the
    // mirror rule then follows that sheet's widths); the others keep size.
    std::string sizesAs;
    Anchor anchor;
    SourcePos pos;
};

struct OffsetTable {
    std::string name;
    int rows = 0;
    bool mirrorCopy = false; // copy the source's row instead of reflecting it
    std::optional<Point> last;
    std::vector<OffsetLiteral> literals;
    std::vector<SameRun> sames;
    std::vector<FreeRange> frees;
    std::vector<std::pair<int, int>> imageless;
    std::vector<Within> ranges;
    Within within; // over the rows read by every sheet of the table
    std::optional<StatedMedian> median; // reported, not enforced
    SourcePos pos;
};

// A named row layout for free ranges of an offset table.
struct Layout {
    std::string name;
    std::vector<Block> blocks;
    SourcePos pos;
};

struct PinListEntry {
    std::string sheet;
    int height = 0;
    int row = 0;
    SourcePos pos;
};

struct Model {
    // A run option, not read from art/: every image carries its label (the
    // sheet's initials and the image number, a picture its file name, edge
    // and road pieces their pattern number), for contact sheets and packs
    // made for viewing. The packs the program plays on carry none.
    bool labels = false;
    PackList packs;
    Palette palette;
    std::vector<Sheet> sheets;
    std::vector<OffsetTable> tables;
    std::vector<Layout> layouts;
    std::vector<PinListEntry> pinList;
    // The description files read, by stem, in name order; each sheet and
    // table names the file it came from in its pos.
    std::vector<std::string> descFiles;

    const Sheet* findSheet(const std::string& name) const;
    const OffsetTable* findTable(const std::string& name) const;
    const Layout* findLayout(const std::string& name) const;
};

} // namespace artgen
