#include "motion/Draggable.h"

#include "engine/Log.h"

void Draggable::OnBeginDrag() { engine::Log::Write("OnBeginDrag"); }

void Draggable::OnDrag(engine::Vec3 pointerWorldPosition) {
  gameObject()->setPosition({pointerWorldPosition.x, pointerWorldPosition.y, 0});
}

void Draggable::OnEndDrag(DropZone* zoneUnderPointer) {
  engine::Log::Write("OnEndDrag");
  if (!zoneUnderPointer) return;
  draggableParent = zoneUnderPointer->gameObject();
  zoneLife_ = zoneUnderPointer->life();
}

// A stored zone that has been destroyed since no longer counts: its object is gone.
bool Draggable::canDrop() const { return draggableParent != nullptr && !zoneLife_.expired(); }
