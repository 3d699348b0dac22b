#pragma once
// Motifs shared by backs, scenery and interface pieces: the game's lantern,
// a mandala rosette, a chess rook and soft bokeh lights.
#include "platform/art/Canvas.h"

namespace platform::art {

// A hanging paper lantern `size` high centred on (cx, cy), with a warm glow
// around it when `glow` is above 0 (its strength).
void PaintLantern(cairo_t* cr, double cx, double cy, double size, double glow, Rgb body = Hex(0xF08A24));

// A rosette of petal rings within radius r, stroked and filled in `ink`
// (fills at `fillAlpha` of the ink's own opacity).
void PaintMandala(cairo_t* cr, double cx, double cy, double r, Rgb ink, double fillAlpha, double lineWidth);

// Chess rook silhouette as a path, `size` high, centred.
void RookPath(cairo_t* cr, double cx, double cy, double size);

// Soft round lights scattered over a w × h area.
void PaintBokeh(cairo_t* cr, double w, double h, int count, Rgb color, double minR, double maxR, double alpha,
                uint32_t seed);

}  // namespace platform::art
