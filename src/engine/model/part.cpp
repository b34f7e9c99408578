/*
 * Reads one part of a model from its node, along with the shape that it may hold. Read splits the
 * entries into the part's own fields and the rest; the rest must name a shape, which ReadShape
 * looks for among the kinds of all families. Check, registered to run after the fields are read,
 * holds limits that placement relies on.
 */
#include "engine/model/part.h"

#include "engine/base/text/text.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

constexpr int kMostCopies = 200;

const std::vector<ShapeKind>& ShapeKinds() {
  // Built at the first call, so it needs no order of initialisation among files.
  static const std::vector<ShapeKind> kinds = [] {
    std::vector<ShapeKind> all;
    for (const auto& family : {BoxShapes(), TurnedShapes(), BallShapes(), TubeShapes(), OutlineShapes()}) {
      all.insert(all.end(), family.begin(), family.end());
    }
    return all;
  }();
  return kinds;
}

}  // namespace

void Part::Fade::Describe(Schema<Fade>& schema) {
  schema.RequiredFields<&Fade::to, &Fade::over>();
  schema.Fields<&Fade::axis>();
}

void Part::Bend::Describe(Schema<Bend>& schema) {
  schema.RequiredFields<&Bend::to, &Bend::over>();
  schema.Fields<&Bend::axis>();
}

void Part::Repeat::Describe(Schema<Repeat>& schema) {
  schema.RequiredFields<&Repeat::count>();
  schema.Fields<&Repeat::step, &Repeat::turn>();
}

void Part::Describe(Schema<Part>& schema) {
  schema.Fields<&Part::parts, &Part::mirror, &Part::joint, &Part::repeat, &Part::ring, &Part::on, &Part::forward,
                &Part::at, &Part::yaw, &Part::rotate, &Part::scale>();
  schema.Fields<&Part::color, &Part::gloss, &Part::glow, &Part::pattern, &Part::shadow, &Part::faceted, &Part::fade,
                &Part::bend, &Part::detail, &Part::trim, &Part::hidden>();
  schema.AfterRead<&Part::Check>();
}

void Part::Read(const Node& node, ReadContext context) {
  std::vector<Node::Entry> own;
  std::vector<Node::Entry> ofShape;
  for (const Node::Entry& entry : node.Entries()) {
    // A whole model that is taken in with `from` brings its type along.
    if (entry.key != "asset") (TypeOf<Part>().FindField(entry.key) ? own : ofShape).push_back(entry);
  }
  // The own fields come first, because Check sets `where`, which the shape's node takes on the
  // next line.
  TypeOf<Part>().Read(this, Node::Map(std::move(own), node.Where()), context);
  if (!ofShape.empty()) ReadShape(Node::Map(std::move(ofShape), where));
}

void Part::ReadShape(const Node& fields) {
  std::vector<std::string_view> known;
  for (const ShapeKind& kind : ShapeKinds()) {
    // The first kind whose key is there reads all the entries, so the order of the families
    // matters if two are.
    if (fields.Find(kind.key)) {
      shape = kind.read(fields);
      return;
    }
    known.push_back(kind.key);
  }
  for (const FieldInfo& field : TypeOf<Part>().fields) known.push_back(field.name);
  const Node::Entry& first = fields.Entries().front();
  first.Fail(fmt::format("'{}' is no shape, nor a field of a group{}", first.key, Suggestion(first.key, known)));
}

void Part::Check(const Node& node) {
  where = node.Where();
  if (std::min(ring, repeat.count) < 1 || std::max(ring, repeat.count) > kMostCopies) {
    node.Fail("a part can have 1 to {} copies", kMostCopies);
  }
  // Empty means not placed on a ball; otherwise placement reads the first two values unchecked.
  if (on.size() == 1 || on.size() > 3) node.Fail("'on' is [yaw, pitch] or [yaw, pitch, lift]");
  if (mirror.size() > 3) node.Fail("there are only three axes to mirror along");
  // Placement inverts the part's frame, which a scale of 0 would make impossible. Negative scales
  // pass.
  if (scale.x * scale.y * scale.z == 0) node.Fail("a scale cannot be 0");
  // Placement divides the tolerance and the cell size by it.
  if (detail <= 0) node.Fail("'detail' must be above 0");
}

}  // namespace engine
