#pragma once

#include "drive/commands.h"
#include "engine/render/image.h"

namespace drive {

/// One picture of a contact sheet. What is transparent in it shows the sheet's backdrop.
struct Tile {
  engine::Image image;
  std::string label;
};

/// Registers a way to `preview` a kind of content. Models and templates that none of them takes are photographed.
struct Previewer {
  /// Gives no tiles for content of another kind. It is called during a run, with graphics ready. `count` is how many
  /// names share the sheet: one that is alone can be shown big and from several sides.
  using Draw = std::vector<Tile> (*)(Driver& driver, const std::string& name, std::size_t count);

  explicit Previewer(Draw draw);
};

}  // namespace drive
