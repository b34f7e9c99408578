#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/text/names.h"

/// The outside services. Each answers on the main thread, and never before the next frame.
namespace providers {

struct Error {
  int code = 0;
  std::string message;
};

using Properties = std::map<std::string, std::string>;

/// The interface to one service, whose implementation is chosen anew for each run.
template <class Service>
class Provider {
 public:
  virtual ~Provider() = default;

  static void Use(std::unique_ptr<Service> service) { *current_ = std::move(service); }

  static Service& Current() {
    if (!*current_) throw std::logic_error("nothing provides " + engine::TypeName(typeid(Service)));
    return **current_;
  }

 private:
  static inline engine::PerRun<std::unique_ptr<Service>> current_;
};

}  // namespace providers
