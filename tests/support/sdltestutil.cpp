#include "support/sdltestutil.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "support/sdlmemorypool.h"
#include "textures/etexture.h"

namespace {
// Before any test makes a surface: SDL's big blocks come from the pool.
[[maybe_unused]] const bool gSdlMemoryPool = eSdlMemoryPool::install();
}

eSoftwareCanvas::eSoftwareCanvas(int width, int height) {
    mSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    mRenderer = SDL_CreateSoftwareRenderer(mSurface);
    clear();
}

eSoftwareCanvas::~eSoftwareCanvas() {
    SDL_DestroyRenderer(mRenderer);
    SDL_FreeSurface(mSurface);
}

void eSoftwareCanvas::clear() {
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
}

uint32_t eSoftwareCanvas::pixel(int x, int y) const {
    if(x < 0 || y < 0 || x >= mSurface->w || y >= mSurface->h) return 0;
    const auto* row = static_cast<const uint8_t*>(mSurface->pixels) + y * mSurface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

std::shared_ptr<eTexture> makeTestTexture(SDL_Renderer* renderer, int width,
                                          int height,
                                          uint32_t (*colour)(int x, int y)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    for(int y = 0; y < height; y++) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for(int x = 0; x < width; x++) row[x] = colour(x, y);
    }
    auto texture = std::make_shared<eTexture>();
    texture->load(renderer, s);
    return texture;
}

std::string encodeTestImage(int width, int height, uint32_t argb, bool jpeg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    std::vector<char> buffer(1 << 16);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if(jpeg) IMG_SaveJPG_RW(s, out, 0, 90);
    else IMG_SavePNG_RW(s, out, 0);
    const auto size = SDL_RWtell(out);
    SDL_RWclose(out);
    SDL_FreeSurface(s);
    return std::string(buffer.data(), static_cast<size_t>(size < 0 ? 0 : size));
}

std::string testFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

void startFontLibrary() {
    static const bool started = TTF_Init() == 0;
    (void)started;
}

void installTestFont(const eTempProgramFolder& folder) {
    std::ifstream font(testFontPath(), std::ios::binary);
    std::stringstream bytes;
    bytes << font.rdbuf();
    folder.write("Fonts/Tesk.ttf", bytes.str());
}

eTestDisplay::eTestDisplay() : mSavedSettings(currentSettings) {
    // Video starts once and stays up, with a hidden window that keeps the
    // graphics library loaded: unloaded when the last window goes, it would
    // take with it what its own allocations are reachable from, and the
    // leak check at exit would blame them on no module.
    static const bool started = []() {
        if(SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_CreateWindow("keep", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        return true;
    }();
    (void)started;
    startFontLibrary();
    installTestFont(mFolder);
    mWindow = std::make_unique<eMainWindow>();
    if(available()) mOk = mWindow->initMainWindow(eSettings());
    if(mOk) centrePointer();
}

void eTestDisplay::centrePointer() {
    // The virtual display's pointer stays where the tests before left it:
    // at its corner after clicks at resolutions larger than the display. A
    // window opening there hears of a pointer resting on its right and
    // bottom edges, and a game view scrolls away from the tile it shows.
    // Every test starts as on a fresh display, with the pointer in the
    // middle of its window.
    SDL_Window* const window = mWindow->window();
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_WarpMouseInWindow(window, w / 2, h / 2);
    awaitPointerAt(w / 2, h / 2);
}

bool awaitPointerAt(int x, int y) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while(std::chrono::steady_clock::now() < end) {
        SDL_PumpEvents();
        int mx = -1;
        int my = -1;
        SDL_GetMouseState(&mx, &my);
        if(mx == x && my == y) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

bool eTestDisplay::available() {
    if(const char* const driver = SDL_GetCurrentVideoDriver()) return std::string(driver) != "dummy";
    // Video not started, or it failed to: the driver the run asks for. A
    // display run whose X server cannot be reached then fails where the
    // window should open, instead of skipping every drawing test.
    const char* const wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && *wanted && std::string(wanted) != "dummy";
}

eTestDisplay::~eTestDisplay() {
    closeWindow();
    currentSettings = mSavedSettings;
}

void eTestDisplay::closeWindow() { mWindow.reset(); }

bool eTestDisplay::reopenWindow(const eSettings& settings) {
    closeWindow();
    mWindow = std::make_unique<eMainWindow>();
    mOk = available() && mWindow->initMainWindow(settings);
    if(mOk) centrePointer();
    return mOk;
}

std::vector<uint32_t> readTargetPixels(SDL_Renderer* renderer, SDL_Texture* target,
                                       int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         width * 4);
    SDL_SetRenderTarget(renderer, previous);
    return pixels;
}

std::vector<uint32_t> drawnTexturePixels(SDL_Renderer* renderer, const eTexture& texture,
                                         uint32_t background) {
    const int w = texture.width();
    const int h = texture.height();
    if(w <= 0 || h <= 0) return {};
    SDL_Texture* const target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if(!target) return {};
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, static_cast<uint8_t>(background >> 16), static_cast<uint8_t>(background >> 8),
                           static_cast<uint8_t>(background), static_cast<uint8_t>(background >> 24));
    SDL_RenderClear(renderer);
    texture.render(renderer, 0, 0, false);
    SDL_SetRenderTarget(renderer, previous);
    std::vector<uint32_t> pixels = readTargetPixels(renderer, target, w, h);
    SDL_DestroyTexture(target);
    return pixels;
}

std::string saveScreenshot(SDL_Renderer* renderer, const std::string& name) {
    int w = 0;
    int h = 0;
    // A picture drawn into a target texture is read whole from it, however
    // large the window may grow on the display.
    if(SDL_Texture* const target = SDL_GetRenderTarget(renderer)) {
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    } else {
        SDL_GetRendererOutputSize(renderer, &w, &h);
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
    const std::string path =
        (std::filesystem::path(GAME_TEST_OUTPUT_DIR) / (name + ".png")).string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}
