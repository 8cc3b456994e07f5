/*
 * Cuts a described sheet into sprites block by block, then checks sprites against the sheet's
 * tables and against the pixels they draw. The cut turns each block into loader calls and records
 * for each sprite its image number, texture and mirror source; the check looks only at such
 * records, so a test can also build them from collections it loaded itself. Both read the frame
 * rows of the tile height passed in, so the check must get the height the sprites were cut at. The
 * check draws into one canvas and reads the mark back from it, one sprite after the other.
 */
#include "textures/sheetcutter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <set>

#include "mark.h"
#include "paint.h"
#include "parser.h"
#include "support/sdltestutil.h"
#include "textures/espriteloader.h"
#include "textures/etexture.h"
#include "textures/etexturecollection.h"
#include "textures/sheetchecks.h"

namespace {

// Null stands both for a sheet that names no table and for a name the list does not hold. The
// check treats the two alike and then wants the offset (0, 0).
const std::vector<eSpriteOffset>* offsetTableOf(const eSheetListEntry& sheet) {
    if(sheet.offsets.empty()) return nullptr;
    const eOffsetTableEntry* t = findOffsetTable(offsetTableList, sheet.offsets);
    return t ? t->table : nullptr;
}

// Whether the art generator paints the sheet as ground: the mark of a
// ground picture stays as clear as the picture is where it falls (a mark
// in the air above a cliff would show over the tiles behind it); every
// other image's mark is opaque.
bool groundPicture(std::string_view sheet) {
    // Built on the first call and kept, since checkCutSprites asks once per drawn sprite and the
    // art description need not be read again. The transparent std::less<> lets find take the
    // string_view without making a string.
    static const std::set<std::string, std::less<>> ground = [] {
        std::set<std::string, std::less<>> names;
        for(const artgen::Sheet& s : artgen::readArt(GAME_ART_DIR).sheets) {
            if(artgen::painterOf(s.family) == artgen::paintTerrainImage) names.insert(s.name);
        }
        return names;
    }();
    return ground.find(sheet) != ground.end();
}

} // namespace

// Appends direction by direction, so image numbers do not rise steadily through the list. A set
// with fewer collections than directions gives only what it holds, and an empty one gives nothing.
void appendDirectionSprites(const std::vector<eTextureCollection>& set, int from, int group, int step,
                            int directions, std::vector<eCutSprite>& out) {
    for(int d = 0; d < directions && d < static_cast<int>(set.size()); ++d) {
        const eTextureCollection& c = set[static_cast<size_t>(d)];
        for(int k = 0; k < c.size(); ++k) {
            // Of 8 directions, 4, 5 and 6 mirror 2, 1 and 0, while 7 is cut. With from 492, group
            // 8 and step 1, frame 2 of direction 5 is image 492 + 16 + 5 = 513 and mirrors 492 +
            // 16 + 1 = 509. As 0 means "not a mirror", a source image must not be number 0.
            const bool mirror = d >= directions / 2 && d != directions - 1;
            const int source = directions - 2 - d;
            out.push_back({from + group * k + step * d, c.getTexture(k), mirror ? from + group * k + step * source : 0});
        }
    }
}

