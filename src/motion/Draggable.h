#pragma once
// Pointer dragging. The input layer calls OnBeginDrag, OnDrag for every drag
// event and OnEndDrag with the drop zone under the pointer at release (or
// none). The object follows the pointer and stays where it is let go.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

// A place a dragged object can be released over. A copy is a zone of its own.
class DropZone : public engine::Component {
 public:
  DropZone() = default;
  DropZone(const DropZone& o) : engine::Component(o) {}
  // Expires when this zone is destroyed.
  std::weak_ptr<const int> life() const { return life_; }

 private:
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

class Draggable : public engine::Component {
 public:
  // The object of the drop zone this object was last released over; empty at first.
  engine::GameObject* draggableParent = nullptr;

  // Writes "OnBeginDrag" to the debug log.
  void OnBeginDrag();
  // Puts the object's world position on the pointer, at depth z = 0.
  void OnDrag(engine::Vec3 pointerWorldPosition);
  // Writes "OnEndDrag" to the debug log; a release over a zone stores that
  // zone as draggableParent, a release elsewhere keeps the last one.
  void OnEndDrag(DropZone* zoneUnderPointer);
  // Whether a drop zone is stored and still exists.
  bool canDrop() const;

 private:
  std::weak_ptr<const int> zoneLife_;
};
