#pragma once

#include <memory>

class eTexture;

// A column of the advisor views: the sprite on top, the segment repeated
// below it and the base it stands on.
struct eColumnTextures {
    std::shared_ptr<eTexture> top;
    std::shared_ptr<eTexture> segment;
    std::shared_ptr<eTexture> base;
};
