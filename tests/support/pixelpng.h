#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Saves width x height pixels (0xAARRGGBB, row by row) as name + ".png" in
// the build folder's tests/, for a person to look at; true when written.
bool savePixelsAsPng(const std::vector<uint32_t>& pixels, int width, int height, const std::string& name);
