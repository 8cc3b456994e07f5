#include "textures/etexture.h"
#include "textures/etexturecopy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <cstdio>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

eTexture::~eTexture() {
    if(mTex) SDL_DestroyTexture(mTex);
    mTex = nullptr;
    mWidth = 0;
    mHeight = 0;
    mFlipTex.reset();
    mParentTex.reset();
}

void eTexture::setParentTexture(const std::shared_ptr<eTexture>& parent,
                                int x, int y, int width, int height) {
    mParentTex = parent;
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
}

void eTexture::setOffset(int x, int y) {
    mOffsetX = x;
    mOffsetY = y;
}

void eTexture::setFlipTexture(const std::shared_ptr<eTexture>& tex) {
    mFlipTex = tex;
}

const eTexture* eTexture::root() const {
    const eTexture* t = this;
    while(true) {
        if(t->mFlipTex) t = t->mFlipTex.get();
        else if(t->mParentTex) t = t->mParentTex.get();
        else return t;
    }
}

bool eTexture::load(SDL_Renderer* renderer, SDL_Surface* surface) {
    if(mTex) SDL_DestroyTexture(mTex);
    mTex = nullptr;
    mWidth = 0;
    mHeight = 0;
    if(!surface) return false;
    mTex = SDL_CreateTextureFromSurface(renderer, surface);
    mWidth = surface->w;
    mHeight = surface->h;
    SDL_FreeSurface(surface);
    if(!mTex) {
        printf("Unable to create texture from surface!SDL Error: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

bool eTexture::createTarget(SDL_Renderer* renderer, int width, int height) {
    if(mTex) SDL_DestroyTexture(mTex);
    mTex = nullptr;
    mWidth = 0;
    mHeight = 0;
    if(!renderer || width <= 0 || height <= 0) return false;
    mTex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                             width, height);
    if(!mTex) {
        printf("Unable to create a render target! SDL Error: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(mTex, SDL_BLENDMODE_BLEND);
    mWidth = width;
    mHeight = height;
    return true;
}

void textStyleColours(int style, SDL_Color& text, SDL_Color& shadow) {
    switch(style) {
    case 1: text = {0, 0, 33, 255}; shadow = {140, 210, 247, 255}; return;
    case 2: text = {255, 207, 0, 255}; shadow = {0, 0, 0, 255}; return;
    case 3: text = {168, 96, 80, 255}; shadow = {0, 0, 0, 255}; return;
    default: text = {255, 255, 255, 255}; shadow = {0, 0, 0, 255}; return;
    }
}

namespace {
struct eTextColours {
    SDL_Color text;
    SDL_Color shadow;
};

eTextColours textColours(int style) {
    eTextColours c;
    textStyleColours(style, c.text, c.shadow);
    return c;
}

// The glyphs of a text in white: their coverage is their alpha. Null, after
// a message, when the text cannot be rendered.
SDL_Surface* renderGlyphs(const std::string& text, TTF_Font* font, int wrapWidth) {
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = wrapWidth != 0 ?
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, wrapWidth) :
        TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if(!surface) printf("Unable to render text! SDL_ttf Error: %s\n", SDL_GetError());
    return surface;
}

// One pixel of the text texture while it is composed: premultiplied colour
// and alpha, 0 to 1, kept at the 8 bits a texture stores after every layer.
struct eTextPixel {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // Blends colour at alpha over the pixel (the renderer's blend mode).
    void blend(const SDL_Color& colour, float alpha) {
        const auto store = [](float v) { return std::round(v * 255.f) / 255.f; };
        r = store(colour.r / 255.f * alpha + r * (1 - alpha));
        g = store(colour.g / 255.f * alpha + g * (1 - alpha));
        b = store(colour.b / 255.f * alpha + b * (1 - alpha));
        a = store(alpha + a * (1 - alpha));
    }
    // A layer is drawn once opaque and once at half alpha on top, which
    // strengthens the glyph edges.
    void drawLayer(const SDL_Color& colour, uint8_t coverage) {
        if(coverage == 0) return;
        const float alpha = coverage / 255.f;
        blend(colour, alpha);
        blend(colour, alpha * (128 / 255.f));
    }
    // The pixel premultiplied, or with its colour divided by its alpha
    // (straight).
    uint32_t argb(bool straight) const {
        const auto byte = [](float v) {
            return static_cast<uint32_t>(std::lround(std::min(v, 1.f) * 255.f));
        };
        const float k = straight && a > 0 ? 1 / a : 1;
        return byte(a) << 24 | byte(r * k) << 16 | byte(g * k) << 8 | byte(b * k);
    }
};

// The composed pixel of every pair of shadow and text coverage (index
// shadow x 256 + text) for a colour pair, premultiplied or straight, made
// once per pair.
const std::vector<uint32_t>& textPixelTable(const eTextColours& colours, bool straight) {
    static std::map<std::array<uint8_t, 7>, std::vector<uint32_t>> tables;
    const std::array<uint8_t, 7> key{colours.text.r,   colours.text.g,   colours.text.b,
                                     colours.shadow.r, colours.shadow.g, colours.shadow.b,
                                     static_cast<uint8_t>(straight)};
    std::vector<uint32_t>& table = tables[key];
    if(!table.empty()) return table;
    table.resize(256 * 256);
    for(int shadow = 0; shadow < 256; shadow++) {
        eTextPixel underneath;
        underneath.drawLayer(colours.shadow, static_cast<uint8_t>(shadow));
        for(int text = 0; text < 256; text++) {
            eTextPixel p = underneath;
            p.drawLayer(colours.text, static_cast<uint8_t>(text));
            table[static_cast<size_t>(shadow << 8 | text)] = p.argb(straight);
        }
    }
    return table;
}

// Makes the texture of a text: the glyphs (freed here) in the shadow colour
// at (0, 0) and in the text colour one pixel right of and below, over a
// transparent width x height. The pixels are premultiplied, hence the
// composed blend mode they are drawn with. A renderer that has no composed
// blend modes (the software renderer) would draw the texture without
// blending, its transparent pixels black: there the pixels are straight and
// drawn with the plain alpha blend, which gives the same picture. Composed
// here rather than by drawing into the texture, which costs a renderer
// without a graphics card several times as much. Null, after a message,
// when the texture cannot be made.
SDL_Texture* composeText(SDL_Renderer* renderer, SDL_Surface* glyphs, int width,
                         int height, const eTextColours& colours) {
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if(!target) {
        printf("Unable to create texture! SDL Error: %s\n", SDL_GetError());
        SDL_FreeSurface(glyphs);
        return nullptr;
    }
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const bool straight = SDL_SetTextureBlendMode(target, premultiplied) != 0;
    if(straight) SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);

    const std::vector<uint32_t>& table = textPixelTable(colours, straight);
    // A row of glyph coverage; null above and below the glyphs.
    const auto glyphRow = [&](int y) -> const uint32_t* {
        if(y < 0 || y >= glyphs->h) return nullptr;
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                 y * glyphs->pitch);
    };
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    const int glyphW = glyphs->w;
    for(int y = 0; y < height; y++) {
        uint32_t* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        const uint32_t* shadowRow = glyphRow(y);
        const uint32_t* textRow = glyphRow(y - 1);
        if(!shadowRow && !textRow) continue;
        for(int x = 0; x < width; x++) {
            const uint32_t shadow = shadowRow && x < glyphW ? shadowRow[x] >> 24 : 0;
            const uint32_t text = textRow && x >= 1 && x - 1 < glyphW ? textRow[x - 1] >> 24 : 0;
            out[x] = table[shadow << 8 | text];
        }
    }
    SDL_FreeSurface(glyphs);
    SDL_UpdateTexture(target, nullptr, pixels.data(), width * 4);
    return target;
}
}

bool eTexture::loadText(SDL_Renderer* renderer, const std::string& text, int style,
                        TTF_Font* font, int wrapWidth, eAlignment alignment, int lineGap) {
    if(mTex) SDL_DestroyTexture(mTex);
    mTex = nullptr;
    mWidth = 0;
    mHeight = 0;
    const eTextColours colours = textColours(style);

    if(wrapWidth != 0) {
        int w = 0;
        int lineHeight = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, &lineHeight);
        if(w > wrapWidth) {
            // Each line takes its glyphs' size plus one pixel for the shadow
            // (an empty line the font's height, a line that fails nothing),
            // starting at the left or centred, the gap below all but the
            // last. The lines do not overlap, so their glyphs are laid out on
            // one page and composed in one go.
            const auto lines = splitTextLines(text, font, wrapWidth);
            std::vector<SDL_Surface*> glyphs(lines.size(), nullptr);
            std::vector<int> heights(lines.size(), lineHeight);
            int totalW = 0;
            int totalH = 0;
            for(size_t i = 0; i < lines.size(); i++) {
                if(!lines[i].empty()) {
                    glyphs[i] = renderGlyphs(lines[i], font, 0);
                    heights[i] = glyphs[i] ? glyphs[i]->h + 1 : 0;
                    if(glyphs[i]) totalW = std::max(totalW, glyphs[i]->w + 1);
                }
                totalH += heights[i] + (i + 1 < lines.size() ? lineGap : 0);
            }
            SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(
                0, std::max(totalW, 1), std::max(totalH, 1), 32, SDL_PIXELFORMAT_ARGB8888);
            const bool centred = alignment == eAlignment::hcenter;
            int y = 0;
            for(size_t i = 0; i < lines.size(); i++) {
                if(glyphs[i]) {
                    const int lw = glyphs[i]->w + 1;
                    SDL_Rect dst{centred ? (totalW - lw) / 2 : 0, y, 0, 0};
                    SDL_SetSurfaceBlendMode(glyphs[i], SDL_BLENDMODE_NONE);
                    if(page) SDL_BlitSurface(glyphs[i], nullptr, page, &dst);
                    SDL_FreeSurface(glyphs[i]);
                }
                y += heights[i] + lineGap;
            }
            if(!page) {
                printf("Unable to create texture! SDL Error: %s\n", SDL_GetError());
                return false;
            }
            mTex = composeText(renderer, page, totalW, totalH, colours);
            if(!mTex) return false;
            mWidth = totalW;
            mHeight = totalH;
            return true;
        }
    }

    SDL_Surface* glyphs = renderGlyphs(text, font, wrapWidth);
    if(!glyphs) return false;
    mWidth = glyphs->w + 1;
    mHeight = glyphs->h + 1;
    mTex = composeText(renderer, glyphs, mWidth, mHeight, colours);
    return mTex != nullptr;
}

