#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "board/eresourcetype.h"

class eGameBoard;
class eReadStream;
class eTile;
class eWorldCity;
class eWriteStream;

// The settings an event kind mixes in besides eGameEvent: what the
// scenario author set and the value chosen from it when the event fires.
// The editor finds them by casting an event to each of these classes.

// A world city chosen from an inclusive range of city ids.
class eCityEventValue {
public:
    using ePredicate = std::function<bool(eWorldCity&)>;

    explicit eCityEventValue(eGameBoard* board) : mBoard(board) {}

    const std::shared_ptr<eWorldCity>& city() const { return mCity; }
    // The city becomes the given one and the range its id alone; an empty
    // pointer sets both ends of the range to -1.
    void setCity(const std::shared_ptr<eWorldCity>& city);
    eCityId minCityId() const { return mMinId; }
    eCityId maxCityId() const { return mMaxId; }
    void setCityRange(eCityId minId, eCityId maxId) {
        mMinId = minId;
        mMaxId = maxId;
    }
    void setCityPredicate(const ePredicate& p) { mPredicate = p; }

    // The city becomes the world board's city of chooseCityId, or none.
    void choose();
    // The ids of the range that name a city of the world board, in random
    // order: the first one the predicate accepts, or -1.
    int chooseCityId() const;
    // Replaces the first occurrence of placeholder in text by the city's
    // name, or by the "none" text without a city.
    void replaceCityPlaceholder(const std::string& placeholder, std::string& text) const;

    // io id of the city (-1 for none), minimum and maximum id. Reading
    // resolves the city once the stream's fix-ups run, so the value must
    // stay where it is until then.
    void write(eWriteStream& dst) const;
    void read(eReadStream& src, eGameBoard* board);

private:
    std::shared_ptr<eWorldCity> mCity;
    eCityId mMinId = 0;
    eCityId mMaxId = 0;
    eGameBoard* mBoard;
    ePredicate mPredicate;
};

// A second world city, set by the author and never chosen: the attacker of
// some kinds.
class eAttackingCityEventValue {
public:
    const std::shared_ptr<eWorldCity>& attackingCity() const { return mAttackingCity; }
    void setAttackingCity(const std::shared_ptr<eWorldCity>& c) { mAttackingCity = c; }

    // io id of the city, -1 for none; read back as a world city reference.
    void write(eWriteStream& dst) const;
    void read(eReadStream& src, eGameBoard* board);

private:
    std::shared_ptr<eWorldCity> mAttackingCity;
};

// An amount chosen from a range [min, max).
class eCountEventValue {
public:
    eCountEventValue(int minCount, int maxCount, int count)
        : mMin(minCount), mMax(maxCount), mCount(count) {}

    int minCount() const { return mMin; }
    int maxCount() const { return mMax; }
    void setCountRange(int minCount, int maxCount) {
        mMin = minCount;
        mMax = maxCount;
    }
    int count() const { return mCount; }
    void setCount(int c) { mCount = c; }

    // min plus a random part of max - min when min < max (max itself is
    // never drawn), else min.
    void choose();
    // Replaces the first occurrence of placeholder by "<min>-<max>".
    void replaceCountPlaceholder(const std::string& placeholder, std::string& text) const;

    // count, min, max.
    void write(eWriteStream& dst) const;
    void read(eReadStream& src);

private:
    int mMin;
    int mMax;
    int mCount;
};

// A marker of the event's board city chosen from an inclusive range of
// marker ids. Kind 2 reaches land invasion markers (ids below 8) and sea
// invasion markers (ids from 8); kinds 5, 6 and 13 their own markers.
class ePointEventValue {
public:
    using ePredicate = std::function<bool(eTile*)>;

    ePointEventValue(int kind, eCityId cityId, eGameBoard* board)
        : mKind(kind), mCityId(cityId), mBoard(board) {}

    int pointKind() const { return mKind; }
    int pointId() const { return mPointId; }
    void setPointId(int id) { mPointId = id; }
    int minPointId() const { return mMinId; }
    int maxPointId() const { return mMaxId; }
    void setPointRange(int minId, int maxId) {
        mMinId = minId;
        mMaxId = maxId;
    }
    void setPointPredicate(const ePredicate& p) { mPredicate = p; }

    // The tile of the kind's marker with that id in the city; none for
    // other kinds or without the marker.
    eTile* pointTile(int id) const;
    // pointId becomes an id of the range, taken in random order among the
    // city's markers, whose tile the predicate accepts; 0 when none does.
    void choose();

    // pointId, min, max.
    void write(eWriteStream& dst) const;
    void read(eReadStream& src);

private:
    const int mKind;
    const eCityId mCityId;
    eGameBoard* const mBoard;
    ePredicate mPredicate;
    int mPointId = 1;
    int mMinId = 1;
    int mMaxId = 1;
};

// A monster chosen from the author's choices.
class eMonstersEventValue {
public:
    struct eChoice {
        int type = 0;
        bool enabled = false;
    };

    int monster() const { return mMonster; }
    void setMonster(int m) { mMonster = m; }
    const std::vector<eChoice>& choices() const { return mChoices; }
    std::vector<eChoice>& choices() { return mChoices; }
    // One entry, for the editor; a disabled type 0 outside the list.
    eChoice choice(int index) const;
    void setChoice(int index, int type, bool enabled);

    // The enabled entries whose type is not excluded are the candidates;
    // monster becomes one of them at random and true is returned. With
    // none, prints "No monster types to choose from" and returns false,
    // keeping monster.
    bool choose(const std::vector<int>& excluded);

private:
    std::vector<eChoice> mChoices;
    int mMonster = 0;
};

// One monster fixed by the author.
class eMonsterEventValue {
public:
    int monster() const { return mMonster; }
    void setMonster(int m) { mMonster = m; }

private:
    int mMonster = 0;
};

// One god.
class eGodEventValue {
public:
    explicit eGodEventValue(int god) : mGod(god) {}

    int god() const { return mGod; }
    void setGod(int g) { mGod = g; }

private:
    int mGod;
};

// Whether the kind's message names the god as the cause.
class eGodReasonEventValue {
public:
    bool reason() const { return mReason; }
    void setReason(bool r) { mReason = r; }

private:
    bool mReason = false;
};

// A resource chosen from three choices (0 is an empty slot).
class eResourceEventValue {
public:
    virtual ~eResourceEventValue() = default;

    const std::array<eResourceType, 3>& resources() const { return mResources; }
    void setResources(const std::array<eResourceType, 3>& r) { mResources = r; }
    eResourceType resource() const { return mResource; }
    void setResource(eResourceType r) { mResource = r; }

    // resource becomes one of the non-zero choices at random; with none,
    // prints "No resource types to choose from" and keeps resource.
    void choose();
    // Replaces the first occurrence of placeholder by the names of the
    // non-zero choices joined by "/".
    virtual void replaceResourcesPlaceholder(const std::string& placeholder,
                                             std::string& text) const;

    // resource, then the three choices. Reading fails the stream for a
    // value that is neither 0, a single good nor the food mask.
    void write(eWriteStream& dst) const;
    void read(eReadStream& src);

private:
    std::array<eResourceType, 3> mResources{eResourceType::fleece, eResourceType::none,
                                            eResourceType::none};
    eResourceType mResource = eResourceType::fleece;
};
