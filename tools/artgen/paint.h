#pragma once

#include <string>
#include <vector>

#include "hash.h"
#include "model.h"
#include "raster.h"
#include "sheets.h"

namespace artgen {

inline constexpr Rgba kInk{0x1E, 0x1E, 0x1E, 255};
inline constexpr Rgba kWhite{0xFF, 0xFF, 0xFF, 255};
inline constexpr Rgba kGrey{0x9A, 0x9A, 0x9A, 255};
inline constexpr Rgba kMagenta{0xE0, 0x20, 0xC0, 255};
inline constexpr Rgba kPaper{0xD8, 0xD8, 0xD8, 255};

inline Rgba withAlpha(Rgba c, int alpha) {
    c.a = static_cast<uint8_t>(alpha);
    return c;
}

// What a family's painter knows of one image of a described sheet.
struct ImageContext {
    const Sheet& sheet;
    const Block& block;
    const RowInfo& info;
    int row = 0;        // in the sheet
    int image = 0;      // sheet.first + row
    int blockRow = 0;   // row within its block
    int tileHeight = 30;
    int w = 0;          // size at this tile height
    int h = 0;
    Rgba colour;        // the sheet's colour
    const Palette& palette;
    const Point* offset = nullptr; // row of its offset table, at 30; null without one
    bool labels = false;           // labels and pattern numbers drawn

    // A length at tile height 30, at this height.
    int scaled(int v30) const { return v30 * tileHeight / 30; }
    // A palette colour, or fallback when the palette has no such name.
    Rgba named(const char* name, Rgba fallback) const;
};

// Paints one image into c (its rectangle on the page, transparent); the
// caller adds the label, the ground contact and the hidden mark. Returns
// whether the image wants the label (seamless pieces do not).
using ImagePainter = bool (*)(Canvas& c, const ImageContext& image);

// The painter of a family: terrain, interface, effects and missiles,
// buildings, overlays and piles, the figures of gods, heroes, monsters,
// soldiers, walkers and animals, and carts, boats and horses have their
// own (paint_terrain.cpp, paint_interface.cpp, paint_effect.cpp,
// paint_building.cpp, paint_overlay.cpp, paint_storage.cpp,
// paint_figure.cpp, paint_vehicle.cpp); every other family is drawn as a
// box in its colour.
ImagePainter painterOf(const std::string& family);
bool paintTerrainImage(Canvas& c, const ImageContext& image);
bool paintCartImage(Canvas& c, const ImageContext& image);
bool paintBoatImage(Canvas& c, const ImageContext& image);
bool paintHorseImage(Canvas& c, const ImageContext& image);
bool paintInterfaceImage(Canvas& c, const ImageContext& image);
bool paintEffectImage(Canvas& c, const ImageContext& image);
bool paintBuildingImage(Canvas& c, const ImageContext& image);
bool paintOverlayImage(Canvas& c, const ImageContext& image);
bool paintStorageImage(Canvas& c, const ImageContext& image);
// Draws its own ground contact: the shadow the figure stands on.
bool paintFigureImage(Canvas& c, const ImageContext& image);
bool paintBoxImage(Canvas& c, const ImageContext& image);

// The ground diamond of an image: top, right, bottom and left corners.
struct Diamond {
    Point top, right, bottom, left;
    Point centre() const { return {top.x, (top.y + bottom.y) / 2}; }
    std::vector<Point> points() const { return {top, right, bottom, left}; }
    // The point t percent of the way from a to b.
    static Point along(Point a, Point b, int t) { return {a.x + (b.x - a.x) * t / 100, a.y + (b.y - a.y) * t / 100}; }
    // The same diamond `lift` pixels higher.
    Diamond raisedBy(int lift) const {
        return {{top.x, top.y - lift}, {right.x, right.y - lift}, {bottom.x, bottom.y - lift}, {left.x, left.y - lift}};
    }
};

// The diamond filling an image's width at its bottom, `lift` pixels up.
Diamond diamondOf(int w, int h, int lift = 0);
void outlinePolygon(Canvas& c, const std::vector<Point>& p, Rgba colour);
// What a fallen building leaves on the tile's place d, its ground painted
// already: stumps of broken walls in the buildings' stone, stones, roof
// tiles and a beam or two lying about, none higher than a third of a tile.
// Where each lies follows the image's own seed, so that every picture is a
// heap of its own.
void paintRubble(Canvas& c, const ImageContext& image, const Diamond& d);
// A diamond filled and outlined a shade darker.
void ground(Canvas& c, const Diamond& d, Rgba fill);
// A block standing `lift` pixels above its ground: left face 25 % darker,
// right face 15 % lighter, top in its own colour.
void raised(Canvas& c, const Diamond& low, int lift, Rgba top, Rgba face);

// An animation frame drawn over a building: a soft puff that swells with
// frame / frames; with directions, a pointer the way direction faces.
void paintChip(Canvas& c, const ImageContext& image, int frame, int frames, int direction, int directions);
// Up to eight cubes of colour stacked on the image's ground, back to front.
void paintCubes(Canvas& c, const ImageContext& image, int count, Rgba colour);
// The trailing number of a role ("bay3": 3; -1 for none); kind, when
// given, receives the role without it ("bay").
int roleNumber(const std::string& role, std::string* kind = nullptr);
// The colour of the good a role names by its trailing number (role
// "bay3": palette colour "goods3"), or fallback.
Rgba goodColour(const ImageContext& image, Rgba fallback);
// The image's label written small or large where it fits in the box at
// (x, y) of w x h; nothing where it does not or without labels. Whether it
// was written.
bool labelIn(Canvas& c, const ImageContext& image, int x, int y, int w, int h);

// Direction i of an n-direction set points (i + 1) * 360 / n degrees
// clockwise from screen-up, with y halved: the point `length` away from
// (0, 0) that way (n divides 32).
Point directionPoint(int direction, int directions, int length);

// A stub page of an undescribed sheet: plain paper with the page number in
// its hidden mark; with labels, its name, tile height and page number.
Image paintStubPage(const std::string& sheet, int tileHeight, int page, Size size, bool labels = false);

// Page `page` of a described sheet at height index hi: every stored row on
// it drawn by its family's painter with its hidden mark (unread images
// grey with magenta hatching); with labels, also its label and the ground
// contact of its offset row when the sheet has one. offsets: the sheet's
// table or null.
Image paintSheetPage(const BuiltSheet& sheet, int hi, int page, Size size, const Palette& palette,
                     const std::vector<Point>* offsets, bool labels = false);

// The initials of a sheet name and the image number: "tWO1 84" reads
// "TWO1 84".
std::string imageLabel(const std::string& sheet, int image);

// A picture at a tile height: a landscape, or for a map sea, land and a
// grid; with labels, its file name in a corner. Size is size30 * h / 30.
Image paintPicture(const Picture& picture, int tileHeight, bool labels = false);
// Sea, islands and a grid over w x h: the maps of the pictures and of the
// campaign map sheets.
void paintMap(Canvas& c, int w, int h, int tileHeight, SplitMix64& rng);
Size pictureSize(const Picture& picture, int tileHeight);

} // namespace artgen
