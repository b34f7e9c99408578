/*
 * Converts nodes into the values that fields hold, with one ReadValue overload per type. Compound
 * forms are built from simpler ones: a curve from a list of Vec2, a mask from a list of layers, a
 * rotation from three angles. Colours are hex digits or names from the palette asset, which is
 * itself read through the same overload. Bad input fails on the node it came from, often with a
 * suggestion drawn from the known names.
 */
#include "engine/content/values.h"

#include <algorithm>

#include "engine/base/text/text.h"
#include "engine/content/library.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

const std::string kPaletteName = "Theme/Colors";

/// The named colours. A colour may be written by the name of one above it.
struct Palette : Asset {
  static void Describe(Schema<Palette>& schema) { schema.Fields<&Palette::colors>(); }

  struct Colors : std::map<std::string, Color, std::less<>> {
    void Read(const Node& node, ReadContext) {
      for (const Node::Entry& entry : node.Entries()) {
        Color color;
        ReadValue(color, entry.value, {});
        // Each colour goes in before the next entry is read, since a later one may refer to it. A
        // repeated name keeps its first colour.
        emplace(entry.key, color);
      }
    }
  } colors;
};

const Registered<Palette> registered;

// A single number fills all the components, so 2 gives (2, 2, 2) for a Vec3, while a list must
// have exactly `Size` items.
template <int Size>
void ReadVector(glm::vec<Size, float>& value, const Node& node) {
  if (!node.IsScalar() && (!node.IsList() || node.Items().size() != Size))
    node.Fail("expected a list of {} numbers", Size);
  for (int i = 0; i < Size; ++i) value[i] = (node.IsScalar() ? node : node.Items()[i]).Float();
}

Color ReadOpaqueColor(std::string_view text, const Node& node) {
  std::uint32_t rgb = 0;
  // Six hex digits win over the palette, so an entry named `facade` would be read as a number. The
  // end check turns down text that is only partly hex, such as `12345g`.
  if (text.size() == 6 && std::from_chars(text.begin(), text.end(), rgb, 16).ptr == text.end())
    return Color::FromHex(rgb);

  std::vector<std::string_view> known;
  // Without a palette the name still ends in the error below, just with nothing to suggest.
  if (Content::Exists(kPaletteName)) {
    const Palette::Colors& colors = Content::Load<Palette>(kPaletteName)->colors;
    if (const auto found = colors.find(text); found != colors.end()) return found->second;
    for (const auto& [name, color] : colors) known.push_back(name);
  }
  node.Fail("unknown colour '{}'{}", text, Suggestion(text, known));
}

}  // namespace

void ReadValue(bool& value, const Node& node, ReadContext) { value = node.Bool(); }
void ReadValue(int& value, const Node& node, ReadContext) { value = node.Int(); }
void ReadValue(float& value, const Node& node, ReadContext) { value = node.Float(); }
void ReadValue(double& value, const Node& node, ReadContext) { value = node.Number(); }
void ReadValue(std::string& value, const Node& node, ReadContext) { value = node.IsNull() ? "" : node.Text(); }
void ReadValue(Node& value, const Node& node, ReadContext) { value = node; }
void ReadValue(Vec2& value, const Node& node, ReadContext) { ReadVector(value, node); }
void ReadValue(Vec3& value, const Node& node, ReadContext) { ReadVector(value, node); }
void ReadValue(Vec4& value, const Node& node, ReadContext) { ReadVector(value, node); }

void ReadValue(Quat& value, const Node& node, ReadContext) {
  // Ruled out here because ReadVector would take one number for all three angles.
  if (node.IsScalar()) node.Fail("expected [pitch, yaw, roll]");
  Vec3 angles;
  ReadVector(angles, node);
  value = FromEuler(angles);
}

void ReadValue(Color& value, const Node& node, ReadContext) {
  const std::string_view text = node.Text();
  const std::size_t space = text.find(' ');
  value = ReadOpaqueColor(text.substr(0, space), node);
  if (space == std::string_view::npos) return;
  // For `red 50%` the space is at 3 and the size is 7, which leaves 7 - 3 - 2 = 2 characters,
  // `50`. The last character is cut off unseen, so `red 50` would parse as 5 without the test for
  // a percent sign.
  const auto percent = ParseNumber<float>(text.substr(space + 1, text.size() - space - 2));
  if (!percent || !text.ends_with('%')) node.Fail("expected an opacity such as 50% in '{}'", text);
  // Multiplies, so 50% of a named colour that is already at 50% gives 0.25. Percentages beyond 0
  // to 100 are clamped.
  value.a *= Clamp01(*percent / 100);
}

void ReadValue(Curve& value, const Node& node, ReadContext) {
  std::vector<Vec2> keys;
  if (node.IsScalar()) {
    // A plain number is a curve with one key, at time 0.
    keys.emplace_back(0, node.Float());
  } else {
    ReadValue(keys, node, {});
  }
  // Equal times fail too, so the keys must rise strictly: 0, 1, 1 is turned down.
  if (std::ranges::adjacent_find(keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != keys.end()) {
    node.Fail("the times of a curve's keys must rise");
  }
  value = Curve(std::move(keys));
}

void ReadValue(Layer& value, const Node& node, ReadContext) {
  const std::vector<std::string>& known = LayersAndTags::Current().layers;
  const std::optional<Layer> layer = Layer::Find(node.Text());
  if (!layer) node.Fail("unknown layer '{}'{}", node.Text(), Suggestion(node.Text(), {known.begin(), known.end()}));
  value = *layer;
}

void ReadValue(LayerMask& value, const Node& node, ReadContext) {
  if (node.IsMap()) {
    ReadValue(value, node.At("except"), {});
    // Reads the exception as a mask of its own, then inverts it, so `{except: X}` covers the
    // layers other than X.
    value = ~value;
  } else if (node.IsScalar() && node.Text() == "all") {
    value = LayerMask::All();
  } else {
    std::vector<Layer> layers;
    ReadValue(layers, node, {});
    // Cleared first because the layers are merged into it, and a default set in code would
    // otherwise remain.
    value = {};
    for (const Layer layer : layers) value = value | LayerMask::Of(layer);
  }
}

void ReadValue(Template& value, const Node& node, ReadContext context) {
  if (node.IsNull()) {
    value = {};
  } else if (node.IsMap()) {
    // A template written in place has no name of its own, so it takes that of the field.
    value = Template(std::string(context.field), node);
    value.Build();  // Nothing else would find its faults before the game needs a copy.
  } else {
    // A document with an `asset` key describes an asset, so it is refused here, where the node
    // that named it can be blamed.
    if (Content::Library().Get(node.Text(), node.Where()).Find("asset")) node.Fail("'{}' is no object", node.Text());
    value = node.Text();
  }
}

int ReadEnumerator(const Node& node, const Enumerators& enumerators, const std::type_info& type) {
  if (const std::optional<int> value = enumerators.ValueOf(node.Text())) return *value;
  std::vector<std::string_view> known;
  for (const Enumerators::Member& member : enumerators.Members()) known.push_back(member.name);
  node.Fail("'{}' is no {}{}", node.Text(), TypeName(type), Suggestion(node.Text(), known));
}

// Goes through the reader for content, so `ff8000 50%` works as well as a palette name, and an
// unknown name fails in the same way.
Color NamedColor(const std::string& name) {
  Color color;
  ReadValue(color, Node::Scalar(name), {});
  return color;
}

}  // namespace engine
