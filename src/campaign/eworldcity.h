#pragma once

#include <string>

#include "board/ecityid.h"
#include "board/estdselfref.h"

// A city on the world map.
class eWorldCity : public eStdSelfRef {
public:
    explicit eWorldCity(eCityId cityId) : mCityId(cityId) {}

    eCityId cityId() const { return mCityId; }
    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }
    int playerId() const { return mPlayerId; }
    void setPlayerId(int id) { mPlayerId = id; }
    bool isHome() const { return mHome; }
    void setHome(bool h) { mHome = h; }
    const std::string& name() const { return mName; }
    void setName(const std::string& n) { mName = n; }

private:
    const eCityId mCityId;
    int mIoId = -1;
    int mPlayerId = -1;
    bool mHome = false;
    std::string mName;
};
