#pragma once
// The player's own picture from the device gallery. The gallery is not
// reachable here yet: showing the stored picture only notes the request.
#include "engine/ui/Widgets.h"

class MediaSelector {
 public:
  MediaSelector() = delete;
  // Shows the stored gallery picture in `userImage`.
  static void SetUserProfilePic(engine::Image* userImage);
};
