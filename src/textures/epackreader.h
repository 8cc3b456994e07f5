#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "textures/epackdirectory.h"

struct SDL_Renderer;
class eTexture;

// Where one image lies: pack number and byte range in that pack.
struct ePackedImage {
    int32_t pack;
    int32_t offset;
    int32_t size;
};

// Every packed image by path, keys compared byte by byte (case matters).
// Built from packDirectoryList before the program's entry runs; read only by
// loadPackedImage.
extern std::map<std::string, ePackedImage> packDirectory;

// Inserts every entry of list into packDirectory in list order; a path
// already present keeps its first entry.
void buildPackDirectory(std::span<const ePackDirectoryEntry> list);

// The full path of pack 0-4 (the interface pack, then the packs of tile
// heights 15 to 60); empty for any other number.
std::string packFilePath(int pack);

// Reads the image at path out of its pack and uploads it to renderer as a
// new root texture; each call reads the pack again and gives a new texture.
// Empty, after a message, when the path is not in the directory, the pack
// cannot be opened or is shorter than the directory says, or the bytes do
// not decode. When the renderer refuses the pixels the texture draws
// nothing.
std::shared_ptr<eTexture> loadPackedImage(SDL_Renderer* renderer,
                                          const std::string& path);
