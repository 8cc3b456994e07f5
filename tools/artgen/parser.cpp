/*
 * Reads the text files of an art directory into one Model and answers lookups and row, anchor and
 * sign questions on it. readArt drives the reading: each file's text is cut into statements by
 * statementsOf, and a Reader walks a statement word by word, checking and converting as it goes.
 * The four read functions add to the same Model, so sheets described in different files still
 * clash when they share a name. References between sheets, tables and layouts are stored as names
 * and not looked up while reading. A malformed statement ends the reading with an exception thrown
 * by fail.
 */
#include "parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "hash.h"
#include "sign.h"
#include "sizes.h"

namespace artgen {

// Throws on both paths, so code after a call may rely on the condition tested before it: the
// parsers use find results and indices without a second test. With a file the text reads like
// "art/palette.art:12: bad colour"; with an empty file name the message stands alone, as a line
// number would mean nothing there.
void fail(const SourcePos& pos, const std::string& message) {
    if(pos.file.empty()) throw ArtError(message);
    throw ArtError(pos.file + ":" + std::to_string(pos.line) + ": " + message);
}

// Searches front to back; null means the name is not listed, which is how readPacks detects a
// sheet listed twice. The pointer leads into sheets, so do not keep it while that list is still
// growing.
const PackSheet* PackList::find(const std::string& name) const {
    for(const auto& s : sheets) {
        if(s.name == name) return &s;
    }
    return nullptr;
}

// Null stands for an unknown colour, so a caller can tell it from black. The pointer leads to the
// value stored in colours.
const Rgb* Palette::find(const std::string& name) const {
    const auto it = colours.find(name);
    return it == colours.end() ? nullptr : &it->second;
}

// Null means no such sheet has been described so far. readDesc calls this before adding a sheet,
// which keeps the names unique across the description files and makes the first match the only
// one.
const Sheet* Model::findSheet(const std::string& name) const {
    for(const auto& s : sheets) {
        if(s.name == name) return &s;
    }
    return nullptr;
}

// As with sheets, readDesc relies on the null result to refuse a second table of the same name.
const OffsetTable* Model::findTable(const std::string& name) const {
    for(const auto& t : tables) {
        if(t.name == name) return &t;
    }
    return nullptr;
}

// Null again marks a name still free; readDesc tests it before it adds a layout.
const Layout* Model::findLayout(const std::string& name) const {
    for(const auto& l : layouts) {
        if(l.name == name) return &l;
    }
    return nullptr;
}

// Each term is multiplied first, then divided with truncation, and its sign is applied last. With
// w = 58 the term 3*w/4 gives 174 / 4 = 43, where dividing first would give 42. With h = 15 the
// term -h/2 gives -7. Terms are truncated one by one, so w/2+h/2 with both at 5 is 4, not 5. The
// divisor must not be 0, which parseExpr ensures.
int Expr::eval(int w, int h) const {
    int sum = 0;
    for(const auto& t : terms) {
        // A term without w or h is a plain number: v = 1 leaves the factor as it is.
        const int v = t.var == 'w' ? w : t.var == 'h' ? h : 1;
        sum += t.sign * (t.factor * v / t.divisor);
    }
    return sum;
}

// Gives the anchor point for an image of w by h. Which arguments count depends on the kind: index
// matters for xseq alone and seed for spread alone. A foot anchor counts from the middle of the
// bottom edge, so 58 x 30 with dx 0 and dy -15 gives (29, 15).
Point Anchor::at(int w, int h, int index, uint64_t seed) const {
    switch(kind) {
    case Kind::spread: {
        // A new generator is made from the seed on each call, so the same seed and bounds give the
        // same point again. x is drawn before y; swapping the draws would move the points for
        // existing seeds.
        SplitMix64 rng(seed);
        const int x = rng.range(x0, x1);
        return {x, rng.range(y0, y1)};
    }
    case Kind::none: return {0, 0};
    case Kind::foot: return {w / 2 + dx, h + dy};
    case Kind::centre: return {w / 2, h / 2};
    case Kind::expr: return {ex.eval(w, h), ey.eval(w, h)};
    case Kind::xseq: {
        // The sequence wraps around: with three entries, index 4 takes entry 1. The test for n ==
        // 0 avoids a remainder by zero when the sequence is empty.
        const int n = static_cast<int>(xseq.size());
        return {n == 0 ? 0 : xseq[static_cast<size_t>(index % n)], ey.eval(w, h)};
    }
    case Kind::constant: return {dx, dy};
    }
    return {0, 0};
}

// Number of image rows the block takes up. For the kinds with directions this is directions times
// frames, so dir8 with count 12 has 96 rows, while flat8 and dir32 have a fixed number whatever
// count holds. A new kind needs its case here, or it would fall through to 0 rows.
int Block::rows() const {
    switch(kind) {
    case BlockKind::strip: return count;
    case BlockKind::dir8: return 8 * count;
    case BlockKind::flat8: return 8;
    case BlockKind::dir16: return 16 * count;
    case BlockKind::boat16: return 16 * count;
    case BlockKind::dir32: return 32;
    case BlockKind::finish4: return 4 * count;
    case BlockKind::empty: return count;
    }
    return 0;
}

// Blocks of kind empty count too, so they take up row numbers between the blocks around them.
int Sheet::rows() const {
    int n = 0;
    for(const auto& b : blocks) n += b.rows();
    return n;
}

// Both ends of a range belong to it. Where ranges overlap the one stated first wins, and null
// means the row has no sign. The pointer leads into signs.
const std::string* Sheet::signOf(int row) const {
    for(const SignRange& g : signs) {
        if(row >= g.from && row <= g.to) return &g.name;
    }
    return nullptr;
}

// Opened in binary so that the bytes arrive unchanged. An empty file gives an empty string, which
// the readers take as a file without statements; a file that cannot be opened throws without a
// line number, as there is no position yet.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if(!in) throw ArtError("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

// One statement with the place to blame in messages. statementsOf drops statements without words,
// so the first word of each one it returns can be read without finding it missing.
struct Statement {
    std::vector<std::string> words;
    SourcePos pos;
};

// Splits text into statements: '#' starts a comment, ';' separates
// statements on one line, words are separated by blanks.
std::vector<Statement> statementsOf(const std::string& text, const std::string& file) {
    // Lines are handled one at a time, so a statement cannot run on into the next line.
    std::vector<Statement> result;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while(std::getline(in, line)) {
        ++lineNo;
        // '#' starts a comment, except in a colour value: a word of '#' and
        // six letters or digits (#RRGGBB, checked by the palette reader).
        for(size_t i = line.find('#'); i != std::string::npos; i = line.find('#', i + 1)) {
            // A colour must start its word and end with it: a blank or the line's start before
            // '#', then six letters or digits, then a blank or the line's end. Letters beyond F
            // pass here on purpose of the rule above: "#GG0000" stays in the line, so readPalette
            // can report a bad colour instead of a missing value.
            const bool colour = (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t') && i + 7 <= line.size() &&
                                std::all_of(line.begin() + static_cast<long>(i) + 1, line.begin() + static_cast<long>(i) + 7,
                                            [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }) &&
                                (i + 7 == line.size() || line[i + 7] == ' ' || line[i + 7] == '\t');
            if(!colour) {
                // The rest of the line is gone, so no later '#' needs a look.
                line.resize(i);
                break;
            }
        }
        // Splitting comes after the comment is cut off, so a ';' inside a comment does not begin a
        // new statement.
        std::istringstream parts(line);
        std::string part;
        while(std::getline(parts, part, ';')) {
            Statement st;
            st.pos = {file, lineNo};
            std::istringstream words(part);
            std::string w;
            while(words >> w) st.words.push_back(w);
            // Skips blank lines, lines holding just a comment, and the empty piece between two
            // semicolons.
            if(!st.words.empty()) result.push_back(std::move(st));
        }
    }
    return result;
}

// A cursor over the words of one statement. Reading functions move it forward and fail with the
// statement's position when a word is missing or malformed; the functions taking a text convert a
// word already read and leave the cursor alone. A parser that has read all it wants calls end, so
// that surplus words are reported and not ignored.
class Reader {
public:
    Reader(const Statement& st) : mSt(st) {}

    const SourcePos& pos() const { return mSt.pos; }
    bool done() const { return mAt >= mSt.words.size(); }
    const std::string& peek() const {
        static const std::string none;
        return done() ? none : mSt.words[mAt];
    }
    // The argument what does not select anything; it names the expected item in the message when
    // the statement is too short.
    std::string word(const char* what) {
        if(done()) fail(pos(), std::string("missing ") + what);
        return mSt.words[mAt++];
    }
    // For words that must stand at this place, such as "=" or "as". The literal also serves as the
    // name of the missing word if the statement ends early.
    void expect(const char* literal) {
        const std::string w = word(literal);
        if(w != literal) fail(pos(), "expected '" + std::string(literal) + "', found '" + w + "'");
    }
    // For optional words: the cursor moves on a match and stays put otherwise, so the caller can
    // go on to test for something else.
    bool accept(const char* literal) {
        if(!done() && mSt.words[mAt] == literal) {
            ++mAt;
            return true;
        }
        return false;
    }
    void end() {
        if(!done()) fail(pos(), "unexpected '" + mSt.words[mAt] + "'");
    }
    std::vector<std::string> rest() {
        std::vector<std::string> r(mSt.words.begin() + static_cast<long>(mAt), mSt.words.end());
        mAt = mSt.words.size();
        return r;
    }

    // The whole text must be one decimal number that fits an int. from_chars does not take a
    // leading '+', so it is stepped over first. Comparing r.ptr with the end refuses trailing
    // characters such as "12a", and r.ec reports both a missing number and one too large.
    int number(const std::string& text, const char* what) const {
        int v = 0;
        const char* b = text.data();
        const char* e = b + text.size();
        if(b != e && *b == '+') ++b;
        const auto r = std::from_chars(b, e, v);
        if(b == e || r.ec != std::errc() || r.ptr != e) {
            fail(pos(), std::string("bad ") + what + " '" + text + "'");
        }
        return v;
    }
    int number(const char* what) { return number(word(what), what); }
    // Both limits are allowed values. Later code depends on these limits, for example when it
    // multiplies a count by the number of directions.
    int count(const char* what, int lo, int hi) {
        const int v = number(what);
        if(v < lo || v > hi) {
            fail(pos(), std::string(what) + " " + std::to_string(v) + " is outside " +
                        std::to_string(lo) + " to " + std::to_string(hi));
        }
        return v;
    }
    // Accepts just the heights that heightIndex knows. Callers use heightIndex of the result as an
    // array index without testing for a negative value again.
    int height(const std::string& text) const {
        const int h = number(text, "tile height");
        if(heightIndex(h) < 0) fail(pos(), "tile height " + text + " is not 15, 30, 45 or 60");
        return h;
    }
    std::pair<int, int> range(const std::string& text, const char* what) const {
        // The search starts at the second character so that a leading minus sign belongs to the
        // number: "-3-5" is -3 to 5, "-3" is -3 alone. A single number becomes a range of one,
        // with both ends equal.
        const auto dash = text.find('-', 1);
        if(dash == std::string::npos) {
            const int v = number(text, what);
            return {v, v};
        }
        const int a = number(text.substr(0, dash), what);
        const int b = number(text.substr(dash + 1), what);
        if(b < a) fail(pos(), std::string("bad ") + what + " '" + text + "': the end is before the start");
        return {a, b};
    }
    Size size(const std::string& text) const {
        // Splits at the first 'x': "58x30" is 58 wide and 30 high. Each side must be at least 1
        // and at most kPageSide.
        const auto x = text.find('x');
        if(x == std::string::npos) fail(pos(), "bad size '" + text + "' (WxH)");
        Size s{number(text.substr(0, x), "width"), number(text.substr(x + 1), "height")};
        if(s.w < 1 || s.h < 1 || s.w > kPageSide || s.h > kPageSide) {
            fail(pos(), "size '" + text + "' is outside 1 to 2048");
        }
        return s;
    }
    // "A..B", B not before A.
    std::pair<int, int> bounds(const std::string& text) const {
        // Two dots as separator leave the minus sign free for either number: "-5..5" gives -5 and
        // 5, and "-9..-4" gives -9 and -4. Equal ends are allowed.
        const auto dots = text.find("..");
        if(dots == std::string::npos) fail(pos(), "bad bounds '" + text + "' (A..B)");
        const int lo = number(text.substr(0, dots), "bound");
        const int hi = number(text.substr(dots + 2), "bound");
        if(hi < lo) fail(pos(), "bad bounds '" + text + "': the end is before the start");
        return {lo, hi};
    }
    // "A-B,C,D-E": image ranges from 1 on.
    std::vector<std::pair<int, int>> imageList(const std::string& text) const {
        // "1-4,7" gives (1, 4) and (7, 7). The ranges stay in the order written and are neither
        // sorted nor merged.
        std::vector<std::pair<int, int>> list;
        std::istringstream items(text);
        std::string item;
        while(std::getline(items, item, ',')) {
            const auto r = range(item, "image range");
            if(r.first < 1) fail(pos(), "image numbers start at 1");
            list.push_back(r);
        }
        if(list.empty()) fail(pos(), "no image ranges in '" + text + "'");
        return list;
    }
    Point point(const std::string& text) const {
        // Everything after the first comma must be the y value, so "3,-4" is accepted while
        // "3,4,5" fails on "4,5".
        const auto c = text.find(',');
        if(c == std::string::npos) fail(pos(), "bad point '" + text + "' (X,Y)");
        return {number(text.substr(0, c), "x"), number(text.substr(c + 1), "y")};
    }

private:
    // A reference, not a copy: the Statement has to outlive its Reader. The read functions keep
    // the whole statement list alive during their loop for this.
    const Statement& mSt;
    size_t mAt = 0;
};

// Reads the rest of a sheet's statement: the word noframes and entries such as 30=0-2,5, which
// lists pages 0, 1, 2 and 5 for tile height 30. It runs to the end of the statement, so the caller
// has no need to call end.
void readPageLists(Reader& r, PackSheet& s) {
    std::array<bool, 4> given{};
    while(!r.done()) {
        const std::string w = r.word("pages");
        if(w == "noframes") {
            s.frames = false;
            continue;
        }
        const auto eq = w.find('=');
        if(eq == std::string::npos) fail(r.pos(), "bad pages '" + w + "' (H=PAGES)");
        const int hi = heightIndex(r.height(w.substr(0, eq)));
        // Without this test a second entry for the same height would be appended to the first and
        // pass as one longer list.
        if(given[static_cast<size_t>(hi)]) fail(r.pos(), "pages at " + w.substr(0, eq) + " given twice");
        given[static_cast<size_t>(hi)] = true;
        std::istringstream list(w.substr(eq + 1));
        std::string item;
        auto& pages = s.pages[static_cast<size_t>(hi)];
        while(std::getline(list, item, ',')) {
            const auto [a, b] = r.range(item, "page range");
            // range has already made sure that a is not above b, so one test at each end covers
            // the whole range.
            if(a < 0 || b > 99) fail(r.pos(), "page range '" + item + "' is outside 0 to 99");
            for(int p = a; p <= b; ++p) pages.push_back(p);
        }
        // Sorting brings equal pages next to each other, which adjacent_find needs to detect them:
        // "0-2,1" becomes 0, 1, 1, 2 and is refused. The list is left in ascending order.
        std::sort(pages.begin(), pages.end());
        if(std::adjacent_find(pages.begin(), pages.end()) != pages.end()) {
            fail(r.pos(), "a page is listed twice in '" + w + "'");
        }
        if(pages.empty()) fail(r.pos(), "no pages in '" + w + "'");
    }
    // All or nothing: a sheet that names no pages gets page 0 at each of the four heights, but
    // once one height is given the other three must be given too. The word noframes does not count
    // as naming pages.
    const bool any = std::find(given.begin(), given.end(), true) != given.end();
    for(size_t i = 0; i < 4; ++i) {
        if(!any) {
            s.pages[i] = {0};
        } else if(!given[i]) {
            fail(r.pos(), "sheet " + s.name + " gives no pages at " + std::to_string(kTileHeights[i]));
        }
    }
}

// A letter or underscore first, then letters, digits or underscores. That a name cannot start with
// a digit lets the 'same' statement tell a table name from an image range. The casts to unsigned
// char are needed because the ctype functions are undefined for negative values.
bool validName(const std::string& n) {
    if(n.empty() || !(std::isalpha(static_cast<unsigned char>(n[0])) || n[0] == '_')) return false;
    return std::all_of(n.begin(), n.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

} // namespace

// Handles the statements on sheets, pictures and the stated totals. Entries are appended in the
// order written, and each is complete and checked before it joins the model.
void readPacks(const std::string& text, const std::string& file, Model& model) {
    for(const auto& st : statementsOf(text, file)) {
        Reader r(st);
        const std::string kind = r.word("statement");
        if(kind == "interface" || kind == "pages") {
            PackSheet s;
            s.pos = r.pos();
            s.name = r.word("sheet name");
            if(!validName(s.name)) fail(r.pos(), "bad sheet name '" + s.name + "'");
            if(model.packs.find(s.name)) fail(r.pos(), "sheet " + s.name + " is listed twice");
            s.interface = kind == "interface";
            readPageLists(r, s);
            model.packs.sheets.push_back(std::move(s));
        } else if(kind == "picture" || kind == "map" || kind == "title") {
            Picture p;
            p.pos = r.pos();
            p.file = r.word("file name");
            p.map = kind == "map";
            p.title = kind == "title";
            // The file name and the title flag form the key together: one file may be listed once
            // as a title and once more as a picture or map, but not as both a picture and a map.
            for(const auto& q : model.packs.pictures) {
                if(q.file == p.file && q.title == p.title) fail(r.pos(), "picture " + p.file + " is listed twice");
            }
            if(p.title) {
                // A title names no heights and counts for all four, so its statement goes straight
                // on to "size".
                p.at = {true, true, true, true};
            } else {
                r.expect("at");
                std::istringstream list(r.word("tile heights"));
                std::string item;
                while(std::getline(list, item, ',')) {
                    // A height named twice sets the same flag again and is no error.
                    p.at[static_cast<size_t>(heightIndex(r.height(item)))] = true;
                }
            }
            r.expect("size");
            p.size30 = r.size(r.word("size"));
            r.end();
            model.packs.pictures.push_back(std::move(p));
        } else if(kind == "large") {
            // The totals are for the whole pack, so a second statement would have to replace or
            // contradict the first.
            if(model.packs.large) fail(r.pos(), "'large' is stated twice");
            StatedLarge l;
            l.pos = r.pos();
            for(auto& n : l.images) n = r.count("large images", 0, 65535);
            r.expect("tables");
            l.tables = r.count("tables", 0, 65535);
            r.expect("sheets");
            l.sheets = r.count("sheets", 0, 65535);
            r.end();
            model.packs.large = l;
        } else {
            fail(r.pos(), "unknown statement '" + kind + "'");
        }
    }
}

// Fills the palette with single colours and with numbered hue sets. Both kinds share one set of
// names, so "colour team0" and "hues team 4" in the same palette clash on team0.
void readPalette(const std::string& text, const std::string& file, Model& model) {
    for(const auto& st : statementsOf(text, file)) {
        Reader r(st);
        const std::string kind = r.word("statement");
        if(kind == "colour") {
            const std::string name = r.word("colour name");
            const std::string value = r.word("colour value");
            if(value.size() != 7 || value[0] != '#' ||
               !std::all_of(value.begin() + 1, value.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
                fail(r.pos(), "bad colour '" + value + "' (#RRGGBB)");
            }
            // The test above leaves exactly six hexadecimal digits, so stoi neither throws nor
            // overflows: the largest value is 0xFFFFFF. #102030 splits into 16, 32 and 48.
            const int v = std::stoi(value.substr(1), nullptr, 16);
            // emplace keeps an existing entry and reports false in second, which is what reveals
            // the duplicate.
            if(!model.palette.colours.emplace(name, Rgb{(v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF}).second) {
                fail(r.pos(), "colour " + name + " is given twice");
            }
            r.end();
        } else if(kind == "hues") {
            // NAME0 .. NAME(n-1): n hues equally spaced around the circle, at
            // saturation 60 % and value 85 %, in integers.
            const std::string name = r.word("hue set name");
            const int n = r.count("hue count", 1, 64);
            r.end();
            for(int i = 0; i < n; ++i) {
                // i stays below n, so hue stays below 1536 and sector within 0 to 5. For n = 4 and
                // i = 1, hue is 384, which is sector 1 with f = 128, halfway through it.
                const int hue = 1536 * i / n; // six sectors of 256
                const int v = 217;
                const int s = 153;
                const int sector = hue / 256;
                const int f = hue % 256;
                // p is the lowest channel, q falls and t rises across a sector while v stays at
                // the top. For f = 128: p = 217 * 102 / 255 = 86 and q = 217 * 179 / 255 = 152, so
                // sector 1 gives (152, 217, 86). Integer arithmetic throughout keeps the result
                // free of floating-point rounding.
                const int p = v * (255 - s) / 255;
                const int q = v * (255 - s * f / 256) / 255;
                const int t = v * (255 - s * (256 - f) / 256) / 255;
                Rgb c;
                switch(sector) {
                case 0: c = {v, t, p}; break;
                case 1: c = {q, v, p}; break;
                case 2: c = {p, v, t}; break;
                case 3: c = {p, q, v}; break;
                case 4: c = {t, p, v}; break;
                default: c = {v, p, q}; break;
                }
                if(!model.palette.colours.emplace(name + std::to_string(i), c).second) {
                    fail(r.pos(), "colour " + name + std::to_string(i) + " is given twice");
                }
            }
        } else {
            fail(r.pos(), "unknown statement '" + kind + "'");
        }
    }
}

// One pin per statement: sheet, tile height and row. The sheet name is stored unchecked, since the
// descriptions are read after the pins.
void readPins(const std::string& text, const std::string& file, Model& model) {
    for(const auto& st : statementsOf(text, file)) {
        Reader r(st);
        PinListEntry e;
        e.pos = r.pos();
        e.sheet = r.word("sheet name");
        e.height = r.height(r.word("tile height"));
        e.row = r.count("row", 0, 1 << 20);
        r.end();
        model.pinList.push_back(std::move(e));
    }
}

namespace {

// The words allowed after "family" in a sheet statement; readDesc refuses others, so a new family
// has to be entered here first.
const char* const kFamilies[] = {"terrain", "building", "overlay", "piles", "walker", "soldier", "hero",
                                 "god", "animal", "monster", "cart", "boat", "horse", "effect",
                                 "missile", "interface"};

// Reads a sum without blanks, as it must be a single word. A term is w, h, a number or number*w,
// each with an optional divisor. "w/2-15" becomes the terms w/2 and 15 with sign -1. Each round of
// the loop either consumes characters or fails, so it ends on malformed text too.
Expr parseExpr(const Reader& r, const std::string& text) {
    Expr e;
    e.text = text;
    size_t i = 0;
    if(text.empty()) fail(r.pos(), "empty expression");
    while(i < text.size()) {
        Expr::Term t;
        if(text[i] == '+' || text[i] == '-') {
            t.sign = text[i] == '-' ? -1 : 1;
            ++i;
        } else if(!e.terms.empty()) {
            // Terms after the first need a sign, which refuses "2w": 2 is read as a complete term
            // and w follows it without + or -.
            fail(r.pos(), "bad expression '" + text + "'");
        }
        // Takes digits alone, without a sign, so factors and divisors are not negative and the
        // sign of a term comes just from the + or - before it. Running the digits through number
        // catches values too large for an int.
        auto readInt = [&](int& out) {
            const size_t s = i;
            while(i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
            if(s == i) fail(r.pos(), "bad expression '" + text + "'");
            out = r.number(text.substr(s, i - s), "number");
        };
        if(i < text.size() && (text[i] == 'w' || text[i] == 'h')) {
            t.var = text[i++];
        } else {
            readInt(t.factor);
            if(i < text.size() && text[i] == '*') {
                ++i;
                if(i >= text.size() || (text[i] != 'w' && text[i] != 'h')) fail(r.pos(), "bad expression '" + text + "'");
                t.var = text[i++];
            }
        }
        if(i < text.size() && text[i] == '/') {
            ++i;
            readInt(t.divisor);
            // eval divides without a test, so a zero divisor has to be stopped here.
            if(t.divisor == 0) fail(r.pos(), "division by 0 in '" + text + "'");
        }
        e.terms.push_back(t);
    }
    return e;
}

// Reads the anchor kind and just the words that kind needs. It does not call end, because in a
// block further options may follow the anchor; a caller whose statement stops here must call end
// itself.
Anchor parseAnchor(Reader& r) {
    Anchor a;
    const std::string kind = r.word("anchor kind");
    if(kind == "foot") {
        a.kind = Anchor::Kind::foot;
        a.dx = r.number("anchor dx");
        a.dy = r.number("anchor dy");
    } else if(kind == "centre") {
        a.kind = Anchor::Kind::centre;
    } else if(kind == "expr") {
        a.kind = Anchor::Kind::expr;
        a.ex = parseExpr(r, r.word("x expression"));
        a.ey = parseExpr(r, r.word("y expression"));
    } else if(kind == "xseq") {
        a.kind = Anchor::Kind::xseq;
        std::istringstream list(r.word("x sequence"));
        std::string item;
        while(std::getline(list, item, ',')) {
            const auto star = item.find('*');
            // An entry is a value with an optional repeat: "58*3,30" gives 58, 58, 58, 30. Without
            // a star, star is npos and substr returns the whole entry. The limit on the repeat
            // count bounds the memory one entry can claim.
            const int v = r.number(item.substr(0, star), "x");
            const int n = star == std::string::npos ? 1 : r.number(item.substr(star + 1), "repeat count");
            if(n < 1 || n > 10000) fail(r.pos(), "bad repeat count in '" + item + "'");
            a.xseq.insert(a.xseq.end(), static_cast<size_t>(n), v);
        }
        r.expect("y");
        a.ey = parseExpr(r, r.word("y expression"));
    } else if(kind == "const") {
        a.kind = Anchor::Kind::constant;
        a.dx = r.number("x");
        a.dy = r.number("y");
    } else if(kind == "spread") {
        a.kind = Anchor::Kind::spread;
        std::tie(a.x0, a.x1) = r.bounds(r.word("x bounds"));
        std::tie(a.y0, a.y1) = r.bounds(r.word("y bounds"));
    } else {
        fail(r.pos(), "unknown anchor '" + kind + "'");
    }
    return a;
}

// The options after a block's kind and count: role, size, vary, foot,
// tiles, anchor.
void readBlockOptions(Reader& r, Block& b) {
    // A role may stand only directly after the kind and count. Option words are tested before it,
    // so "size" or "anchor" cannot serve as a role, and a misspelt option further on is reported
    // instead of being taken for a role.
    bool first = true;
    while(!r.done()) {
        const std::string w = r.word("option");
        if(w == "size") {
            b.size = r.size(r.word("size"));
        } else if(w == "vary") {
            const std::string v = r.word("variation");
            const auto x = v.find('x');
            if(x == std::string::npos) fail(r.pos(), "bad variation '" + v + "' (AxB)");
            b.varyW = r.number(v.substr(0, x), "width variation");
            b.varyH = r.number(v.substr(x + 1), "height variation");
            if(b.varyW < 0 || b.varyH < 0) fail(r.pos(), "negative variation '" + v + "'");
        } else if(w == "foot" || w == "tiles") {
            // Both words set the same field and differ in tileArt; if both are given the later one
            // decides.
            b.footTiles = r.count("tiles", 1, 34);
            b.tileArt = w == "tiles";
        } else if(w == "anchor") {
            b.anchor = parseAnchor(r);
        } else if(first && validName(w)) {
            b.role = w;
        } else {
            fail(r.pos(), "unknown block option '" + w + "'");
        }
        first = false;
    }
    // Tested after the loop because size and tiles may come in either order. A tile count without
    // a size is accepted and leaves size unset.
    if(b.footTiles > 0 && b.size && b.size->w != footWidth(b.footTiles)) {
        fail(r.pos(), "size " + std::to_string(b.size->w) + "x" + std::to_string(b.size->h) + " is not " +
                          std::to_string(footWidth(b.footTiles)) + " wide, as " + std::to_string(b.footTiles) +
                          " tiles are");
    }
}

// Returns false without touching the Reader when kind names no block, so readDesc can go on to its
// other statements. A block that is recognised but malformed throws instead, and a complete one is
// appended to blocks. The list of kinds must match the cases in Block::rows.
bool readBlock(Reader& r, const std::string& kind, std::vector<Block>& blocks) {
    static const std::pair<const char*, BlockKind> kinds[] = {
        {"strip", BlockKind::strip}, {"dir8", BlockKind::dir8},     {"flat8", BlockKind::flat8},
        {"dir16", BlockKind::dir16}, {"boat16", BlockKind::boat16}, {"dir32", BlockKind::dir32},
        {"finish4", BlockKind::finish4}, {"empty", BlockKind::empty}};
    for(const auto& [name, k] : kinds) {
        if(kind != name) continue;
        Block b;
        b.kind = k;
        b.pos = r.pos();
        // These two kinds have a fixed number of rows, so no count is written: in "flat8 size
        // 58x30" the word after the kind is already an option.
        if(k == BlockKind::flat8 || k == BlockKind::dir32) {
            b.count = 1;
        } else {
            b.count = r.count("count", 1, 4096);
        }
        readBlockOptions(r, b);
        blocks.push_back(std::move(b));
        return true;
    }
    return false;
}

// The values of n rows; with oneForAll a single value may stand for all.
std::vector<std::optional<Point>> readOffsetValues(Reader& r, int n, bool oneForAll) {
    std::vector<std::optional<Point>> values;
    while(!r.done()) {
        const std::string w = r.word("offset");
        if(w == "*") {
            // A star holds the place of a row without giving it a value, so the rows after it keep
            // their positions.
            values.emplace_back();
        } else {
            values.emplace_back(r.point(w));
        }
    }
    // The single value is returned as it is, not repeated n times; whoever uses the list has to
    // apply it to each image.
    if(oneForAll && values.size() == 1) return values;
    if(static_cast<int>(values.size()) != n) {
        fail(r.pos(), "expected " + std::to_string(n) + " offset rows" + (oneForAll ? " or one for all" : "") + ", found " +
                          std::to_string(values.size()));
    }
    return values;
}

// Reads "A-B = X,Y ..." or "A-B every N = X,Y ...", both ends included. The caller decides whether
// the result belongs to a sheet or a table.
OffsetLiteral readOffset(Reader& r) {
    OffsetLiteral o;
    o.pos = r.pos();
    const auto [a, b] = r.range(r.word("image range"), "image range");
    if(a < 1) fail(r.pos(), "image numbers start at 1");
    o.from = a;
    o.to = b;
    // With a step (1 too), one value may stand for every image named.
    const bool every = r.accept("every");
    if(every) {
        o.step = r.count("step", 1, 65535);
        // The last image must be hit exactly: 1-9 every 4 names 1, 5 and 9, while 1-10 every 4 is
        // refused.
        if((b - a) % o.step != 0) fail(r.pos(), "the range does not end on a step of " + std::to_string(o.step));
    }
    r.expect("=");
    // The count of named images is the distance divided by the step, plus one: (9 - 1) / 4 + 1 = 3
    // values. Without "every" a single value is not spread, so a forgotten row is noticed.
    o.values = readOffsetValues(r, (b - a) / o.step + 1, every);
    return o;
}

} // namespace

// A sheet, table or layout statement opens a section, and the statements after it belong to that
// section until the next one opens. At most one of the three pointers is set at a time, and the
// branches below use them to decide what a statement means. The pointers start as null for each
// file, so a section does not carry over into the next.
void readDesc(const std::string& text, const std::string& file, Model& model) {
    Sheet* sheet = nullptr;
    OffsetTable* table = nullptr;
    Layout* layout = nullptr;
    // Every pointer above is re-fetched after a push_back.
    for(const auto& st : statementsOf(text, file)) {
        Reader r(st);
        const std::string kind = r.word("statement");
        if(kind == "sheet") {
            Sheet s;
            s.pos = r.pos();
            s.name = r.word("sheet name");
            if(model.findSheet(s.name)) fail(r.pos(), "sheet " + s.name + " is described twice");
            while(!r.done()) {
                const std::string key = r.word("sheet option");
                if(key == "family") {
                    s.family = r.word("family");
                    if(std::find(std::begin(kFamilies), std::end(kFamilies), s.family) == std::end(kFamilies)) {
                        fail(r.pos(), "unknown family '" + s.family + "'");
                    }
                } else if(key == "colour") {
                    s.colour = r.word("colour");
                } else if(key == "first") {
                    s.first = r.count("first image", 1, 65535);
                } else if(key == "offsets") {
                    s.offsets = r.word("offset table");
                    // "none" is stored as an empty name, and a sheet with an empty name here may
                    // not have 'offset' statements.
                    if(s.offsets == "none") s.offsets.clear();
                } else {
                    fail(r.pos(), "unknown sheet option '" + key + "'");
                }
            }
            // The family is the one option a sheet cannot do without; the others may be left out.
            if(s.family.empty()) fail(r.pos(), "sheet " + s.name + " has no family");
            model.sheets.push_back(std::move(s));
            // Taken after the push_back, since s has been moved from and the list may have moved
            // its elements. Clearing the other two pointers closes the section that was open
            // before.
            sheet = &model.sheets.back();
            table = nullptr;
            layout = nullptr;
        } else if(kind == "table") {
            OffsetTable t;
            t.pos = r.pos();
            t.name = r.word("table name");
            if(!validName(t.name)) fail(r.pos(), "bad table name '" + t.name + "'");
            if(model.findTable(t.name)) fail(r.pos(), "table " + t.name + " is described twice");
            r.expect("rows");
            t.rows = r.count("rows", 1, 65535);
            while(!r.done()) {
                const std::string key = r.word("table option");
                if(key == "mirror") {
                    const std::string m = r.word("mirror rule");
                    if(m != "reflect" && m != "copy") fail(r.pos(), "unknown mirror rule '" + m + "'");
                    t.mirrorCopy = m == "copy";
                } else if(key == "last") {
                    t.last = r.point(r.word("last row"));
                } else {
                    fail(r.pos(), "unknown table option '" + key + "'");
                }
            }
            model.tables.push_back(std::move(t));
            table = &model.tables.back();
            sheet = nullptr;
            layout = nullptr;
        } else if(kind == "layout") {
            Layout l;
            l.pos = r.pos();
            l.name = r.word("layout name");
            if(model.findLayout(l.name)) fail(r.pos(), "layout " + l.name + " is described twice");
            r.end();
            model.layouts.push_back(std::move(l));
            layout = &model.layouts.back();
            sheet = nullptr;
            table = nullptr;
        } else if(layout && readBlock(r, kind, layout->blocks)) {
        } else if(sheet && readBlock(r, kind, sheet->blocks)) {
        } else if(kind == "offset") {
            if(sheet) {
                if(sheet->offsets.empty()) fail(r.pos(), "sheet " + sheet->name + " has no offset table");
                sheet->offsetLiterals.push_back(readOffset(r));
            } else if(table) {
                table->literals.push_back(readOffset(r));
            } else {
                fail(r.pos(), "'offset' outside a sheet or table");
            }
        } else if(!sheet && !table && !layout) {
            // Reached with no section open. The list separates a misspelt word from a known one in
            // the wrong place, so a new section statement should be added here for the better
            // message. 'offset' is not in it because the branch above reports that case. Once a
            // section is open, a statement that does not fit it ends as unknown at the bottom of
            // the chain.
            static const char* const known[] = {"strip", "dir8", "flat8", "dir16", "boat16", "dir32", "finish4", "empty",
                                                "dsize", "at", "sizes", "sizes-as", "scale", "pin", "expect", "anchor", "within",
                                                "same", "free", "imageless", "range", "used", "page1", "median", "sign"};
            if(std::find(std::begin(known), std::end(known), kind) == std::end(known)) fail(r.pos(), "unknown statement '" + kind + "'");
            fail(r.pos(), "'" + kind + "' outside a sheet or table");
        } else if(sheet && kind == "dsize") {
            if(sheet->blocks.empty()) fail(r.pos(), "'dsize' before any block");
            Block& b = sheet->blocks.back();
            // Belongs to the block read last. These three kinds have no directions that could have
            // sizes of their own.
            if(b.kind == BlockKind::strip || b.kind == BlockKind::empty || b.kind == BlockKind::finish4) {
                fail(r.pos(), "'dsize' after a block without directions");
            }
            const std::string f = r.word("frame");
            // A star is stored under the key -1, apart from the frame numbers, which start at 0. A
            // dir8 block with count 12 takes frames 0 to 11.
            const int frame = f == "*" ? -1 : r.number(f, "frame");
            const int frames = b.kind == BlockKind::flat8 || b.kind == BlockKind::dir32 ? 1 : b.count;
            if(frame >= frames || frame < -1) {
                fail(r.pos(), "frame " + f + " is outside the block's " + std::to_string(frames) + " frames");
            }
            r.expect("=");
            std::vector<std::optional<Size>> sizes;
            while(!r.done()) {
                const std::string w = r.word("size");
                if(w == "-") {
                    // A dash leaves this place without a size and keeps the following sizes in
                    // position.
                    sizes.emplace_back();
                } else {
                    sizes.emplace_back(r.size(w));
                }
            }
            if(sizes.empty()) fail(r.pos(), "'dsize' without sizes");
            // A second 'dsize' for the same frame replaces the first.
            b.dsize[frame] = std::move(sizes);
        } else if(sheet && kind == "at") {
            AtSize a;
            a.pos = r.pos();
            const auto [from, to] = r.range(r.word("row range"), "row range");
            a.from = from;
            a.to = to;
            r.expect("size");
            a.size = r.size(r.word("size"));
            r.end();
            sheet->at.push_back(a);
        } else if(sheet && kind == "sign") {
            SignRange g;
            g.pos = r.pos();
            const auto [from, to] = r.range(r.word("row range"), "row range");
            g.from = from;
            g.to = to;
            g.name = r.word("sign name");
            // Checked while reading, so that a misspelt sign is reported with its line.
            if(!knownSign(g.name)) fail(r.pos(), "unknown sign '" + g.name + "'");
            r.end();
            sheet->signs.push_back(g);
        } else if(sheet && kind == "sizes") {
            SizeCopy c;
            c.pos = r.pos();
            const auto [a, b] = r.range(r.word("row range"), "row range");
            r.expect("as");
            const auto [cf, ct] = r.range(r.word("row range"), "row range");
            r.end();
            // Rows pair up by position, so both ranges need the same length: 8-15 as 0-7 matches
            // eight rows with eight.
            if(ct - cf != b - a) fail(r.pos(), "'sizes' ranges differ in length");
            c.from = a;
            c.to = b;
            c.sourceFrom = cf;
            c.sourceTo = ct;
            sheet->sizeCopies.push_back(c);
        } else if(sheet && kind == "sizes-as") {
            sheet->sizesAs = r.word("sheet name");
            r.end();
        } else if(sheet && kind == "scale") {
            std::string p = r.word("scale");
            if(p.empty() || p.back() != '%') fail(r.pos(), "bad scale '" + p + "' (P%)");
            p.pop_back();
            sheet->scale = r.number(p, "scale");
            if(sheet->scale < 1 || sheet->scale > 1000) fail(r.pos(), "scale " + p + "% is outside 1 to 1000");
            r.end();
        } else if(sheet && (kind == "pin" || kind == "expect")) {
            const int h = r.height(r.word("tile height"));
            const int row = r.count("row", 0, 65535);
            r.expect("=");
            if(kind == "pin") {
                Pin p;
                p.pos = r.pos();
                p.height = h;
                p.row = row;
                p.page = r.count("page", 0, 99);
                p.x = r.count("x", 0, kPageSide - 1);
                p.y = r.count("y", 0, kPageSide - 1);
                r.end();
                sheet->pins.push_back(p);
            } else {
                Expect e;
                e.pos = r.pos();
                e.height = h;
                e.row = row;
                for(auto& v : e.frame) v = r.number("frame value");
                r.end();
                sheet->expects.push_back(e);
            }
        } else if(sheet && kind == "used") {
            // Each list that is read must hold a value, so a list with content proves an earlier
            // 'used' statement.
            if(std::any_of(sheet->used.begin(), sheet->used.end(), [](const auto& v) { return !v.empty(); })) {
                fail(r.pos(), "'used' is stated twice for " + sheet->name);
            }
            // One word for each list in sheet->used, with the heights inside a word separated by
            // '/': "120/96" adds 120 and 96 to the same list.
            for(auto& pages : sheet->used) {
                std::istringstream list(r.word("heights used"));
                std::string item;
                while(std::getline(list, item, '/')) pages.push_back(r.number(item, "height used"));
                if(pages.empty()) fail(r.pos(), "missing height used");
                for(const int v : pages) {
                    if(v < 1 || v > kPageSide) fail(r.pos(), "height used " + std::to_string(v) + " is outside 1 to 2048");
                }
            }
            r.end();
        } else if(sheet && kind == "page1") {
            StatedPageOne p;
            p.pos = r.pos();
            p.height = r.height(r.word("tile height"));
            r.expect("=");
            p.rows = r.count("rows", 1, 65535);
            r.expect("from");
            p.first = r.count("row", 0, 65535);
            r.end();
            sheet->pageOne.push_back(p);
        } else if(table && kind == "median") {
            StatedMedian m;
            m.pos = r.pos();
            r.expect("x");
            std::string x = r.word("median of x / width");
            // The percent sign is required and then removed, so "50%" is stored as 50.
            if(x.empty() || x.back() != '%') fail(r.pos(), "bad median '" + x + "' (P%)");
            x.pop_back();
            m.xPercent = r.number(x, "median of x / width");
            r.expect("y");
            m.yMinusH = r.number("median of y - height");
            r.end();
            table->median = m;
        } else if((sheet || layout) && kind == "anchor") {
            const Anchor a = parseAnchor(r);
            r.end();
            if(sheet) {
                sheet->anchor = a;
            } else {
                // Fills in the blocks read so far that have no anchor of their own. Blocks after
                // this statement are not affected, so in a layout it belongs below the blocks it
                // is meant for. For a sheet the anchor is kept on the sheet instead and the blocks
                // are left as they are.
                for(auto& b : layout->blocks) {
                    if(!b.anchor) b.anchor = a;
                }
            }
        } else if((sheet || table) && kind == "within") {
            // Sheets and tables each carry one such rule, so a repeated statement overwrites the
            // bounds given before.
            Within& w = sheet ? sheet->within : table->within;
            w.set = true;
            w.pos = r.pos();
            r.expect("x");
            std::tie(w.x0, w.x1) = r.bounds(r.word("bounds"));
            r.expect("y");
            std::tie(w.y0, w.y1) = r.bounds(r.word("bounds"));
            w.extremes = r.accept("extremes");
            r.end();
        } else if(table && kind == "same") {
            SameRun s;
            s.pos = r.pos();
            const auto [a, b] = r.range(r.word("image range"), "image range");
            r.expect("as");
            std::string w = r.word("image range");
            // The source may be preceded by a table name. The first character decides, as table
            // names cannot start with a digit: in "same 9-16 as 1-8" the word after "as" is a
            // range, in "same 9-16 as carts 1-8" a name. The name is not looked up, so that table
            // may be described later.
            if(!w.empty() && !std::isdigit(static_cast<unsigned char>(w[0]))) {
                s.table = w;
                w = r.word("image range");
            }
            const auto [c, d] = r.range(w, "image range");
            r.end();
            if(d - c != b - a) fail(r.pos(), "'same' ranges differ in length");
            if(a < 1 || c < 1) fail(r.pos(), "image numbers start at 1");
            s.from = a;
            s.to = b;
            s.sourceFrom = c;
            s.sourceTo = d;
            table->sames.push_back(s);
        } else if(table && kind == "free") {
            FreeRange f;
            f.pos = r.pos();
            const auto [a, b] = r.range(r.word("image range"), "image range");
            if(a < 1) fail(r.pos(), "image numbers start at 1");
            f.from = a;
            f.to = b;
            // The optional parts have fixed places: layout before size, sizes-as between size and
            // anchor. In another order the next expect fails.
            if(r.accept("layout")) f.layout = r.word("layout name");
            r.expect("size");
            f.size = r.size(r.word("size"));
            if(r.accept("sizes-as")) f.sizesAs = r.word("sheet name");
            r.expect("anchor");
            f.anchor = parseAnchor(r);
            r.end();
            table->frees.push_back(f);
        } else if(table && kind == "range") {
            Within c;
            c.set = true;
            // Unlike 'within', where the word "extremes" is optional, a 'range' statement has this
            // flag set in each case. It also names its images, and a table may have several.
            c.extremes = true;
            c.pos = r.pos();
            c.images = r.imageList(r.word("image ranges"));
            r.expect("x");
            std::tie(c.x0, c.x1) = r.bounds(r.word("x bounds"));
            r.expect("y");
            std::tie(c.y0, c.y1) = r.bounds(r.word("y bounds"));
            r.end();
            table->ranges.push_back(std::move(c));
        } else if(table && kind == "imageless") {
            // Without this test the loop would accept a bare 'imageless' and add nothing.
            if(r.done()) fail(r.pos(), "'imageless' without ranges");
            while(!r.done()) {
                const auto range = r.range(r.word("image range"), "image range");
                if(range.first < 1) fail(r.pos(), "image numbers start at 1");
                table->imageless.push_back(range);
            }
        } else {
            fail(r.pos(), "unknown statement '" + kind + "'");
        }
    }
}

// packs.art and palette.art must exist, as readFile throws without them; pins.txt and the desc
// directory may be missing. Messages use the fixed prefix "art/" in place of artDir, so they read
// the same wherever the directory lies.
Model readArt(const std::string& artDir) {
    namespace fs = std::filesystem;
    Model model;
    const fs::path dir(artDir);
    readPacks(readFile((dir / "packs.art").string()), "art/packs.art", model);
    readPalette(readFile((dir / "palette.art").string()), "art/palette.art", model);
    if(fs::exists(dir / "pins.txt")) readPins(readFile((dir / "pins.txt").string()), "art/pins.txt", model);
    std::vector<fs::path> descs;
    if(fs::is_directory(dir / "desc")) {
        for(const auto& e : fs::directory_iterator(dir / "desc")) {
            if(e.is_regular_file() && e.path().extension() == ".art") descs.push_back(e.path());
        }
    }
    // directory_iterator promises no order. Sorting makes the order of sheets, tables and layouts
    // in the model, and the error met first, the same on each run.
    std::sort(descs.begin(), descs.end());
    for(const auto& p : descs) {
        const std::string stem = p.stem().string();
        model.descFiles.push_back(stem);
        readDesc(readFile(p.string()), "art/desc/" + p.filename().string(), model);
    }
    return model;
}

} // namespace artgen
