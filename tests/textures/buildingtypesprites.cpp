/*
 * Sets up the texture registry for one texture size, makes single buildings on boards of their own
 * and checks the textures they give. The registry object has to exist first, since its constructor
 * runs the loading steps that textures depend on, and it changes global settings and folders that
 * its destructor puts back. A made building then lists its tile textures and overlays, and each
 * texture can be drawn on a software canvas to look for its mark among the generated sheet names.
 */
#include "textures/buildingtypesprites.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "mark.h"
#include "app/egamedirectory.h"
#include "buildings/everybuildingtestutil.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "support/sdltestutil.h"
#include "textures/charactermarks.h"
#include "textures/egametextures.h"
#include "textures/esheetlist.h"
#include "textures/etexture.h"

// The globals are saved before anything is changed, and an early return still leaves a fully
// constructed object, so the destructor restores them even when ok() is false.
eBuildingSpriteRegistry::eBuildingSpriteRegistry(SDL_Renderer* renderer, int size) {
    eGameTextures::releaseTextures();
    mSavedDirectory = gameDataDirectory;
    mSavedSettings = currentSettings;
    mFolder.write("older/DATA/x", "");
    gameDataDirectory = mFolder.root() + "older/";
    setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
    // Exactly one flag is set for sizes 0 to 3: size 2 enables medium and turns the other three
    // off. Any other value enables none.
    currentSettings.tinyTextures = size == 0;
    currentSettings.smallTextures = size == 1;
    currentSettings.mediumTextures = size == 2;
    currentSettings.largeTextures = size == 3;
    if(!eGameTextures::initialize(renderer)) return;
    // The game's loading steps of the enabled sizes: terrain (whose
    // container holds the plain roads) and buildings.
    bool building = false;
    // Each step runs here at once and is marked done. The text it fills in is the only sign of
    // what it loaded, so rewording "building textures" in the loader would leave ok() false.
    for(eLoadingStep& step : eGameTextures::gameLoadingSteps) {
        if(!currentSettings.sizeEnabled(step.sizeIndex)) continue;
        std::string text;
        step.step(text);
        step.done = true;
        building = building || text.find("building textures") != std::string::npos;
    }
    if(!building) return;
    mOk = true;
}

// Textures are released first, so the renderer given to the constructor must still exist at this
// point.
eBuildingSpriteRegistry::~eBuildingSpriteRegistry() {
    eGameTextures::releaseTextures();
    gameDataDirectory = mSavedDirectory;
    currentSettings = mSavedSettings;
    setProgramFolderOverride(std::nullopt);
}

// Range ends are inclusive: 96 and 109 are excepted, while 95 and 110 give null and so must draw.
const char* buildingSpriteException(int type) {
    if(type == 18 || type == 19 || type == 20) return "animal building: the animals are characters";
    if(type == 39 || type == 40) return "agora: drawn through its spaces and vendors";
    if(type == 70) return "bridge: names no object, a road on bridge tiles";
    if(type >= 96 && type <= 109) return "sanctuary: drawn through its temple, tiles, statues and altar";
    if(type == 92) return "spring: drawn as its overlay animation alone";
    if(type == 124) return "placeholder: holds tiles for a building to come, draws nothing";
    if(type >= 127 && type <= 180) return "pyramid: drawn through its parts";
    if(type == 192) return "hippodrome: names no object, drawn through its pieces";
    return nullptr;
}

eMadeBuilding::eMadeBuilding(eWorldBoard& world, std::shared_ptr<eGameBoard>& scratch, int type) {
    mBoard = makeSelfRef<eGameBoard>(&world);
    mBoard->resize(30, 80);
    mBoard->addBoardCity(0);
    mBoard->addBoardPlayer(0);
    mBoard->assignAllTilesToCity(0);
    mKeep = eEveryBuilding(mBoard.get(), world, scratch).makeWithPartners(type);
    // Parts (agora spaces, temple and pyramid parts) are their whole's, so
    // the board's list is searched.
    std::shared_ptr<eBuilding> made;
    // The first building of the type wins. It may be a part that came with its whole, not the
    // object asked for.
    for(eBuilding* const b : mBoard->buildings()) {
        if(static_cast<int>(b->type()) == type) {
            made = b->ref<eBuilding>();
            break;
        }
    }
    if(!made) return;
    mBuilding = made.get();
    // Temple parts draw once built (pyramid parts draw their unbuilt
    // ground as they are).
    if(type >= 110 && type <= 114) {
        // The cast is unchecked and relies on the type range tested just above.
        auto& part = static_cast<eSanctBuilding&>(*mBuilding);
        part.setStagesDone(static_cast<int>(part.stages().size()));
    }
    const SDL_Rect r = mBuilding->tileRect();
    // A building that already has tiles keeps its place; only an unplaced one is put down below.
    if(r.w > 0 && r.h > 0) return;
    // On the tiles from (16, 2), linked as the game links them.
    const int x = 16;
    const int y = 2;
    // A 2 by 2 building covers (16, 2) to (17, 3).
    mBuilding->setTileRect({x, y, mBuilding->width(), mBuilding->height()});
    mBuilding->setCentreTile(tileAtXY(mBoard.get(), x, y));
    for(int dx = 0; dx < mBuilding->width(); dx++) {
        for(int dy = 0; dy < mBuilding->height(); dy++) {
            if(eTile* const t = tileAtXY(mBoard.get(), x + dx, y + dy)) {
                mBuilding->addUnderTile(t);
                t->setBuilding(made);
            }
        }
    }
}

