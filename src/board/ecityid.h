#pragma once

// Index of a city in the world board's city list, shared by board cities and
// events. -1 is the peaceful neutral side, -2 the hostile one.
using eCityId = int;
