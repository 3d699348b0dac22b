/*
 * Passes clip requests to the installed backend and, when switched on, notes their names.
 */
#include "engine/Audio.h"

namespace engine {
namespace {

struct AudioState {
  std::shared_ptr<AudioBackend> backend;
  bool recording = false;
  std::vector<std::string> history;
};

AudioState& state() {
  static AudioState s;
  return s;
}

}  // namespace

void Audio::PlayClip(const std::string& clip, float volume) {
  auto& s = state();
  // Noted even without a backend. At 4096 names recording stops, keeping the earliest, until
  // ClearHistory makes room.
  if (s.recording && s.history.size() < 4096) s.history.push_back(clip);
  if (s.backend) s.backend->play(clip, volume);
}

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) { state().backend = std::move(backend); }
void Audio::RecordHistory(bool on) { state().recording = on; }
const std::vector<std::string>& Audio::history() { return state().history; }
void Audio::ClearHistory() { state().history.clear(); }

}  // namespace engine
