/*
 * Runs the generator over the small fixture art and checks its result in memory, on disk and
 * through the cache. Most tests share one run kept for the whole program, which serves as the
 * reference that streamed, rewritten and restored files are compared with. Page checks build the
 * tables again from the same art and look for each image's mark in the decoded pixels, so tables
 * and packs must agree. Tests that write files do so in a scratch directory of their own. The
 * mark, pack size and picture tests use made-up values instead of the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "cache.h"
#include "generate.h"
#include "mark.h"
#include "packcheck.h"
#include "paint.h"
#include "parser.h"
#include "sizes.h"

using namespace artgen;
namespace fs = std::filesystem;

namespace {

const std::string kMini = std::string(GAME_TEST_DATA_DIR) + "/artgen/mini";

// Scratch directory that lives as long as the object. Create it inside a test body: the name is
// taken from the running test, and outside one there is no current test info to ask.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("artgen_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached the destructor, so leftovers are cleared first.
        // Tests that expect a cache miss or a fresh write depend on starting empty.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// The run is made on the first call and kept until the program ends, so references and entry
// pointers taken from it stay valid across tests. It uses two threads, a count the thread test
// compares with one and four.
const RunOutput& miniRun() {
    static const RunOutput run = generate(readArt(kMini), 2);
    return run;
}

// Searches the directory from the front and returns a pointer into it, valid while the run is
// unchanged. A null result is also how tests state that a page must not have been packed.
const PackedEntry* entryOf(const RunOutput& run, const std::string& path) {
    for(const auto& e : run.directory) {
        if(e.path == path) return &e;
    }
    return nullptr;
}

// An unknown path gives an empty vector, which then fails to decode, so a missing page shows up as
// size {-1, -1} or as a problem line and not as a crash.
std::vector<uint8_t> bytesOf(const RunOutput& run, const std::string& path) {
    const PackedEntry* e = entryOf(run, path);
    if(!e) return {};
    const auto& pack = run.packs[static_cast<size_t>(e->pack)];
    // The braces pick the vector's iterator-range constructor. An entry with offset 100 and size
    // 20 yields bytes 100 to 119 of its pack.
    return {pack.begin() + e->offset, pack.begin() + e->offset + e->size};
}

// Every page of the mini run with the marks it must carry; rows of `sheet`
// at height index `hi` swapped as given, to show that the check notices.
std::vector<test::PageCheck> miniChecks(int swapA = -1, int swapB = -1) {
    const Model model = readArt(kMini);
    // Expected rectangles come from tables built anew, not from the run under test. That makes the
    // check a comparison of two results: where the tables say an image is, and where its pixels
    // ended up.
    const Built built = buildTables(model);
    std::vector<test::PageCheck> checks;
    for(const BuiltSheet& b : built.sheets) {
        for(int hi = 0; hi < 4; ++hi) {
            // This is a copy, so a swap below leaves the built tables as they were.
            auto frames = b.frames[static_cast<size_t>(hi)];
            // The swap is applied at all four heights, but only to the described peddler sheet.
            // The indices are rows counted from 0, and a negative first index means no swap.
            if(swapA >= 0 && b.desc && b.pack->name == "peddler") std::swap(frames[static_cast<size_t>(swapA)], frames[static_cast<size_t>(swapB)]);
            const auto& pages = b.pack->pages[static_cast<size_t>(hi)];
            // k walks two parallel lists: pages holds the page numbers, which can have gaps or
            // start above 0, while pageSizes holds the sizes by position. Indexing the sizes by
            // page number would go wrong as soon as page 0 is absent.
            for(size_t k = 0; k < pages.size(); ++k) {
                test::PageCheck c;
                c.path = std::to_string(kTileHeights[hi]) + "/" + b.pack->name + "_" + std::to_string(pages[k]) + ".png";
                c.sheet = b.pack->name;
                c.width = b.pageSizes[static_cast<size_t>(hi)][k].w;
                c.height = b.pageSizes[static_cast<size_t>(hi)][k].h;
                if(!b.desc) {
                    // A sheet without a description has no table of images, so its one expected
                    // mark covers the page and carries the page number.
                    c.marks.push_back({pages[k], 0, 0, c.width, c.height});
                } else {
                    for(size_t r = 0; r < frames.size(); ++r) {
                        const Placed& f = frames[r];
                        // Row r belongs to image first + r: a sheet that starts at 79 expects mark
                        // 79 for row 0. Empty rows have page -1 and so match no page here.
                        if(f.page == pages[k]) c.marks.push_back({b.desc->first + static_cast<int>(r), f.x, f.y, f.w, f.h});
                    }
                }
                checks.push_back(std::move(c));
            }
        }
    }
    return checks;
}

} // namespace

// Threads may finish pages in a different order each time, so sources and packs are compared whole
// for one, two and four threads. Two comes from the shared run.
TEST(ArtGenerate, RunsGiveTheSameBytesWhateverTheThreads) {
    const Model model = readArt(kMini);
    const RunOutput one = generate(model, 1);
    const RunOutput four = generate(model, 4);
    EXPECT_EQ(one.sources, four.sources);
    EXPECT_EQ(one.packs, four.packs);
    EXPECT_EQ(one.sources, miniRun().sources);
    EXPECT_EQ(one.packs, miniRun().packs);
}

TEST(ArtGenerate, PacksAreGapFreeInPathOrder) {
    const RunOutput& run = miniRun();
    // For each pack, the offset where its next entry has to start. Entries of 100 and 40 bytes
    // must sit at 0 and 100, and the pack must then be exactly 140 bytes long.
    std::array<int64_t, 5> next{};
    std::string previous;
    for(const auto& e : run.directory) {
        // Strictly less rules out duplicate paths as well as wrong order. The comparison is by
        // character, so heights group together and capitals sort before small letters.
        EXPECT_LT(previous, e.path);
        previous = e.path;
        EXPECT_EQ(e.offset, next[static_cast<size_t>(e.pack)]) << e.path;
        next[static_cast<size_t>(e.pack)] += e.size;
    }
    // Without this, bytes after the last entry of a pack would go unnoticed.
    for(size_t p = 0; p < 5; ++p) EXPECT_EQ(next[p], static_cast<int64_t>(run.packs[p].size())) << p;
    // The interface sheet and the pictures in pack 0, titles in the size packs.
    EXPECT_EQ(entryOf(run, "45/ui_1.png")->pack, 0);
    EXPECT_EQ(entryOf(run, "60/Tesk_Data_Images/Pic.jpg")->pack, 0);
    EXPECT_EQ(entryOf(run, "45/Tesk_Data_Images/Title.jpg")->pack, 3);
    EXPECT_EQ(entryOf(run, "45/Tesk_Data_Images/Pic.jpg"), nullptr);
    // At height 60 the pool images of the baths are 410 wide, over the limit of 400 for shared
    // pages. Every image then has its own page, numbered from 1, and no page 0 exists.
    EXPECT_EQ(entryOf(run, "60/baths_0.png"), nullptr);
    EXPECT_EQ(entryOf(run, "60/theater_1.png")->pack, 4);
}

TEST(ArtGenerate, PagesAreCroppedToWhatTheirImagesFill) {
    const RunOutput& run = miniRun();
    struct Case {
        const char* path;
        int w;
        int h;
    };
    // The baths page at 30 holds the 238 x 151 building and eight pool images of 205 beside it:
    // 238 + 8 * 205 = 1878. Two pool lines of 68 reach only 136, so the building sets the height
    // of 151.
    const Case cases[] = {
        {"30/theater_0.png", 298, 250},   // one row: exactly its image
        {"60/theater_1.png", 596, 500},   // alone on a large page
        {"30/baths_0.png", 1878, 151},    // the first image is the tallest
        {"60/baths_17.png", 410, 136},
        {"15/Tesk_Data_Images/Pic.jpg", 32, 24},
        {"60/Tesk_Data_Images/Pic.jpg", 128, 96},
        {"30/Tesk_Data_Images/Map.JPG", 96, 64},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The size is read from the decoded image, not from the tables. The extra parentheses
        // around the pair keep the macro from splitting its arguments at the comma.
        EXPECT_EQ(test::decodedSize(bytesOf(run, c.path)), (std::pair<int, int>{c.w, c.h}));
    }
    const Size stub = stubPageSize("ui", 60);
    EXPECT_EQ(test::decodedSize(bytesOf(run, "60/ui_1.png")), (std::pair<int, int>{stub.w, stub.h}));
}

TEST(ArtGenerate, EveryImageCarriesItsMarkAndSwappedRowsAreCaught) {
    const RunOutput& run = miniRun();
    auto bytes = [&](const std::string& path) { return bytesOf(run, path); };
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // problem lines.
    EXPECT_EQ(test::checkPages(miniChecks(), bytes), std::vector<std::string>{});
    // Rows 1 and 2 of the peddler swapped: the table points at the wrong pixels.
    const auto problems = test::checkPages(miniChecks(1, 2), bytes);
    // This guards the checker itself: one that looked at no marks at all would pass the assertion
    // before it.
    EXPECT_FALSE(problems.empty());
}

TEST(ArtMark, ImagesOfAnyWidthCarryWhatFits) {
    // Widths 1 to 12 cross both limits of the rule: under 4 pixels the mark takes the whole width,
    // and from 8 on it ends at the centre. For width 10 the four pixels are x 1 to 4, since 1 + 4
    // = 5.
    for(int w = 1; w <= 12; ++w) {
        for(int h = 1; h <= 3; ++h) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            const MarkSpot s = markSpot(w, h);
            EXPECT_EQ(s.count, std::min(w, 4));
            EXPECT_LE(s.x + s.count, w);
            EXPECT_LT(s.y, h);
            if(w >= 8) {
                EXPECT_EQ(s.x + s.count, w / 2); // ends just left of the centre
            }
            // Written into a frame of other images, read back exactly.
            Image img(w + 4, h + 4);
            // The image sits at (2, 2) with a border of two pixels on each side. The fill makes
            // any write that strays into the border visible in the loop at the end.
            for(auto& b : img.px) b = 0xAB;
            const uint32_t value = markValue(0xBEEF, "peddler");
            writeMark(img.px.data(), img.w * 4, 2, 2, w, h, value);
            EXPECT_TRUE(hasMark(img.px.data(), img.w * 4, 2, 2, w, h, value));
            // Only the lowest bit differs, so it has to be among the bits stored even when the
            // image is a single pixel wide.
            EXPECT_FALSE(hasMark(img.px.data(), img.w * 4, 2, 2, w, h, value ^ 1u));
            int bits = 0;
            readMark(img.px.data(), img.w * 4, 2, 2, w, h, bits);
            // Each pixel carries six bits: width 1 reads back 6, width 3 reads 18, and from width
            // 4 on it is the full 24.
            EXPECT_EQ(bits, 6 * std::min(w, 4));
            // Nothing outside the image changed.
            for(int y = 0; y < img.h; ++y) {
                for(int x = 0; x < img.w; ++x) {
                    if(x >= 2 && x < 2 + w && y >= 2 && y < 2 + h) continue;
                    EXPECT_EQ(img.get(x, y), (Rgba{0xAB, 0xAB, 0xAB, 0xAB}));
                }
            }
        }
    }
}

TEST(ArtGenerate, APackOf2To31BytesIsRefused) {
    // The limit is itself the first refused size: 2147483647 bytes pass and 2147483648 do not.
    // Pack 4 is the one written as i60.e, which is why the message must name it.
    EXPECT_NO_THROW(checkPackSize(4, kPackLimit - 1));
    try {
        checkPackSize(4, kPackLimit);
        // Reached only if nothing was thrown. The try block stands in for EXPECT_THROW because the
        // text of the error is checked too.
        ADD_FAILURE() << "no error";
    } catch(const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("i60.e would be 2147483648 bytes"), std::string::npos) << e.what();
    }
}

TEST(ArtGenerate, WritingLeavesUnchangedFilesAloneAndNoTemporaries) {
    TempDir dir;
    const RunOutput& run = miniRun();
    writeOutput(run, dir.path.string());
    const fs::path table = fs::path(sourceDir(dir.path.string())) / "walkers.cpp";
    const fs::path pack = dir.path / "i30.e";
    // An assertion that stops the test, since asking for the write time of a missing file would
    // throw instead of reporting clearly.
    ASSERT_TRUE(fs::exists(table));
    const auto tableTime = fs::last_write_time(table);
    const auto packTime = fs::last_write_time(pack);
    // Mark the files old, write again: nothing may change.
    fs::last_write_time(table, tableTime - std::chrono::hours(1));
    fs::last_write_time(pack, packTime - std::chrono::hours(1));
    writeOutput(run, dir.path.string());
    EXPECT_EQ(fs::last_write_time(table), tableTime - std::chrono::hours(1));
    EXPECT_EQ(fs::last_write_time(pack), packTime - std::chrono::hours(1));
    for(const auto& e : fs::recursive_directory_iterator(dir.path)) {
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    }
    // A changed source is replaced.
    std::ofstream(table, std::ios::trunc) << "stale";
    writeOutput(run, dir.path.string());
    EXPECT_EQ(readFile(table.string()), run.sources.at("walkers.cpp"));
}

TEST(ArtGenerate, PacksStreamedToFilesMatchTheRunInMemory) {
    TempDir dir;
    const Model model = readArt(kMini);
    const std::string out = (dir.path / "out").string();
    auto packBytes = [&](size_t p) {
        const std::string bytes = readFile((fs::path(out) / kPackFiles[p]).string());
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    };
    auto noTemporaries = [&]() {
        for(const auto& e : fs::recursive_directory_iterator(dir.path)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    };
    const RunOutput run = generateToFiles(model, 3, out);
    EXPECT_EQ(run.sources, miniRun().sources);
    // The loop indexes both directories by the same i, so unequal lengths have to stop the test
    // here.
    ASSERT_EQ(run.directory.size(), miniRun().directory.size());
    for(size_t i = 0; i < run.directory.size(); ++i) {
        EXPECT_EQ(run.directory[i].path, miniRun().directory[i].path);
        EXPECT_EQ(run.directory[i].offset, miniRun().directory[i].offset) << run.directory[i].path;
        EXPECT_EQ(run.directory[i].size, miniRun().directory[i].size) << run.directory[i].path;
    }
    // The bytes are taken from the files, not from the returned run, so this covers what was
    // really written.
    for(size_t p = 0; p < 5; ++p) EXPECT_EQ(packBytes(p), miniRun().packs[p]) << p;
    noTemporaries();

    // Unchanged packs are left alone; a changed one is replaced.
    const fs::path i30 = fs::path(out) / "i30.e";
    // The old time on i30.e and the stale text in i45.e set up one pack to keep and one to replace
    // in the same call.
    const auto old = fs::last_write_time(i30) - std::chrono::hours(1);
    fs::last_write_time(i30, old);
    std::ofstream(fs::path(out) / "i45.e", std::ios::trunc) << "stale";
    generateToFiles(model, 1, out);
    EXPECT_EQ(fs::last_write_time(i30), old);
    EXPECT_EQ(packBytes(3), miniRun().packs[3]);

    // The cache takes the packs from the files.
    const fs::path cache = dir.path / "cache";
    // The packs must still lie in the output directory at this point, so this step comes before
    // i30.e is removed below.
    storeInCache(cache.string(), "k", run);
    ASSERT_TRUE(restoreFromCache(cache.string(), "k", (dir.path / "back").string()));
    for(size_t p = 0; p < 5; ++p) {
        const std::string bytes = readFile((dir.path / "back" / kPackFiles[p]).string());
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), miniRun().packs[p]) << p;
    }

    // A pack that cannot be put in place fails the run, leaving no temporary.
    fs::remove(i30);
    // This makes i30.e itself a directory, and one with something in it, so a file cannot be moved
    // over it.
    fs::create_directories(i30 / "in the way");
    EXPECT_ANY_THROW(generateToFiles(model, 2, out));
    noTemporaries();
}

TEST(ArtGenerate, TheCacheGivesBackOneRunWhole) {
    TempDir dir;
    const fs::path art = dir.path / "art";
    // The test edits the art later on, so it works on a copy and leaves the fixture alone.
    fs::copy(kMini, art, fs::copy_options::recursive);
    const fs::path cache = dir.path / "cache";
    const fs::path tool = dir.path / "tool.cpp";
    std::ofstream(tool) << "// tool\n";
    const std::string key = cacheKey(art.string(), {tool.string()});

    // Nothing has been stored yet: a miss is reported by the return value and is no error.
    EXPECT_FALSE(restoreFromCache(cache.string(), key, (dir.path / "out").string()));
    storeInCache(cache.string(), key, miniRun());
    ASSERT_TRUE(restoreFromCache(cache.string(), key, (dir.path / "out").string()));
    for(size_t p = 0; p < 5; ++p) {
        const std::string bytes = readFile((dir.path / "out" / kPackFiles[p]).string());
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), miniRun().packs[p]) << p;
    }
    for(const auto& [name, text] : miniRun().sources) {
        EXPECT_EQ(readFile((fs::path(sourceDir((dir.path / "out").string())) / name).string()), text) << name;
    }

    // The key follows art/, the tool's sources and nothing else.
    EXPECT_EQ(cacheKey(art.string(), {tool.string()}), key);
    std::ofstream(art / "desc" / "walkers.art", std::ios::app) << "# more\n";
    const std::string artChanged = cacheKey(art.string(), {tool.string()});
    EXPECT_NE(artChanged, key);
    std::ofstream(tool, std::ios::app) << "// more\n";
    // Compared with the key from after the art change, not with the first one. Only so does a
    // difference prove that the tool's source counts by itself.
    EXPECT_NE(cacheKey(art.string(), {tool.string()}), artChanged);
    EXPECT_FALSE(restoreFromCache(cache.string(), artChanged, (dir.path / "out").string()));

    // Only the most recent entries stay.
    storeInCache(cache.string(), "b", miniRun(), 2);
    storeInCache(cache.string(), "c", miniRun(), 2);
    int entries = 0;
    for(const auto& e : fs::directory_iterator(cache)) entries += e.is_directory() ? 1 : 0;
    EXPECT_EQ(entries, 2);
}

TEST(ArtGenerate, TheSourcesDeclareTheGeneratedApi) {
    const auto& s = miniRun().sources;
    // Stops the test if the header is missing, because at() on the next line would throw.
    ASSERT_EQ(s.count("tables.h"), 1u);
    const std::string& h = s.at("tables.h");
    EXPECT_NE(h.find("extern const eFrameTables bathsFrames;"), std::string::npos);
    EXPECT_NE(h.find("extern const eFrameTables peddlerFrames;"), std::string::npos);
    EXPECT_NE(h.find("extern const std::vector<eSpriteOffset> walkers;"), std::string::npos);
    // Undescribed sheets and sheets without tables get none.
    EXPECT_EQ(h.find("uiFrames"), std::string::npos);
    EXPECT_EQ(h.find("spareFrames"), std::string::npos);
    // One source per description file; each vector copies an array of its own file.
    EXPECT_NE(s.at("walkers.cpp").find("constexpr eSpriteFrame peddlerFrameRows60[]"), std::string::npos);
    EXPECT_NE(s.at("walkers.cpp").find("const std::vector<eSpriteOffset> walkers{std::begin(walkersRows)"), std::string::npos);
    EXPECT_NE(s.at("buildings.cpp").find("const eFrameTables theaterFrames{"), std::string::npos);
    EXPECT_NE(s.at("packdirectorylist.cpp").find("{\"15/baths_0.png\", 1, "), std::string::npos);
    // The row is matched as exact text, so a change in how the generator spaces or orders its
    // fields has to be made here too.
    EXPECT_NE(s.at("sheetlist.cpp").find("{\"spare\", false, false, 0, 0, {}, \"\", nullptr, sheetListPages_spare, {}}"), std::string::npos);
}

TEST(ArtPaint, PicturesNameTheirFileOnlyWithLabelsAndThenInACorner) {
    // The main menu draws its buttons over the middle of its picture: with
    // labels the name stays in the bottom-left corner; without, no name.
    const Rgba ink{0x1E, 0x1E, 0x1E, 255};
    for(const bool map : {false, true}) {
        Picture p;
        p.file = map ? "Tesk_MapOfGreece01.JPG" : "Tesk_FE_Registry.jpg";
        p.map = map;
        p.size30 = {640, 480};
        for(const int h : {15, 30, 60}) {
            SCOPED_TRACE(p.file + " at " + std::to_string(h));
            const Image plain = paintPicture(p, h);
            const Image img = paintPicture(p, h, true);
            int middle = 0;
            int corner = 0;
            int plainInk = 0;
            for(int y = 0; y < img.h; ++y) {
                for(int x = 0; x < img.w; ++x) {
                    plainInk += plain.get(x, y) == ink ? 1 : 0;
                    if(!(img.get(x, y) == ink)) continue;
                    // The middle is the centre half in both directions. On a 640 x 480 image that
                    // is x 160 to 479 and y 120 to 359.
                    if(x >= img.w / 4 && x < img.w * 3 / 4 && y >= img.h / 4 && y < img.h * 3 / 4) ++middle;
                    // The corner is the left third of the lowest sixteenth: x 0 to 212 and y 450
                    // to 479 on a 640 x 480 image.
                    if(x < img.w / 3 && y >= img.h * 15 / 16) ++corner;
                }
            }
            EXPECT_EQ(middle, 0);
            // The threshold asks for more than a few stray pixels, so that a name was really
            // drawn.
            EXPECT_GT(corner, 20);
            EXPECT_EQ(plainInk, 0);
            // Away from the corner the two are the same picture.
            EXPECT_EQ(plain.get(img.w / 2, img.h / 2), img.get(img.w / 2, img.h / 2));
        }
    }
}
