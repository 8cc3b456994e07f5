#include "textures/etexture.h"

#include <algorithm>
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

namespace {
struct eTextColours {
    SDL_Color text;
    SDL_Color shadow;
};

eTextColours textColours(int style) {
    switch(style) {
    case 1: return {{0, 0, 33, 255}, {140, 210, 247, 255}};
    case 2: return {{255, 207, 0, 255}, {0, 0, 0, 255}};
    case 3: return {{168, 96, 80, 255}, {0, 0, 0, 255}};
    default: return {{255, 255, 255, 255}, {0, 0, 0, 255}};
    }
}

// Makes target the render target and clears it to transparent. Its pixels
// are premultiplied when it is drawn later, hence the composed blend mode.
void prepareTextTarget(SDL_Renderer* renderer, SDL_Texture* target) {
    SDL_SetRenderTarget(renderer, target);
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(target, premultiplied);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, nullptr);
}

// The text rendered in one colour as a texture; null after a message.
SDL_Texture* renderTextLayer(SDL_Renderer* renderer, const std::string& text,
                             TTF_Font* font, SDL_Color colour, int wrapWidth,
                             int& w, int& h) {
    SDL_Surface* surface = wrapWidth != 0 ?
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, wrapWidth) :
        TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    if(!surface) {
        printf("Unable to render text! SDL_ttf Error: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if(!texture) {
        printf("Unable to create texture from rendered text! SDL Error: %s\n",
               SDL_GetError());
    }
    return texture;
}
}

bool eTexture::loadText(SDL_Renderer* renderer, const std::string& text, int style,
                        TTF_Font* font, int wrapWidth, eAlignment alignment) {
    if(mTex) SDL_DestroyTexture(mTex);
    mTex = nullptr;
    mWidth = 0;
    mHeight = 0;

    int lineHeight = 0;
    if(wrapWidth != 0) {
        int w = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, &lineHeight);
        if(w > wrapWidth) {
            const auto lines = splitTextLines(text, font, wrapWidth);
            std::vector<std::shared_ptr<eTexture>> lineTexs;
            lineTexs.reserve(lines.size());
            int totalW = 0;
            int totalH = 0;
            for(const auto& line : lines) {
                if(line.empty()) {
                    lineTexs.push_back(nullptr);
                    totalH += lineHeight;
                    continue;
                }
                auto lineTex = std::make_shared<eTexture>();
                lineTex->loadText(renderer, line, style, font, 0, eAlignment::left);
                totalH += lineTex->height();
                totalW = std::max(totalW, lineTex->width());
                lineTexs.push_back(std::move(lineTex));
            }
            mTex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_TARGET, totalW, totalH);
            if(!mTex) {
                printf("Unable to create texture! SDL Error: %s\n", SDL_GetError());
                return false;
            }
            mWidth = totalW;
            mHeight = totalH;
            prepareTextTarget(renderer, mTex);
            const bool centred = alignment == eAlignment::hcenter;
            int y = 0;
            for(const auto& lineTex : lineTexs) {
                if(!lineTex) {
                    y += lineHeight;
                    continue;
                }
                const int lw = lineTex->width();
                const int lh = lineTex->height();
                if(lineTex->mTex) {
                    const SDL_Rect dst{centred ? (totalW - lw) / 2 : 0, y, lw, lh};
                    SDL_RenderCopy(renderer, lineTex->mTex, nullptr, &dst);
                }
                y += lh;
            }
            SDL_SetRenderTarget(renderer, nullptr);
            return true;
        }
    }

    const eTextColours colours = textColours(style);
    int w = 0;
    int h = 0;
    SDL_Texture* front = renderTextLayer(renderer, text, font, colours.text, wrapWidth, w, h);
    if(!front) return false;
    SDL_Texture* shadow = renderTextLayer(renderer, text, font, colours.shadow, wrapWidth, w, h);
    if(!shadow) {
        SDL_DestroyTexture(front);
        return false;
    }
    mWidth = w + 1;
    mHeight = h + 1;
    mTex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                             SDL_TEXTUREACCESS_TARGET, w + 1, h + 1);
    if(!mTex) {
        printf("Unable to create texture! SDL Error: %s\n", SDL_GetError());
        SDL_DestroyTexture(front);
        SDL_DestroyTexture(shadow);
        return false;
    }
    prepareTextTarget(renderer, mTex);
    // Each layer once opaque and once at half alpha on top, which
    // strengthens the glyph edges; the text one pixel right of and below its
    // shadow.
    const SDL_Rect shadowDst{0, 0, w, h};
    SDL_RenderCopy(renderer, shadow, nullptr, &shadowDst);
    SDL_SetTextureAlphaMod(shadow, 128);
    SDL_RenderCopy(renderer, shadow, nullptr, &shadowDst);
    const SDL_Rect frontDst{1, 1, w, h};
    SDL_RenderCopy(renderer, front, nullptr, &frontDst);
    SDL_SetTextureAlphaMod(front, 128);
    SDL_RenderCopy(renderer, front, nullptr, &frontDst);
    SDL_DestroyTexture(front);
    SDL_DestroyTexture(shadow);
    SDL_SetRenderTarget(renderer, nullptr);
    return true;
}

void eTexture::render(SDL_Renderer* renderer, int x, int y, bool flip) const {
    if(mFlipTex) {
        const SDL_Rect src{mFlipTex->mX, mFlipTex->mY, mFlipTex->mWidth, mFlipTex->mHeight};
        const SDL_Rect dst{x, y, src.w, src.h};
        renderRootTexture(mFlipTex.get(), renderer, &src, &dst, true);
        return;
    }
    const SDL_Rect src{mX, mY, mWidth, mHeight};
    const SDL_Rect dst{x, y, mWidth, mHeight};
    if(mParentTex) {
        renderRootTexture(mParentTex.get(), renderer, &src, &dst, flip);
    } else if(mTex) {
        SDL_RenderCopyEx(renderer, mTex, &src, &dst, 0, nullptr,
                         flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

void renderRootTexture(const eTexture* texture, SDL_Renderer* renderer,
                       const SDL_Rect* src, const SDL_Rect* dst, bool flip) {
    const eTexture* t = texture;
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
    if(!t || !t->sdlTexture()) return;
    if(flip) {
        SDL_RenderCopyEx(renderer, t->sdlTexture(), src, dst, 0, nullptr,
                         SDL_FLIP_HORIZONTAL);
    } else {
        SDL_RenderCopy(renderer, t->sdlTexture(), src, dst);
    }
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
