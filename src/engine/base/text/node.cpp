/*
 * Stores a document as a tree of immutable, reference-counted nodes, each in one block of memory
 * that holds its header and its contents. The factory functions make a block with one use, copies
 * add to the count, and the last release destroys the contents, which releases the children in
 * turn. Readers check the kind first and throw a DataError with the node's location when it does
 * not fit. Changes build a new node that shares the unchanged children. File names sit in one
 * table that all threads share under a lock, and locations carry only an index into it.
 */
#include "engine/base/text/node.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

#include "engine/base/text/text.h"

namespace engine {
namespace {

/// The name of every file that a location was made in, each once.
class FileNames {
 public:
  // Returns the index of `name`, adding it at first sight. Search and insertion share one lock, so
  // two threads cannot add the same name twice.
  std::uint32_t Keep(std::string_view name) {
    const std::scoped_lock lock(mutex_);
    if (const auto known = indices_.find(name); known != indices_.end()) return known->second;
    const auto index = static_cast<std::uint32_t>(names_.size());
    // The map's key must be a view of the stored string, not of the caller's, which may be gone
    // after the call.
    indices_.emplace(names_.emplace_back(name), index);
    return index;
  }

  // The reference outlives the lock, which works because names are never changed or removed.
  const std::string& Name(std::uint32_t index) {
    const std::scoped_lock lock(mutex_);
    return names_[index];  // A deque's elements stay where they are as it grows.
  }

 private:
  std::mutex mutex_;
  // Real files therefore start at index 1, and Location::InFile can test for 0.
  std::deque<std::string> names_{std::string()};  ///< The first stands for no file.
  std::unordered_map<std::string_view, std::uint32_t> indices_;
};

FileNames& Files() {
  static FileNames files;
  return files;
}

// Data keeps this in two bits, so a fifth kind would not fit.
enum Kind : std::uint32_t { kNull, kScalar, kList, kMap };

}  // namespace

Location::Location(std::string_view file, int line) : file_(Files().Keep(file)), line_(line) {}

Location Location::AtLine(int line) const {
  Location at = *this;
  at.line_ = line;
  return at;
}

const std::string& Location::File() const { return Files().Name(file_); }

DataError::DataError(const Location& where, const std::string& cause)
    : runtime_error(where.InFile() ? fmt::format("{}:{}: {}", where.File(), where.Line(), cause) : cause),
      file(where.File()),
      line(where.Line()),
      cause(cause) {}

/// A node's one allocation: this, and after it the text, the items or the entries.
struct alignas(std::max({alignof(std::string), alignof(Node), alignof(Node::Entry)})) Node::Data {
  mutable std::atomic<std::uint32_t> uses{1};
  std::uint32_t kind : 2;
  std::uint32_t size : 30;
  Location where;

  template <class T>
  const T* Payload() const {
    // The payload starts right behind the header. That is aligned because the struct takes the
    // strictest alignment of all it may hold, which also rounds up its size.
    return std::launder(reinterpret_cast<const T*>(reinterpret_cast<const char*>(this) + sizeof(Data)));
  }

  template <class T>
  static Data* Make(Kind kind, std::size_t size, const Location& where, std::size_t payloadSize) {
    // `size` has 30 bits; a larger count would be cut off silently.
    if (size >= (1U << 30)) throw std::length_error("a node with too many items");
    // Only the header is constructed here. The caller must construct the payload before the block
    // reaches a Node, since Release destroys it according to `kind` and `size`.
    void* memory = ::operator new(sizeof(Data) + payloadSize * sizeof(T));
    return new (memory) Data{.kind = kind, .size = static_cast<std::uint32_t>(size), .where = where};
  }

  template <class T>
  T* Storage() {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + sizeof(Data));
  }

