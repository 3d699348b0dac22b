/*
 * Hands the tapped tile's id to UserDP while its instance exists.
 */
#include "progress/AvatarItem.h"

#include "progress/UserDP.h"

void AvatarItem::onClick() {
  if (UserDP::instance) UserDP::instance->setDp(id);
}
