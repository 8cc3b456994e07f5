#include "textures/einterfacetextures.h"

#include "textures/epackreader.h"
#include "textures/etexture.h"

std::string eInterfaceTextures::picturePath(const std::string& file) const {
    return std::to_string(tileHeight) + "/Tesk_Data_Images/" + file;
}

void eInterfaceTextures::load() {
    if(loaded) return;
    loaded = true;
    // Cutting "interfaceBanners", "interfaceNewBbuttons", "interfaceParts",
    // "interfaceNewParts", "interfaceWorldSide", "interfaceMapEditor",
    // "empireBits", "empireFigures", "koralithInterface", "paneling" and
    // "interfaceRadar" with their frame tables: not yet available: wire in here

    struct ePicture {
        const char* file;
        std::shared_ptr<eTexture> eInterfaceTextures::*member;
    };
    using I = eInterfaceTextures;
    static const ePicture pictures[] = {
        {"Tesk_Load1.jpg", &I::loadingPicture01},
        {"Tesk_Load2.jpg", &I::loadingPicture02},
        {"Tesk_Load3.jpg", &I::loadingPicture03},
        {"Tesk_Load4.jpg", &I::loadingPicture04},
        {"Koralith_Load1.jpg", &I::loadingPicture05},
        {"Koralith_Load2.jpg", &I::loadingPicture06},
        {"Koralith_Load3.jpg", &I::loadingPicture07},
        {"Koralith_Load4.jpg", &I::loadingPicture08},
        {"Koralith_Load5.jpg", &I::loadingPicture09},
        {"Koralith_Load6.jpg", &I::loadingPicture10},
        {"Koralith_Load7.jpg", &I::loadingPicture11},
        {"Koralith_Load8.jpg", &I::loadingPicture12},
        {"Tesk_FE_Registry.jpg", &I::mainMenuPicture},
        {"Tesk_FE_MissionIntroduction.jpg", &I::episodeIntroPicture},
        {"Tesk_Defeat.jpg", &I::defeatPicture},
    };
    for(const ePicture& p : pictures) {
        this->*p.member = loadPackedImage(renderer, picturePath(p.file));
    }

    // Cutting "koralithUnits", "koralithQuestButtons", "interface_stor_bays",
    // "teskPortraits", "teskGodPortraits" and "koralithPortraits" with their
    // frame tables: not yet available: wire in here
}

void eInterfaceTextures::loadPicture(bool& flag, const std::string& file,
                                     std::shared_ptr<eTexture>& out) {
    flag = true;
    out = loadPackedImage(renderer, picturePath(file));
}

void eInterfaceTextures::loadTeskWorldMap1() {
    if(!teskWorldMap1Loaded) loadPicture(teskWorldMap1Loaded, "Tesk_MapOfGreece01.JPG", teskWorldMap1);
}
void eInterfaceTextures::loadTeskWorldMap2() {
    if(!teskWorldMap2Loaded) loadPicture(teskWorldMap2Loaded, "Tesk_MapOfGreece02.JPG", teskWorldMap2);
}
void eInterfaceTextures::loadTeskWorldMap3() {
    if(!teskWorldMap3Loaded) loadPicture(teskWorldMap3Loaded, "Tesk_MapOfGreece03.JPG", teskWorldMap3);
}
void eInterfaceTextures::loadTeskWorldMap4() {
    if(!teskWorldMap4Loaded) loadPicture(teskWorldMap4Loaded, "Tesk_MapOfGreece04.JPG", teskWorldMap4);
}
void eInterfaceTextures::loadTeskWorldMap5() {
    if(!teskWorldMap5Loaded) loadPicture(teskWorldMap5Loaded, "Tesk_MapOfGreece05.JPG", teskWorldMap5);
}
void eInterfaceTextures::loadTeskWorldMap6() {
    if(!teskWorldMap6Loaded) loadPicture(teskWorldMap6Loaded, "Tesk_MapOfGreece06.JPG", teskWorldMap6);
}
void eInterfaceTextures::loadTeskWorldMap7() {
    if(!teskWorldMap7Loaded) loadPicture(teskWorldMap7Loaded, "Tesk_MapOfGreece07.JPG", teskWorldMap7);
}
void eInterfaceTextures::loadTeskWorldMap8() {
    if(!teskWorldMap8Loaded) loadPicture(teskWorldMap8Loaded, "Tesk_MapOfGreece08.JPG", teskWorldMap8);
}
void eInterfaceTextures::loadKoralithWorldMap1() {
    if(!koralithWorldMap1Loaded) loadPicture(koralithWorldMap1Loaded, "Koralith_map01.jpg", koralithWorldMap1);
}
void eInterfaceTextures::loadKoralithWorldMap2() {
    if(!koralithWorldMap2Loaded) loadPicture(koralithWorldMap2Loaded, "Koralith_map02.jpg", koralithWorldMap2);
}
void eInterfaceTextures::loadKoralithWorldMap3() {
    if(!koralithWorldMap3Loaded) loadPicture(koralithWorldMap3Loaded, "Koralith_map03.jpg", koralithWorldMap3);
}
void eInterfaceTextures::loadKoralithWorldMap4() {
    if(!koralithWorldMap4Loaded) loadPicture(koralithWorldMap4Loaded, "Koralith_map04.jpg", koralithWorldMap4);
}

void eInterfaceTextures::loadCampaignMapOf(int map, bool& flag, std::shared_ptr<eTexture>& out) {
    (void)map;
    (void)out;
    if(flag) return;
    flag = true;
    // The sheet "koralithCampaign" + map is cut with its one-row frame
    // table, whose page is the whole picture: not yet available: wire in here
}

void eInterfaceTextures::loadCampaignMap1() { loadCampaignMapOf(1, campaignMap1Loaded, campaignMap1); }
void eInterfaceTextures::loadCampaignMap2() { loadCampaignMapOf(2, campaignMap2Loaded, campaignMap2); }
void eInterfaceTextures::loadCampaignMap3() { loadCampaignMapOf(3, campaignMap3Loaded, campaignMap3); }
void eInterfaceTextures::loadCampaignMap4() { loadCampaignMapOf(4, campaignMap4Loaded, campaignMap4); }
void eInterfaceTextures::loadCampaignMap5() { loadCampaignMapOf(5, campaignMap5Loaded, campaignMap5); }
void eInterfaceTextures::loadCampaignMap6() { loadCampaignMapOf(6, campaignMap6Loaded, campaignMap6); }

void eInterfaceTextures::loadCampaignMap(int map) {
    switch(map) {
    case 1: loadCampaignMap1(); return;
    case 2: loadCampaignMap2(); return;
    case 3: loadCampaignMap3(); return;
    case 4: loadCampaignMap4(); return;
    case 5: loadCampaignMap5(); return;
    case 6: loadCampaignMap6(); return;
    default: return;
    }
}
