#pragma once

#include <string>

#include "engine/device/preferences.h"

namespace game {

/// One key of the saved data, read and written like a field. A bool is stored as 1 or 0, and only 1 reads as true.
template <class T>
class Saved {
 public:
  explicit Saved(std::string key, T fallback = {}) : key_(std::move(key)), fallback_(std::move(fallback)) {}
  Saved(const Saved&) = delete;

  T Get() const {
    const engine::Preferences& store = engine::Preferences::Current();
    if constexpr (std::same_as<T, bool>) {
      return store.GetInt(key_, fallback_) == 1;
    } else {
      const T* value = std::get_if<T>(store.Find(key_));
      return value ? *value : fallback_;
    }
  }
  operator T() const { return Get(); }

  void operator=(T value) const {
    engine::Preferences::Current().Set(key_, std::conditional_t<std::same_as<T, bool>, int, T>(std::move(value)));
  }

  bool Exists() const { return engine::Preferences::Current().Has(key_); }
  void Delete() const { engine::Preferences::Current().Delete(key_); }

 private:
  std::string key_;
  T fallback_;
};

}  // namespace game