std::vector<eCutSprite> cutSheetByBlocks(const eSheetListEntry& sheet, int tileHeight, SDL_Renderer* renderer,
                                         std::vector<std::vector<int>>* collections) {
    std::vector<eCutSprite> sprites;
    // Must come before the loader is made, which dereferences frames. The collections list is left
    // as it was.
    if(!sheet.frames) return sprites;
    auto filled = [&](const std::vector<eTextureCollection>& set) {
        if(!collections) return;
        // The entry is added before the sizes, so a block whose set came out empty still has its
        // place in the list.
        collections->emplace_back();
        for(const eTextureCollection& c : set) collections->back().push_back(c.size());
    };
    auto filledOne = [&](const eTextureCollection& c) {
        if(collections) collections->push_back({c.size()});
    };
    eSpriteLoader loader(tileHeight, std::string(sheet.name), sheet.frames->forHeight(tileHeight), offsetTableOf(sheet),
                         renderer);
    const int first = sheet.first;
    for(const eSheetBlock& b : sheet.blocks) {
        // Rows count from 0 and images from the sheet's first; to is one past the last image. With
        // first 1, firstRow 2 and 8 rows the block is images 3 to 10 and to is 11.
        const int from = first + b.firstRow;
        const int to = from + b.rows;
        switch(b.kind) {
        case eSheetBlockKind::strip:
        case eSheetBlockKind::finish4: {
            eTextureCollection c(renderer);
            for(int image = from; image < to; ++image) {
                // The third image of each four is left out: from image 100 these are 102, 106 and
                // so on. They get no record and do not count in the collection's size.
                if(b.kind == eSheetBlockKind::finish4 && (image - from) % 4 == 2) continue;
                sprites.push_back({image, loader.load(first, image, c), 0});
            }
            filledOne(c);
            break;
        }
        case eSheetBlockKind::dir8: {
            std::vector<eTextureCollection> set;
            loader.loadEightDirections(first, from, to, set);
            appendDirectionSprites(set, from, 8, 1, 8, sprites);
            filled(set);
            break;
        }
        case eSheetBlockKind::dir16: {
            std::vector<eTextureCollection> set;
            loader.loadSixteenDirections(first, from, to, set);
            appendDirectionSprites(set, from, 16, 1, 16, sprites);
            filled(set);
            break;
        }
        case eSheetBlockKind::boat16: {
            std::vector<eTextureCollection> set;
            // Each frame takes 16 images and its directions lie two apart, starting at the second:
            // direction d of frame k is image from + 1 + 16 * k + 2 * d. Both bounds move by one
            // to match.
            loader.loadEightDirectionsEveryOther(first, from + 1, to + 1, set);
            appendDirectionSprites(set, from + 1, 16, 2, 8, sprites);
            filled(set);
            // The even images no loader reads, one by one.
            eTextureCollection unread(renderer);
            for(int image = from; image < to; image += 2) {
                // Of each 16 images this takes those at 0, 2, 4 and 6 and passes over 8 to 14.
                // Their collection is not reported through filled, so collections keeps one entry
                // for the block.
                if((image - from) % 16 < 8) sprites.push_back({image, loader.load(first, image, unread), 0});
            }
            break;
        }
        case eSheetBlockKind::flat8:
        case eSheetBlockKind::dir32: {
            const int n = b.kind == eSheetBlockKind::flat8 ? 8 : 32;
            eTextureCollection c(renderer);
            if(b.kind == eSheetBlockKind::flat8) {
                loader.loadEightDirectionsFlat(first, from, to, c);
            } else {
                loader.loadThirtyTwoDirections(first, from, to, c);
            }
            for(int d = 0; d < c.size(); ++d) {
                // These blocks hold a single frame, so entry d is simply image from + d. Of 32
                // directions, 16 to 30 mirror 14 to 0: entry 20 mirrors entry 10, and 31 is cut.
                const bool mirror = d >= n / 2 && d != n - 1;
                sprites.push_back({from + d, c.getTexture(d), mirror ? from + n - 2 - d : 0});
            }
            filledOne(c);
            break;
        }
        case eSheetBlockKind::empty: break;
        }
    }
    return sprites;
}

