/*
 * Copies the compiled-in image list into a map during static initialisation and later turns a path
 * from that map into a texture. A lookup gives a pack number and a byte range, which is read into
 * memory, decoded by SDL_image and handed to a new eTexture. The map has to be filled before the
 * first load; with an empty list each load ends at the not-found message.
 */
#include "textures/epackreader.h"

#include <cstdio>
#include <fstream>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "app/egamedirectory.h"
#include "textures/etexture.h"

std::map<std::string, ePackedImage> packDirectory;

void buildPackDirectory(std::span<const ePackDirectoryEntry> list) {
    for(const ePackDirectoryEntry& entry : list) {
        packDirectory.emplace(std::string(entry.path),
                              ePackedImage{entry.pack, entry.offset, entry.size});
    }
}

namespace {
// After packDirectory in this file, so it runs after the map is made.
[[maybe_unused]] const bool gPackDirectoryBuilt = (buildPackDirectory(packDirectoryList), true);
}

std::string packFilePath(int pack) {
    if(pack == 0) return interfacePackPath();
    // The size packs count from zero here, so pack 3 asks for sizePackPath(2).
    return sizePackPath(pack - 1);
}

std::shared_ptr<eTexture> loadPackedImage(SDL_Renderer* renderer,
                                          const std::string& path) {
    const auto it = packDirectory.find(path);
    if(it == packDirectory.end()) {
        printf("Could not find '%s' image\n", path.c_str());
        return nullptr;
    }
    const ePackedImage& image = it->second;
    const std::string packPath = packFilePath(image.pack);
    std::ifstream file(packPath, std::ios::binary);
    if(!file) {
        printf("Could not open '%s'\n", packPath.c_str());
        return nullptr;
    }
    // A pack shorter than its directory (or a damaged entry) must not reach
    // the decoder as a half-filled buffer.
    const auto buffer = std::make_unique_for_overwrite<char[]>(
        image.size > 0 ? static_cast<size_t>(image.size) : 1);
    // The signs are tested first, so a negative offset or an empty range never reaches the seek or
    // the read.
    const bool read = image.offset >= 0 && image.size > 0 &&
                      file.seekg(image.offset) &&
                      file.read(buffer.get(), image.size) &&
                      file.gcount() == image.size;
    if(!read) {
        printf("Could not read '%s' from '%s': %i bytes at %i expected\n",
               path.c_str(), packPath.c_str(), image.size, image.offset);
        return nullptr;
    }
    file.close();
    // The stream only borrows the buffer, which has to live until decoding is done; the 1 given to
    // IMG_Load_RW closes the stream even when decoding fails.
    SDL_RWops* stream = SDL_RWFromConstMem(buffer.get(), image.size);
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if(!surface) {
        printf("Unable to load image %s! SDL_image Error: %s\n", path.c_str(),
               SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<eTexture>();
    texture->load(renderer, surface);
    return texture;
}
