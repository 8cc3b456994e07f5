#pragma once

#include "characters/echaracter.h"

// The grower of a growers' lodge (character type 16): it tends and picks
// vines and olive trees, or, as an orange tender, orange trees.
class eGrower : public eCharacter {
public:
    explicit eGrower(eGameBoard* board);

    // A grower from the "grower" set, an orange tender from the
    // "orangeTender" set; any other kind draws nothing.
    std::shared_ptr<eTexture> texture(int size) const override;

    // 0 grower, 1 orange tender.
    int growerKind() const { return mGrowerKind; }
    void setGrowerKind(int k) { mGrowerKind = k; }
    int olives() const { return mOlives; }
    void setOlives(int n) { mOlives = n; }
    int grapes() const { return mGrapes; }
    void setGrapes(int n) { mGrapes = n; }
    int oranges() const { return mOranges; }
    void setOranges(int n) { mOranges = n; }

private:
    int mGrowerKind = 0;
    int mOlives = 0;
    int mGrapes = 0;
    int mOranges = 0;
};
