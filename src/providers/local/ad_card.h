/*
 * Stands in for a full-screen ad with a timed card whose events tell its owner when it is
 * finished, clicked or closed.
 */
#pragma once

#include "engine/content/schema.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/picture.h"

namespace providers {

/// The placeholder for a full-screen ad. It counts down in real time.
class AdCard : public engine::Component {
 public:
  static void Describe(engine::Schema<AdCard>& schema);

  // Has to be above zero, since the progress bar divides by it.
  float seconds = 1;
  engine::Ref<engine::Label> countdown;
  engine::Ref<engine::Picture> progress;
  engine::Ref<engine::SceneObject> whileRunning;
  engine::Ref<engine::SceneObject> whenFinished;

  engine::Event<> Finished;
  engine::Event<> Clicked;
  engine::Event<> Closed;

  bool IsFinished() const { return shownFor_ >= seconds; }

  void ClickAd() { Clicked.Raise(); }
  void CloseAd();

 private:
  // Draws the starting state before the first frame has counted any time.
  void OnEnable() override { ShowTime(); }
  void OnFrame(float) override;
  void ShowTime();

  float shownFor_ = 0;
};

}  // namespace providers
