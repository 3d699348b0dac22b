#pragma once
// Frame time and the time scale. Game time advances by real time × time scale;
// a time scale of 0 freezes every game-time wait while real-time waits go on.
#include <cstdint>

namespace engine {

class Time {
 public:
  // Game seconds of the current frame (scaled).
  static float deltaTime();
  // Real seconds of the current frame.
  static float unscaledDeltaTime();
  // Game seconds since the engine started.
  static double time();
  // Real seconds since the engine started.
  static double realtimeSinceStartup();
  static float timeScale();
  static void setTimeScale(float scale);
  static int64_t frameCount();
};

}  // namespace engine
