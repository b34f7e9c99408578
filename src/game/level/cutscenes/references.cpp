/*
 * Keeps a registry from names to scene objects, through which timelines reach things that are
 * created while the level is being built. The authored list is turned into a lookup by Init, and
 * GetReference reads only that lookup. Layouts then fill in their own objects through
 * EnvReferences as they start.
 */
#include "game/level/cutscenes/references.h"

namespace game {

const Registered<References, EnvReferences> registered;

void References::GOBReference::Describe(Schema<GOBReference>& schema) {
  schema.RequiredFields<&GOBReference::name>();
  schema.Fields<&GOBReference::gameObject>();
  schema.Shorthand<&GOBReference::name>();
}

void References::Describe(Schema<References>& schema) { schema.Fields<&References::references>(); }

void References::Init() {
  allRefs_.clear();
  for (const GOBReference& entry : references) {
    // emplace keeps the first entry: if Door is listed twice, the first object stays and the
    // second is only logged.
    if (!allRefs_.emplace(EnumName(entry.name), entry.gameObject).second)
      Log::Error("{} lists {} twice", DebugName(), entry.name);
  }
}

void References::SetReference(ReferenceNames name, Ref<SceneObject> object) {
  for (GOBReference& entry : references) {
    if (entry.name == name) entry.gameObject = object;
  }
}

void References::SetReference(const std::string& name, Ref<SceneObject> object) {
  // A name that Init did not enter is ignored, so the authored list must contain every name that
  // is to be filled later.
  if (const auto known = allRefs_.find(name); known != allRefs_.end()) known->second = object;
}

Ref<SceneObject> References::GetReference(const std::string& name) const {
  const auto known = allRefs_.find(name);
  return known == allRefs_.end() ? nullptr : known->second;
}

void EnvReferences::Describe(Schema<EnvReferences>& schema) {
  schema.Fields<&EnvReferences::type, &EnvReferences::references, &EnvReferences::_references>();
}

void EnvReferences::OnStart() {
  Object().name = EnumName(type);
  for (const GOBReference& entry : references) {
    // An explicit registry has its list changed, while the shared one has its lookup changed and
    // so answers with the new object at once.
    if (_references) {
      _references->SetReference(entry.name, entry.gameObject);
    } else {
      References::Instance().SetReference(EnumName(entry.name), entry.gameObject);
    }
  }
}

}  // namespace game
