#include "drive/commands.h"
#include "engine/render/graphics.h"

namespace drive {
namespace {

using namespace engine;

void Screenshot(Call& call) {
  call.driver.App();
  call.driver.NeedGraphics();
  Graphics::Screenshot().SavePng(call.words[0]);
}

const Commands commands{{"screenshot FILE", Screenshot}};

}  // namespace
}  // namespace drive
