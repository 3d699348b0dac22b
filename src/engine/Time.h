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
  // Game time runs at real time × time scale × pace. Pausing sets the time
  // scale to 0 and resuming back to 1; the pace (1 unless set; 0 or less
  // reads as 1) stays through both.
  static float pace();
  static void setPace(float pace);
  static int64_t frameCount();
};

}  // namespace engine
