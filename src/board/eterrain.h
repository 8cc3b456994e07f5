#pragma once

// Ground of a tile. A tile holds exactly one value; tests combine values into
// masks with the bit operators below.
enum class eTerrain {
    none = 0,
    dry = 1,
    beach = 2,
    water = 4,
    fertile = 8,
    forest = 16,
    choppedForest = 32,
    flatStones = 64,
    copper = 128,
    silver = 256,
    tallStones = 512,
    marble = 1024,
    quake = 2048,
    orichalc = 4096,
    blackMarble = 8192,
    marsh = 16384,
    lava = 32768,

    // Ground that can be built on: dry, beach and fertile.
    buildable = 11,
    // Terrain walkers may use: dry, beach, fertile, forest, chopped forest,
    // marble, quake rift and black marble.
    walkable = 0x2c3b
};

constexpr int walkableTerrainMask = 0x2c3b;
constexpr int buildableTerrainMask = 11;

constexpr eTerrain operator|(eTerrain a, eTerrain b) {
    return static_cast<eTerrain>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr eTerrain operator&(eTerrain a, eTerrain b) {
    return static_cast<eTerrain>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr eTerrain operator~(eTerrain a) {
    return static_cast<eTerrain>(~static_cast<int>(a));
}
// True when the terrain t is one of the values of mask.
constexpr bool terrainIn(eTerrain t, eTerrain mask) {
    return (static_cast<int>(t) & static_cast<int>(mask)) != 0;
}
