/*
 * Lists a material's fields for the schema, and uses that same list to find a field by name at run
 * time. The four getters and setters all go through Property, so a field that is not listed in
 * Describe cannot be reached by name either.
 */
#include "engine/render/material.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<Material> registered;

template <class Value>
Value& Property(const Material& material, std::string_view name) {
  const FieldInfo* field = TypeOf<Material>().FindField(name == "_Transparency" ? "opacity" : name);
  // The type has to match exactly: GetFloat("color") throws just as an unknown name does.
  if (!field || *field->type != typeid(Value)) {
    throw std::invalid_argument(fmt::format("a material has no {} called '{}'", TypeName(typeid(Value)), name));
  }
  // The cast lets one lookup serve getters and setters; the const getters only read through it.
  return *static_cast<Value*>(field->address(const_cast<Material*>(&material)));
}

}  // namespace

void Material::Describe(Schema<Material>& schema) {
  using Self = Material;
  schema.Fields<&Self::color, &Self::paint, &Self::opacity, &Self::grey, &Self::glow, &Self::rim, &Self::unlit,
                &Self::additive, &Self::onTop, &Self::order, &Self::texture, &Self::textureColor, &Self::textureSize,
                &Self::textureOffset>();
}

float Material::GetFloat(std::string_view name) const { return Property<float>(*this, name); }

void Material::SetFloat(std::string_view name, float value) { Property<float>(*this, name) = value; }

Color Material::GetColor(std::string_view name) const { return Property<Color>(*this, name); }

void Material::SetColor(std::string_view name, Color value) { Property<Color>(*this, name) = value; }

// `order` and the other texture fields are left out, since they change nothing on a solid material
// without a motif.
bool Material::IsPlain() const {
  return IsSolid() && color == kWhite && paint.a == 0 && grey == 0 && glow == 0 && !rim && texture == Motif::None;
}

}  // namespace engine
