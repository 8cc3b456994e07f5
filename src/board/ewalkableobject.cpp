/*
 * Decides which tiles may be walked on, through small predicate objects that can be nested, saved
 * and loaded. A plain eWalkableObject chooses its rule by kind number, while kinds 8 and 9 have
 * classes of their own that widen an inner predicate by a rectangle or by a resource test. Loading
 * runs through readWalkableObject(), which is given createWalkableObject() to make an object from
 * its kind; the object's read() then has to take its data in the order write() put it.
 */
#include "board/ewalkableobject.h"

#include <cstdint>

#include "board/eboardgeometry.h"
#include "board/ehasresourceobject.h"
#include "board/epredicatestream.h"
#include "board/ereadstream.h"
#include "board/etilebase.h"
#include "board/ewritestream.h"
#include "buildings/ebuildingtype.h"

namespace {
int typeOf(const eTileBase* tile) {
    return static_cast<int>(tile->buildingType());
}

// An elevation edge may only be entered where it is stairs or a ramp.
bool slopeAllows(const eTileBase* tile) {
    return !tile->elevationEdge() || tile->walkableSlope();
}

bool inWalkableTerrain(const eTileBase* tile) {
    return terrainIn(tile->terrain(), eTerrain::walkable);
}

bool isWallOrTower(const eTileBase* tile) {
    // Null counts as no wall, so callers can pass a neighbour link without checking it.
    if(!tile) return false;
    const int t = typeOf(tile);
    return t == static_cast<int>(eBuildingType::wall) ||
           t == static_cast<int>(eBuildingType::tower);
}

bool isEnclosure(const eTileBase* tile) {
    return tile && tile->buildingType() == eBuildingType::horseRanchEnclosure;
}

// The range test depends on the enum order: the values from templeStatue to templeAltar must stay
// together and hold temple parts only.
bool isTemplePart(int type) {
    return type == static_cast<int>(eBuildingType::temple) ||
           (type >= static_cast<int>(eBuildingType::templeStatue) &&
            type <= static_cast<int>(eBuildingType::templeAltar));
}
}

bool eWalkableObject::test(const eTileBase* tile) const {
    // No kind accepts a null tile, not even those that let everything through.
    if(!tile) return false;
    switch(mKind) {
    case 0:
        return tile->isWalkable();
    case 1:
        // A road passes before terrain, slope and building are looked at. Other tiles must pass
        // all three checks, with water allowed besides the walkable terrains.
        if(tile->hasRoad()) return true;
        if(!inWalkableTerrain(tile) && !tile->isWater()) return false;
        if(!slopeAllows(tile)) return false;
        return isWalkableBuildingType(tile->buildingType());
    case 2:
        return tile->hasRoad();
    case 3: {
        // Goes by the building type itself, whereas kind 2 asks hasRoad().
        const auto t = tile->buildingType();
        return t == eBuildingType::road || t == eBuildingType::avenue;
    }
    case 4:
        return tile->hasRoad() && !tile->roadblock();
    case 5:
        return inWalkableTerrain(tile) && slopeAllows(tile);
    case 6:
        return tile->isWalkable() && tile->terrain() == eTerrain::fertile;
    case 7: {
        // The tile is the top of a 2 x 2 block of wall or tower tiles.
        if(!isWallOrTower(tile)) return false;
        if(!isWallOrTower(tile->bottomLeftLink())) return false;
        if(!isWallOrTower(tile->bottomRightLink())) return false;
        return isWallOrTower(tile->tileRelBase(1, 1));
    }
    case 10:
        // Takes only water tiles that are not on the border of the water; kind 11 takes the border
        // too.
        return tile->isWater() && !tile->isTerrainBorder(eTerrain::water);
    case 11:
        return tile->isWater();
    case 12:
        return isEnclosure(tile) && isEnclosure(tile->bottomLeftLink()) &&
               isEnclosure(tile->bottomRightLink());
    case 13:
        return true;
    case 14: {
        // The road test has to come first, or a tile with a road could still be refused by the
        // temple or terrain checks below.
        if(tile->hasRoad()) return true;
        if(isTemplePart(typeOf(tile))) return false;
        return inWalkableTerrain(tile) && slopeAllows(tile);
    }
    case 15:
        // Pyramid tiles pass whatever isWalkable() says; the remaining tiles follow the rule of
        // kind 0.
        if(isPyramidBuildingType(tile->buildingType())) return true;
        return tile->isWalkable();
    default:
        // 8 and 9 are decided by their own classes; a plain object of those
        // kinds, or of an unknown kind, lets everything through.
        return true;
    }
}

