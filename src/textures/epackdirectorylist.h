#pragma once

#include <cstdint>
#include <span>

// One image of the texture packs: its path ("15/triremeWharf_0.png",
// "30/Tesk_Data_Images/Tesk_Title.jpg"), the pack that holds it (0 the
// interface pack, 1-4 the packs of tile heights 15, 30, 45, 60), and where
// its bytes lie in that pack.
struct ePackDirectoryEntry {
    const char* path;
    int32_t pack;
    int32_t offset;
    int32_t size;
};

// The directory compiled into the program, written together with the packs
// by the tool that makes them; empty until it does. Its definition is a
// constant initializer (constinit), so the directory can be built from it
// during static initialisation whatever the order of the files.
extern const std::span<const ePackDirectoryEntry> packDirectoryList;
