#pragma once

#include <string>

#include "model.h"

namespace artgen {

// Reads packs.art, palette.art, pins.txt and every desc/*.art (in name
// order) under artDir. Throws ArtError naming the file and line of the first
// statement it cannot read.
Model readArt(const std::string& artDir);

// The single readers, for tests and tools: text is the file's content, file
// the name used in messages. Statements add to model.
void readPacks(const std::string& text, const std::string& file, Model& model);
void readPalette(const std::string& text, const std::string& file, Model& model);
void readPins(const std::string& text, const std::string& file, Model& model);
void readDesc(const std::string& text, const std::string& file, Model& model);

std::string readFile(const std::string& path);

} // namespace artgen
