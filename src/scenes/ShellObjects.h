#pragma once
// What every scene built in code shares: the scene controller (made once and
// kept for the run), a translation manager and a sound player per scene, and
// labels that look their text up by key.
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"

class Admanager;
class SceneController;

namespace shellobjects {

// The kept scene controller with its loading overlay; made when none exists.
SceneController* EnsureSceneController();
// The kept advertising component with the secondary network's adapters on its
// object; made when none exists.
Admanager* EnsureAdmanager();
// The translation manager (filled with the translation table) and the sound
// player of the scene being built.
void AddSceneServices();
// The interface canvas of a scene with its full-size background, tagged for
// the scene controller and showing the chosen background art.
engine::GameObject* CanvasWithBackground();
// The picture of the stored background and of the stored table; the first
// one when the stored index is not one of the pictures (the scene controller
// then leaves it as it is).
std::string BackgroundPicture();
std::string TablePicture();
// Makes `label` show the text of `key` in the chosen language, with its font.
engine::Text* localize(engine::Text* label, const std::string& key);
// A keyed label, as scenekit::text.
engine::Text* keyedText(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                        engine::Vec3 pos, const std::string& key, float fontSize = 36,
                        engine::Color color = engine::Color::white(), bool bold = false);
// A button with a keyed label, as scenekit::button.
engine::Button* keyedButton(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                            engine::Vec3 pos, const std::string& key,
                            const std::string& sprite = "button/gold", float fontSize = 40);
// Gives every label under `root` whose text is one of `keys`' English texts
// that key (labels built with their English words, localised in one pass).
void localizeLabels(engine::GameObject* root, const std::vector<std::pair<std::string, std::string>>& keys);
// The label inside a button made by scenekit::button.
engine::Text* buttonLabel(engine::Button* button);

}  // namespace shellobjects
