#pragma once

#include <string>

class eSoundVector;

// The older game's audio folders (each ending with a separator).
std::string voiceFolderPath();  // "Audio/Voice/Walker/"
std::string effectFolderPath(); // "Audio/Wavs/"

// Adds stem + N + suffix to the set for N from first to last, rising; a
// last below first adds nothing.
void addNumberedFiles(eSoundVector& set, const std::string& stem, int first, int last,
                      const char* suffix);
