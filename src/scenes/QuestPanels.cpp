/*
 * Builds the three popups as objects hidden under the canvas and wires each to a component on the
 * separate root `boards`, so hiding a popup leaves its component active. The quest and achievement
 * boards share buildBoard, which hands the component its list, its popup layer, a row template and
 * an empty column. The calendar has its cells made up front instead and receives pointers to their
 * parts. The top bar's entries come last, because their tap actions capture the finished
 * components.
 */
#include "scenes/QuestPanels.h"

#include <string>
#include <vector>

#include "content/QuestCatalogue.h"
#include "engine/ui/Widgets.h"
#include "progress/panels/AchievementInterface.h"
#include "progress/panels/AchievemetItem.h"
#include "progress/panels/DailyQuest.h"
#include "progress/panels/DailyReward.h"
#include "scenes/RewardEntry.h"
#include "scenes/SceneKit.h"
#include "scenes/ShellObjects.h"
#include "shell/LocalizedText.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using scenekit::image;
using scenekit::rect;
using shellobjects::keyedButton;
using shellobjects::keyedText;

namespace {

constexpr Color kCream{1, 0.95f, 0.85f, 1};
constexpr Vec2 kRowSize{1180, 100};
constexpr float kRowSpacing = 8;

// A popup layer with its keyed title and a close button; returns the panel.
GameObject* board(const std::string& name, GameObject* canvas, Vec2 size, const std::string& titleKey,
                  const std::string& hintKey) {
  // The popup is made with an empty title and its label is given a key at once. The lookup takes a
  // label found under the panel, so it has to run while the title is the only one there, before
  // the hint is added.
  GameObject* panel = scenekit::popup(name, canvas, size, "");
  shellobjects::localize(panel->GetComponentInChildren<engine::Text>(), titleKey);
  GameObject* layer = panel->parent();
  // Under the header band (the panel's top quarter).
  keyedText("Hint", panel, {size.x - 200, 48}, {0, size.y * 0.25f - 40, 0}, hintKey, 30, kCream);
  // The button's centre sits 70 in from the top right corner. On a 1300 x 680 panel that is (580,
  // 270), and with half of 92 taken off, 24 units stay free at both edges.
  scenekit::iconButton("CloseButton", panel, {92, 92}, {size.x / 2 - 70, size.y / 2 - 70, 0}, "icon/close")
      ->onClick.AddListener([layer] { layer->SetActive(false); });
  // The layer is switched, not the panel, so the dimming picture goes with it. Callers get the
  // panel to add children to and reach the layer through its parent().
  layer->SetActive(false);
  return panel;
}

// A label whose font follows the language; its text is set in code.
engine::Text* plainText(const std::string& name, GameObject* parent, Vec2 size, Vec3 pos, float fontSize,
                        Color color, bool bold, engine::TextAlign align = engine::TextAlign::Center) {
  // Unlike keyedText, this adds the LocalizedText without setting a key on it.
  engine::Text* t = scenekit::text(name, parent, size, pos, "", fontSize, color, bold);
  t->alignment = align;
  t->gameObject()->AddComponent<LocalizedText>();
  return t;
}

// One row of a board: picture, title and description, progress, reward and
// the claim button.
GameObject* rowTemplate(const std::string& name, const std::string& icon) {
  GameObject* t = GameObject::CreateTemplate(name);
  t->setSize(kRowSize);
  // The row's pictures are taken out of raycasts so that they cannot catch a tap meant for the
  // claim button.
  image(t, "", Color(0.04f, 0.05f, 0.08f, 0.6f))->raycastTarget = false;
  auto* item = t->AddComponent<AchievemetItem>();
  // Child positions count from the row's centre, so its left edge is -590. The 84-wide icon
  // centred 56 further in covers -576 to -492, and the two text lines start at -480.
  const float left = -kRowSize.x / 2;
  image(rect("Icon", t, {84, 84}, {left + 56, 0, 0}), icon)->raycastTarget = false;
  item->achivementName = plainText("Name", t, {560, 48}, {left + 390, 22, 0}, 32, Color::white(), true,
                                   engine::TextAlign::Left);
  item->description =
      plainText("Description", t, {560, 40}, {left + 390, -24, 0}, 26, kCream, false, engine::TextAlign::Left);
  GameObject* progress = rect("Progress", t, {150, 60}, {140, 0, 0});
  image(progress, "", scenekit::kPlate)->raycastTarget = false;
  item->condition = plainText("Condition", progress, {140, 52}, {}, 32, Color::white(), true);
  image(rect("Coin", t, {48, 48}, {244, 0, 0}), "coin")->raycastTarget = false;
  item->rewardText =
      plainText("Reward", t, {130, 52}, {335, 0, 0}, 32, scenekit::kGoldText, true, engine::TextAlign::Left);
  // The first caption key comes from the item class, so this builder and the class share one
  // constant. The centre at 498 leaves 12 units between the button and the row's right edge.
  item->claim = keyedButton("ClaimButton", t, {160, 80}, {kRowSize.x / 2 - 92, 0, 0}, AchievemetItem::kClaimKey,
                            "button/green", 30);
  item->claim->onClick.AddListener(item, &AchievemetItem::claimAchivement);
  return t;
}

// The rows' column under the board's hint.
GameObject* rowColumn(GameObject* panel, int rows, float top) {
  // Gaps lie only between rows, hence rows - 1: three rows take 3 * 100 + 2 * 8 = 316.
  const float height = float(rows) * kRowSize.y + float(rows - 1) * kRowSpacing;
  // `top` is the column's upper edge while a position names the centre, so half the height comes
  // off. With top 100 and three rows the centre is at -58 and the lower edge at -216.
  GameObject* content = rect("Content", panel, {kRowSize.x, height}, {0, top - height / 2, 0});
  auto* layout = content->AddComponent<engine::LayoutGroup>();
  layout->horizontal = false;
  layout->spacing = kRowSpacing;
  return content;
}

// A board of `Board` showing `list`, `rows` rows below `top`.
template <class Board>
Board* buildBoard(GameObject* canvas, GameObject* boards, const std::string& name, Vec2 size,
                  const std::string& key, const std::vector<AchievementSystem::Achievement>& list,
                  const std::string& icon, int rows, float top) {
  // The hint's key is derived from the title's, "daily_quests" giving "daily_quests_hint", so a
  // new board needs both keys in the translation table.
  GameObject* panel = board(name + "Popup", canvas, size, key, key + "_hint");
  // The compiler matches `Board` by member name: any class used here must have achivement,
  // AchievementBoard, AchivementTemplate and Content.
  auto* b = boards->AddComponent<Board>();
  b->achivement = list;
  b->AchievementBoard = panel->parent();
  b->AchivementTemplate = rowTemplate(name + "Row", icon);
  b->Content = rowColumn(panel, rows, top);
  return b;
}

DailyRewardCalendar* buildCalendar(GameObject* canvas, GameObject* boards) {
  GameObject* panel = board("DailyRewardPopup", canvas, {1560, 840}, "daily_reward", "calendar_hint");
  auto* calendar = boards->AddComponent<DailyRewardCalendar>();
  calendar->days = CalendarWeek();
  calendar->panel = panel->parent();

  GameObject* week = rect("Week", panel, {1420, 330}, {0, -10, 0});
  // The cells are created without a position and left to the layout group. With a width of 184 and
  // spacing of 20, one starts 204 after the last.
  week->AddComponent<engine::LayoutGroup>()->spacing = 20;
  for (int i = 0; i < DailyRewardCalendar::kWeek; ++i) {
    DailyRewardCalendar::DayCell cell;
    // Object names count from 1 while the list counts from 0, so "Day1" is cells[0].
    cell.root = rect("Day" + std::to_string(i + 1), week, {184, 320});
    image(cell.root, "calendar/cell")->raycastTarget = false;
    // The frame is 16 larger than the cell both ways, so it shows 8 units beyond each edge.
    cell.today = rect("Today", cell.root, {200, 336});
    image(cell.today, "calendar/today")->raycastTarget = false;
    cell.dayLabel = plainText("DayLabel", cell.root, {164, 50}, {0, 124, 0}, 30, Color::white(), true);
    cell.picture = image(rect("Picture", cell.root, {128, 128}, {0, 14, 0}), "calendar/coins-1");
    cell.picture->raycastTarget = false;
    image(rect("Coin", cell.root, {40, 40}, {-52, -104, 0}), "coin")->raycastTarget = false;
    cell.amount = plainText("Amount", cell.root, {112, 48}, {26, -104, 0}, 30, scenekit::kGoldText, true,
                            engine::TextAlign::Left);
    // Shares the picture's centre and is created after it, so the mark lies over the picture.
    cell.taken = rect("Taken", cell.root, {110, 110}, {0, 14, 0});
    image(cell.taken, "calendar/taken")->raycastTarget = false;
    // The cell holds pointers, so the copy in the list refers to the same objects. The order of
    // adding is the order of the days.
    calendar->cells.push_back(cell);
  }
  calendar->claimButton =
      keyedButton("CollectButton", panel, {380, 112}, {0, -300, 0}, "calendar_collect", "button/gold", 38);
  calendar->claimButton->onClick.AddListener(calendar, &DailyRewardCalendar::Claim);

  // The window that shows what a claim gave.
  GameObject* window = scenekit::popup("DailyRewardWindow", canvas, {760, 560}, "");
  shellobjects::localize(window->GetComponentInChildren<engine::Text>(), "daily_reward");
  GameObject* windowLayer = window->parent();
  calendar->rewardWindow = windowLayer;
  image(rect("Glow", window, {300, 300}, {0, 20, 0}), "glow")->raycastTarget = false;
  calendar->rewardPicture = image(rect("Picture", window, {180, 180}, {0, 20, 0}), "calendar/coins-1");
  calendar->rewardText = plainText("Message", window, {640, 64}, {0, -110, 0}, 38, scenekit::kGoldText, true);
  keyedButton("OkButton", window, {260, 100}, {0, -200, 0}, "ok", "button/green", 36)
      ->onClick.AddListener([windowLayer] { windowLayer->SetActive(false); });
  windowLayer->SetActive(false);

  boards->AddComponent<DailyRewardHandler>()->calendar = calendar;
  return calendar;
}

}  // namespace

