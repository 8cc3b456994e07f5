#pragma once

#include <string>
#include <vector>

#include "model.h"
#include "raster.h"
#include "sheets.h"

namespace artgen {

// A labelled stub page of an undescribed sheet: its name, tile height and
// page number, and the page number in its hidden mark.
Image paintStubPage(const std::string& sheet, int tileHeight, int page, Size size);

// Page `page` of a described sheet at height index hi: every stored row on
// it drawn as a box in the sheet's colour with its label and hidden mark
// (unread images grey with magenta hatching), and the ground contact of its
// offset row when the sheet has one. offsets: the sheet's table or null.
Image paintSheetPage(const BuiltSheet& sheet, int hi, int page, Size size, const Palette& palette,
                     const std::vector<Point>* offsets);

// The initials of a sheet name and the image number: "tWO1 84" reads
// "TWO1 84".
std::string imageLabel(const std::string& sheet, int image);

// A picture at a tile height: a gradient with its file name, or for a map
// sea, land and a grid. Size is size30 * h / 30.
Image paintPicture(const Picture& picture, int tileHeight);
Size pictureSize(const Picture& picture, int tileHeight);

} // namespace artgen
