#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/math/color.h"
#include "engine/base/math/curve.h"
#include "engine/content/content.h"
#include "engine/content/object_builder.h"
#include "engine/content/types.h"

/// How each type of field is written in content. A class that is none of these either has a Describe, or reads itself
/// with a member `void Read(const Node&, ReadContext)`.
namespace engine {

void ReadValue(bool& value, const Node& node, ReadContext);
void ReadValue(int& value, const Node& node, ReadContext);
void ReadValue(float& value, const Node& node, ReadContext);
void ReadValue(double& value, const Node& node, ReadContext);
void ReadValue(std::string& value, const Node& node, ReadContext);
void ReadValue(Node& value, const Node& node, ReadContext);

/// [x, y, z], or one number for all.
void ReadValue(Vec2& value, const Node& node, ReadContext);
void ReadValue(Vec3& value, const Node& node, ReadContext);
void ReadValue(Vec4& value, const Node& node, ReadContext);

/// [pitch, yaw, roll].
void ReadValue(Quat& value, const Node& node, ReadContext);

/// FF7A70, or a name from the content "Theme/Colors". Either may be followed by an opacity: `ink 40%`.
void ReadValue(Color& value, const Node& node, ReadContext);

/// [[time, value], ...], or one number for a level line.
void ReadValue(Curve& value, const Node& node, ReadContext);

void ReadValue(Layer& value, const Node& node, ReadContext);

/// A layer, a list of layers, `all`, or `{except: ...}`.
void ReadValue(LayerMask& value, const Node& node, ReadContext);

void ReadValue(Template& value, const Node& node, ReadContext context);

int ReadEnumerator(const Node& node, const Enumerators& enumerators, const std::type_info& type);

/// A colour of the theme, for code.
Color NamedColor(const std::string& name);

template <class T>
const TypeInfo& TypeOf();

template <class T>
void ReadValue(Ref<T>& value, const Node& node, ReadContext context);
template <class T>
void ReadValue(std::optional<T>& value, const Node& node, ReadContext context);
template <class T>
void ReadValue(std::vector<T>& values, const Node& node, ReadContext context);
template <class T, std::size_t Count>
void ReadValue(std::array<T, Count>& values, const Node& node, ReadContext context);
template <class Key, class T, class Order>
void ReadValue(std::map<Key, T, Order>& values, const Node& node, ReadContext context);

template <class T>
void ReadValue(T& value, const Node& node, ReadContext context) {
  if constexpr (ScopedEnum<T>) {
    value = static_cast<T>(ReadEnumerator(node, Enumerators::Of<T>(), typeid(T)));
  } else if constexpr (requires { value.Read(node, context); }) {
    value.Read(node, context);
  } else {
    TypeOf<T>().Read(&value, node, context);
  }
}

template <class T>
void ReadValue(Ref<T>& value, const Node& node, ReadContext context) {
  if (node.IsNull()) {
    value = nullptr;
  } else if constexpr (std::derived_from<T, Asset>) {  // NOLINT(bugprone-branch-clone): the branches left out are empty
    value = Content::LoadAsset(node, typeid(T), &Content::IsA<T>).template As<T>();
  } else if constexpr (std::derived_from<T, Transform>) {
    value = ReadObject(node, context);
  } else {
    value = Ref(ReadComponent(node, context, typeid(T), &Content::IsA<T>)).template As<T>();
  }
}

template <class T>
void ReadValue(std::optional<T>& value, const Node& node, ReadContext context) {
  value.reset();
  if (!node.IsNull()) ReadValue(value.emplace(), node, context);
}

/// A list of one may be written without its brackets.
template <class T>
void ReadValue(std::vector<T>& values, const Node& node, ReadContext context) {
  const std::span<const Node> items = node.IsScalar() || node.IsMap() ? std::span(&node, 1) : node.Items();
  values.clear();
  values.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) ReadValue(values[i], items[i], context);
}

template <class T, std::size_t Count>
void ReadValue(std::array<T, Count>& values, const Node& node, ReadContext context) {
  if (node.Items().size() != Count) node.Fail("expected a list of {}", Count);
  for (std::size_t i = 0; i < Count; ++i) ReadValue(values[i], node.Items()[i], context);
}

template <class Key, class T, class Order>
void ReadValue(std::map<Key, T, Order>& values, const Node& node, ReadContext context) {
  values.clear();
  for (const Node::Entry& entry : node.Entries()) {
    Key key{};
    ReadValue(key, Node::Scalar(entry.key, entry.where), context);
    ReadValue(values[key], entry.value, {context.owner, entry.key});
  }
}

}  // namespace engine
