/*
 * Holds the interface artwork for one tile size, with single images in shared pointers and indexed
 * sets of images in texture collections. Construction only records the tile size and the renderer
 * and binds the collections to it; pictures arrive later through the load methods. The bulk comes
 * from one general load guarded by its own flag, while each world map and campaign map has a
 * separate loader and flag, so a map is read only when asked for. The fields are public and are
 * read directly, with no accessor that checks a flag, so the matching loader has to run before a
 * field is used. An empty pointer remains possible even after that.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "textures/etexturecollection.h"

// A forward declaration is enough for the renderer and for eTexture, because this header only
// holds pointers to them. Code that looks inside a texture must include its full definition.
// eTextureCollection is held by value, so its header has to be included above.
struct SDL_Renderer;
class eTexture;

// The interface sprites and pictures of one texture size: menu backgrounds,
// buttons with their states, frame pieces, icons, world-map markers,
// portraits, banners, loading pictures and maps. Widgets draw from the
// container whose index is their window's interface size; until its load
// ran, framed widgets and flat and micro buttons draw nothing.
class eInterfaceTextures {
public:
    // Every flag clear, every collection bound to the renderer, every
    // texture and list empty.
    eInterfaceTextures(int tileW, int tileH, SDL_Renderer* r)
        : tileWidth(tileW), tileHeight(tileH), renderer(r) {}

    // Cuts the interface sheets and loads the loading pictures and the
    // three backgrounds; only the first call does anything.
    void load();

    // Sets flag and loads the picture "<tile height>/Tesk_Data_Images/" +
    // file into out (empty when it cannot be loaded). It does not test the
    // flag: its callers do.
    void loadPicture(bool& flag, const std::string& file, std::shared_ptr<eTexture>& out);
    // The world maps, each loaded once ("Tesk_MapOfGreece01.JPG" to
    // "Tesk_MapOfGreece08.JPG", "Koralith_map01.jpg" to
    // "Koralith_map04.jpg").
    void loadTeskWorldMap1();
    // The loaders return nothing: the result appears in the public pointer with the same prefix
    // and number, here teskWorldMap2. Call the loader first and then read the pointer, which is
    // null until then and stays null if the picture cannot be loaded.
    void loadTeskWorldMap2();
    void loadTeskWorldMap3();
    void loadTeskWorldMap4();
    void loadTeskWorldMap5();
    void loadTeskWorldMap6();
    void loadTeskWorldMap7();
    void loadTeskWorldMap8();
    // The Koralith maps are numbered from 1 on their own, so map 1 here and Tesk map 1 are two
    // different pictures with two different flags. Code that picks a map needs both the family and
    // the number.
    void loadKoralithWorldMap1();
    void loadKoralithWorldMap2();
    void loadKoralithWorldMap3();
    void loadKoralithWorldMap4();
    // The campaign maps, sheets "koralithCampaign1" to "koralithCampaign6",
    // each loaded once.
    void loadCampaignMap1();
    // Same effect as loadCampaignMap(2); use that form when the number is only known at run time.
    // The picture ends up in campaignMap2.
    void loadCampaignMap2();
    void loadCampaignMap3();
    void loadCampaignMap4();
    void loadCampaignMap5();
    void loadCampaignMap6();
    // Campaign map 1-6 by number; nothing for another.
    void loadCampaignMap(int map);

    // Set by load before anything is cut.
    bool loaded = false;
    // The initializer list follows the declaration order: width, height, then renderer. Changing a
    // size after loading does not rescale or reload anything, since textures already cut stay as
    // they are; another size needs another container.
    int tileWidth;
    // Also selects the picture directory. With a tile height of 30, the first Tesk map is looked
    // up as "30/Tesk_Data_Images/Tesk_MapOfGreece01.JPG", so a height without such a directory
    // leaves these pictures empty.
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;

    // A map flag records that loading was attempted, not that it succeeded: loadPicture sets it
    // even when the picture ends up empty. A failed load is therefore not repeated by the next
    // call, and users must test the pointer rather than the flag.
    bool teskWorldMap1Loaded = false;
    bool teskWorldMap2Loaded = false;
    bool teskWorldMap3Loaded = false;
    bool teskWorldMap4Loaded = false;
    bool teskWorldMap5Loaded = false;
    bool teskWorldMap6Loaded = false;
    bool teskWorldMap7Loaded = false;
    bool teskWorldMap8Loaded = false;
    bool koralithWorldMap1Loaded = false;
    bool koralithWorldMap2Loaded = false;
    bool koralithWorldMap3Loaded = false;
    bool koralithWorldMap4Loaded = false;
    // The campaign flags are separate from the general loaded flag, so a finished load() says
    // nothing about whether a campaign map is there. Each flag belongs to the campaignMap pointer
    // of the same number, and the two must change together.
    bool campaignMap1Loaded = false;
    bool campaignMap2Loaded = false;
    bool campaignMap3Loaded = false;
    bool campaignMap4Loaded = false;
    bool campaignMap5Loaded = false;
    bool campaignMap6Loaded = false;

    // Single pictures start as null pointers. Copying one out shares the texture instead of
    // duplicating it, and the copy keeps the texture alive even if this container is destroyed
    // first.
    std::shared_ptr<eTexture> topBarBackground;
    std::shared_ptr<eTexture> gameMenuBackground;
    std::shared_ptr<eTexture> armyMenuBackground;
    std::shared_ptr<eTexture> armyMenuPicture;
    // The braces name the member renderer, not the constructor's parameter r. Members are
    // initialized in declaration order, so renderer must stay declared above every collection; a
    // collection moved above it would be bound to an indeterminate pointer. A further constructor
    // would have to set renderer too, since these initializers read it.
    eTextureCollection armyMenuButton1{renderer};
    eTextureCollection armyMenuButton2{renderer};
    eTextureCollection armyMenuButton3{renderer};
    eTextureCollection armyMenuButton4{renderer};
    eTextureCollection armyMenuButton5{renderer};
    eTextureCollection armyMenuButton6{renderer};
    eTextureCollection armyMenuButton7{renderer};
    // The numbers are part of the names and do not follow the declaration order: 263 and 267 come
    // first, then 093 to 129, and 089 last. Look a button up by its full name, not by its position
    // in the list.
    eTextureCollection gameMenuButton263{renderer};
    eTextureCollection gameMenuButton267{renderer};
    eTextureCollection gameMenuButton093{renderer};
    eTextureCollection gameMenuButton097{renderer};
    eTextureCollection gameMenuButton101{renderer};
    eTextureCollection gameMenuButton105{renderer};
    eTextureCollection gameMenuButton109{renderer};
    eTextureCollection gameMenuButton113{renderer};
    eTextureCollection gameMenuButton117{renderer};
    eTextureCollection gameMenuKoralithButton034{renderer};
    eTextureCollection gameMenuButton121{renderer};
    eTextureCollection gameMenuButton125{renderer};
    eTextureCollection gameMenuButton129{renderer};
    eTextureCollection gameMenuButton089{renderer};
    std::shared_ptr<eTexture> worldMenuBackground;
    // The eleven buttons are separate members, not an array, so choosing one by number takes an
    // explicit mapping. A new button needs its own field with the same renderer initializer, or it
    // will not be bound like the others.
    eTextureCollection worldMenuButton1{renderer};
    eTextureCollection worldMenuButton2{renderer};
    eTextureCollection worldMenuButton3{renderer};
    eTextureCollection worldMenuButton4{renderer};
    eTextureCollection worldMenuButton5{renderer};
    eTextureCollection worldMenuButton6{renderer};
    eTextureCollection worldMenuButton7{renderer};
    eTextureCollection worldMenuButton8{renderer};
    eTextureCollection worldMenuButton9{renderer};
    eTextureCollection worldMenuButton10{renderer};
    eTextureCollection worldMenuButton11{renderer};
    std::shared_ptr<eTexture> terrainEditMenuBackground;
    // Unlike the background pointer above, a collection is an object and cannot be null. Whether
    // its images are there has to be judged from its contents, not by a comparison with nullptr.
    eTextureCollection terrainEditButton1{renderer};
    eTextureCollection terrainEditButton2{renderer};
    eTextureCollection terrainEditButton3{renderer};
    eTextureCollection terrainEditButton4{renderer};
    eTextureCollection terrainEditButton5{renderer};
    eTextureCollection terrainEditButton6{renderer};
    eTextureCollection terrainEditButton7{renderer};
    eTextureCollection terrainEditButton8{renderer};
    eTextureCollection terrainEditButton9{renderer};
    eTextureCollection terrainEditButton10{renderer};
    eTextureCollection terrainEditButton11{renderer};
    eTextureCollection terrainEditButton12{renderer};
    eTextureCollection terrainEditButton13{renderer};
    eTextureCollection terrainEditButton14{renderer};
    eTextureCollection newButton04{renderer};
    eTextureCollection newButton07{renderer};
    // The koralithButton and newButton numbers overlap: both 28 and 31 exist under each prefix, as
    // do 04 to 25 in steps of three. Swapping the prefix still compiles but selects another
    // collection.
    eTextureCollection koralithButton28{renderer};
    eTextureCollection koralithButton31{renderer};
    eTextureCollection newButton10{renderer};
    eTextureCollection newButton13{renderer};
    eTextureCollection newButton16{renderer};
    eTextureCollection newButton19{renderer};
    eTextureCollection newButton22{renderer};
    eTextureCollection newButton25{renderer};
    eTextureCollection newButton28{renderer};
    eTextureCollection newButton31{renderer};
    eTextureCollection newButton34{renderer};
    eTextureCollection newButton37{renderer};
    eTextureCollection newButton40{renderer};
    eTextureCollection newButton43{renderer};
    eTextureCollection newButton46{renderer};
    eTextureCollection newButton49{renderer};
    eTextureCollection newButton52{renderer};
    eTextureCollection newButton55{renderer};
    eTextureCollection newButton58{renderer};
    eTextureCollection newButton61{renderer};
    // The newButton run jumps from 61 to 67 here, so there is no newButton64. Code that walks the
    // numbers in steps of three must allow for the gap.
    eTextureCollection koralithButton25{renderer};
    eTextureCollection newButton67{renderer};
    eTextureCollection newButton70{renderer};
    eTextureCollection newButton73{renderer};
    eTextureCollection newButton76{renderer};
    eTextureCollection koralithButton01{renderer};
    eTextureCollection koralithButton04{renderer};
    eTextureCollection koralithButton07{renderer};
    eTextureCollection koralithButton10{renderer};
    eTextureCollection newButton79{renderer};
    eTextureCollection newButton82{renderer};
    eTextureCollection koralithButton13{renderer};
    eTextureCollection koralithButton16{renderer};
    eTextureCollection koralithButton19{renderer};
    eTextureCollection koralithButton22{renderer};
    eTextureCollection newButton85{renderer};
    eTextureCollection newButton88{renderer};
    eTextureCollection newButton91{renderer};
    eTextureCollection newButton94{renderer};
    eTextureCollection newButton97{renderer};
    eTextureCollection gameMenuButton045{renderer};
    eTextureCollection gameMenuButton049{renderer};
    eTextureCollection gameMenuButton053{renderer};
    eTextureCollection gameMenuButton057{renderer};
    eTextureCollection gameMenuButton061{renderer};
    eTextureCollection dataWidgetButton{renderer};
    eTextureCollection gameMenuButton037{renderer};
    // Entry state + 8 x orientation (states: 0 normal, 1-3 hovered over the
    // middle, left, right third, 4-6 pressed there, 7 disabled).
    eTextureCollection rotateButton{renderer};
    eTextureCollection gameMenuButton041{renderer};
    eTextureCollection eventButton01{renderer};
    eTextureCollection eventButton02{renderer};
    eTextureCollection eventButton03{renderer};
    eTextureCollection eventButton04{renderer};
    eTextureCollection eventButton05{renderer};
    eTextureCollection eventButton06{renderer};
    eTextureCollection eventButton07{renderer};
    eTextureCollection eventButton08{renderer};
    eTextureCollection eventButton09{renderer};
    eTextureCollection eventButton10{renderer};
    eTextureCollection eventButton11{renderer};
    eTextureCollection eventButton12{renderer};
    eTextureCollection eventButton13{renderer};
    eTextureCollection eventButton14{renderer};
    eTextureCollection eventButton15{renderer};
    // The left end, middle and right end of a micro button, each with its
    // normal, hover, pressed and disabled look.
    std::vector<eTextureCollection> microButtons;
    eTextureCollection militaryDataButton{renderer};
    eTextureCollection newPartsButton252{renderer};
    // Images 40 and 37 of "interfaceNewParts", then 40 and 37 of
    // "interfaceWorldSide"; no screen draws it.
    eTextureCollection newPartsWorldSideButton{renderer};
    std::shared_ptr<eTexture> militaryDataIcon1;
    std::shared_ptr<eTexture> militaryDataIcon2;
    std::shared_ptr<eTexture> militaryDataIcon3;
    // Two sets of the nine pieces of a fixed frame (top-left, top, top-right,
    // left, centre, right, bottom-left, bottom, bottom-right); framed
    // widgets draw the second.
    std::vector<eTextureCollection> framePieces;
    // The variants of each of the nine frame pieces, by piece.
    std::vector<eTextureCollection> framePiecesType1;
    // Indexed twice, first by piece and then by variant: the second variant of the centre is image
    // 1 of framePiecesType2[4]. The vector starts with no elements, so indexing it before it is
    // filled is undefined behaviour. The renderer initializer of the single collections does not
    // reach vector elements, so each appended collection must be given the renderer itself.
    std::vector<eTextureCollection> framePiecesType2;
    // Left end, middle and right end of a flat button.
    eTextureCollection flatButtonPieces{renderer};
    // A separate collection instead of further entries in flatButtonPieces, so the highlight is
    // chosen by switching collections and not by adding an offset to the piece index.
    eTextureCollection flatButtonHighlightPieces{renderer};
    // Numbered 01 to 12 as separate pointers, so picking one by number needs a mapping that starts
    // at 1, not at 0.
    std::shared_ptr<eTexture> loadingPicture01;
    std::shared_ptr<eTexture> loadingPicture02;
    std::shared_ptr<eTexture> loadingPicture03;
    std::shared_ptr<eTexture> loadingPicture04;
    std::shared_ptr<eTexture> loadingPicture05;
    std::shared_ptr<eTexture> loadingPicture06;
    std::shared_ptr<eTexture> loadingPicture07;
    std::shared_ptr<eTexture> loadingPicture08;
    std::shared_ptr<eTexture> loadingPicture09;
    std::shared_ptr<eTexture> loadingPicture10;
    std::shared_ptr<eTexture> loadingPicture11;
    std::shared_ptr<eTexture> loadingPicture12;
    std::shared_ptr<eTexture> mainMenuPicture;
    std::shared_ptr<eTexture> episodeIntroPicture;
    std::shared_ptr<eTexture> defeatPicture;
    // Not filled by load(): the pointer is null until loadCampaignMap1() or loadCampaignMap(1) has
    // run. A number outside 1 to 6, such as 0, loads nothing and raises no error, so all six
    // pointers stay as they were.
    std::shared_ptr<eTexture> campaignMap1;
    std::shared_ptr<eTexture> campaignMap2;
    std::shared_ptr<eTexture> campaignMap3;
    std::shared_ptr<eTexture> campaignMap4;
    std::shared_ptr<eTexture> campaignMap5;
    std::shared_ptr<eTexture> campaignMap6;
    // Check boxes: checked, unchecked, checked and hovered, unchecked and
    // hovered.
    eTextureCollection panelingButton407{renderer};
    eTextureCollection requestButton{renderer};
    eTextureCollection panelingButton419{renderer};
    eTextureCollection viewModeButton{renderer};
    std::shared_ptr<eTexture> storBaysIcon185;
    std::shared_ptr<eTexture> storBaysIcon186;
    std::shared_ptr<eTexture> drachmasIcon;
    std::shared_ptr<eTexture> teskIcon;
    std::shared_ptr<eTexture> koralithIcon;
    // The twelve icons from here to atlasIcon include none for Zeus or Poseidon, so a lookup by
    // god needs an answer for those two.
    std::shared_ptr<eTexture> demeterIcon;
    std::shared_ptr<eTexture> apolloIcon;
    std::shared_ptr<eTexture> artemisIcon;
    std::shared_ptr<eTexture> aresIcon;
    std::shared_ptr<eTexture> aphroditeIcon;
    std::shared_ptr<eTexture> hermesIcon;
    std::shared_ptr<eTexture> athenaIcon;
    std::shared_ptr<eTexture> hephaestusIcon;
    std::shared_ptr<eTexture> dionysusIcon;
    std::shared_ptr<eTexture> hadesIcon;
    std::shared_ptr<eTexture> heraIcon;
    std::shared_ptr<eTexture> atlasIcon;
    std::shared_ptr<eTexture> storBaysIcon183;
    std::shared_ptr<eTexture> urchinIcon;
    std::shared_ptr<eTexture> fishIcon;
    std::shared_ptr<eTexture> meatIcon;
    std::shared_ptr<eTexture> cheeseIcon;
    std::shared_ptr<eTexture> carrotsIcon;
    std::shared_ptr<eTexture> onionsIcon;
    std::shared_ptr<eTexture> wheatIcon;
    std::shared_ptr<eTexture> orangesIcon;
    std::shared_ptr<eTexture> blackMarbleIcon;
    std::shared_ptr<eTexture> orichalcIcon;
    std::shared_ptr<eTexture> woodIcon;
    std::shared_ptr<eTexture> bronzeIcon;
    std::shared_ptr<eTexture> marbleIcon;
    std::shared_ptr<eTexture> grapesIcon;
    std::shared_ptr<eTexture> olivesIcon;
    std::shared_ptr<eTexture> fleeceIcon;
    std::shared_ptr<eTexture> horsesIcon;
    std::shared_ptr<eTexture> chariotsIcon;
    std::shared_ptr<eTexture> armorIcon;
    std::shared_ptr<eTexture> sculptureIcon;
    std::shared_ptr<eTexture> oliveOilIcon;
    std::shared_ptr<eTexture> wineIcon;
    std::shared_ptr<eTexture> foodIcon;
    // The order of these icons is not numeric: 155 is followed by 153, 156, 157 and 154, and there
    // is no 138. Match the number in the name when assigning or reading one.
    std::shared_ptr<eTexture> storBaysIcon137;
    std::shared_ptr<eTexture> storBaysIcon139;
    std::shared_ptr<eTexture> storBaysIcon155;
    std::shared_ptr<eTexture> storBaysIcon153;
    std::shared_ptr<eTexture> storBaysIcon156;
    std::shared_ptr<eTexture> storBaysIcon157;
    std::shared_ptr<eTexture> storBaysIcon154;
    std::shared_ptr<eTexture> storBaysIcon158;
    std::shared_ptr<eTexture> storBaysIcon161;
    std::shared_ptr<eTexture> storBaysIcon159;
    std::shared_ptr<eTexture> storBaysIcon162;
    std::shared_ptr<eTexture> storBaysIcon163;
    std::shared_ptr<eTexture> storBaysIcon160;
    std::shared_ptr<eTexture> storBaysIcon164;
    eTextureCollection smallUpArrow{renderer};
    eTextureCollection smallDownArrow{renderer};
    eTextureCollection characterInfoButton{renderer};
    // Button states: normal, hovered, pressed and (a fourth entry) disabled.
    eTextureCollection upButton{renderer};
    // The state is the index, as for upButton: 0 normal, 1 hovered, 2 pressed, 3 disabled. The
    // type does not guarantee a fourth entry, so make sure it exists before drawing the disabled
    // look.
    eTextureCollection downButton{renderer};
    eTextureCollection leftButton{renderer};
    eTextureCollection rightButton{renderer};
    eTextureCollection scrollUpButton{renderer};
    eTextureCollection scrollDownButton{renderer};
    eTextureCollection exclamationButton{renderer};
    eTextureCollection proceedButton{renderer};
    eTextureCollection okButton{renderer};
    eTextureCollection panelingButton333{renderer};
    eTextureCollection acceptButton{renderer};
    eTextureCollection cancelButton{renderer};
    // Eight border pieces clockwise from the top-left corner.
    eTextureCollection framedButtonBorder{renderer};
    // Uses the same clockwise order as framedButtonBorder: 0 top-left, 1 top, 2 top-right, 3
    // right, 4 bottom-right, 5 bottom, 6 bottom-left, 7 left. This differs from the nine frame
    // pieces, which run row by row and include a centre: there 3 is the left piece and 4 the
    // centre, so indexes must not be carried from one layout to the other.
    eTextureCollection framedButtonBorderHover{renderer};
    eTextureCollection miniMapMarks{renderer};
    // The numbers run from 01 to 08 and continue at 17 up to 27. A lookup by number has no field
    // for 09 to 16 and must handle that range itself.
    std::shared_ptr<eTexture> worldCityPicture01;
    std::shared_ptr<eTexture> worldCityPicture02;
    std::shared_ptr<eTexture> worldCityPicture03;
    std::shared_ptr<eTexture> worldCityPicture04;
    std::shared_ptr<eTexture> worldCityPicture05;
    std::shared_ptr<eTexture> worldCityPicture06;
    std::shared_ptr<eTexture> worldCityPicture07;
    std::shared_ptr<eTexture> worldCityPicture08;
    std::shared_ptr<eTexture> worldCityPicture17;
    std::shared_ptr<eTexture> worldCityPicture18;
    std::shared_ptr<eTexture> worldCityPicture19;
    std::shared_ptr<eTexture> worldCityPicture20;
    std::shared_ptr<eTexture> worldCityPicture21;
    std::shared_ptr<eTexture> worldCityPicture22;
    std::shared_ptr<eTexture> worldCityPicture23;
    std::shared_ptr<eTexture> worldCityPicture24;
    std::shared_ptr<eTexture> worldCityPicture25;
    std::shared_ptr<eTexture> worldCityPicture26;
    std::shared_ptr<eTexture> worldCityPicture27;
    // The Koralith city pictures run without a gap from 47 to 54 and carry their own prefix, so
    // they need a branch apart from the plain worldCityPicture fields.
    std::shared_ptr<eTexture> worldCityKoralithPicture47;
    std::shared_ptr<eTexture> worldCityKoralithPicture48;
    std::shared_ptr<eTexture> worldCityKoralithPicture49;
    std::shared_ptr<eTexture> worldCityKoralithPicture50;
    std::shared_ptr<eTexture> worldCityKoralithPicture51;
    std::shared_ptr<eTexture> worldCityKoralithPicture52;
    std::shared_ptr<eTexture> worldCityKoralithPicture53;
    std::shared_ptr<eTexture> worldCityKoralithPicture54;
    // Declared in the order 0, 3, 4, 5, 6, 7, 1, 2. The number in the name is what identifies an
    // icon, so reordering the fields is harmless but renumbering them is not.
    std::shared_ptr<eTexture> armyUnitIcon0;
    std::shared_ptr<eTexture> armyUnitIcon3;
    std::shared_ptr<eTexture> armyUnitIcon4;
    std::shared_ptr<eTexture> armyUnitIcon5;
    std::shared_ptr<eTexture> armyUnitIcon6;
    std::shared_ptr<eTexture> armyUnitIcon7;
    std::shared_ptr<eTexture> armyUnitIcon1;
    std::shared_ptr<eTexture> armyUnitIcon2;
    eTextureCollection ownArmyMarker{renderer};
    eTextureCollection armyMarkerNation0{renderer};
    eTextureCollection armyMarkerNation1{renderer};
    eTextureCollection armyMarkerNation2{renderer};
    eTextureCollection armyMarkerNation3{renderer};
    eTextureCollection armyMarkerNation4{renderer};
    // Nation 9 is the one nation with its own field for an own army; for the others ownArmyMarker
    // is the only such collection. Choosing a marker therefore depends on both ownership and
    // nation, and ownership should be decided first.
    eTextureCollection ownArmyMarkerNation9{renderer};
    eTextureCollection armyMarkerNation5{renderer};
    eTextureCollection armyMarkerNation6{renderer};
    eTextureCollection armyMarkerNation7{renderer};
    eTextureCollection armyMarkerNation8{renderer};
    eTextureCollection armyMarkerNation9{renderer};
    std::shared_ptr<eTexture> worldCityBadge09;
    std::shared_ptr<eTexture> worldCityBadge10;
    eTextureCollection worldCityBadgeVariants{renderer};
    eTextureCollection worldCityLevelsA{renderer};
    eTextureCollection worldCityLevelsB{renderer};
    eTextureCollection worldCityFlagVariants{renderer};
    // There are four Koralith maps against eight Tesk maps, so the numbers 5 to 8 are valid for
    // the Tesk family only. The pointers here stay null until the loader of the same name has run.
    std::shared_ptr<eTexture> koralithWorldMap1;
    std::shared_ptr<eTexture> koralithWorldMap2;
    std::shared_ptr<eTexture> koralithWorldMap3;
    std::shared_ptr<eTexture> koralithWorldMap4;
    std::shared_ptr<eTexture> teskWorldMap1;
    std::shared_ptr<eTexture> teskWorldMap2;
    std::shared_ptr<eTexture> teskWorldMap3;
    std::shared_ptr<eTexture> teskWorldMap4;
    std::shared_ptr<eTexture> teskWorldMap5;
    std::shared_ptr<eTexture> teskWorldMap6;
    std::shared_ptr<eTexture> teskWorldMap7;
    std::shared_ptr<eTexture> teskWorldMap8;
    eTextureCollection bannerPictures{renderer};
    eTextureCollection bannerPictures2{renderer};
    eTextureCollection koralithBannerPictures{renderer};
    eTextureCollection teskPortraits{renderer};
    eTextureCollection teskGodPortraits{renderer};
    eTextureCollection koralithPortraits{renderer};
    // Marks of requests that can or cannot be answered now, and the
    // picture of troops-request rows.
    eTextureCollection availableIcons{renderer};
    eTextureCollection unavailableIcons{renderer};
    eTextureCollection troopsIcon{renderer};

private:
    // Serves all six campaign loaders by taking the flag and the pointer by reference, so it
    // writes straight into the members passed. The three arguments must carry the same number: map
    // 3 goes with campaignMap3Loaded and campaignMap3, and means the sheet "koralithCampaign3".
    // Mixing them would mark one map as loaded while filling another, and the marked one would
    // then never be loaded.
    void loadCampaignMapOf(int map, bool& flag, std::shared_ptr<eTexture>& out);
    // "<tile height>/Tesk_Data_Images/" + file.
    std::string picturePath(const std::string& file) const;
};