void BuildQuestPanels(GameObject* canvas) {
  GameObject* boards = GameObject::Create("QuestBoards");
  auto* quests = buildBoard<DailyQuest>(canvas, boards, "DailyQuest", {1300, 680}, "daily_quests", QuestPool(),
                                       "quest/scroll", 3, 100);
  // The column grows with the number of definitions but the panel does not: from 180 down to its
  // lower edge at -500 there are 680 units, enough for six rows (640) and not for seven (748).
  auto* achievements =
      buildBoard<AchievementInterface>(canvas, boards, "Achievements", {1300, 1000}, "achievements",
                                       AchievementDefinitions(), "quest/trophy", int(AchievementDefinitions().size()), 180);
  DailyRewardCalendar* calendar = buildCalendar(canvas, boards);

  // The bar must exist before this runs. Without it the boards are still built, but they get no
  // entries.
  GameObject* bar = canvas->FindChild("TopBar");
  if (!bar) return;
  // Whatever its name suggests, OnClose is what a tap on this entry runs. The badge asks through
  // the static instance and reads as not ready when there is none.
  rewardentry::BuildRewardEntry(
      bar, 2, "QuestsButton", "quests", [quests] { quests->OnClose(); },
      [] { return DailyQuest::instance && DailyQuest::instance->HasClaimable(); });
  rewardentry::BuildRewardEntry(
      bar, 3, "AchievementsButton", "achievements", [achievements] { achievements->OnClose(); },
      [] { return AchievementInterface::instance && AchievementInterface::instance->HasClaimable(); });
  rewardentry::BuildRewardEntry(
      bar, 4, "DailyRewardButton", "calendar", [calendar] { calendar->Open(); },
      [] { return DailyRewardCalendar::instance && DailyRewardCalendar::instance->CanClaim(); });
}
