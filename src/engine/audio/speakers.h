#pragma once

#include <filesystem>
#include <utility>

#include "engine/base/math/math.h"

namespace engine {

class Sound;

/// The sound card. Until it is opened, and on a machine without one, everything here does nothing.
class Speakers {
 public:
  /// One sound being heard. It is cut off when this dies.
  class Voice {
   public:
    struct Settings {
      float seconds;  ///< Where it starts; from then on the card keeps its own time.
      float gain;
      float pitch;
      bool loop;
      bool paused;
      float range;
      Vec3 place;
    };

    Voice() = default;
    Voice(Voice&& other) noexcept : source_(std::exchange(other.source_, 0)) {}
    Voice& operator=(Voice other) noexcept {
      std::swap(source_, other.source_);
      return *this;
    }
    ~Voice();

    void Update(const Sound& sound, const Settings& settings);

    /// Lets go of it without cutting it off: the card lags a little behind the game's clock.
    void LetRingOut();

   private:
    unsigned source_ = 0;
  };

  /// For the rest of the run. `bakedFolder` holds a WAV file for each sound, by its content name.
  static void Open(const std::filesystem::path& bakedFolder);

  static void SetListener(Vec3 position, Quat rotation);
};

}  // namespace engine
