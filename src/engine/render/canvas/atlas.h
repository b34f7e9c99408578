#pragma once

#include <functional>
#include <list>
#include <map>

#include "engine/render/canvas/bitmap.h"
#include "engine/render/canvas/skyline.h"
#include "engine/render/gl/texture.h"

namespace engine {

/// A piece of a texture, and the area that it shows. Without a texture it is plain white.
struct Patch {
  const gl::Texture* texture = nullptr;
  Area uv;
  Area area;
};

/// Keeps painted sprites and glyphs on a few large textures, so that a whole panel is one draw call.
class Atlas {
 public:
  using Key = std::array<std::uint64_t, 5>;

  /// Whether what is found is drawn now, or painted ahead of its showing.
  enum class Use { Now, Ahead };

  /// `paint` is called if the key is new. Its bitmap must have a clear edge.
  const Patch& Find(const Key& key, const std::function<Bitmap()>& paint, Use use = Use::Now);

  /// Of what has been painted under keys that differ from `key` at most in the number at `varying`, such as a density,
  /// the patch whose number there is nearest, a larger one before a smaller; null if there is none. It counts as drawn.
  const Patch* Nearest(const Key& key, std::size_t varying);

  /// Between drawings: forgets a large picture that has not been drawn for a while, unless it was painted ahead and has
  /// yet to show, and everything once too much has gathered.
  void Trim();

 private:
  /// A large picture has a page of its own, which goes with it.
  struct Page {
    gl::Texture texture;
    Skyline room;
    bool single = false;
    double drawnAt = 0;  ///< Real time; infinite while a picture painted ahead waits to show.
  };

  struct Entry {
    Patch patch;
    Page* page = nullptr;
  };

  Entry Add(const Bitmap& bitmap);
  /// The page and corner where a picture of that size goes, on a new page if none has room.
  std::pair<Page*, glm::ivec2> Place(glm::ivec2 size);
  static void Stamp(Page& page, Use use);

  std::map<Key, Entry> entries_;
  std::list<Page> pages_;
  long texels_ = 0;  ///< Of all pages.
};

}  // namespace engine
