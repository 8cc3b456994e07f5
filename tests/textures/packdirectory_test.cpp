/*
 * Checks how a packed image path becomes a texture: the path is looked up in a global directory,
 * the entry's byte range is read from a pack file, and the bytes are decoded. The fixture writes
 * small packs into a temporary program folder and fills the directory to match, with some entries
 * that must fail. The tests cover good and failing loads, repeated loads, and which entry wins
 * when a path is added twice.
 */
#include <gtest/gtest.h>

#include "support/sdltestutil.h"
#include "textures/epackreader.h"
#include "textures/etexture.h"

namespace {

// A program folder with a few tiny packs and a directory naming their
// images; the compiled-in directory is put back afterwards.
class PackDirectory : public testing::Test {
protected:
    void SetUp() override {
        mSaved = packDirectory;
        // buildPackDirectory keeps an entry that is already there, so without this clear a
        // compiled-in path would win over the test's entry of the same name.
        packDirectory.clear();

        struct eImage {
            int pack;
            const char* path;
            std::string bytes;
        };
        const std::vector<eImage> images = {
            {0, "15/paneling_0.png", encodeTestImage(3, 2, 0xffff0000, false)},
            {0, "15/Tesk_Data_Images/Tesk_MapOfGreece01.JPG", encodeTestImage(8, 8, 0xff00ff00, true)},
            {1, "15/triremeWharf_0.png", encodeTestImage(5, 4, 0xff0000ff, false)},
            {1, "15/Tesk_Data_Images/Tesk_Title.jpg", encodeTestImage(16, 8, 0xffffffff, true)},
            {2, "30/garbage_0.png", "these bytes are no image"},
            {2, "30/baths_0.png", encodeTestImage(6, 6, 0xff000000, false)},
            {3, "45/triremeWharf_0.png", encodeTestImage(5, 4, 0xff0000ff, false)},
            {7, "15/odd_0.png", encodeTestImage(1, 1, 0xff000000, false)},
        };
        std::map<int, std::string> packs;
        for(const auto& image : images) {
            std::string& pack = packs[image.pack];
            ASSERT_FALSE(image.bytes.empty()) << image.path;
            // The offset is the pack's length before the image is appended, so the images of one
            // pack lie back to back: the first in pack 1 gets offset 0, the second starts at the
            // first one's size.
            mEntries.push_back({image.path, image.pack, static_cast<int32_t>(pack.size()),
                                static_cast<int32_t>(image.bytes.size())});
            pack += image.bytes;
        }
        mFolder.write("interface.e", packs[0]);
        mFolder.write("i15.e", packs[1]);
        // The last image of the 30 pack is cut short; the 45 pack is missing.
        mFolder.write("i30.e", packs[2].substr(0, packs[2].size() - 10));
        // The entries still hold the full sizes, so the last 10 bytes of 30/baths_0.png lie past
        // the end of i30.e, while 30/garbage_0.png before it is whole and fails only at decoding.
        buildPackDirectory(mEntries);
    }
    void TearDown() override { packDirectory = mSaved; }

