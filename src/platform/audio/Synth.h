#pragma once
// The game's sound effects, synthesised by the project: short, pleasant and
// distinct. Clip names are the names of the game's sound ids ("CardDeal1",
// "CardDeal2", "CardPull", "CardPut", "CardShuffleCut", "GameWin", "GameLoose",
// "CoinCollect", "Ding", "MagicChestFull", "CardFlick", "GameDeclare",
// "ChipCollect", "GameAward", "ScorePoint", "DiamondSparkle").
#include <cstdint>
#include <string>
#include <vector>

namespace platform::audio {

// Mono 16-bit samples of the clip at `sampleRate`; empty for an unknown name.
std::vector<int16_t> Synthesize(const std::string& clip, int sampleRate = 44100);

std::vector<std::string> ClipNames();

}  // namespace platform::audio
