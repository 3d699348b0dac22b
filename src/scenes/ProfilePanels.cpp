/*
 * Builds the profile popup in code, together with a statistics page and a picture path prompt that
 * lie over it as further children of the same layer. The builders create the widgets and hand
 * pointers to their labels and panels to UserProfileManager, MediaSelector and UserDP, while the
 * button handlers call back into those objects. All three layers are left hidden, and later clicks
 * switch them on and off. Handlers capture raw pointers, so the managers and the layers have to
 * live as long as the buttons do. The top bar and the "MenuController" object are looked up once,
 * during the build, so they must exist before it runs.
 */
#include "scenes/ProfilePanels.h"

#include <string>

#include "engine/ui/Widgets.h"
#include "progress/AvatarItem.h"
#include "progress/MediaSelector.h"
#include "progress/UserDP.h"
#include "progress/panels/UserProfileManager.h"
#include "scenes/SceneKit.h"
#include "scenes/ShellObjects.h"
#include "shell/LocalizedText.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using scenekit::image;
using scenekit::rect;
using shellobjects::keyedButton;
using shellobjects::keyedText;

namespace profilepanels {

namespace {

constexpr Color kCream{1, 0.95f, 0.85f, 1};
constexpr Vec2 kPanelSize{1500, 940};
constexpr Vec2 kTileSize{150, 150};

// A label whose text is set in code and whose font follows the language.
engine::Text* valueText(const std::string& name, GameObject* parent, Vec2 size, engine::Vec3 pos,
                        float fontSize, Color color, engine::TextAlign align = engine::TextAlign::Left) {
  engine::Text* t = scenekit::text(name, parent, size, pos, "", fontSize, color, true);
  t->alignment = align;
  t->wrap = false;
  t->gameObject()->AddComponent<LocalizedText>();
  return t;
}

// A tile: the ring tinted when chosen, the picture inside it.
GameObject* tileTemplate(const std::string& name) {
  GameObject* tile = GameObject::CreateTemplate(name);
  tile->setSize(kTileSize);
  image(tile, "ring");
  // 150 less 22 gives a picture of 128, which leaves 11 units of the ring showing on each side.
  GameObject* picture = rect("Picture", tile, {kTileSize.x - 22, kTileSize.y - 22});
  image(picture, "")->raycastTarget = false;
  auto* item = tile->AddComponent<AvatarItem>();
  tile->AddComponent<engine::Button>()->onClick.AddListener(item, &AvatarItem::onClick);
  return tile;
}

// The add-picture tile (and, cloned with a picture, the player's own tile): a
// "+" in the ring until a picture is put in.
GameObject* addTileTemplate() {
  GameObject* tile = tileTemplate("AddAvatarTile");
  // Clear until a picture is put in.
  tile->FindChild("Picture")->GetComponent<engine::Image>()->color = Color(1, 1, 1, 0);
  GameObject* plus = rect("AddMark", tile, {kTileSize.x - 22, kTileSize.y - 22});
  scenekit::text("Sign", plus, kTileSize, {0, 6, 0}, "+", 96, scenekit::kGoldText, true);
  return tile;
}

// Makes the prompt in which a picture's path is typed and gives its panel and field to `media`.
// Ending the edit and pressing Open both lead to OnClickPathDone. The handlers read the panel and
// field through `media` when they run, so it does not matter that both are assigned after the
// handlers are added.
GameObject* buildPathField(GameObject* layer, MediaSelector* media) {
  GameObject* cover = rect("PathLayer", layer, scenekit::kCanvasSize);
  image(cover, "", Color(0, 0, 0, 0.55f));
  GameObject* box = rect("PathBox", cover, {1200, 360});
  image(box, "popup/panel");
  keyedText("Prompt", box, {1060, 60}, {0, 110, 0}, "picture_path", 36, Color::white(), true);
  GameObject* field = rect("PathField", box, {1060, 76}, {0, 20, 0});
  auto* input = field->AddComponent<engine::InputField>();
  input->characterLimit = 1024;
  // An edit can also end once the prompt is closed, so the path is taken only while the panel is
  // still active.
  input->onEndEdit.AddListener([media](const std::string&) {
    if (media->pathPanel && media->pathPanel->activeSelf()) media->OnClickPathDone();
  });
  keyedButton("OpenButton", box, {300, 96}, {-170, -110, 0}, "open_picture", "button/green", 36)
      ->onClick.AddListener([media] { media->OnClickPathDone(); });
  keyedButton("CancelButton", box, {300, 96}, {170, -110, 0}, "cancel", "button/red", 36)
      ->onClick.AddListener([media] {
        // Focus is dropped before the panel goes, so a hidden field is not left holding it.
        if (media->pathField) media->pathField->focused = false;
        media->pathPanel->SetActive(false);
      });
  media->pathPanel = cover;
  media->pathField = input;
  cover->SetActive(false);
  return cover;
}

// The statistics page over the profile: "won / played" by table and mode,
// then the figures of every deal in two columns.
GameObject* buildStatisticsPage(GameObject* profileLayer, UserProfileManager* profile) {
  GameObject* panel = scenekit::popup("StatisticsLayer", profileLayer, kPanelSize, "");
  // Fetches the popup's title as the first text under the panel. Doing it before other labels are
  // added leaves nothing else to be found.
  shellobjects::localize(panel->GetComponentInChildren<engine::Text>(), "statistics");
  // The popup call returns the inner panel. Its parent is what gets shown and hidden, so that
  // everything around the panel goes with it.
  GameObject* layer = panel->parent();
  scenekit::iconButton("CloseButton", panel, {92, 92}, {kPanelSize.x / 2 - 70, kPanelSize.y / 2 - 70, 0},
                       "icon/close")
      ->onClick.AddListener([layer] { layer->SetActive(false); });

  // The columns of the tables' grid: the table, then Hide and Katte.
  constexpr float kTableX = -360, kModeX[2] = {120, 470};
  // Rows are centred at x 20 in the panel, and their children are placed relative to the row,
  // hence the "- kGridX" below. The Hide value sits at 120 - 20 = 100 in its row, which is 120 in
  // the panel, right under its heading.
  constexpr float kGridX = 20, kGridWidth = 1220;
  keyedText("TableHeading", panel, {380, 56}, {kTableX, 180, 0}, "stats_table", 34, kCream, true)->alignment =
      engine::TextAlign::Left;
  const char* modeKeys[2] = {"mode_hide", "mode_katte"};
  for (int mode = 0; mode < 2; ++mode) {
    const std::string column = mode == 0 ? "Hide" : "Katte";
    keyedText(column + "Heading", panel, {330, 56}, {kModeX[mode], 180, 0}, modeKeys[mode], 34, kCream, true);
    keyedText(column + "Hint", panel, {330, 40}, {kModeX[mode], 136, 0}, "stats_won_played", 26, kCream);
  }
  const char* tableKeys[3] = {"players_4", "players_6", "players_8"};
  for (int table = 0; table < 3; ++table) {
    // The rows fall at y 72, 6 and -60. Being 58 high in steps of 66, they keep a gap of 8.
    const float y = 72 - 66.0f * float(table);
    GameObject* line = rect("Table" + std::to_string(4 + 2 * table), panel, {kGridWidth, 58}, {kGridX, y, 0});
    image(line, "", scenekit::kPlate)->raycastTarget = false;
    keyedText("Caption", line, {380, 54}, {kTableX - kGridX, 0, 0}, tableKeys[table], 32, kCream)->alignment =
        engine::TextAlign::Left;
    // The first index of statsTables follows tableKeys (4, 6, 8 players) and the second follows
    // modeKeys (Hide, then Katte). Reordering either list would put figures under the wrong
    // caption.
    for (int mode = 0; mode < 2; ++mode)
      profile->statsTables[table][mode] =
          valueText(mode == 0 ? "Hide" : "Katte", line, {330, 54}, {kModeX[mode] - kGridX, 0, 0}, 36,
                    scenekit::kGoldText, engine::TextAlign::Center);
  }

  // `value` points at the profile's own label pointer, so the loop can store each new label
  // straight into its field.
  const struct {
    const char* name;
    const char* key;
    engine::Text** value;
  } figures[] = {{"MindikotsFor", "stats_mindikots_for", &profile->statsMindikotsFor},
                 {"MindikotsAgainst", "stats_mindikots_against", &profile->statsMindikotsAgainst},
                 {"TensPerDeal", "stats_tens_per_deal", &profile->statsTensPerDeal},
                 {"LongestRun", "stats_longest_run", &profile->statsLongestRun},
                 {"CoinsWon", "stats_coins_won", &profile->statsCoinsWon},
                 {"CoinsLost", "stats_coins_lost", &profile->statsCoinsLost}};
  // The first three figures go left and the rest right. For i = 4, x is 320 and y is -150 - 70 =
  // -220. The bound of 6 must match the length of `figures`.
  for (int i = 0; i < 6; ++i) {
    const float x = i < 3 ? -300 : 320, y = -150 - 70.0f * float(i % 3);
    GameObject* line = rect(figures[i].name, panel, {600, 58}, {x, y, 0});
    image(line, "", scenekit::kPlate)->raycastTarget = false;
    keyedText("Caption", line, {400, 54}, {-90, 0, 0}, figures[i].key, 30, kCream)->alignment =
        engine::TextAlign::Left;
    *figures[i].value =
        valueText("Value", line, {180, 54}, {200, 0, 0}, 34, scenekit::kGoldText, engine::TextAlign::Right);
  }
  layer->SetActive(false);
  return layer;
}

}  // namespace

// Builds the whole profile on `canvas`, fills in the widget pointers of `profile`, and returns the
// function that shows the layer. Neither argument is checked for null.
std::function<void()> BuildProfilePanel(GameObject* canvas, UserProfileManager* profile) {
  GameObject* panel = scenekit::popup("ProfileLayer", canvas, kPanelSize, "");
  shellobjects::localize(panel->GetComponentInChildren<engine::Text>(), "profile");
  GameObject* layer = panel->parent();
  profile->profilePanel = layer;
  scenekit::iconButton("CloseButton", panel, {92, 92}, {kPanelSize.x / 2 - 70, kPanelSize.y / 2 - 70, 0},
                       "icon/close")
      ->onClick.AddListener([layer] { layer->SetActive(false); });

  // The avatar, large, on the left.
  GameObject* avatar = rect("Avatar", panel, {250, 250}, {-520, 130, 0});
  profile->myProfileImage = image(avatar, "avatar/0");
  profile->myProfileImage->raycastTarget = false;
  // The ring is 276 against the picture's 250, so it reaches 13 units past each edge.
  image(rect("Ring", avatar, {276, 276}), "ring", scenekit::kGoldText)->raycastTarget = false;

  // The name, with its edit field in the same place.
  keyedText("NameCaption", panel, {300, 50}, {-160, 220, 0}, "profile_name", 32, kCream)->alignment =
      engine::TextAlign::Left;
  profile->nameText = valueText("Name", panel, {600, 70}, {10, 160, 0}, 46, Color::white());
  GameObject* nameInput = rect("NameInput", panel, {600, 80}, {10, 160, 0});
  auto* field = nameInput->AddComponent<engine::InputField>();
  field->characterLimit = 20;
  profile->nameInput = nameInput;
  // Saving happens here, and an edit that ends after the input was hidden is ignored.
  field->onEndEdit.AddListener([profile](const std::string&) {
    if (profile->nameInput->activeSelf()) profile->EditName();
  });
  // Save does not call EditName itself; it ends the edit and leaves the rest to the listener
  // above. This button and the edit button have the same offset of 420 from parents at the same
  // spot, so one takes the other's place.
  keyedButton("SaveNameButton", nameInput, {200, 80}, {420, 0, 0}, "save_name", "button/green", 32)
      ->onClick.AddListener([field] { field->EndEdit(); });
  nameInput->SetActive(false);
  // The edit button goes with the name: hidden while the field is open.
  keyedButton("EditNameButton", profile->nameText->gameObject(), {200, 80}, {420, 0, 0}, "edit_name",
              "button/blue", 32)
      ->onClick.AddListener([profile, field] {
        // The stored name is put in first, so editing starts from the current one; the field takes
        // focus last, after OnClickNameEdit has run.
        field->text = UserProfileManager::_userName;
        profile->OnClickNameEdit();
        field->focused = true;
      });

  // Balance and counts.
  const struct {
    const char* name;
    const char* key;
    float y;
    engine::Text** value;
  } rows[] = {{"Balance", "balance", 60, &profile->totalCoins},
              {"Played", "played", -10, &profile->gamesPlayed},
              {"Won", "won", -80, &profile->gamesWon}};
  for (const auto& row : rows) {
    GameObject* line = rect(row.name, panel, {600, 60}, {70, row.y, 0});
    image(line, "", scenekit::kPlate)->raycastTarget = false;
    keyedText("Caption", line, {300, 54}, {-130, 0, 0}, row.key, 32, kCream)->alignment =
        engine::TextAlign::Left;
    *row.value =
        valueText("Value", line, {300, 54}, {140, 0, 0}, 36, scenekit::kGoldText, engine::TextAlign::Right);
  }
  // Its parent is the profile layer rather than the panel, so it is hidden whenever the profile
  // is.
  GameObject* statsLayer = buildStatisticsPage(layer, profile);
  keyedButton("StatisticsButton", panel, {260, 100}, {555, -10, 0}, "statistics", "button/blue", 32)
      ->onClick.AddListener([profile, statsLayer] {
        // Refreshed on each opening, before the page appears, so that old figures are not shown.
        profile->UpdateStatistics();
        statsLayer->SetActive(true);
      });
  // The coin belongs to the Balance row by position alone: its y of 60 repeats that row's y and
  // has to move with it.
  image(rect("Coin", rect("BalanceCoin", panel, {48, 48}, {-70, 60, 0}), {44, 44}), "coin")->raycastTarget =
      false;
  keyedButton("FreeCoinsButton", panel, {300, 100}, {-520, -110, 0}, "free_coins", "button/gold", 32)
      ->onClick.AddListener([profile] { profile->RewardWatchVideoAd(); });

  // The avatar tiles along the bottom.
  keyedText("ChooseAvatar", panel, {1200, 50}, {0, -195, 0}, "choose_avatar", 34, Color::white(), true);
  // Tiles 150 wide with 36 between them fit up to seven: 7 * 150 + 6 * 36 = 1266 of the 1300
  // units. An eighth would need 1452.
  GameObject* tiles = rect("AvatarTiles", panel, {1300, kTileSize.y}, {0, -310, 0});
  auto* row = tiles->AddComponent<engine::LayoutGroup>();
  row->spacing = 36;
  row->fitToWidth = false;

  // Created without the profile layer as its parent, so hiding the profile does not switch the
  // MediaSelector off.
  GameObject* gallery = GameObject::Create("Gallery");
  auto* media = gallery->AddComponent<MediaSelector>();
  buildPathField(layer, media);

  // The avatar tiles are made when the scene's components wake (the
  // MediaSelector's first, then UserDP's).
  GameObject* controller = GameObject::Find("MenuController");
  // Without the controller or its UserDP the profile is still built, but the tile strip gets no
  // templates and stays unconnected.
  if (UserDP* dp = controller ? controller->GetComponent<UserDP>() : nullptr) {
    dp->avatarTemplate = tileTemplate("AvatarTile");
    dp->addNewAvatarTemplate = addTileTemplate();
    dp->content = tiles;
    dp->onAddPicture.AddListener(media, &MediaSelector::OnClickLoadImage);
  }
  layer->SetActive(false);

  const auto open = [layer] { layer->SetActive(true); };
  // The top bar's avatar and name open the profile.
  for (const char* path : {"TopBar/Avatar", "TopBar/UserName"}) {
    // A label missing from the canvas is skipped, and one that already has a button keeps it as it
    // is, so a click does not gain a second action.
    if (GameObject* g = canvas->FindChild(path)) {
      if (g->GetComponent<engine::Button>()) continue;
      // Clear: the label keeps its look, its whole box takes the click.
      if (!g->GetComponent<engine::Image>()) image(g, "", Color(0, 0, 0, 0.001f));
      g->AddComponent<engine::Button>()->onClick.AddListener(open);
    }
  }
  // The caller gets the same function the top bar uses, so every way in shows the same layer.
  return open;
}

}  // namespace profilepanels
