/*
 * Builds a template that is a screen panel, runs frames until it has settled and gives back one
 * screenshot. The static previewer registers DrawPanel at start-up, and an empty result passes the
 * name on to the next drawer.
 */
#include "drive/preview.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"

namespace drive {
namespace {

using namespace engine;

constexpr int kFramesToSettle = 90;

bool IsPanel(SceneObject& subject) {
  if (Rect::Find(subject)) return true;
  return std::ranges::any_of(subject.Children(), [](const Ref<SceneObject>& child) {
    const Ref<Canvas> canvas = child->GetComponent<Canvas>();
    return canvas && canvas->space == Canvas::Space::Screen;
  });
}

/// The whole screen, once the panel has popped in.
std::vector<Tile> DrawPanel(Driver& driver, const std::string& name, std::size_t) {
  if (driver.Content().Get(name).Find("asset")) return {};
  std::unique_ptr<SceneObject> subject = Template(name).Build();
  if (!IsPanel(*subject)) return {};

  const Ref<SceneObject> holder = SceneObject::Create("Preview");
  if (!subject->GetComponentInChildren<Canvas>(Include::Hidden)) holder->AddComponent<Canvas>();
  holder->Adopt(std::move(subject))->SetActive(true);
  for (int frame = 0; frame < kFramesToSettle; ++frame) FrameLoop::RunFrame(Driver::kFrameSeconds);
  Tile tile{Graphics::Screenshot(), name};
  // The panel's own code has run for all those frames and may have destroyed the holder, so the
  // reference is tested first.
  if (holder) holder->Destroy();
  // Clears the panel away now, so that the next name starts without it.
  FrameLoop::RunDestruction();
  return {tile};
}

const Previewer previewer(DrawPanel);

}  // namespace
}  // namespace drive
