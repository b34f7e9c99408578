/*
 * Merges user overrides into a tree of defaults and looks settings up in the result by dotted
 * path. The merged tree is shared for the run, so Use must come before the first Get.
 */
#include "engine/device/settings.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/base/text/text.h"

namespace engine {
namespace {

PerRun<Node> settings;

/// Asking `value` for what the default is throws if it is something else.
void CheckKind(const Node& fallback, const Node& value) {
  // A default of "12" asks for a number and one of "true" for a bool; what is neither these nor a
  // list is text.
  if (fallback.IsList()) {
    value.Items();
  } else if (fallback.Text() == "true" || fallback.Text() == "false") {
    value.Bool();
  } else if (ParseNumber<double>(fallback.Text())) {
    value.Number();
  } else {
    value.Text();
  }
}

Node Overridden(Node defaults, const Node& overrides) {
  for (const Node::Entry& entry : overrides.Entries()) {
    const Node* fallback = defaults.Find(entry.key);
    if (!fallback) {
      std::vector<std::string_view> known;
      for (const Node::Entry& other : defaults.Entries()) known.push_back(other.key);
      entry.Fail(fmt::format("unknown setting '{}'{}", entry.key, Suggestion(entry.key, known)));
    }
    // Maps skip this check, since the recursion below checks their entries.
    if (!fallback->IsMap()) CheckKind(*fallback, entry.value);
    defaults = defaults.With(entry.key, fallback->IsMap() ? Overridden(*fallback, entry.value) : entry.value);
  }
  return defaults;
}

}  // namespace

void Settings::Use(const Node& defaults, const Node& overrides) { *settings = Overridden(defaults, overrides); }

const Node& Settings::Get(std::string_view path) {
  const Node* setting = &*settings;
  for (const std::string_view key : Split(path, '.')) setting = &setting->At(key);
  return *setting;
}

}  // namespace engine
