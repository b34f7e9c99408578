#pragma once

namespace game {

/// A scene is loaded by its member's name. Day to Night, Halloween and Christmas light a level.
enum class Scenes { Intro, MainMenu, GamePlay, Day, Evening, Night, Customization, Halloween, Christmas };

}  // namespace game
