// The packs and the directory this build made, as they stand (CTest label
// "packs").
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/egamedirectory.h"
#include "generate.h"
#include "packcheck.h"
#include "parser.h"
#include "textures/epackdirectory.h"
#include "textures/esheetlist.h"

namespace {

// Compares the packs on disk with packDirectoryList, the compiled-in list that gives each path its
// pack, offset and size. The fixture points the program folder at the build, so that the pack
// paths resolve there. The tests look a path up with find and read its bytes from the pack with
// bytesOf. Counts, exact paths and offsets are checked on the list itself, then the entries are
// decoded or drawn again and compared. The lookups need the list sorted by path, which one of the
// tests checks.
class Packs : public ::testing::Test {
protected:
    // The program runs from <build>/bin/, the packs lie one folder up.
    Packs() { setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/"); }
    // The override is set through a free function, not held in the fixture, so it would stay in
    // force for later tests in the same process if it were not cleared here.
    ~Packs() override { setProgramFolderOverride(std::nullopt); }

    // Pack 0 is the interface pack; packs 1 to 4 become size indices 0 to 3, so pack 3, which
    // holds "45/theater_1.png", is sizePackPath(2).
    static std::string packPath(int pack) { return pack == 0 ? interfacePackPath() : sizePackPath(pack - 1); }

    // Binary search by bytes, so case counts. The result points into packDirectoryList, or is null
    // when the path is not listed.
    static const ePackDirectoryEntry* find(std::string_view path) {
        const auto it = std::lower_bound(packDirectoryList.begin(), packDirectoryList.end(), path,
                                         [](const ePackDirectoryEntry& e, std::string_view p) { return e.path < p; });
        // lower_bound stops at the first path not less than the one sought, which may be the end
        // or a different path, so both are ruled out, the end first.
        return it != packDirectoryList.end() && it->path == path ? &*it : nullptr;
    }

    static std::vector<uint8_t> bytesOf(const ePackDirectoryEntry& e) {
        std::ifstream in(packPath(e.pack), std::ios::binary);
        in.seekg(e.offset);
        std::vector<uint8_t> bytes(static_cast<size_t>(e.size));
        in.read(reinterpret_cast<char*>(bytes.data()), e.size);
        // A failed open, seek or short read all leave the stream in a failed state, so this one
        // test covers them; a partly filled buffer is never returned.
        return in ? bytes : std::vector<uint8_t>{};
    }

    static bool isPicture(const ePackDirectoryEntry& e) { return e.path.find("/Tesk_Data_Images/") != std::string_view::npos; }
};

} // namespace

TEST_F(Packs, EntriesPerPack) {
    int count[5] = {};
    int pictures[5] = {};
    for(const auto& e : packDirectoryList) {
        // These must be fatal: the pack number indexes the five-element arrays just below.
        ASSERT_GE(e.pack, 0);
        ASSERT_LE(e.pack, 4);
        ++count[e.pack];
        if(isPicture(e)) ++pictures[e.pack];
    }
    EXPECT_EQ(packDirectoryList.size(), 1930u);
    // The five counts add up to the total: 250 + 341 + 351 + 418 + 570 = 1930.
    const int expected[5] = {250, 341, 351, 418, 570};
    for(int p = 0; p < 5; ++p) EXPECT_EQ(count[p], expected[p]) << p;
    // Pack 0: 126 pages of interface sheets and 124 pictures; each size pack
    // its sheets' pages and one title picture.
    EXPECT_EQ(count[0] - pictures[0], 126);
    EXPECT_EQ(pictures[0], 124);
    const int pages[5] = {126, 340, 350, 417, 569};
    for(int p = 1; p < 5; ++p) {
        EXPECT_EQ(count[p] - pictures[p], pages[p]) << p;
        EXPECT_EQ(pictures[p], 1) << p;
        // The tile height is 15 times the pack number: for p = 2 the path is
        // "30/Tesk_Data_Images/Tesk_Title.jpg".
        EXPECT_NE(find(std::to_string(15 * p) + "/Tesk_Data_Images/Tesk_Title.jpg"), nullptr) << p;
    }
}

TEST_F(Packs, PathsMatchExactly) {
    struct Case {
        const char* path;
        int pack; // -1: not in the directory
    };
    // The height in a path does not settle its pack: "30/interface_stor_bays_0.png" is in pack 0.
    // Page numbers need not start at 0 either: at 60, baths has pages 1 and 17 but neither 0 nor
    // 18.
    const Case cases[] = {
        {"15/triremeWharf_0.png", 1},
        {"15/TriremeWharf_0.png", -1},
        {"15/baths_0.png", 1},
        {"60/baths_0.png", -1},
        {"60/baths_1.png", 4},
        {"60/baths_17.png", 4},
        {"60/baths_18.png", -1},
        {"45/theater_1.png", 3},
        {"45/theater_0.png", -1},
        {"45/museum_12.png", 3},
        {"15/atlas_0.png", 1},
        {"60/stor_bays_0.png", 4},
        {"30/interface_stor_bays_0.png", 0},
        {"15/interfaceNewParts_1.png", 0},
        {"15/Tesk_Data_Images/Tesk_MapOfGreece01.JPG", 0},
        {"15/Tesk_Data_Images/Tesk_MapOfGreece01.jpg", -1},
        {"30/Tesk_Data_Images/Tesk_Title.jpg", 2},
        {"15/Tesk_Data_Images/Tesk_FE_tutorials.JPG", 0},
        {"30/Tesk_Data_Images/Tesk_FE_tutorials.JPG", 0},
        {"45/Tesk_Data_Images/Tesk_FE_tutorials.JPG", -1},
        {"60/Tesk_Data_Images/Tesk_FE_tutorials.JPG", -1},
        {"15/Tesk_Data_Images/Koralith_map01.jpg", -1},
        {"60/Tesk_Data_Images/Koralith_map04.jpg", 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const ePackDirectoryEntry* e = find(c.path);
        if(c.pack < 0) {
            EXPECT_EQ(e, nullptr);
        } else {
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->pack, c.pack);
        }
    }
}

TEST_F(Packs, PacksAreGapFreeFromOffset0InPathOrder) {
    // The offset expected next in each pack, which is the sum of the sizes seen so far. Entries of
    // 100 and 40 bytes must lie at 0 and 100, and the file must then be 140 bytes long.
    int64_t next[5] = {};
    std::string_view previous;
    for(const auto& e : packDirectoryList) {
        EXPECT_LT(previous, e.path); // byte order, and no path twice
        previous = e.path;
        EXPECT_EQ(e.offset, next[e.pack]) << e.path;
        EXPECT_GT(e.size, 0) << e.path;
        next[e.pack] += e.size;
    }
    for(int p = 0; p < 5; ++p) {
        std::error_code ec;
        // On an error file_size returns -1 converted to unsigned, which the cast turns back into
        // -1, so a missing pack cannot match a sum of sizes.
        EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(packPath(p), ec)), next[p]) << packPath(p);
        EXPECT_FALSE(ec) << packPath(p);
    }
}

