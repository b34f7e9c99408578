#pragma once

#include <utility>

/// Thin owners of OpenGL ES objects. Make them only while drawing, and keep them in a component or a PerRun, so that
/// they die before the window does.
namespace engine::gl {

/// Owns the name of one GL object.
class Handle {
 public:
  Handle() = default;
  Handle(unsigned id, void (*release)(unsigned id)) : id_(id), release_(release) {}
  Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)), release_(other.release_) {}
  Handle& operator=(Handle other) noexcept {
    std::swap(id_, other.id_);
    std::swap(release_, other.release_);
    return *this;
  }
  ~Handle() {
    if (id_) release_(id_);
  }

  unsigned Id() const { return id_; }

 private:
  unsigned id_ = 0;
  void (*release_)(unsigned id) = nullptr;
};

}  // namespace engine::gl
