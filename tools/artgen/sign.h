#pragma once

#include <string>

#include "raster.h"

namespace artgen {

// Pictograms that tell a player what a button opens or does without words:
// a house, a wheat sheaf, a temple, crossed swords, a shovel, ... Each is
// drawn from shapes on a 100 x 100 grid, scaled into a box.

// Whether a pictogram of that name exists.
bool knownSign(const std::string& name);

// Draws pictogram `name` centred in the box at (x, y) of w x h, as large
// as the box's shorter side. Greyed: in greys, for a disabled button.
// Nothing for an unknown name.
void drawSign(Canvas& c, const std::string& name, int x, int y, int w, int h, bool greyed = false);

class SignPen;
// Draws pictogram `name` with the pen (on its square); nothing for an
// unknown name.
void drawSign(SignPen& pen, const std::string& name);

} // namespace artgen
