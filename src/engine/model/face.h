#pragma once

#include "engine/base/text/node.h"
#include "engine/scene/component.h"

namespace engine {

enum class Mood { Neutral, Happy, Laugh, Sly, Angry, Shocked, Suspicious, Cry, Dizzy, Asleep, Disgust };

/// Shows the one child of its object that is named after the mood, and blinks now and then.
class Face : public Component {
 public:
  static void Describe(Schema<Face>& schema);

  Mood mood = Mood::Neutral;
  Ref<SceneObject> eyelids;  ///< Shown over the eyes for the length of a blink.
  std::vector<Mood> unblinking;

  void SetMood(Mood next);

 private:
  void Prepare(const Node& node);
  void OnEnable() override { Show(); }
  void OnLateFrame(float dt) override;
  void Show();

  std::optional<Mood> shown_;
  float untilEyesOpen_ = 0;  ///< Seconds to the end of the next blink.
};

}  // namespace engine
