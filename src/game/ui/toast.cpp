/*
 * Shows messages by raising the alpha of one of two canvas groups: the toast hides itself after a
 * delay, while the layer stays up.
 */
#include "game/ui/toast.h"

namespace game {
namespace {

const Registered<Toast> registered;

}  // namespace

void Toast::Describe(Schema<Toast>& schema) {
  schema.RequiredFields<&Toast::toast_Text, &Toast::_canvasGroupToast, &Toast::_canvasGroupLayer,
                        &Toast::activityIndicator, &Toast::layerUnlockMessage, &Toast::layer_Text>();
}

Toast& Toast::current() {
  // OnCreate fills instance_ while the object is being made, so the next line can use it.
  if (!*instance_) Instantiate("Toast");
  return **instance_;
}

void Toast::OnCreate() {
  *instance_ = this;
  _canvasGroupToast->alpha = 0;
  _canvasGroupLayer->alpha = 0;
  Object().KeepAcrossLoads();
}

void Toast::Show(const std::string& message, float hideDelay, bool) {
  toast_Text->text = message;
  _canvasGroupToast->alpha = 1;
  ShowAfresh(_canvasGroupToast);
  // Otherwise the timer of an earlier message would cut this one short: shown a second after it, a
  // 1.5 second message would last half a second.
  pendingHide_.Kill();
  pendingHide_ = tween::After(this, hideDelay, [this] { Hide(); }).InRealTime();
}

void Toast::Hide() { _canvasGroupToast->alpha = 0; }

// A bool as second argument picks this overload; the text alone picks the other.
void Toast::Show(const std::string& message, bool) {
  layer_Text->text = message;
  _canvasGroupLayer->alpha = 1;
  ShowAfresh(layerUnlockMessage);
}

}  // namespace game
