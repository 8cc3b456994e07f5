#pragma once

// The services and goods a walker hands to the buildings it passes, as the
// kind argument of eBuilding::provide.
enum class eProvide {
    none = 0,
    maintenance = 1,
    taxes = 2,
    // The inventor provides philosophy too.
    philosophy = 3,
    // The astronomer provides drama too.
    drama = 4,
    // The scholar provides athletics too.
    athletics = 5,
    // The curator provides competition too.
    competition = 6,
    water = 7,
    // An agora peddler hands over each vendor's own kind instead.
    peddler = 8,
    food = 9,
    fleece = 10,
    oil = 11,
    wine = 12,
    arms = 13,
    horses = 14,
    health = 15,
    security = 16
};
