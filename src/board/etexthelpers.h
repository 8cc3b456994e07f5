#pragma once

#include <string>
#include <vector>

// Replaces the first occurrence of from in text by to; false (and text
// unchanged) when there is none.
bool replaceFirst(std::string& text, const std::string& from,
                  const std::string& to);
// Replaces every occurrence of placeholder, left to right; replaced text is
// not scanned again. An empty placeholder leaves the text unchanged.
void replaceAll(std::string& text, const std::string& placeholder,
                const std::string& replacement);
// The part of path after its last '/' (the whole path without one).
std::string fileNameOf(const std::string& path);
// Converts the line ("@L") and paragraph ("@P") marks of imported texts.
void convertTextMarkup(std::string& text);
// Position of the first entry of list equal to text; -1 when there is none.
int indexOfString(const std::vector<std::string>& list, const std::string& text);
