/*
 * Picks the picture of an animated record for a given time, stepping one frame every 20 units and
 * wrapping round.
 */
#include "ui/game/eanimatedtexture.h"

#include "textures/etexturecollection.h"

const std::shared_ptr<eTexture>& animationFrame(std::shared_ptr<eTexture>& out,
                                                const eAnimatedTexture& record, int t) {
    const eTextureCollection* const frames = record.collection;
    if(!frames || frames->empty()) {
        out = record.texture;
        return out;
    }
    const int n = frames->size();
    // A negative time (a wrapped counter) still names a frame.
    int i = (t / 20) % n;
    // With 5 frames, t = -20 gives -1, which becomes frame 4.
    if(i < 0) i += n;
    out = frames->getTexture(i);
    return out;
}