namespace {
// The texture holding the pixels, walking mirrors (which set flip) and
// parents.
const eTexture* texturePixelRoot(const eTexture* t, bool& flip) {
    while(t) {
        if(t->flipTexture()) {
            flip = true;
            t = t->flipTexture().get();
        } else if(t->parentTexture()) {
            t = t->parentTexture().get();
        } else {
            break;
        }
    }
    return t;
}
} // namespace

bool textureCopyAt(const eTexture& texture, int x, int y, bool flip, eTextureCopy& copy) {
    const eTexture* from = &texture;
    SDL_Rect src{texture.x(), texture.y(), texture.width(), texture.height()};
    if(const eTexture* const mirrored = texture.flipTexture().get()) {
        src = {mirrored->x(), mirrored->y(), mirrored->width(), mirrored->height()};
        from = mirrored;
        flip = true;
    } else if(texture.parentTexture()) {
        from = texture.parentTexture().get();
    }
    const eTexture* const root = texturePixelRoot(from, flip);
    if(!root || !root->sdlTexture()) return false;
    copy.page = root->sdlTexture();
    copy.src = src;
    copy.dst = {x, y, src.w, src.h};
    copy.flip = flip;
    return true;
}

void eTexture::render(SDL_Renderer* renderer, int x, int y, bool flip) const {
    eTextureCopy copy;
    if(textureCopyAt(*this, x, y, flip, copy)) renderTextureCopy(renderer, copy);
}