// Pages of sheets with frame tables are decoded, sized and read sprite by
// sprite, mark by mark, by the textures tests that cut every described sheet
// from these packs (SheetDrawing); here the other pages and the pictures.
TEST_F(Packs, EveryOtherEntryDecodesToItsSizeAndCarriesItsMark) {
    std::vector<artgen::test::PageCheck> checks;
    size_t pages = 0;
    for(const auto& s : sheetList) {
        for(const auto& page : s.pages) {
            // Counted before the skip below, so that the total compared with the directory
            // includes the pages tested elsewhere.
            ++pages;
            if(s.described && s.frames) continue;
            artgen::test::PageCheck c;
            c.path = std::to_string(page.tileHeight) + "/" + std::string(s.name) + "_" + std::to_string(page.page) + ".png";
            c.sheet = std::string(s.name);
            c.width = page.width;
            c.height = page.height;
            // A stub page carries the mark of its page number over the whole
            // page.
            if(!s.described) c.marks.push_back({page.page, 0, 0, page.width, page.height});
            checks.push_back(std::move(c));
        }
    }
    EXPECT_EQ(pages + pictureList.size(), packDirectoryList.size());
    auto bytes = [&](const std::string& path) {
        const ePackDirectoryEntry* e = find(path);
        return e ? bytesOf(*e) : std::vector<uint8_t>{};
    };
    EXPECT_EQ(artgen::test::checkPages(checks, bytes), std::vector<std::string>{});

    // Pictures are JPEG: their size only.
    for(const auto& p : pictureList) {
        SCOPED_TRACE(std::string(p.path));
        const ePackDirectoryEntry* e = find(p.path);
        ASSERT_NE(e, nullptr);
        // The outer parentheses keep the commas of the pair from splitting the macro's arguments.
        EXPECT_EQ(artgen::test::decodedSize(bytesOf(*e)), (std::pair<int, int>{p.width, p.height}));
    }
}

TEST_F(Packs, DescribedTablesNameExactlyTheirPages) {
    for(const auto& s : sheetList) {
        if(!s.frames) continue;
        for(const int h : {15, 30, 45, 60}) {
            std::vector<int> named;
            for(const auto& f : s.frames->forHeight(h)) {
                // Rows with a negative page name no page and are passed over. Pages 1, 0, 1, -1
                // give {1, 0}, sorted below to {0, 1}.
                if(f.page >= 0 && std::find(named.begin(), named.end(), f.page) == named.end()) named.push_back(f.page);
            }
            std::sort(named.begin(), named.end());
            std::vector<int> listed;
            for(const auto& p : s.pages) {
                if(p.tileHeight == h) listed.push_back(p.page);
            }
            // The listed pages are not sorted, so this also requires a sheet to list its pages in
            // ascending order within a height.
            EXPECT_EQ(named, listed) << s.name << " at " << h;
        }
    }
}

TEST_F(Packs, ThePlayersPacksCarryNoLabels) {
    // Pages and a picture drawn again without labels give the packs' very
    // bytes; drawn with labels they differ: the build drew none. Portraits
    // carry no label either way.
    artgen::Model model = artgen::readArt(GAME_ART_DIR);
    const artgen::Built built = artgen::buildTables(model);
    const std::vector<artgen::EntryPlan> plans = artgen::planEntries(model, built);
    for(const std::string path : {"30/teskLand1_0.png", "30/commonHouse_0.png", "30/interfaceNewParts_0.png",
                                  "15/teskPortraits_0.png", "30/Tesk_Data_Images/Tesk_FE_Registry.jpg"}) {
        SCOPED_TRACE(path);
        const auto plan = std::find_if(plans.begin(), plans.end(), [&](const artgen::EntryPlan& e) { return e.path == path; });
        ASSERT_NE(plan, plans.end());
        const ePackDirectoryEntry* const e = find(path);
        ASSERT_NE(e, nullptr);
        model.labels = false;
        // Comparing whole files needs drawing and encoding to give the same bytes on every run.
        EXPECT_EQ(artgen::renderEntry(*plan, model, built), bytesOf(*e));
        model.labels = true;
        if(path.find("Portraits") == std::string::npos) {
            EXPECT_NE(artgen::renderEntry(*plan, model, built), bytesOf(*e));
        }
    }
}
