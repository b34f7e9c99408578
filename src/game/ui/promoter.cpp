#include "engine/device/device.h"
#include "game/core/prelude.h"

namespace game {

/// Lets a button open a web page.
class Promoter : public Component {
 public:
  static void Describe(Schema<Promoter>& schema) { schema.Operations<&Promoter::OpenURL>(); }

  void OpenURL(const std::string& url) { Device::OpenLink(url); }
};

namespace {

const Registered<Promoter> registered;

}  // namespace
}  // namespace game
