#pragma once

#include <string>

#include "pen.h"

namespace artgen {

// The pictures of the world map, by name: "city-parent", "city-colony",
// "city-site" (a colony still to be founded), each with an "-atlantean"
// twin; "city-<nation>" for the ten nations; "city-grove", "city-ruins",
// "city-distant-0" to "-8" (by direction); "banner-home", "banner-subject",
// "banner-ally-0" to "-5" (its waving frames); "strength-1" to "-5",
// "wealth-1" to "-5", "unrest-0" to "-5"; "army-own-1" to "-3",
// "army-own-atlantean-1" to "-3", "army-<nation>-1" to "-3"; "hero-0" to
// "-7" (by hero type).
bool knownWorldSign(const std::string& name);

// Draws the picture with the pen; false for an unknown name.
bool drawWorldSign(SignPen& pen, const std::string& name);

} // namespace artgen
