#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// One image of the texture packs: its path ("15/triremeWharf_0.png",
// "30/Tesk_Data_Images/Tesk_Title.jpg"), its pack (0 interface, 1 to 4 the
// sizes 15 to 60) and where its bytes lie in that pack. The path is a view
// of constant text, so the compiled-in list is constant data, complete
// before any static initialisation runs.
struct ePackDirectoryEntry {
    std::string_view path;
    int32_t pack;
    int32_t offset;
    int32_t size;
};

// Every packed image, ordered by path byte by byte. Generated together with
// the packs it describes.
extern const std::span<const ePackDirectoryEntry> packDirectoryList;
