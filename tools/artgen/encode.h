#pragma once

#include <string>
#include <vector>

#include "raster.h"

namespace artgen {

// PNG of an RGBA image with fixed settings: 8 bits a channel, zlib level 1,
// no row filter, no time or gamma chunk.
std::vector<uint8_t> encodePng(const Image& image);
// Baseline JPEG, quality 85, integer DCT; alpha is dropped.
std::vector<uint8_t> encodeJpeg(const Image& image);

// Versions of the encoding libraries, part of the cache key.
std::string libraryVersions();

} // namespace artgen
