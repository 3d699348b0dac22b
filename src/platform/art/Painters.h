#pragma once
// The painters behind the sprite names, one group per kind of art. Each draws
// into a canvas already scaled to the sprite's native size.
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/Art.h"
#include "platform/art/Canvas.h"

namespace platform::art {

constexpr int kBacks = 6;
constexpr int kBackgrounds = 5;
constexpr int kTables = 5;
constexpr int kAvatars = 82;

// Backs.cpp
void PaintBack(const Canvas& canvas, int index);
// Scenery.cpp: full-screen backgrounds (1920 × 1080) and table felts (1500 × 820).
void PaintBackground(const Canvas& canvas, int index);
void PaintTable(const Canvas& canvas, int index);
// Avatars.cpp: round faces, 160 × 160.
void PaintAvatar(const Canvas& canvas, int index);
// AppIcon.cpp: the game's icon for the desktop's menu, sprite "app/icon", 256 × 256.
void PaintAppIcon(const Canvas& canvas);

// Interface.cpp and Icons.cpp: named pieces of the interface.
struct Piece {
  const char* name;
  Size size;
  void (*paint)(const Canvas& canvas);
};
const std::vector<Piece>& InterfacePieces();  // Interface.cpp
const std::vector<Piece>& IconPieces();       // Icons.cpp
const std::vector<Piece>& ShopPieces();       // ShopArt.cpp
const std::vector<Piece>& QuestPieces();      // QuestArt.cpp
const std::vector<Piece>& RewardPieces();     // RewardArt.cpp

}  // namespace platform::art