std::vector<std::string> checkCutSprites(const eSheetListEntry& sheet, int tileHeight,
                                         const std::vector<eCutSprite>& sprites, eSoftwareCanvas& canvas) {
    std::vector<std::string> faults;
    const std::string where = std::string(sheet.name) + " at " + std::to_string(tileHeight) + " image ";
    const auto& table = sheet.frames->forHeight(tileHeight);
    const std::vector<eSpriteOffset>* offsets = offsetTableOf(sheet);
    // Filled in a pass of its own, so that a mirror may stand before its source in the list.
    std::map<int, const eCutSprite*> byImage;
    for(const eCutSprite& s : sprites) {
        if(!s.mirrorOf) byImage[s.image] = &s;
    }
    SDL_Renderer* renderer = canvas.renderer();
    for(const eCutSprite& s : sprites) {
        const std::string at = where + std::to_string(s.image);
        if(!s.texture) {
            faults.push_back(at + ": no sprite");
            continue;
        }
        const eTexture& t = *s.texture;
        // A mirror has no stored picture of its own, so its row, rectangle and mark are those of
        // its source. Only the draw offset goes by its own image number.
        const int source = s.mirrorOf ? s.mirrorOf : s.image;
        const int row = source - sheet.first;
        if(row < 0 || row >= static_cast<int>(table.size())) {
            faults.push_back(at + ": row " + std::to_string(row) + " outside the table");
            continue;
        }
        const eSpriteFrame& f = table[static_cast<size_t>(row)];
        if(s.mirrorOf) {
            const auto it = byImage.find(s.mirrorOf);
            // The flip source must be the very texture recorded for the source image, not just an
            // equal one. A source absent from the list counts as a fault too. The other checks
            // still run afterwards.
            if(it == byImage.end() || t.flipTexture() != it->second->texture) faults.push_back(at + ": does not mirror image " + std::to_string(s.mirrorOf));
        } else if(!t.parentTexture() || !t.parentTexture()->sdlTexture()) {
            faults.push_back(at + ": no page");
            continue;
        } else if(const auto page = std::find_if(sheet.pages.begin(), sheet.pages.end(),
                                                 [&](const eSheetPage& p) { return p.tileHeight == tileHeight && p.page == f.page; });
                  page == sheet.pages.end() || t.parentTexture()->width() != page->width ||
                  t.parentTexture()->height() != page->height) {
            faults.push_back(at + ": its page decodes to " + std::to_string(t.parentTexture()->width()) + " x " +
                             std::to_string(t.parentTexture()->height()) + ", not the size the sheet lists");
        }
        if(t.x() != f.x || t.y() != f.y || t.width() != f.width || t.height() != f.height) {
            faults.push_back(at + ": rectangle " + std::to_string(t.x()) + ", " + std::to_string(t.y()) + ", " +
                             std::to_string(t.width()) + " x " + std::to_string(t.height()) + " is not its row's");
        }
        eSpriteOffset want{0, 0};
        // Image 1 reads row 0. An image beyond the table wants an offset no table is expected to
        // hold, so it shows up as an offset fault instead of reading outside the vector.
        if(offsets) want = s.image >= 1 && s.image <= static_cast<int>(offsets->size()) ? (*offsets)[static_cast<size_t>(s.image - 1)] : eSpriteOffset{-99999, -99999};
        if(t.offsetX() != want.x || t.offsetY() != want.y) faults.push_back(at + ": offset (" + std::to_string(t.offsetX()) + ", " + std::to_string(t.offsetY()) + ")");

        // Drawn at (0, 0), only the mark's pixels let through, copied as
        // they are: a ground picture's mark stays as clear as the picture
        // is there, any other must be opaque.
        const bool clearAllowed = groundPicture(sheet.name);
        const artgen::MarkSpot spot = artgen::markSpot(f.width, f.height);
        const uint32_t value = artgen::markValue(source, sheet.name);
        SDL_Rect clip{0, spot.y, f.width, 1};
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_Texture* const pageTexture = t.root() ? t.root()->sdlTexture() : nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        if(pageTexture) {
            SDL_GetTextureBlendMode(pageTexture, &blend);
            // Without blending, the sprite's pixels replace what an earlier sprite left on the
            // canvas, alpha included, so no clearing is needed and see-through pixels can be told
            // from opaque ones.
            SDL_SetTextureBlendMode(pageTexture, SDL_BLENDMODE_NONE);
        }
        t.render(renderer, 0, 0, false);
        // The page may serve other sprites as well, so its blend mode is put back.
        if(pageTexture) SDL_SetTextureBlendMode(pageTexture, blend);
        SDL_RenderSetClipRect(renderer, nullptr);
        for(int i = 0; i < spot.count; ++i) {
            // A flipped drawing puts column x at width - 1 - x: in a sprite 20 wide whose mark
            // starts at column 3, the first mark pixel is read at column 16.
            const int x = s.mirrorOf ? f.width - 1 - (spot.x + i) : spot.x + i;
            const uint32_t p = canvas.pixel(x, spot.y);
            if(!clearAllowed && (p >> 24) != 0xFF) {
                faults.push_back(at + ": the mark of image " + std::to_string(source) + " lies in see-through pixels");
                break;
            }
            const uint32_t rgb[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
            for(int c = 0; c < 3; ++c) {
                // Each mark pixel carries six bits of the value, two in the lowest bits of red,
                // green and blue in that order. Green of pixel 1 is compared with bits 8 and 9, as
                // 6 * 1 + 2 * 1 = 8. The upper six bits of a channel are free.
                if((rgb[c] & 3u) != ((value >> (6 * i + 2 * c)) & 3u)) {
                    faults.push_back(at + ": the drawn sprite does not carry the mark of image " + std::to_string(source));
                    // Ends the outer loop as well, so a wrong mark gives one line and not one per
                    // pixel.
                    i = spot.count;
                    break;
                }
            }
        }
    }
    return faults;
}
