#pragma once

#include "engine/content/types.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The sleeping tree that `definition` describes, with every field and reference set.
std::unique_ptr<SceneObject> BuildObject(std::string name, const Node& definition);

/// The object that a field names, or defines in place, while a tree is being built.
SceneObject& ReadObject(const Node& node, ReadContext context);

/// The same for a component of that object. "Name#label" picks one of several of a type.
Component& ReadComponent(const Node& node, ReadContext context, const std::type_info& wanted,
                         const std::function<bool(Component&)>& fits);

}  // namespace engine
