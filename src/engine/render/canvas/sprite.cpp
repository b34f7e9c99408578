/*
 * Reads sprites from content, checks their layers, and answers what the painter and the drawing
 * code ask of them. ReadValue decides what a written value means: nothing, a sprite asset or one
 * written in place, or a bare emoji or model, for which it makes a sprite and keeps it for the
 * next reader. Sprite::Named takes the same path, so names in code and in content mean the same.
 */
#include "engine/render/canvas/sprite.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/content/library.h"
#include "engine/content/schema.h"
#include "engine/render/canvas/font.h"

namespace engine {
namespace {

const Registered<Sprite> registered;

/// The sprites that stand for a bare emoji or model.
PerRun<std::map<std::string, Ref<Sprite>>> implied;

// A first byte above 0x7F begins a character outside ASCII in UTF-8. The cast matters where char
// is signed, as such bytes would be negative there.
bool IsEmojiName(const std::string& name) { return !name.empty() && static_cast<unsigned char>(name[0]) > 0x7F; }

bool NamesSprite(const Node& name) {
  const Node* type = Content::Library().Get(name.Text(), name.Where()).Find("asset");
  return type && type->Text() == "Sprite";
}

Ref<Sprite> Load(const Node& node) {
  return Content::LoadAsset(node, typeid(Sprite), &Content::IsA<Sprite>).As<Sprite>();
}

}  // namespace

void Sides::Read(const Node& node, ReadContext context) {
  if (!node.IsList() || node.Items().size() != 2) return ReadValue(widths, node, context);
  Vec2 both;
  ReadValue(both, node, context);
  // [4, 2] becomes 4, 2, 4, 2: left, bottom, right, top.
  widths = Vec4(both, both);
}

void SpriteLayer::Describe(Schema<SpriteLayer>& schema) {
  using Self = SpriteLayer;
  schema.Fields<&Self::shape, &Self::emoji, &Self::model, &Self::yaw, &Self::pitch, &Self::fromHeight, &Self::sprite,
                &Self::at, &Self::size, &Self::inset, &Self::roll>();
  schema.Fields<&Self::radius, &Self::thickness, &Self::tips, &Self::waist, &Self::bend, &Self::points>();
  schema.Fields<&Self::color, &Self::gradient, &Self::blur, &Self::outline, &Self::outlineColor, &Self::lip,
                &Self::lipColor, &Self::gloss, &Self::shadow, &Self::shadowColor>();
  schema.Shorthand<&Self::sprite>();
  schema.AfterRead<&Self::Check>();
}

void SpriteLayer::Check(const Node& node) const {
  if (color.empty()) node.Fail("a layer needs a colour");
  if (tips < 2) node.Fail("there must be at least 2 tips");
  if (size && (size->x <= 0 || size->y <= 0)) node.Fail("a size must be above zero");
  // An empty `shape` equals neither value, so `*shape` is read only when there is one.
  if ((shape == Shape::Polygon || shape == Shape::Line) && points.size() < 2) node.Fail("a {} needs points", *shape);
  if (!emoji.empty() && !Font::IsEmoji(DecodeUtf8(emoji)[0])) node.Fail("there is no emoji '{}'", emoji);
  if (!model.empty()) Content::Library().Get(model, node.Where());
  // Counts the sources, of which there must be exactly one. A node with `layers` is let off, since
  // its own layer may be empty.
  if (shape.has_value() + !emoji.empty() + !model.empty() + static_cast<bool>(sprite) != 1 && !node.Find("layers")) {
    node.Fail("a layer needs one of shape, emoji, model and sprite");
  }
}

void Sprite::Describe(Schema<Sprite>& schema) {
  schema.Extends<SpriteLayer>();
  schema.Fields<&Sprite::layers>();
}

Ref<Sprite> Sprite::Named(const std::string& name) {
  Ref<Sprite> named;
  ReadValue(named, Node::Scalar(name), {});
  return named;
}

// The pointers lead into this sprite and its `layers`, so they hold only while the sprite lives
// and that list is unchanged.
std::vector<const SpriteLayer*> Sprite::AllLayers() const {
  std::vector<const SpriteLayer*> all;
  if (shape || IsPicture()) all.push_back(this);
  for (const SpriteLayer& layer : layers) all.push_back(&layer);
  return all;
}

std::optional<float> Sprite::SliceBorder(Vec2 drawnSize) const {
  constexpr float kGlossReach = 40;
  float border = 2;
  for (const SpriteLayer* layer : AllLayers()) {
    // An empty `shape` also differs from Box, so pictures are refused here too.
    if (size || layer->size || layer->shape != Shape::Box || layer->roll != 0 || layer->gradient != Gradient::Down) {
      return std::nullopt;
    }
    const Vec4 sides = layer->inset.widths;
    const float corner = std::min({layer->radius, drawnSize.x / 2, drawnSize.y / 2});
    // Corner and rim overlap, so the wider counts, while what shifts or spreads the box is added.
    // Radius 12, outline 3 and shadow 6 on 100 x 40 give max(12, 3) + 6 = 18.
    const float inner = std::max(corner, layer->outline + layer->thickness + (layer->gloss > 0 ? kGlossReach : 0));
    border = std::max(border, inner + std::max({sides.x, sides.y, sides.z, sides.w}) + glm::length(layer->at) +
                                  layer->lip + layer->shadow + layer->blur);
  }
  return border;
}

void ReadValue(Ref<Sprite>& value, const Node& node, ReadContext) {
  if (node.IsNull()) {
    // The emoji test comes before NamesSprite, so an emoji is never looked up in the library.
    value = nullptr;
  } else if (!node.IsScalar() || (!IsEmojiName(node.Text()) && NamesSprite(node))) {
    value = Load(node);
  } else {
    // References into a std::map survive later insertions, so this one holds even if loading adds
    // other names. If loading throws, the entry stays null and the next read tries again.
    Ref<Sprite>& known = (*implied)[node.Text()];
    if (!known) known = Load(Node::Null(node.Where()).With(IsEmojiName(node.Text()) ? "emoji" : "model", node));
    value = known;
  }
}

}  // namespace engine
