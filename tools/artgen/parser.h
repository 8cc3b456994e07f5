#pragma once

#include <string>

#include "model.h"

// Description files (art/desc/*.art): one statement a line, or several
// separated by ';'; '#' starts a comment. Statements belong to the last
// `sheet`, `table` or `layout`. Rows are counted from 0 within a sheet;
// image numbers (offsets) from 1 within an offset table.
//
//   sheet NAME family F [colour C] [first N] [offsets TABLE|none]
//   strip N | dir8 F | flat8 | dir16 F | boat16 F | dir32 | finish4 G | empty N
//       [ROLE] [size WxH] [vary AxB] [foot N | tiles N] [anchor ...]
//                              blocks in row order; empty rows follow from the
//                              kind; ROLE "unread": stored, never cut
//   dsize FRAME|* = WxH|- ...  sizes of directions 0, 1, ... of the last block
//   at ROW[-ROW] size WxH      sizes of single rows
//   sizes A-B as C-D           rows A-B take the sizes of rows C-D
//   sizes-as SHEET             the sizes of another sheet, row by row
//   scale P%                   scales the block sizes (not dsize, at, foot)
//   pin H ROW = PAGE X Y       a pre-placed rectangle (listed in art/pins.txt)
//   expect H ROW = P X Y W H   the row the layout must give
//   anchor foot DX DY | centre | expr EX EY | xseq X[*N],... y EY | const X Y
//          | spread X0..X1 Y0..Y1
//                              offsets of the sheet's images from their sizes;
//                              spread draws each row's point from the bounds,
//                              seeded by the table name and the image number
//   within x A..B y C..D [extremes]
//                              bounds of the offset rows read (stored and
//                              mirrored images): anchors are clamped into
//                              them, literal rows must lie inside, and with
//                              extremes every bound is reached; in a table,
//                              over the rows read by all its sheets
//   offset A[-B] = X,Y|* ...   literal offset rows; '*' = the mirror rule
//   offset A-B every S = X,Y|* ...
//                              every S-th image from A on: one value for all
//                              or one per image
//   table NAME rows N [mirror reflect|copy] [last X,Y]
//   same A-B as [TABLE] C-D    equal runs of offset rows
//   free A-B [layout L] size WxH [sizes-as SHEET] anchor ...
//                              rows of images no sheet holds (without a
//                              layout: single images); with sizes-as, the
//                              first rows take the sizes of SHEET's stored
//                              rows
//   imageless A-B ...          rows without an image: (0, 0)
//   range A-B[,C-D...] x X0..X1 y Y0..Y1
//                              the rows of those images span exactly these
//                              bounds (checked once every row is made)
//   layout NAME                blocks for free ranges
//
// Figures stated for shapes nothing reads, reported beside the generated
// ones (artgen --report) and never enforced:
//   used A B C D               a sheet's page height used at 15, 30, 45, 60;
//                              A/B: page 0 and page 1
//   page1 H = N from ROW       rows on page 1 at H, the first of them
//   median x P% y N            a table's medians over its sheets' stored
//                              images: x / width at 30, y - height
//
// EX, EY: sums of integer terms in w and h, such as w-40, h/2+1, 3*w/2.

namespace artgen {

// Reads packs.art, palette.art, pins.txt and every desc/*.art (in name
// order) under artDir. Throws ArtError naming the file and line of the first
// statement it cannot read.
Model readArt(const std::string& artDir);

// The single readers, for tests and tools: text is the file's content, file
// the name used in messages. Statements add to model.
void readPacks(const std::string& text, const std::string& file, Model& model);
void readPalette(const std::string& text, const std::string& file, Model& model);
void readPins(const std::string& text, const std::string& file, Model& model);
void readDesc(const std::string& text, const std::string& file, Model& model);

std::string readFile(const std::string& path);

} // namespace artgen
