/*
 * Times three pieces of the interface: sending mouse motion through a widget tree, rendering text
 * into a texture, and loading one image out of a large pack file. The last two draw through a
 * shared renderer that is created on first use, and they skip with an error when it is null.
 * Inputs are built before each timed loop, so only the dispatch, the text rendering or the image
 * load is measured. The pack case also changes process-wide state, the program folder and the pack
 * directory, and restores both after its loop.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "app/egamedirectory.h"
#include "app/emainwindow.h"
#include "textures/epackreader.h"
#include "textures/etexture.h"
#include "ui/efonts.h"
#include "ui/ewidget.h"

namespace {

// A widget that takes motion, like a button.
class eHoverable : public eWidget {
public:
    using eWidget::eWidget;
    bool mouseMoveEvent(const eMouseEvent&) override { return true; }
    bool mouseEnterEvent(const eMouseEvent&) override { return true; }
    bool mouseLeaveEvent(const eMouseEvent&) override { return true; }
};

// 10,000 motion events spread over a 1280 x 720 screen of 200 widgets: 20
// panels of 9 buttons each, and 20 free buttons on top.
void BM_MotionDispatch(benchmark::State& state) {
    eMainWindow window;
    eWidget root(&window);
    root.resize(1280, 720);
    for(int p = 0; p < 20; p++) {
        auto* panel = new eWidget(&window);
        // Five panels to a row: panel 7 lands at (500, 170). Panel 19 ends at (1240, 670), which
        // leaves the free buttons at y 690 clear of the panels.
        panel->move((p % 5) * 250, (p / 5) * 170);
        panel->resize(240, 160);
        root.addWidget(panel);
        for(int b = 0; b < 9; b++) {
            auto* button = new eHoverable(&window);
            // Relative to the panel: the last button ends at (235, 154), inside the 240 x 160
            // panel.
            button->move((b % 3) * 80, (b / 3) * 53);
            button->resize(75, 48);
            panel->addWidget(button);
        }
    }
    for(int b = 0; b < 20; b++) {
        auto* button = new eHoverable(&window);
        button->move(b * 64, 690);
        button->resize(60, 30);
        root.addWidget(button);
    }
    std::vector<eMouseEvent> events(10000);
    for(size_t i = 0; i < events.size(); i++) {
        // The multipliers share no factor with 1280 or 720, so the positions scatter the same way
        // on every run; event 1 is at (239, 329). A pair would repeat only after 11,520 events, so
        // all 10,000 differ.
        events[i].x = static_cast<int>((i * 7919) % 1280);
        events[i].y = static_cast<int>((i * 104729) % 720);
    }
    for(auto _ : state) {
        for(const eMouseEvent& e : events) eWidget::dispatchMouseMove(&root, e);
        benchmark::DoNotOptimize(eWidget::sHoveredWidget);
    }
    // The static pointer outlives this function while root does not, so it is cleared before the
    // widgets go.
    eWidget::sHoveredWidget = nullptr;
    // One iteration counts as 10,000 items, which makes the reported rate motion events per
    // second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(events.size()));
}
BENCHMARK(BM_MotionDispatch)->Unit(benchmark::kMillisecond);

// A hidden window with an accelerated renderer (run under a virtual X
// server), opened once for every benchmark; null when there is none.
SDL_Renderer* benchRenderer() {
    // The static runs the lambda on the first call only. A null result is kept as well, so later
    // benchmarks skip without trying again.
    static SDL_Renderer* const renderer = []() -> SDL_Renderer* {
        if(SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
        TTF_Init();
        SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
        return window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    }();
    return renderer;
}

const char* const kBenchFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A message body of 2,000 bytes wrapped at 400 pixels, and a short label.
void BM_LoadText(benchmark::State& state) {
    SDL_Renderer* renderer = benchRenderer();
    if(!renderer) return state.SkipWithError("no accelerated renderer: run under xvfb-run");
    TTF_Font* font = loadFontCached(kBenchFont, 20);
    if(!font) return state.SkipWithError("no font");
    std::string text;
    const int wrap = state.range(0);
    // The argument picks the text along with the wrap width: 0 gives the short label, 400 the long
    // body.
    if(wrap == 0) {
        text = "Main menu!";
    } else {
        const char* words[] = {"the", "city", "of", "Tesk", "grows", "as", "its",
                               "people", "trade", "olive", "oil", "and", "fleece."};
        // The words repeat in order with a line break after every 40th. The loop stops at or just
        // past 2,000 bytes, and the resize below trims the text to exactly that.
        for(size_t i = 0; text.size() < 2000; i++) {
            text += words[i % 13];
            text += (i % 40 == 39) ? "\n" : " ";
        }
        text.resize(2000);
    }
    for(auto _ : state) {
        // A new texture each time, so its creation and release are part of the measured cost.
        eTexture tex;
        tex.loadText(renderer, text, 0, font, wrap, eAlignment::left);
        benchmark::DoNotOptimize(tex.height());
    }
}
BENCHMARK(BM_LoadText)->Arg(0)->Arg(400)->Unit(benchmark::kMillisecond);

// A 2048 x 2048 sheet page with flat shapes, the last image of a pack whose
// first 512 MB are other images (a sparse file here).
void BM_LoadPackedImage(benchmark::State& state) {
    SDL_Renderer* renderer = benchRenderer();
    if(!renderer) return state.SkipWithError("no accelerated renderer: run under xvfb-run");
    // The process id in the name keeps runs at the same time out of each other's folder.
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("bench_pack_" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "bin");
    setProgramFolderOverride((root / "bin").string() + "/");

    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 2048, 2048, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(page, nullptr, 0);
    for(int i = 0; i < 400; i++) {
        // Sizes stay below 140 x 120 and corners below 1900, so each shape lies wholly inside the
        // page.
        const SDL_Rect r{(i * 97) % 1900, (i * 193) % 1900, 40 + i % 100, 30 + i % 90};
        // The product wraps at 32 bits and the shift leaves 24 of them for the colour, so the
        // alpha byte stays 0xff.
        SDL_FillRect(page, &r, 0xff000000u | static_cast<uint32_t>(i * 2654435761u >> 8));
    }
    const std::string pagePath = (root / "page.png").string();
    IMG_SavePNG(page, pagePath.c_str());
    SDL_FreeSurface(page);
    const auto pageSize = static_cast<int32_t>(std::filesystem::file_size(pagePath));
    const int32_t offset = 512 * 1024 * 1024;
    const std::filesystem::path pack = root / "i60.e";
    {
        // Creates the pack empty; the scope closes it before it is resized by path.
        std::ofstream out(pack, std::ios::binary);
    }
    std::filesystem::resize_file(pack, static_cast<uintmax_t>(offset));
    {
        // Append mode keeps the 512 MB already there and puts the PNG right at offset. Leaving the
        // scope flushes it before the first load.
        std::ofstream out(pack, std::ios::binary | std::ios::app);
        std::ifstream in(pagePath, std::ios::binary);
        out << in.rdbuf();
    }
    // A full copy, put back after the loop so that the made-up entry does not stay in the
    // directory.
    const auto saved = packDirectory;
    packDirectory["60/bench_1.png"] = {4, offset, pageSize};

    for(auto _ : state) {
        const auto tex = loadPackedImage(renderer, "60/bench_1.png");
        if(!tex) {
            state.SkipWithError("the page did not load");
            // SkipWithError does not leave the loop by itself. A break, not a return, lets the
            // restoring and the folder removal below still run.
            break;
        }
        benchmark::DoNotOptimize(tex->width());
    }
    state.counters["png_bytes"] = pageSize;
    packDirectory = saved;
    setProgramFolderOverride(std::nullopt);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadPackedImage)->Unit(benchmark::kMillisecond);

}
