#pragma once

#include <memory>

class eTexture;
class eTextureCollection;

// A picture that may be animated: a single texture and, optionally, the
// collection of its frames.
struct eAnimatedTexture {
    std::shared_ptr<eTexture> texture;
    const eTextureCollection* collection = nullptr;
};

// The frame of the record at time t: frame (t / 20) modulo the frame count
// of its collection; its single texture without a collection or with an
// empty one. Stores it in out and returns it.
const std::shared_ptr<eTexture>& animationFrame(std::shared_ptr<eTexture>& out,
                                                const eAnimatedTexture& record, int t);
