/*
 * Draws an animation clip as strips of still pictures, and registers this as a previewer. For each
 * strip the actor is built and posed once per picture, all poses are measured into one shot, and
 * only then are they photographed and destroyed.
 */
#include "drive/preview.h"
#include "engine/animation/poser.h"
#include "engine/render/studio.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"

namespace drive {
namespace {

using namespace engine;

constexpr int kPoses = 8;

/// Awake, so that its components show what the clip has set on them.
Ref<SceneObject> Posed(const Template& actor, const Clip& clip, float time) {
  std::unique_ptr<SceneObject> subject = actor.Build();
  Poser poser(*subject);
  // Fails on a channel that finds nothing to move in the actor, before anything is drawn.
  if (const Channel* missing = poser.FindMissing(clip)) Fail("{} has no '{}'", actor.Name(), missing->name);
  const ClipSample sample{&clip, time};
  poser.AddLayer({&sample, 1});
  poser.Apply();
  return SceneManager::ActiveScene().Adopt(std::move(subject));
}

void AddStrip(std::vector<Tile>& tiles, const Template& actor, const Clip& clip, float yaw) {
  // A fraction of the clip's length. A loop is divided by 8, as its end would repeat its start, so
  // it stops at 0.875; other clips are divided by 7 and show their very end.
  const auto timeOf = [&](int pose) { return static_cast<float>(pose) / (clip.loop ? kPoses : kPoses - 1); };
  std::vector<Ref<SceneObject>> poses;
  // One shot serves the whole strip, so the poses keep the same scale and place.
  Shot shot{.pixels = {200, 250}, .yaw = yaw, .pitch = 10, .margin = 0.01f, .groundShadow = true};
  for (int pose = 0; pose < kPoses; ++pose)
    shot.framed.Add(Studio::Measure(*poses.emplace_back(Posed(actor, clip, timeOf(pose)))));
  for (int pose = 0; pose < kPoses; ++pose) {
    const std::string label = pose == 0 ? std::string(clip.Name()) : fmt::format("{:.2f}", timeOf(pose) * clip.length);
    tiles.push_back({Studio::Photograph(*poses[pose], shot).Read(), label});
    poses[pose]->Destroy();
  }
  FrameLoop::RunDestruction();
}

std::vector<Tile> DrawStrips(Driver& driver, const std::string& name, std::size_t count) {
  const Node* asset = driver.Content().Get(name).Find("asset");
  if (!asset || asset->Text() != "Clip") return {};
  const Ref<Clip> clip = Content::Load<Clip>(name);
  std::vector<Tile> tiles;
  for (const std::string& actor : clip->actor) {
    AddStrip(tiles, actor, *clip, 40);
    // Among several assets a clip gets one strip of its first actor; alone, it shows each actor
    // from two sides.
    if (count > 1) break;
    AddStrip(tiles, actor, *clip, 90);
  }
  return tiles;
}

const Previewer previewer(DrawStrips);

}  // namespace
}  // namespace drive
