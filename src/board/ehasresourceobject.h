#pragma once

#include <memory>

class eTileBase;
class eReadStream;
class eWriteStream;

// How deeply the readers let predicates nest inside one another (per
// family) before they take the input for damaged.
constexpr int sMaxPredicateNesting = 16;

// Whether a tile offers a natural resource. Serialisable like the walkable
// predicates and, like them, never changed after creation.
//
// Kinds:
//  0 a non-busy tile accepted by an inner predicate (eHasNonBusyResourceObject)
//  1 fish
//  2 sea urchins
//  3 silver ore
//  4 copper ore
//  5 orichalc
//  6 forest
//  7 marble with resource left
//  8 black marble with resource left
// Any other kind refuses every tile.
class eHasResourceObject {
public:
    explicit eHasResourceObject(int kind) : mKind(kind) {}
    virtual ~eHasResourceObject() = default;

    eHasResourceObject(const eHasResourceObject&) = delete;
    eHasResourceObject& operator=(const eHasResourceObject&) = delete;

    // Whether the tile passes; false for a null tile.
    virtual bool test(const eTileBase* tile) const;
    // The fields that follow the kind in the saved form (none here).
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;

    int kind() const { return mKind; }

private:
    const int mKind;
};

// Kind 0: refuses a tile a collector has claimed (busy), otherwise the
// inner predicate decides (false when there is none).
class eHasNonBusyResourceObject : public eHasResourceObject {
public:
    explicit eHasNonBusyResourceObject(const std::shared_ptr<eHasResourceObject>& inner);

    bool test(const eTileBase* tile) const override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    const std::shared_ptr<eHasResourceObject>& inner() const { return mInner; }

private:
    std::shared_ptr<eHasResourceObject> mInner;
};

// Kind 0 gives an eHasNonBusyResourceObject without inner predicate, kinds
// 1-8 a plain object; null for any other kind.
std::shared_ptr<eHasResourceObject> createHasResourceObject(int kind);

// Saved form of a resource predicate or null: a present byte, then the
// int32 kind and the object's own fields.
void writeHasResourceObject(eWriteStream& dst, const eHasResourceObject* resource);
// Reads what writeHasResourceObject wrote. Null when the present byte is 0.
// A kind the factory does not know fails the stream with a message and
// gives null, as does any earlier failure.
std::shared_ptr<eHasResourceObject> readHasResourceObject(eReadStream& src);