  static void Release(const Data* data) {
    // Acquire and release make sure that the thread that frees the block sees everything other
    // threads did with it before they let go.
    if (!data || data->uses.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    if (data->kind == kScalar) std::destroy_at(data->Payload<std::string>());
    // Destroying child nodes comes back to this function, so the recursion goes as deep as the
    // tree.
    if (data->kind == kList) std::destroy_n(data->Payload<Node>(), data->size);
    if (data->kind == kMap) std::destroy_n(data->Payload<Entry>(), data->size);
    data->~Data();
    ::operator delete(const_cast<Data*>(data));
  }
};

Node::Node(const Node& other) noexcept : data_(other.data_) {
  // Relaxed is enough, as the source node already holds a use and the block cannot vanish
  // meanwhile.
  if (data_) data_->uses.fetch_add(1, std::memory_order_relaxed);
}

Node& Node::operator=(const Node& other) noexcept {
  // The copy takes its use before the old data is let go, so assigning a node to itself, or one of
  // its own children to it, never reads freed memory.
  Node copy(other);
  std::swap(data_, copy.data_);
  return *this;
}

Node& Node::operator=(Node&& other) noexcept {
  // `other` is emptied first, the new data is stored next and the old is released last. Moving a
  // node onto itself thus releases nothing and leaves it as it was.
  Data::Release(std::exchange(data_, std::exchange(other.data_, nullptr)));
  return *this;
}

Node::~Node() { Data::Release(data_); }

Node Node::Null(Location where) { return Node(Data::Make<char>(kNull, 0, where, 0)); }

Node Node::Scalar(std::string text, Location where) {
  // A scalar's size stays 0, because its one string is always there and keeps its own length.
  Data* data = Data::Make<std::string>(kScalar, 0, where, 1);
  new (data->Storage<std::string>()) std::string(std::move(text));
  return Node(data);
}

Node Node::List(std::vector<Node> items, Location where) {
  Data* data = Data::Make<Node>(kList, items.size(), where, items.size());
  // The moved-from nodes left in the vector are empty, so their destructors do not touch any
  // count.
  std::uninitialized_move(items.begin(), items.end(), data->Storage<Node>());
  return Node(data);
}

Node Node::Map(std::vector<Entry> entries, Location where) {
  Data* data = Data::Make<Entry>(kMap, entries.size(), where, entries.size());
  std::uninitialized_move(entries.begin(), entries.end(), data->Storage<Entry>());
  return Node(data);
}

bool Node::IsNull() const { return !data_ || data_->kind == kNull; }
bool Node::IsScalar() const { return data_ && data_->kind == kScalar; }
bool Node::IsList() const { return data_ && data_->kind == kList; }
bool Node::IsMap() const { return data_ && data_->kind == kMap; }

const std::string& Node::Text() const {
  if (!IsScalar()) FailExpecting("a text");
  return *data_->Payload<std::string>();
}

bool Node::Bool() const {
  if (!IsScalar() || (Text() != "true" && Text() != "false")) FailExpecting("true or false");
  return Text() == "true";
}

int Node::Int() const {
  const auto number = IsScalar() ? ParseNumber<int>(Text()) : std::nullopt;
  if (!number) FailExpecting("a whole number");
  return *number;
}

double Node::Number() const {
  const auto number = IsScalar() ? ParseNumber<double>(Text()) : std::nullopt;
  if (!number) FailExpecting("a number");
  return *number;
}

float Node::Float() const {
  const double number = Number();
  // Converting a double beyond float's range is undefined, so it is refused first. Infinity is
  // refused as well.
  if (std::abs(number) > std::numeric_limits<float>::max()) FailExpecting("a smaller number");
  return static_cast<float>(number);
}

std::span<const Node> Node::Items() const {
  if (IsNull()) return {};
  if (!IsList()) FailExpecting("a list");
  return {data_->Payload<Node>(), data_->size};
}

std::span<const Node::Entry> Node::Entries() const {
  if (IsNull()) return {};
  if (!IsMap()) FailExpecting("a map");
  return {data_->Payload<Entry>(), data_->size};
}

// Searches in written order, so the cost grows with the number of entries. The pointer leads into
// this node's block and lives only as long as some copy of the node.
const Node* Node::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  for (const Entry& entry : Entries()) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

const Node& Node::At(std::string_view key) const {
  const Node* value = Find(key);
  if (!value) Fail("'{}' is missing", key);
  return *value;
}

// A null node becomes a map of one entry, while a scalar or a list throws from Entries.
Node Node::With(std::string_view key, Node value) const {
  std::vector<Entry> entries(Entries().begin(), Entries().end());
  const auto old = std::ranges::find(entries, key, &Entry::key);
  if (old == entries.end()) {
    // `value` is copied, not moved: braces are evaluated left to right, so a move would empty it
    // before Where is read.
    entries.push_back({std::string(key), value, value.Where()});
  } else {
    // The entry keeps its place and the location of its key; only the value is new.
    old->value = std::move(value);
  }
  return Map(std::move(entries), Where());
}

Node Node::Without(std::string_view key) const {
  // Returns the same node, not an equal one, so Identity shows that nothing changed. This also
  // covers nodes that are no map.
  if (!Find(key)) return *this;
  std::vector<Entry> entries(Entries().begin(), Entries().end());
  std::erase_if(entries, [&](const Entry& entry) { return entry.key == key; });
  return Map(std::move(entries), Where());
}

Node Node::WithEntries(std::vector<Entry> entries) const {
  const auto same = [](const Entry& a, const Entry& b) {
    // Values are compared by identity, which avoids walking the trees. An equal value that was
    // built anew therefore counts as a change.
    return a.value.Identity() == b.value.Identity() && a.key == b.key && a.where == b.where;
  };
  if (IsMap() && std::ranges::equal(entries, Entries(), same)) return *this;
  return Map(std::move(entries), Where());
}

Node Node::WithItems(std::vector<Node> items) const {
  // An empty list given to a null node still makes a new list node, as null is not a list.
  if (IsList() && std::ranges::equal(items, Items(), {}, &Node::Identity, &Node::Identity)) return *this;
  return List(std::move(items), Where());
}

const Location& Node::Where() const {
  static const Location nowhere;
  return data_ ? data_->where : nowhere;
}

void Node::FailExpecting(std::string_view expected) const {
  const std::string found = IsScalar() ? fmt::format("'{}'", Text())
                            : IsList() ? "a list"
                            : IsMap()  ? "a map"
                                       : "nothing";
  Fail("expected {}, found {}", expected, found);
}

}  // namespace engine
