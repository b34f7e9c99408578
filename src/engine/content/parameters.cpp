/*
 * Expands parameters and loops in a tree of nodes, giving back new nodes and leaving the input as
 * it was. ApplyParameters gathers the values from arguments and defaults, then hands the document
 * to Substitute, which recurses through lists and maps. On the way Copies turns an `each` into one
 * set of values per copy, and SubstituteScalar fills in the text at the leaves, through MentionAt
 * and ValueOf, and works out arithmetic last.
 */
#include "engine/content/parameters.h"

#include <algorithm>
#include <utility>

#include "engine/base/text/text.h"
#include "engine/content/arithmetic.h"

namespace engine {
namespace {

// Bounds the copies of one item with its loops multiplied: `each: {i: 40, j: 30}` would make 1200
// and fails.
constexpr int kMaxRepeats = 1000;

/// A name as it follows a dollar sign: bare, or in brackets where letters follow.
struct Mention {
  std::string_view name;
  // Counts the dollar sign and brackets too: `$(size.0)px` has the name `size.0` and length 9.
  // Zero means that no mention starts here.
  std::size_t length = 0;
};

Mention MentionAt(std::string_view text) {
  if (text.starts_with("$(") && text.find(')') != std::string_view::npos) {
    return {text.substr(2, text.find(')') - 2), text.find(')') + 1};
  }
  // A bare name starts with a letter and runs over letters and digits, so `$size.0` mentions just
  // `size` and leaves `.0` as text. Reaching into a value takes brackets.
  if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) return {};
  const auto end = std::find_if(text.begin() + 1, text.end(), [](unsigned char c) { return !std::isalnum(c); });
  return {{text.begin() + 1, end}, static_cast<std::size_t>(end - text.begin())};
}

/// "size.0" and "look.color" reach into a list or a map, and "colors.$kind" looks something up in one.
const Node& ValueOf(std::string_view path, const Node& values, const Location& where) {
  const Node* value = &values;
  for (std::string_view name : Split(path, '.')) {
    // The inner name is looked up from the top of `values`, not in the value reached so far. With
    // `kind` set to `red`, `colors.$kind` means `colors.red`.
    if (name.starts_with('$')) name = ValueOf(name.substr(1), values, where).Text();
    const auto index = value->IsList() ? ParseNumber<std::size_t>(name) : std::nullopt;
    value = index && *index < value->Items().size() ? &value->Items()[*index] : value->Find(name);
    if (!value) throw DataError(where, fmt::format("unknown parameter '{}'", path));
  }
  return *value;
}

// Inserted text is not scanned again, so a dollar sign inside a value stays literal. `$$` gives
// one dollar sign, and a lone one that starts no mention is kept.
std::string Interpolate(std::string_view text, const Node& values, const Location& where) {
  std::string result;
  while (!text.empty()) {
    if (const Mention mention = MentionAt(text); mention.length > 0) {
      result += ValueOf(mention.name, values, where).Text();
      text.remove_prefix(mention.length);
    } else {
      result += text[0];
      text.remove_prefix(text.starts_with("$$") ? 2 : 1);
    }
  }
  return result;
}

bool IsArithmetic(const std::string& text) { return text.size() > 1 && text[0] == '='; }

/// Whether substituting leaves it as it is.
bool IsPlain(const std::string& text) { return !IsArithmetic(text) && text.find('$') == std::string::npos; }

Node SubstituteScalar(const Node& node, const Node& values) {
  const std::string& text = node.Text();
  if (IsPlain(text)) return node;
  // A mention that fills the whole scalar yields the node itself, so `$size` can become a list or
  // a map. Within longer text the value has to have a text.
  if (const Mention mention = MentionAt(text); mention.length == text.size()) {
    return ValueOf(mention.name, values, node.Where());
  }
  const std::string filled = Interpolate(text, values, node.Where());
  // The original text decides, not the filled one, so a value that happens to begin with `=` is
  // not calculated.
  if (!IsArithmetic(text)) return Node::Scalar(filled, node.Where());
  // Nine significant digits carry a float without loss, and a whole result stays bare: `=6 / 2`
  // becomes `3`.
  return Node::Scalar(fmt::format("{:.9g}", Calculate(filled.substr(1), node.Where())), node.Where());
}

/// The values for each copy of something that says `each: {i: 3}` or `each: {name: [a, b]}`; else just `values`.
std::vector<Node> Copies(const Node& node, const Node& values) {
  std::vector<Node> copies{values};
  const Node* each = node.Find("each");
  if (!each) return copies;
  for (const Node::Entry& loop : each->Entries()) {
    // Each loop multiplies the copies made so far, the first key varying slowest. The old ones are
    // moved out because `copies` is refilled meanwhile.
    for (const Node& outer : std::exchange(copies, {})) {
      // Substituting with `outer` lets a loop depend on an earlier one: `{i: 3, j: $i}` makes 0 +
      // 1 + 2 = 3 copies. A count of zero or an empty list makes the item vanish.
      const Node choices = Substitute(loop.value, outer);
      const int count = choices.IsScalar() ? choices.Int() : static_cast<int>(choices.Items().size());
      for (int i = 0; i < count; ++i) {
        const Node index = Node::Scalar(std::to_string(i), loop.where);
        copies.push_back(
            outer.With(loop.key, choices.IsScalar() ? index : choices.Items()[i]).With(loop.key + "Index", index));
        if (copies.size() > kMaxRepeats) loop.Fail(fmt::format("'each' makes more than {} copies", kMaxRepeats));
      }
    }
  }
  return copies;
}

}  // namespace

Node Substitute(const Node& node, const Node& values) {
  if (node.IsScalar()) return SubstituteScalar(node, values);
  if (node.IsList()) {
    std::vector<Node> items;
    for (const Node& item : node.Items()) {
      for (const Node& copy : Copies(item, values)) items.push_back(Substitute(item.Without("each"), copy));
    }
    return node.WithItems(std::move(items));
  }
  if (node.IsMap()) {
    std::vector<Node::Entry> entries;
    for (const auto& [key, value, where] : node.Entries()) {
      for (const Node& copy : Copies(value, values)) {
        // The key is filled in per copy, so `Slot$i` with `each: {i: 2}` gives `Slot0` and
        // `Slot1`.
        entries.push_back({IsPlain(key) ? key : SubstituteScalar(Node::Scalar(key, where), copy).Text(),
                           Substitute(value.Without("each"), copy), where});
      }
    }
    return node.WithEntries(std::move(entries));
  }
  return node;
}

Node ApplyParameters(const Node& document, const Node& arguments, const Location& askedAt) {
  const Node declared = document.Find("params") ? document.At("params") : Node();
  for (const Node::Entry& argument : arguments.Entries()) {
    if (!declared.Find(argument.key)) argument.Fail(fmt::format("unknown parameter '{}'", argument.key));
  }
  Node values;
  for (const auto& [name, fallback, where] : declared.Entries()) {
    const Node* given = arguments.Find(name);
    if (!given && fallback.IsNull()) throw DataError(askedAt, fmt::format("the parameter '{}' needs a value", name));
    // Defaults see the parameters declared before them: with `w: 2`, `h: =$w * 2` gives 4. A given
    // argument is taken as it stands.
    values = values.With(name, given ? *given : Substitute(fallback, values));
  }
  return Substitute(document.Without("params"), values);
}

// Goes by the same rule as ApplyParameters: a null default means that a value must be given.
bool NeedsArguments(const Node& document) {
  const Node* declared = document.Find("params");
  return declared && std::ranges::any_of(declared->Entries(), &Node::IsNull, &Node::Entry::value);
}

}  // namespace engine
