#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "app/esettings.h"
#include "app/estartup.h"
#include "support/sdltestutil.h"
#include "support/shippeddata.h"
#include "support/tempprogramfolder.h"
#include "support/screenmarks.h"
#include "textures/tables/tables.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A runtime folder for the built program inside the test build folder:
// root/bin/game (a hard link, so that the program finds its files relative
// to root/bin/), and whatever the test writes next to it.
class eRuntimeFolder {
public:
    explicit eRuntimeFolder(const std::string& name)
        : mRoot(fs::path(GAME_TEST_OUTPUT_DIR) / "program_runs" / name) {
        fs::remove_all(mRoot);
        fs::create_directories(mRoot / "bin");
        std::error_code ec;
        fs::create_hard_link(GAME_PROGRAM, mRoot / "bin" / "game", ec);
        if(ec) fs::copy_file(GAME_PROGRAM, mRoot / "bin" / "game");
    }
    ~eRuntimeFolder() {
        std::error_code ec;
        fs::remove_all(mRoot, ec);
    }

    const fs::path& root() const { return mRoot; }
    void write(const std::string& relativePath, const std::string& content) const {
        const fs::path p = mRoot / relativePath;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    // The packs the build made, linked in: "interface.e" and the size packs
    // named.
    void linkPacks(const std::vector<std::string>& names) const {
        for(const std::string& n : names) {
            fs::create_symlink(fs::path(GAME_PACK_DIR) / n, mRoot / n);
        }
    }
    // Everything the start script gives the program: the packs, the font,
    // the shipped data, the older game's stand-in with a DATA entry and the
    // generated sounds and music, named in "tesk_path.txt".
    void complete() const {
        linkPacks({"interface.e", "i15.e", "i30.e", "i45.e", "i60.e"});
        fs::create_directories(mRoot / "Fonts");
        fs::copy_file(testFontPath(), mRoot / "Fonts" / "Tesk.ttf");
        installShippedData(mRoot.string() + "/");
        fs::create_directories(mRoot / "older" / "DATA");
        fs::create_directory_symlink(fs::path(GAME_AUDIO_DIR) / "Audio", mRoot / "older" / "Audio");
        write("tesk_path.txt", "../older/\n");
    }

private:
    fs::path mRoot;
};

// The program started in a runtime folder, its output kept in files.
class eProgramRun {
public:
    eProgramRun(const eRuntimeFolder& folder, const std::string& videoDriver)
        : mOut(folder.root() / "stdout.txt"), mErr(folder.root() / "stderr.txt") {
        const std::string program = (folder.root() / "bin" / "game").string();
        mPid = fork();
        if(mPid == 0) {
            const int out = open(mOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open(mErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(err, 2);
            setenv("SDL_VIDEODRIVER", videoDriver.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The virtual X server has no graphics card: render in software
            // rather than through the GL driver, which leaves allocations
            // behind when it is unloaded at exit.
            setenv("SDL_RENDER_DRIVER", "software", 1);
            setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
            // Under the leak checker, the same known leaks of the X client
            // libraries as the display tests.
            setenv("LSAN_OPTIONS", "suppressions=" GAME_LSAN_SUPPRESSIONS, 0);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~eProgramRun() {
        if(mPid > 0 && !mFinished) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
    }

    // Waits up to seconds for the end; its exit code, -1 when it has not
    // ended or ended by a signal.
    int wait(int seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while(std::chrono::steady_clock::now() < end) {
            int status = 0;
            if(waitpid(mPid, &status, WNOHANG) == mPid) {
                mFinished = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    bool running() {
        return !mFinished && waitpid(mPid, nullptr, WNOHANG) == 0;
    }
    void terminate() { kill(mPid, SIGTERM); }
    std::string out() const { return readFile(mOut); }
    std::string err() const { return readFile(mErr); }

private:
    fs::path mOut;
    fs::path mErr;
    pid_t mPid = -1;
    bool mFinished = false;
};

// A settings file: the four size flags, then an invalid width, which the
// reader reports when it reads the file.
std::string settingsText(bool tiny, bool small, bool medium, bool large) {
    const auto b = [](bool v) { return v ? "\"true\"" : "\"false\""; };
    std::string s;
    s += std::string("tiny_textures ") + b(tiny) + "\n";
    s += std::string("small_textures ") + b(small) + "\n";
    s += std::string("medium_textures ") + b(medium) + "\n";
    s += std::string("large_textures ") + b(large) + "\n";
    s += "width \"-5\"\nheight \"720\"\n";
    return s;
}

void expectNoSanitizerReport(const eProgramRun& run) {
    EXPECT_EQ(run.err().find("Sanitizer"), std::string::npos) << run.err();
    EXPECT_EQ(run.out().find("Sanitizer"), std::string::npos) << run.out();
}

TEST(Program, MissingPacksEndTheStartUp) {
    struct eCase {
        std::string name;
        std::vector<std::string> packs;  // empty files
        std::string settings;
        std::string message;
        bool settingsRead;
    };
    const std::vector<eCase> cases = {
        {"no_interface", {"i15.e", "i30.e", "i45.e", "i60.e"}, settingsText(true, true, true, true),
         "Could not find interface textures!\nMake sure you have interface.e file in eTesk "
         "directory.\n",
         false},
        {"no_packs", {}, settingsText(true, true, true, true),
         "Could not find interface textures!\n", false},
        {"large_missing", {"interface.e", "i15.e", "i30.e"}, settingsText(false, false, false, true),
         "Could not find any textures!\nMake sure you have i15.e, i30.e, i45.e, or i60.e file in "
         "eTesk directory.\n",
         true},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        eRuntimeFolder folder("missing_" + c.name);
        for(const std::string& p : c.packs) folder.write(p, "");
        folder.write("settings.txt", c.settings);
        eProgramRun run(folder, "dummy");
        EXPECT_EQ(run.wait(60), 1);
        const std::string out = run.out();
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        // The settings file is read only after the interface pack was found.
        EXPECT_EQ(out.find("Invalid settings value width") != std::string::npos, c.settingsRead)
            << out;
        expectNoSanitizerReport(run);
    }
}

TEST(Program, EnabledSizesKeepOnlyThoseWithPacks) {
    eTempProgramFolder folder;
    folder.write("i15.e", "");
    folder.write("i30.e", "");
    eSettings s;
    s.tinyTextures = false;
    s.mediumTextures = false;
    EXPECT_TRUE(keepSizesWithPacks(s));
    // Small stays, large has no pack; tiny was off and is not looked at.
    EXPECT_EQ(s.availableSizes(), (std::vector<int>{1}));

    eSettings onlyLarge;
    onlyLarge.tinyTextures = onlyLarge.smallTextures = onlyLarge.mediumTextures = false;
    EXPECT_FALSE(keepSizesWithPacks(onlyLarge));
    EXPECT_TRUE(onlyLarge.availableSizes().empty());
}

TEST(Program, DisplayModesAddOnlyNewSizes) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    const std::vector<eResolution> saved = displayResolutions;
    const size_t builtIn = displayResolutions.size();
    addDisplayResolutions();
    addDisplayResolutions();
    std::set<std::pair<int, int>> sizes;
    for(const eResolution& r : displayResolutions) sizes.insert({r.width(), r.height()});
    EXPECT_EQ(sizes.size(), displayResolutions.size()) << "a size listed twice";
    EXPECT_LE(displayResolutions.size(), builtIn + 1);
    displayResolutions = saved;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The root window of the X display the test runs on, read with xwd.
struct eXImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB
};

uint32_t bigEndian32(const std::string& s, size_t at) {
    const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// Decodes a true-colour ZPixmap dump of 24 or 32 bits a pixel; empty on
// anything else.
eXImage decodeXwd(const std::string& data) {
    eXImage img;
    if(data.size() < 100) return img;
    const uint32_t headerSize = bigEndian32(data, 0);
    const uint32_t format = bigEndian32(data, 8);
    const int width = static_cast<int>(bigEndian32(data, 16));
    const int height = static_cast<int>(bigEndian32(data, 20));
    const uint32_t byteOrder = bigEndian32(data, 28);
    const uint32_t bitsPerPixel = bigEndian32(data, 44);
    const uint32_t bytesPerLine = bigEndian32(data, 48);
    // Red, green and blue masks follow the visual class (offset 52).
    const uint32_t masks[3] = {bigEndian32(data, 56), bigEndian32(data, 60), bigEndian32(data, 64)};
    const uint32_t colours = bigEndian32(data, 76);
    const size_t start = headerSize + static_cast<size_t>(colours) * 12;
    if(format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24) || width <= 0 || height <= 0 ||
       start + static_cast<size_t>(bytesPerLine) * static_cast<size_t>(height) > data.size()) {
        return img;
    }
    const auto channel = [](uint32_t value, uint32_t mask) {
        if(!mask) return 0u;
        int shift = 0;
        while(!((mask >> shift) & 1)) shift++;
        const uint32_t v = (value & mask) >> shift;
        const uint32_t max = mask >> shift;
        return v * 255 / max;
    };
    const size_t bytes = bitsPerPixel / 8;
    img.width = width;
    img.height = height;
    img.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for(int y = 0; y < height; y++) {
        for(int x = 0; x < width; x++) {
            const size_t at = start + static_cast<size_t>(y) * bytesPerLine + x * bytes;
            uint32_t v = 0;
            for(size_t i = 0; i < bytes; i++) {
                const uint32_t b = static_cast<uint8_t>(data[at + i]);
                v |= byteOrder == 0 ? b << (8 * i) : b << (8 * (bytes - 1 - i));
            }
            img.pixels[static_cast<size_t>(y) * width + x] =
                channel(v, masks[0]) << 16 | channel(v, masks[1]) << 8 | channel(v, masks[2]);
        }
    }
    return img;
}

eXImage grabScreen(const fs::path& dump) {
    const std::string command = "xwd -root -silent -out '" + dump.string() + "'";
    if(std::system(command.c_str()) != 0) return {};
    return decodeXwd(readFile(dump));
}

bool oneColour(const eXImage& img) {
    for(const uint32_t p : img.pixels) {
        if(p != img.pixels.front()) return false;
    }
    return true;
}

std::string savePng(const eXImage& img, const std::string& name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    for(int y = 0; y < img.height; y++) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for(int x = 0; x < img.width; x++) {
            row[x] = 0xff000000u | img.pixels[static_cast<size_t>(y) * img.width + x];
        }
    }
    const std::string path = (fs::path(GAME_TEST_OUTPUT_DIR) / (name + ".png")).string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

class ProgramOnDisplay : public testing::Test {
protected:
    void SetUp() override {
        if(!eTestDisplay::available()) GTEST_SKIP() << "needs an X display";
    }
};

TEST_F(ProgramOnDisplay, StartsWithOneLeaderOnTheMainMenuAndEndsOnSigterm) {
    eRuntimeFolder folder("main_menu");
    folder.complete();
    fs::create_directories(folder.root() / "Save" / "Kyra");
    eProgramRun run(folder, "x11");
    // The start-up loading screen draws nothing; the main menu its picture.
    eXImage screen;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while(std::chrono::steady_clock::now() < end && run.running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        screen = grabScreen(folder.root() / "screen.xwd");
        if(!screen.pixels.empty() && !oneColour(screen)) break;
    }
    ASSERT_TRUE(run.running()) << run.out() << run.err();
    ASSERT_FALSE(screen.pixels.empty()) << "xwd gave no readable picture";
    EXPECT_FALSE(oneColour(screen));
    savePng(screen, "program_main_menu");
    // The framed buttons are drawn from the sheets: their corners and top
    // and bottom edges (images 348-350 and 352-354 of "paneling") show
    // their marks; the side edges' marks may lie under the text.
    const std::set<int> found = marksInPicture(screen.pixels.data(), screen.width, screen.height, "paneling",
                                               panelingFrames, 30, 1, 348, 355);
    for(const int piece : {348, 349, 350, 352, 353, 354}) EXPECT_EQ(found.count(piece), 1u) << piece;
    // The settings file was not written: nothing was applied.
    EXPECT_FALSE(fs::exists(folder.root() / "settings.txt"));

    run.terminate();
    EXPECT_EQ(run.wait(30), 0) << run.out() << run.err();
    expectNoSanitizerReport(run);
    // The button click and the menu's music were found, and the music
    // decoded (what the program printed is complete once it has ended).
    EXPECT_EQ(run.out().find("Missing audio file"), std::string::npos) << run.out();
    EXPECT_EQ(run.out().find("Failed to load"), std::string::npos) << run.out();
}

TEST_F(ProgramOnDisplay, MissingDataEndsWithResultZeroAfterOpeningTheWindow) {
    eRuntimeFolder folder("no_data");
    folder.complete();
    fs::remove_all(folder.root() / "older" / "DATA");
    eProgramRun run(folder, "x11");
    EXPECT_EQ(run.wait(60), 0) << run.out() << run.err();
    EXPECT_NE(run.out().find("DATA folder missing"), std::string::npos) << run.out();
    expectNoSanitizerReport(run);
}

// The start script's test for a sound device answers as the program's own
// audio start-up would fare: 0 when a device opens, 1 when none does.
TEST(AudioProbe, AnswersWhetherTheGameCanOpenASoundDevice) {
    struct eCase {
        const char* driver;
        int code;
    };
    for(const eCase& c : {eCase{"dummy", 0}, eCase{"no_such_driver", 1}}) {
        const pid_t pid = fork();
        if(pid == 0) {
            setenv("SDL_AUDIODRIVER", c.driver, 1);
            setenv("LSAN_OPTIONS", "suppressions=" GAME_LSAN_SUPPRESSIONS, 0);
            execl(GAME_AUDIO_PROBE, GAME_AUDIO_PROBE, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << c.driver;
        EXPECT_EQ(WEXITSTATUS(status), c.code) << c.driver;
    }
}

} // namespace
