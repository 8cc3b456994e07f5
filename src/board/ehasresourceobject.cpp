/*
 * Decides whether a tile offers a given resource, by a kind number fixed at creation. A wrapper of
 * kind 0 adds a busy check in front of another predicate, and the factory and stream functions
 * rebuild such chains from saved data.
 */
#include "board/ehasresourceobject.h"

#include <cstdint>

#include "board/epredicatestream.h"
#include "board/ereadstream.h"
#include "board/etilebase.h"
#include "board/ewritestream.h"

bool eHasResourceObject::test(const eTileBase* tile) const {
    if(!tile) return false;
    const auto terrain = tile->terrain();
    switch(mKind) {
    case 1:
        return tile->fish();
    case 2:
        return tile->urchin();
    case 3:
        return terrain == eTerrain::silver;
    case 4:
        return terrain == eTerrain::copper;
    case 5:
        return terrain == eTerrain::orichalc;
    case 6:
        return terrain == eTerrain::forest;
    // Both marbles also need some resource left on the tile, while the ores and forest go by
    // terrain alone.
    case 7:
        return tile->resource() > 0 && terrain == eTerrain::marble;
    case 8:
        return tile->resource() > 0 && terrain == eTerrain::blackMarble;
    default:
        return false;
    }
}

// A plain object is fully described by its kind, which the reader has already used to create it.
void eHasResourceObject::read(eReadStream& src) {
    (void)src;
}

void eHasResourceObject::write(eWriteStream& dst) const {
    (void)dst;
}

eHasNonBusyResourceObject::eHasNonBusyResourceObject(
        const std::shared_ptr<eHasResourceObject>& inner)
    : eHasResourceObject(0), mInner(inner) {}

bool eHasNonBusyResourceObject::test(const eTileBase* tile) const {
    if(!tile || tile->busy()) return false;
    return mInner && mInner->test(tile);
}

// Reads the inner predicate through the same factory, so wrappers may nest; sMaxPredicateNesting
// bounds the depth.
void eHasNonBusyResourceObject::read(eReadStream& src) {
    mInner = readHasResourceObject(src);
}

void eHasNonBusyResourceObject::write(eWriteStream& dst) const {
    writeHasResourceObject(dst, mInner.get());
}

std::shared_ptr<eHasResourceObject> createHasResourceObject(int kind) {
    // Starts without an inner predicate and refuses every tile until read supplies one.
    if(kind == 0) return std::make_shared<eHasNonBusyResourceObject>(nullptr);
    if(kind >= 1 && kind <= 8) return std::make_shared<eHasResourceObject>(kind);
    return nullptr;
}

void writeHasResourceObject(eWriteStream& dst, const eHasResourceObject* resource) {
    writePredicate(dst, resource);
}

std::shared_ptr<eHasResourceObject> readHasResourceObject(eReadStream& src) {
    return readPredicate(src, &createHasResourceObject, "resource", sMaxPredicateNesting);
}
