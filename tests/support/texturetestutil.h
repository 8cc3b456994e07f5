#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/esettings.h"
#include "textures/echaractertextures.h"
#include "textures/egametextures.h"
#include "textures/epackreader.h"
#include "support/tempprogramfolder.h"

// Puts one container of each family per texture size (tile sizes 30 x 15
// to 120 x 60, no renderer) into the texture registry for the life of the
// object, and leaves the registry empty and the settings as they were
// afterwards. Nothing is loaded; tests fill the sets they draw from.
class eTestTextureRegistry {
public:
    eTestTextureRegistry();
    ~eTestTextureRegistry();

    eTestTextureRegistry(const eTestTextureRegistry&) = delete;
    eTestTextureRegistry& operator=(const eTestTextureRegistry&) = delete;

    eCharacterTextures& characters(int size) {
        return eGameTextures::characterTextures[static_cast<size_t>(size)];
    }

private:
    eSettings mSettings;
};

// Marks every effect sheet loaded in every size of the registry, so that
// missiles and effects draw the sprites a test put in and their loaders cut
// nothing over them.
// Sets every loaded flag of a building container (storage included).
void markBuildingSheetsLoaded(eBuildingTextures& b);
void markEffectSheetsLoaded();

// Appends count collections of frames new textures each to a list.
void fillTextureList(std::vector<eTextureCollection>& list, int frames, int count = 8);
// Appends frames new textures to a collection.
void fillTextureCollection(eTextureCollection& coll, int frames);
// Sets every loaded flag of a character container, so that its loaders
// cut nothing over the sprites a test put in.
void markCharacterSheetsLoaded(eCharacterTextures& texs);
// Fills every group of a set afresh: each list with 8 collections, each
// collection (alone or in a list) with frames textures; every character
// sheet of the container counts as loaded afterwards.
void fillCharacterSet(eCharacterTextures& texs, eCharacterSpriteSet set, int frames);

// A program folder whose packs hold the given pages (white images of the
// given size), with the pack directory naming just them; the directory is
// put back afterwards. A page goes into the pack of its height's folder
// ("15/..." into i15.e) unless it names its pack (0 for interface.e).
class eTestPages {
public:
    struct ePage {
        std::string path;
        int width;
        int height;
        int pack = -1;
    };
    explicit eTestPages(const std::vector<ePage>& pages);
    ~eTestPages();

    eTestPages(const eTestPages&) = delete;
    eTestPages& operator=(const eTestPages&) = delete;

private:
    std::map<std::string, ePackedImage> mSaved;
    eTempProgramFolder mFolder;
    std::vector<std::string> mPaths;
};
