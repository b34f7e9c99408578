/*
 * Reads YAML text into nodes. The parser reports events to a builder, which keeps a stack of the
 * collections still open. A finished value goes through Add into the innermost open collection, or
 * becomes the result if none is open, and closing a collection adds it to its parent in the same
 * way. Every node gets the file and line of its event, so later errors can point at the source.
 */
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/node/node.h>  // Only so that clang-tidy sees where parser.h's YAML::Node lives.
#include <yaml-cpp/parser.h>

#include "engine/base/text/node.h"

namespace engine {
namespace {

// Bounds the stack of open collections, and with it the recursion that later frees the tree. The
// 101st level throws.
constexpr std::size_t kMaxDepth = 100;

/// Builds nodes straight from the parser's events, which spares building yaml-cpp's own tree first.
class NodeBuilder final : public YAML::EventHandler {
 public:
  explicit NodeBuilder(std::string_view fileName) : file_(fileName, 0) {}

  Location At(const YAML::Mark& mark) const { return file_.AtLine(std::max(mark.line, 0) + 1); }
  Node Result() const { return result_.value_or(Node::Null(At({}))); }

  void OnDocumentStart(const YAML::Mark& mark) override {
    // A file holds one document, so a second one is an error rather than a silent replacement of
    // the first.
    if (result_) throw DataError(At(mark), "unexpected text after the end of the document");
  }
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override {
    // The parser marks a missing value at whatever comes next.
    const bool afterKey = !open_.empty() && open_.back().key;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): afterKey says it is there
    Add(Node::Null(afterKey ? open_.back().key->Where() : At(mark)));
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
    throw DataError(At(mark), "aliases are not supported: use 'from' or a parameter");
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& text) override {
    Add(Node::Scalar(text, At(mark)));
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    Open(mark, false);
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    Open(mark, true);
  }
  void OnMapEnd() override { Close(); }

 private:
  struct Collection {
    Location where;
    bool isMap;
    std::vector<Node> items;
    std::vector<Node::Entry> entries;
    // In a map, Add is called for keys and values in turn, and this tells which one comes next.
    std::optional<Node> key;  ///< Waiting for its value.
  };

  void Open(const YAML::Mark& mark, bool isMap) {
    if (open_.size() == kMaxDepth) throw DataError(At(mark), "nested too deeply");
    open_.push_back({At(mark), isMap});
  }

  void Close() {
    // The collection must leave the stack before it is added, or Add would take it for its own
    // parent.
    Collection done = std::move(open_.back());
    open_.pop_back();
    Add(done.isMap ? Node::Map(std::move(done.entries), done.where) : Node::List(std::move(done.items), done.where));
  }

  void Add(Node node) {
    if (open_.empty()) {
      result_ = std::move(node);
      return;
    }
    Collection& parent = open_.back();
    if (!parent.isMap) {
      parent.items.push_back(std::move(node));
    } else if (parent.key) {
      // For "speed: 5" the first call stores "speed" as the key, and the second joins it with 5
      // into an entry that carries the key's location.
      parent.entries.push_back({parent.key->Text(), std::move(node), parent.key->Where()});
      parent.key.reset();
    } else {
      // Text throws for a key that is a list, a map or null, so only scalars become keys.
      // Duplicates are found here, before the value is read, and the error points at the second
      // key.
      if (std::ranges::count(parent.entries, node.Text(), &Node::Entry::key))
        node.Fail("'{}' is given twice", node.Text());
      parent.key = std::move(node);
    }
  }

  Location file_;
  std::vector<Collection> open_;
  std::optional<Node> result_;
};

}  // namespace

Node Node::Parse(const std::string& yaml, std::string_view fileName) {
  NodeBuilder builder(fileName);
  std::istringstream stream(yaml);
  try {
    YAML::Parser parser(stream);
    while (parser.HandleNextDocument(builder)) continue;
  } catch (const YAML::Exception& error) {
    // Only the parser's own errors are translated. A DataError thrown by the builder already has
    // its location and passes through.
    throw DataError(builder.At(error.mark), error.msg);
  }
  return builder.Result();
}

Node Node::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // Opening a directory can succeed on some systems, and it would then read as an empty document,
  // hence the second test.
  if (!stream || !is_regular_file(file)) {
    throw DataError(Location(file.string(), 1), "the file cannot be read");
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return Parse(text.str(), file.string());
}

}  // namespace engine
