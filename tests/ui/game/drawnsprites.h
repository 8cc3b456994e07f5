#pragma once

// The sprites a paint of the game view drew, rebuilt from the tile
// painter's recorded operations and the pixels of their textures: where
// each lies in the window, the strip that cut it and which pixels it
// covers. What one sprite drew is what the finished picture cannot tell
// apart from what the sprites around it drew.

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include <SDL2/SDL.h>

#include "textures/etexture.h"
#include "ui/epainter.h"
#include "ui/game/etilepainter.h"

class eDrawnSprites {
public:
    struct eSprite {
        const eTexture* texture = nullptr;
        // The drawing point in tiles.
        double tx = 0;
        double ty = 0;
        // The texture's place in the window.
        SDL_Rect rect{0, 0, 0, 0};
        bool flip = false;
        // The strip that cut it, when one did (window pixels).
        bool clipped = false;
        SDL_Rect clip{0, 0, 0, 0};
    };

    // origin: the window pixel of the painter's origin (the board's origin
    // on screen); clipShift: what turns the recorded clips into window
    // pixels (the corner of the area painted, when only a part of the
    // window was).
    eDrawnSprites(SDL_Renderer* renderer, const eTilePaintLog& log, SDL_Point origin, SDL_Point clipShift)
        : mRenderer(renderer) {
        ePainter placing(nullptr);
        placing.translate(origin.x, origin.y);
        bool clipped = false;
        SDL_Rect clip{0, 0, 0, 0};
        for(const eTilePaintOp& op : log) {
            using eKind = eTilePaintOp::eKind;
            if(op.kind == eKind::clip) {
                clipped = true;
                clip = {op.x + clipShift.x, op.y + clipShift.y, op.w, op.h};
                continue;
            }
            if(op.kind == eKind::clearClip) {
                clipped = false;
                continue;
            }
            if(!op.texture) continue;
            eSprite s;
            s.texture = op.texture;
            s.tx = op.tx;
            s.ty = op.ty;
            SDL_Point at{0, 0};
            switch(op.kind) {
            case eKind::draw: at = placing.placed(op.x, op.y, *op.texture, static_cast<eAlignment>(op.flags)); break;
            case eKind::drawCorner: at = {origin.x + op.x, origin.y + op.y}; break;
            case eKind::raw:
                at = {op.x, op.y};
                s.flip = op.flags != 0;
                break;
            default: continue;
            }
            s.rect = {at.x, at.y, op.texture->width(), op.texture->height()};
            s.clipped = clipped;
            s.clip = clip;
            mSprites.push_back(s);
        }
    }

    const std::vector<eSprite>& sprites() const { return mSprites; }

    // The alpha the sprite draws at a window pixel: 0 outside its
    // rectangle or its strip.
    int alphaAt(const eSprite& s, int x, int y) {
        if(x < s.rect.x || y < s.rect.y || x >= s.rect.x + s.rect.w || y >= s.rect.y + s.rect.h) return 0;
        if(s.clipped && (x < s.clip.x || y < s.clip.y || x >= s.clip.x + s.clip.w || y >= s.clip.y + s.clip.h)) {
            return 0;
        }
        const std::vector<uint8_t>& alpha = alphaOf(s.texture);
        if(alpha.empty()) return 0;
        const int u = s.flip ? s.rect.w - 1 - (x - s.rect.x) : x - s.rect.x;
        return alpha[static_cast<size_t>(y - s.rect.y) * static_cast<size_t>(s.rect.w) + static_cast<size_t>(u)];
    }
    // The part of the window a sprite may draw on: its rectangle cut by
    // its strip.
    static SDL_Rect reach(const eSprite& s) {
        SDL_Rect r = s.rect;
        if(s.clipped) {
            SDL_Rect cut{0, 0, 0, 0};
            if(!SDL_IntersectRect(&r, &s.clip, &cut)) return {0, 0, 0, 0};
            r = cut;
        }
        return r;
    }

    // For each window pixel of the area, row by row, the index of the
    // sprite drawn there last with an alpha of at least minAlpha, -1 where
    // none was.
    std::vector<int> topmost(const SDL_Rect& area, int minAlpha) {
        std::vector<int> owner(static_cast<size_t>(area.w) * static_cast<size_t>(area.h), -1);
        for(size_t i = 0; i < mSprites.size(); i++) {
            const eSprite& s = mSprites[i];
            SDL_Rect r = reach(s);
            SDL_Rect cut{0, 0, 0, 0};
            if(!SDL_IntersectRect(&r, &area, &cut)) continue;
            for(int y = cut.y; y < cut.y + cut.h; y++) {
                for(int x = cut.x; x < cut.x + cut.w; x++) {
                    if(alphaAt(s, x, y) < minAlpha) continue;
                    owner[static_cast<size_t>(y - area.y) * static_cast<size_t>(area.w) + (x - area.x)] =
                        static_cast<int>(i);
                }
            }
        }
        return owner;
    }

    // A texture's pixels as it draws alone (0xAARRGGBB), row by row; kept
    // per texture.
    const std::vector<uint32_t>& pixelsOf(const eTexture* t) {
        const auto found = mPixels.find(t);
        if(found != mPixels.end()) return found->second;
        std::vector<uint32_t>& px = mPixels[t];
        const int w = t->width();
        const int h = t->height();
        if(w <= 0 || h <= 0 || !mRenderer) return px;
        SDL_Texture* const target =
            SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if(!target) return px;
        SDL_Texture* const was = SDL_GetRenderTarget(mRenderer);
        SDL_SetRenderTarget(mRenderer, target);
        SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 0);
        SDL_RenderClear(mRenderer);
        t->render(mRenderer, 0, 0, false);
        px.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
        SDL_SetRenderTarget(mRenderer, was);
        SDL_DestroyTexture(target);
        return px;
    }

private:
    // A texture's alpha as it draws alone, row by row; kept per texture.
    const std::vector<uint8_t>& alphaOf(const eTexture* t) {
        const auto found = mAlpha.find(t);
        if(found != mAlpha.end()) return found->second;
        std::vector<uint8_t>& alpha = mAlpha[t];
        const std::vector<uint32_t>& px = pixelsOf(t);
        alpha.resize(px.size());
        std::transform(px.begin(), px.end(), alpha.begin(), [](uint32_t p) { return static_cast<uint8_t>(p >> 24); });
        return alpha;
    }

    SDL_Renderer* mRenderer;
    std::vector<eSprite> mSprites;
    std::map<const eTexture*, std::vector<uint8_t>> mAlpha;
    std::map<const eTexture*, std::vector<uint32_t>> mPixels;
};
