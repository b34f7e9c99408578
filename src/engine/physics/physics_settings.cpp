/*
 * Reads gravity and the layer matrix, then files the matrix by layer index, so that Meet needs two
 * array lookups and no names.
 */
#include "engine/physics/physics_settings.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<PhysicsSettings> registered;

}  // namespace

void PhysicsSettings::Describe(Schema<PhysicsSettings>& schema) {
  schema.Fields<&PhysicsSettings::gravity, &PhysicsSettings::ignores>();
  schema.AfterRead<&PhysicsSettings::IndexLayers>();
}

void PhysicsSettings::IndexLayers(const Node& node) {
  for (const auto& [name, mask] : ignores) {
    const std::optional<Layer> layer = Layer::Find(name);
    if (!layer) node.Fail("there is no layer \"{}\"", name);
    // Written for the named layer only: Meet looks from both sides.
    ignored_[layer->index] = mask;
  }
}

}  // namespace engine
