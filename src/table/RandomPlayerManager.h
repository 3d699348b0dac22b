#pragma once
// The computer players' names and avatars: the name table, split at commas,
// and one avatar index per bot, drawn without repetition (a bot with avatar d
// shows name d).
#include <string>
#include <vector>

#include "engine/Component.h"

class RandomPlayerManager : public engine::Component {
 public:
  // 82 comma-separated entries: four "-" for the human's avatars, then the
  // bots' names.
  std::string playerNamesString;

  static inline std::vector<std::string> playerNames;
  // The avatar index of each bot (N - 1 entries).
  static inline std::vector<int> dp;

 protected:
  void Start() override;

 private:
  // The name table playerNames was split from.
  static inline std::string splitFrom_;
};
