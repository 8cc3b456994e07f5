#pragma once

#include "events/eeventvalues.h"
#include "events/egameevent.h"

// An earthquake starts at a disaster point (event type 27); the count is
// its size.
class eEarthquakeEvent : public eGameEvent,
                         public ePointEventValue,
                         public eCountEventValue,
                         public eGodEventValue,
                         public eGodReasonEventValue {
public:
    static constexpr int sType = 27;

    eEarthquakeEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;
};

// A tidal wave starts at a disaster point in a tidal wave zone (event type
// 36).
class eTidalWaveEvent : public eGameEvent,
                        public ePointEventValue,
                        public eGodEventValue,
                        public eGodReasonEventValue {
public:
    static constexpr int sType = 36;

    eTidalWaveEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // The base's loading, then the sheets the disaster draws.
    void loadResources() override;
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    // A permanent wave keeps the land it floods and uses up its point.
    bool permanent() const { return mPermanent; }
    void setPermanent(bool p) { mPermanent = p; }

private:
    bool mPermanent = false;
};

// Lava flows from a disaster point in a lava zone (event type 37).
class eLavaEvent : public eGameEvent,
                   public ePointEventValue,
                   public eGodEventValue,
                   public eGodReasonEventValue {
public:
    static constexpr int sType = 37;

    eLavaEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // The base's loading, then the sheets the disaster draws.
    void loadResources() override;
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;
};

// Land of the city sinks (event type 38); the count is the extent.
class eSinkLandEvent : public eGameEvent,
                       public eCountEventValue,
                       public eGodEventValue,
                       public eGodReasonEventValue {
public:
    static constexpr int sType = 38;

    eSinkLandEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // The base's loading, then the sheets the disaster draws.
    void loadResources() override;
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;
};

// A landslide starts at a landslide point in a landslide zone (event type
// 39).
class eLandSlideEvent : public eGameEvent, public ePointEventValue {
public:
    static constexpr int sType = 39;

    eLandSlideEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // The base's loading, then the sheets the disaster draws.
    void loadResources() override;
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;
};
