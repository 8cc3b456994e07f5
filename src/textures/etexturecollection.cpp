/*
 * Appends empty shared textures, handing back a reference that the next append may invalidate.
 */
#include "textures/etexturecollection.h"

std::shared_ptr<eTexture>& eTextureCollection::addTexture() {
    mTexs.push_back(std::make_shared<eTexture>());
    return mTexs.back();
}
