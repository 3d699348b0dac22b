#pragma once
// The achievements board, and the one call by which any feature advances an
// achievement or quest counter (`Increment`). The board shows one row
// (`AchievemetItem`, cloned from `AchivementTemplate` under `Content`) per
// definition of `achivement`, in list order, and is rebuilt when the menu
// loads and whenever a counter moves while it lives. The records are
// `AchievementRecords`'.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "progress/rules/Achievement.h"

class AchievemetItem;

class AchievementInterface : public engine::Component {
 public:
  static inline AchievementInterface* instance = nullptr;
  static inline AchievementInterface*& _instance = instance;

  std::vector<AchievementSystem::Achievement> achivement;
  engine::GameObject* AchievementBoard = nullptr;
  engine::GameObject* AchivementTemplate = nullptr;
  engine::GameObject* Content = nullptr;

  // Adds 1 to the counter `id` (dropped while it has no record), then
  // rebuilds the boards that are alive.
  static void Increment(std::string_view id);
  // Takes 10 off the counter `id` (not below 0) and marks it unclaimed.
  static void Decrement(std::string_view id);
  // The stored record text (see AchievementRecords).
  static std::string recordText(int32_t progress, bool isClaimed);

  void SetUpAchivement();
  // Shows the board when hidden, hides it when shown.
  void OnClose();
  // A row of this board is done and not claimed yet (the menu's badge).
  virtual bool HasClaimable() const;
  // The rows shown now, in order.
  const std::vector<AchievemetItem*>& rows() const { return rows_; }

 protected:
  void Awake() override;
  void Start() override { SetUpAchivement(); }
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Destroys the rows and builds one per definition of `list`; a row that
  // finds its goal reached marks its definition done.
  void buildBoard(std::vector<AchievementSystem::Achievement>& list);
  static bool anyClaimable(const std::vector<AchievementSystem::Achievement>& list);
  // Makes `self` the shared instance in `slot`; a second one destroys its
  // own object.
  template <class T>
  bool makeShared(T*& slot, T* self) {
    if (slot && slot != self) {
      engine::GameObject::Destroy(gameObject());
      return false;
    }
    slot = self;
    return true;
  }

 private:
  std::vector<AchievemetItem*> rows_;
};
