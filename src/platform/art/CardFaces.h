#pragma once
// The seven card-face sets. A face index follows the game's order: Clubs 2..Ace
// (0-12), Diamonds 2..Ace (13-25), Hearts (26-38), Spades (39-51), joker (52).
// Every set shares the card size and the classic pip arrangement; they differ
// in paper, inks, fonts, index size, aces, jokers and court pictures.
#include "platform/art/Canvas.h"

namespace platform::art {

constexpr double kCardWidth = 126.0;
constexpr double kCardHeight = 193.3;
constexpr int kFaceSets = 7;
constexpr int kFacesPerSet = 53;

enum class CourtKind {
  Classic,     // double-ended figures with black line work
  Flat,        // single-ended flat busts on a tinted tile
  Medallion,   // silhouettes in a round coloured medallion
  Ornate,      // double-ended figures with gold, in a gold frame
  Neon,        // glowing line figures on the dark card
  Monogram,    // a large letter under a small line-drawn emblem
  FourColour,  // double-ended flat figures in the suit's own colour
};

enum class PipLook { Flat, Shaded, Gilded, Glow };

struct FaceStyle {
  Rgb paperTop;
  Rgb paperBottom;
  Rgb border;
  Rgb ink[5];  // by suit; [0] the joker's
  Rgb accent;  // gold or highlight colour of the set
  Font rankFont;
  double rankSize;        // height of the corner rank's digits
  double rankSqueeze;     // horizontal scale of "10"
  double cornerSuitSize;  // height of the corner suit
  double indexX;          // centre of the corner index column
  double indexTop;
  double pipSize;
  double pipColumns;  // distance of the side columns from the centre
  double pipTop;      // centre of the top pip row
  PipLook pipLook;
  CourtKind court;
  double cornerRadius;
  bool goldFrame;
};

const FaceStyle& StyleOf(int set);
void PaintFace(const Canvas& canvas, int set, int index);

// Court picture (rank 11, 12, 13) inside the box.
void PaintCourt(cairo_t* cr, const FaceStyle& style, int suit, int rank, double x, double y, double w,
                double h);
// Pip of one suit in the set's look, centred, `size` high, turned over when `flipped`.
void PaintPip(cairo_t* cr, const FaceStyle& style, int suit, double cx, double cy, double size, bool flipped);

}  // namespace platform::art