// A plain object has no data beyond its kind, so nothing is taken from the stream. This must stay
// in step with write(), or whatever follows would be read from the wrong place.
void eWalkableObject::read(eReadStream& src) {
    (void)src;
}

void eWalkableObject::write(eWriteStream& dst) const {
    (void)dst;
}

eRectWalkableObject::eRectWalkableObject(const SDL_Rect& rect,
                                         const std::shared_ptr<eWalkableObject>& inner)
    : eWalkableObject(8), mRect(rect), mInner(inner) {}

bool eRectWalkableObject::test(const eTileBase* tile) const {
    if(!tile) return false;
    // A tile inside the rectangle passes even where the inner predicate would refuse it. Without
    // an inner predicate, only the rectangle passes.
    if(rectContains(mRect, tile->x(), tile->y())) return true;
    return mInner && mInner->test(tile);
}

void eRectWalkableObject::read(eReadStream& src) {
    src.readRect(mRect);
    // The inner predicate comes after the rectangle, as in write(), and may itself be of kind 8 or
    // 9. It replaces the one held before and may be null.
    mInner = readWalkableObject(src);
}

void eRectWalkableObject::write(eWriteStream& dst) const {
    dst.writeRect(mRect);
    writeWalkableObject(dst, mInner.get());
}

int eRectWalkableObject::effectiveKind() const {
    // Looks through the rectangle to the predicate inside, so nested rectangles report the kind of
    // the innermost one. With nothing inside, the object reports its own kind.
    return mInner ? mInner->effectiveKind() : kind();
}

eHasResourceWalkableObject::eHasResourceWalkableObject(
        const std::shared_ptr<eHasResourceObject>& resource,
        const std::shared_ptr<eWalkableObject>& walkable)
    : eWalkableObject(9), mResource(resource), mWalkable(walkable) {}

bool eHasResourceWalkableObject::test(const eTileBase* tile) const {
    if(!tile) return false;
    // Either part is enough, and a missing part accepts nothing; with both missing, each tile is
    // refused.
    if(mResource && mResource->test(tile)) return true;
    return mWalkable && mWalkable->test(tile);
}

void eHasResourceWalkableObject::read(eReadStream& src) {
    // The resource test comes first in the stream and the walkable part second, matching write().
    mResource = readHasResourceObject(src);
    mWalkable = readWalkableObject(src);
}

void eHasResourceWalkableObject::write(eWriteStream& dst) const {
    writeHasResourceObject(dst, mResource.get());
    writeWalkableObject(dst, mWalkable.get());
}

std::shared_ptr<eWalkableObject> createWalkableObject(int kind) {
    // Kinds 8 and 9 need their own classes, since a plain object would let everything through and
    // would not read their data. They start empty and are filled by read().
    if(kind == 8) return std::make_shared<eRectWalkableObject>(SDL_Rect{0, 0, 0, 0}, nullptr);
    if(kind == 9) return std::make_shared<eHasResourceWalkableObject>(nullptr, nullptr);
    // A kind outside 0 to 15 gives null instead of an object that accepts each tile.
    if(kind < 0 || kind > 15) return nullptr;
    return std::make_shared<eWalkableObject>(kind);
}

std::shared_ptr<eRectWalkableObject> makeRectWalkable(
        const SDL_Rect& rect, const std::shared_ptr<eWalkableObject>& walkable) {
    return std::make_shared<eRectWalkableObject>(rect, walkable);
}

std::shared_ptr<eHasResourceWalkableObject> makeHasResourceWalkable(
        const std::shared_ptr<eHasResourceObject>& resource,
        const std::shared_ptr<eWalkableObject>& walkable) {
    return std::make_shared<eHasResourceWalkableObject>(resource, walkable);
}

void writeWalkableObject(eWriteStream& dst, const eWalkableObject* walkable) {
    writePredicate(dst, walkable);
}

std::shared_ptr<eWalkableObject> readWalkableObject(eReadStream& src) {
    // Kinds 8 and 9 call this function again for their inner predicate, which is why a nesting
    // limit is passed along.
    return readPredicate(src, &createWalkableObject, "walkable", sMaxPredicateNesting);
}