void renderTextureCopy(SDL_Renderer* renderer, const eTextureCopy& copy) {
    if(copy.flip) {
        SDL_RenderCopyEx(renderer, copy.page, &copy.src, &copy.dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
    } else {
        SDL_RenderCopy(renderer, copy.page, &copy.src, &copy.dst);
    }
}

void renderRootTexture(const eTexture* texture, SDL_Renderer* renderer,
                       const SDL_Rect* src, const SDL_Rect* dst, bool flip) {
    const eTexture* const t = texturePixelRoot(texture, flip);
    if(!t || !t->sdlTexture() || !src || !dst) return;
    renderTextureCopy(renderer, {t->sdlTexture(), *src, *dst, flip});
}

void eTexture::setColorMod(int r, int g, int b) {
    SDL_Texture* tex = root()->mTex;
    if(!tex) return;
    SDL_SetTextureColorMod(tex, static_cast<Uint8>(r), static_cast<Uint8>(g),
                           static_cast<Uint8>(b));
}

void eTexture::clearColorMod() { setColorMod(255, 255, 255); }

std::vector<std::string> splitTextLines(const std::string& text, TTF_Font* font,
                                        int maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    std::string word;
    std::string candidate;
    const auto endWord = [&](bool lineFeed) {
        if(line.empty()) {
            candidate = word;
        } else {
            candidate = line;
            candidate += ' ';
            candidate += word;
        }
        int width = 0;
        TTF_SizeUTF8(font, candidate.c_str(), &width, nullptr);
        if(!line.empty() && width >= maxWidth) {
            lines.push_back(std::move(line));
            if(lineFeed) {
                lines.push_back(word);
                line.clear();
            } else {
                line = word;
            }
        } else {
            line.swap(candidate);
            if(lineFeed) {
                lines.push_back(std::move(line));
                line.clear();
            }
        }
        word.clear();
    };
    const size_t n = text.size();
    for(size_t i = 0; i < n; i++) {
        const char c = text[i];
        if(c != ' ' && c != '\n') {
            word += c;
            if(i + 1 == n) endWord(false);
            continue;
        }
        endWord(c == '\n');
    }
    if(!line.empty()) lines.push_back(std::move(line));
    return lines;
}
