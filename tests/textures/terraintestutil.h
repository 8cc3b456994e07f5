#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/egameboard.h"
#include "board/etile.h"
#include "support/texturetestutil.h"
#include "textures/ebuildingtextures.h"
#include "textures/eterraintextures.h"

// The texture registry with an empty pack directory, its terrain container
// of size 1 (tile height 30) filled by the base loader: every sprite is a
// texture of its own that draws nothing, so a choice is told by identity.
// Only sizes 0 and 1 are enabled.
class eLoadedTerrain {
public:
    eLoadedTerrain() {
        currentSettings.tinyTextures = true;
        currentSettings.smallTextures = true;
        currentSettings.mediumTextures = false;
        currentSettings.largeTextures = false;
        testing::internal::CaptureStdout();
        terrain().load();
        loadMessages = testing::internal::GetCapturedStdout();
    }

    static constexpr int size = 1;
    eTerrainTextures& terrain() { return eGameTextures::terrainTextures[size]; }
    eBuildingTextures& buildings() { return eGameTextures::buildingTextures[size]; }

    std::string loadMessages;

private:
    eTestPages mPages{std::vector<eTestPages::ePage>{}};
    eTestTextureRegistry mRegistry;
};

// A board of plain land with neighbours cached, seeds set to 0.
inline std::shared_ptr<eGameBoard> makeTerrainBoard(int columns, int rows) {
    auto board = makeSelfRef<eGameBoard>(nullptr);
    board->resize(columns, rows);
    for(int c = 0; c < columns; c++) {
        for(int r = 0; r < rows; r++) board->tileAtCell(c, r)->setSeed(0);
    }
    return board;
}
