#pragma once

#include <memory>

#include <SDL_rect.h>

#include "board/ehasresourceobject.h"

class eTileBase;
class eReadStream;
class eWriteStream;

// Which tiles a character may enter. A small serialisable predicate that
// actions hold, hand to path searches on the worker threads and save with
// themselves. Never changed after creation, so it may be tested from any
// thread; test reads nothing but the tile it is given and that tile's
// links and virtual operations.
//
// Kinds:
//  0 walkable tile (road, or walkable terrain, slope and building)
//  1 like 0 but water is allowed too (settlers, heroes)
//  2 road
//  3 road or avenue building
//  4 road without roadblock
//  5 walkable terrain and slope, buildings ignored
//  6 like 0 on fertile ground
//  7 a 2 x 2 block of walls or towers starting at the tile
//  8 inside a rectangle, else an inner predicate (eRectWalkableObject)
//  9 a resource, else a walkable predicate (eHasResourceWalkableObject)
// 10 open water (water all around)
// 11 water
// 12 horse-ranch enclosure at the tile and its x+1 and y+1 neighbours
// 13 every tile
// 14 road; else not temple parts; else walkable terrain and slope
// 15 pyramid building; else like 0
// A plain object of kind 8, 9 or outside 0-15 passes every tile.
class eWalkableObject {
public:
    explicit eWalkableObject(int kind) : mKind(kind) {}
    virtual ~eWalkableObject() = default;

    eWalkableObject(const eWalkableObject&) = delete;
    eWalkableObject& operator=(const eWalkableObject&) = delete;

    // Whether the tile passes; false for a null tile.
    virtual bool test(const eTileBase* tile) const;
    // The fields that follow the kind in the saved form (none here).
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;
    // The kind that decides a path search's default step cost.
    virtual int effectiveKind() const { return mKind; }

    int kind() const { return mKind; }

private:
    const int mKind;
};

// Kind 8: passes inside a rectangle of board coordinates, elsewhere the
// inner predicate decides (false when there is none). Lets paths start and
// end inside a building.
class eRectWalkableObject : public eWalkableObject {
public:
    eRectWalkableObject(const SDL_Rect& rect,
                        const std::shared_ptr<eWalkableObject>& inner);

    bool test(const eTileBase* tile) const override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    // The inner predicate's, or 8 without one.
    int effectiveKind() const override;

    const SDL_Rect& rect() const { return mRect; }
    const std::shared_ptr<eWalkableObject>& inner() const { return mInner; }

private:
    SDL_Rect mRect;
    std::shared_ptr<eWalkableObject> mInner;
};

// Kind 9: passes where the resource predicate passes, elsewhere the
// walkable predicate decides. Collectors use it so that their path may end
// on the resource tile. A missing predicate counts as refusing.
class eHasResourceWalkableObject : public eWalkableObject {
public:
    eHasResourceWalkableObject(const std::shared_ptr<eHasResourceObject>& resource,
                               const std::shared_ptr<eWalkableObject>& walkable);

    bool test(const eTileBase* tile) const override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    const std::shared_ptr<eHasResourceObject>& resource() const { return mResource; }
    const std::shared_ptr<eWalkableObject>& walkable() const { return mWalkable; }

private:
    std::shared_ptr<eHasResourceObject> mResource;
    std::shared_ptr<eWalkableObject> mWalkable;
};

// The object the stream reader fills for a saved kind: kind 8 an empty
// eRectWalkableObject, kind 9 an eHasResourceWalkableObject without
// predicates, kinds 0-15 otherwise a plain object; null for any other kind
// (no saved predicate has one, so it can only come from damaged input).
std::shared_ptr<eWalkableObject> createWalkableObject(int kind);

std::shared_ptr<eRectWalkableObject> makeRectWalkable(
        const SDL_Rect& rect, const std::shared_ptr<eWalkableObject>& walkable);
std::shared_ptr<eHasResourceWalkableObject> makeHasResourceWalkable(
        const std::shared_ptr<eHasResourceObject>& resource,
        const std::shared_ptr<eWalkableObject>& walkable);

// Saved form of a walkable predicate or null: a present byte, then the
// int32 kind and the object's own fields.
void writeWalkableObject(eWriteStream& dst, const eWalkableObject* walkable);
// Reads what writeWalkableObject wrote. Null when the present byte is 0.
// A kind the factory does not know fails the stream with a message (its
// fields cannot be skipped) and gives null, as does any earlier failure.
std::shared_ptr<eWalkableObject> readWalkableObject(eReadStream& src);