eMadeBuilding::~eMadeBuilding() {
    // The references held here are dropped before the board is cleared. The raw building pointer
    // must not be used after this.
    mKeep.clear();
    if(mBoard) mBoard->clear();
}

std::vector<eBuildingSprite> eMadeBuilding::sprites(int size) const {
    std::vector<eBuildingSprite> result;
    if(!mBuilding) return result;
    const SDL_Rect r = mBuilding->tileRect();
    for(int y = r.y; y < r.y + r.h; y++) {
        for(int x = r.x; x < r.x + r.w; x++) {
            const eBuilding::eTextureEntry e = mBuilding->getTextureEntry(x, y, size);
            if(e.texture) result.push_back({x, y, e.texture});
            // A temple tile has no picture of its own: it draws its ground.
            if(const auto* const tile = dynamic_cast<const eTempleTileBuilding*>(mBuilding)) {
                // One tile can thus add two entries with the same coordinates.
                if(auto t = tile->tileTexture(size)) result.push_back({x, y, std::move(t)});
            }
        }
    }
    return result;
}

std::vector<std::shared_ptr<eTexture>> eMadeBuilding::overlays(int size) const {
    std::vector<std::shared_ptr<eTexture>> result;
    if(!mBuilding) return result;
    for(const eBuilding::eOverlay& o : mBuilding->getOverlays(size)) {
        if(o.texture) result.push_back(o.texture);
    }
    return result;
}

std::string checkBuildingSprite(const eTexture& t, eSoftwareCanvas& canvas) {
    // A mirrored texture is followed to its source, and the source to its parent page; a texture
    // without a parent counts as its own page.
    const eTexture* const source = t.flipTexture() ? t.flipTexture().get() : &t;
    const eTexture* const page = source->parentTexture() ? source->parentTexture().get() : source;
    if(!page->sdlTexture()) return "no page";
    if(t.width() <= 0 || t.height() <= 0) return "empty rectangle";
    // Drawn at (0, 0) over a cleared row, only the row of the mark let
    // through.
    SDL_Renderer* const r = canvas.renderer();
    const artgen::MarkSpot spot = artgen::markSpot(t.width(), t.height());
    SDL_Rect clip{0, spot.y, t.width(), 1};
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    // Without this clearing, pixels left by the previously checked texture could be read as this
    // one's mark.
    SDL_RenderFillRect(r, &clip);
    SDL_RenderSetClipRect(r, &clip);
    t.render(r, 0, 0, false);
    // The canvas is shared between calls, so the clip must not outlive this one.
    SDL_RenderSetClipRect(r, nullptr);
    return checkDrawnMark(t, 0, 0, [&](int x, int y) { return canvas.pixel(x, y); }, generatedSheetNames());
}

const std::vector<const char*>& generatedSheetNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> result;
        // The names are literals of the generated list, ended by a zero.
        for(const eSheetListEntry& s : sheetList) result.push_back(s.name.data());
        return result;
    }();
    return names;
}

std::string withoutMakersReadErrors(const std::string& printed) {
    std::string kept;
    for(size_t at = 0; at < printed.size();) {
        // A last line without a newline ends at the text's size. "Read error: a\nb" drops the
        // first 13 characters, goes on at 14 and returns "b\n", so a kept last line always gains a
        // newline. Empty input returns empty.
        const size_t end = std::min(printed.find('\n', at), printed.size());
        const std::string line = printed.substr(at, end - at);
        if(line.rfind("Read error: ", 0) != 0) kept += line + "\n";
        at = end + 1;
    }
    return kept;
}