    std::map<std::string, ePackedImage> mSaved;
    eTempProgramFolder mFolder;
    std::vector<ePackDirectoryEntry> mEntries;
    eSoftwareCanvas mCanvas{4, 4};
};

TEST_F(PackDirectory, LoadsImagesByTheirExactPath) {
    struct eCase {
        std::string path;
        int width, height;  // 0 x 0: no texture
        std::string printed;
    };
    const std::string bin = mFolder.bin();
    // The failures differ by how far the load gets: path not in the directory, pack not opened,
    // range not read, bytes not decoded.
    const eCase cases[] = {
        {"15/triremeWharf_0.png", 5, 4, ""},
        {"15/paneling_0.png", 3, 2, ""},
        {"15/Tesk_Data_Images/Tesk_MapOfGreece01.JPG", 8, 8, ""},
        {"15/Tesk_Data_Images/Tesk_Title.jpg", 16, 8, ""},
        {"15/TriremeWharf_0.png", 0, 0, "Could not find '15/TriremeWharf_0.png' image\n"},
        {"15/Tesk_Data_Images/Tesk_MapOfGreece01.jpg", 0, 0,
         "Could not find '15/Tesk_Data_Images/Tesk_MapOfGreece01.jpg' image\n"},
        {"45/triremeWharf_0.png", 0, 0, "Could not open '" + bin + "../i45.e'\n"},
        {"15/odd_0.png", 0, 0, "Could not open ''\n"},
        {"30/baths_0.png", 0, 0, "Could not read '30/baths_0.png' from '" + bin + "../i30.e'"},
        {"30/garbage_0.png", 0, 0, "Unable to load image 30/garbage_0.png! SDL_image Error: "},
    };
    for(const auto& c : cases) {
        testing::internal::CaptureStdout();
        const auto tex = loadPackedImage(mCanvas.renderer(), c.path);
        const std::string out = testing::internal::GetCapturedStdout();
        if(c.width == 0) {
            EXPECT_EQ(tex, nullptr) << c.path;
            // Only the start is compared, since the text after it, such as SDL_image's own error,
            // is not fixed here. With position 0, rfind can match only at the beginning.
            EXPECT_EQ(out.rfind(c.printed, 0), 0u) << c.path << ": " << out;
            continue;
        }
        ASSERT_NE(tex, nullptr) << c.path << ": " << out;
        EXPECT_EQ(out, "") << c.path;
        EXPECT_EQ(tex->width(), c.width) << c.path;
        EXPECT_EQ(tex->height(), c.height) << c.path;
        EXPECT_EQ(tex->x(), 0);
        EXPECT_EQ(tex->y(), 0);
        EXPECT_EQ(tex->parentTexture(), nullptr);
        EXPECT_EQ(tex->flipTexture(), nullptr);
        EXPECT_NE(tex->sdlTexture(), nullptr) << c.path;
    }
}

TEST_F(PackDirectory, EachCallReadsAgainAndGivesANewTexture) {
    const auto a = loadPackedImage(mCanvas.renderer(), "15/triremeWharf_0.png");
    const auto b = loadPackedImage(mCanvas.renderer(), "15/triremeWharf_0.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Both textures are still held here, so differing addresses prove two objects rather than one
    // address used again.
    EXPECT_NE(a, b);
    EXPECT_NE(a->sdlTexture(), b->sdlTexture());
    // Drawn, the page shows its pixels.
    a->render(mCanvas.renderer(), 0, 0, false);
    EXPECT_EQ(mCanvas.pixel(0, 0), 0xff0000ffu);
}

TEST_F(PackDirectory, KeysAreByteOrderedAndARepeatedPathKeepsItsFirstEntry) {
    // This adds to the fixture's directory instead of replacing it: the wharf path stays at pack
    // 1, not 4, and the two new paths join the old ones.
    buildPackDirectory(std::vector<ePackDirectoryEntry>{
        {"15/triremeWharf_0.png", 4, 1, 2}, {"15/A_0.png", 1, 0, 1}, {"15/a_0.png", 1, 0, 1}});
    const ePackedImage& kept = packDirectory.at("15/triremeWharf_0.png");
    EXPECT_EQ(kept.pack, 1);
    EXPECT_EQ(kept.offset, mEntries[2].offset);
    EXPECT_EQ(kept.size, mEntries[2].size);
    std::vector<std::string> keys;
    for(const auto& [path, image] : packDirectory) {
        // Position 3 is just past "15/", so a further slash, as in 15/Tesk_Data_Images/, drops the
        // path from the list.
        if(path.starts_with("15/") && path.find('/', 3) == std::string::npos) keys.push_back(path);
    }
    // Capitals sort before lower case.
    EXPECT_EQ(keys, (std::vector<std::string>{"15/A_0.png", "15/a_0.png", "15/odd_0.png",
                                              "15/paneling_0.png", "15/triremeWharf_0.png"}));

    // The compiled-in list went into the directory before the tests ran.
    for(const ePackDirectoryEntry& e : packDirectoryList) {
        EXPECT_EQ(mSaved.count(std::string(e.path)), 1u) << e.path;
    }
}

}
