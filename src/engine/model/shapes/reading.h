/*
 * Turns a node into a shape of the wanted type, and holds the size check and colour conversion
 * that shapes share.
 */
#pragma once

#include "engine/content/schema.h"
#include "engine/model/shapes/shape.h"

namespace engine {

template <class T>
std::unique_ptr<Shape> ReadShape(const Node& fields) {
  auto shape = std::make_unique<T>();
  ReadValue(*shape, fields, {});
  return shape;
}

// A size that may be 0 is passed with a tiny amount added.
inline void RequirePositive(std::initializer_list<float> sizes, const Node& node) {
  if (std::min(sizes) <= 0) node.Fail("sizes must be above 0");
}

/// A colour as vertices hold it.
inline Vec4 Linear(Color color) { return {color.Rgb() * color.Rgb(), color.a}; }

}  // namespace engine
