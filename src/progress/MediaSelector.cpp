#include "progress/MediaSelector.h"

#include "engine/Log.h"

void MediaSelector::SetUserProfilePic(engine::Image* userImage) {
  engine::Log::Write(userImage ? "SetUserProfilePic: no gallery picture to show"
                               : "SetUserProfilePic: no target image");
}
