#pragma once
// The shared instance of a screen controller. A component calls MakeSingleton
// in Awake: the first one becomes `instance`; a later one destroys its own
// object. The instance is cleared when that component is destroyed.
//
//   class Board : public engine::Component, public engine::Singleton<Board> {
//     void Awake() override { MakeSingleton(this); }
//   };
//   Board::instance->...
#include "engine/GameObject.h"

namespace engine {

template <class T>
class Singleton {
 public:
  static inline T* instance = nullptr;

 protected:
  // Returns false (and destroys the object of `self`) when an instance exists.
  static bool MakeSingleton(T* self) {
    if (instance && instance != self) {
      GameObject::Destroy(self->gameObject());
      return false;
    }
    instance = self;
    base_ = self;
    return true;
  }
  ~Singleton() {
    if (base_ == this) {
      instance = nullptr;
      base_ = nullptr;
    }
  }

 private:
  static inline Singleton* base_ = nullptr;
};

}  // namespace engine
