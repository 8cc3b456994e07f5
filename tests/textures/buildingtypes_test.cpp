// Every building type made as the game makes it, after the building loading
// step of the registry, on the packs this build made: on its tiles the
// sprite choice gives real cut textures in every texture size.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "buildings/everybuildingtestutil.h"
#include "support/sdltestutil.h"
#include "textures/buildingtypesprites.h"
#include "textures/etexture.h"

namespace {

using eFaults = std::vector<std::string>;

// One texture size per case (0-3), the only one enabled.
class BuildingTypeSprites : public eBuildingFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        eBuildingFixture::SetUp();
        world.addCity(std::make_shared<eWorldCity>(0));
        world.addCity(std::make_shared<eWorldCity>(1));
        mRegistry.emplace(mCanvas.renderer(), GetParam());
        ASSERT_TRUE(mRegistry->ok());
    }
    void TearDown() override {
        mScratch.reset();
        mRegistry.reset();
        eBuildingFixture::TearDown();
    }

    eSoftwareCanvas mCanvas{2048, 2048};
    std::optional<eBuildingSpriteRegistry> mRegistry;
    std::shared_ptr<eGameBoard> mScratch;
};

} // namespace

// Each type but those of the exceptions' table gives, in the size, at
// least one texture on its tiles (the spring, drawn as its overlay alone,
// an overlay); every texture given, overlays included, is a piece of a page
// (or the mirror of one) with a positive rectangle and carries the hidden
// mark of an image of a building sheet.
TEST_P(BuildingTypeSprites, EveryTypeDrawsCutTextures) {
    testing::internal::CaptureStdout();
    eFaults faults;
    std::set<const eTexture*> checked;
    auto check = [&](const eTexture& t, const std::string& where) {
        if(!checked.insert(&t).second) return;
        const std::string fault = checkBuildingSprite(t, mCanvas);
        if(!fault.empty()) faults.push_back(where + ": " + fault);
    };
    for(int type = 1; type <= 192; type++) {
        const char* const exception = buildingSpriteException(type);
        eMadeBuilding made(world, mScratch, type);
        if(!made.building()) {
            if(!exception) faults.push_back("type " + std::to_string(type) + ": not made");
            continue;
        }
        {
            const int size = GetParam();
            const std::string where = "type " + std::to_string(type) + " size " + std::to_string(size);
            const std::vector<eBuildingSprite> sprites = made.sprites(size);
            const auto overlays = made.overlays(size);
            if(!exception && sprites.empty()) faults.push_back(where + ": no texture");
            if(type == 92 && overlays.empty()) faults.push_back(where + ": no overlay");
            for(const eBuildingSprite& s : sprites) {
                check(*s.texture, where + " tile " + std::to_string(s.x) + "," + std::to_string(s.y));
            }
            for(const auto& o : overlays) check(*o, where + " overlay");
        }
    }
    EXPECT_EQ(withoutMakersReadErrors(testing::internal::GetCapturedStdout()), "");
    for(const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_GT(checked.size(), 150u);
}

INSTANTIATE_TEST_SUITE_P(EverySize, BuildingTypeSprites, testing::Values(0, 1, 2, 3));
