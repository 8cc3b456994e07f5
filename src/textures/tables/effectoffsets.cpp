#include "textures/eeffecttables.h"

// The effect and overlay offset tables hold no offsets yet: every row is
// (0, 0). A description file of the art generator replaces a table here by
// its generated one.
const std::vector<eSpriteOffset> effectImageOffsets(1890, eSpriteOffset{0, 0});
const std::vector<eSpriteOffset> overlayImageOffsets(3180, eSpriteOffset{0, 0});
