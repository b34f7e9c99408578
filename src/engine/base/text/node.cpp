#include "engine/base/text/node.h"

#include <algorithm>
#include <limits>
#include <variant>

#include "engine/base/text/text.h"

namespace engine {

DataError::DataError(const Location& where, const std::string& cause)
    : runtime_error(where.file ? fmt::format("{}:{}: {}", *where.file, where.line, cause) : cause),
      file(where.file ? *where.file : ""),
      line(where.line),
      cause(cause) {}

struct Node::Data {
  Location where;
  std::variant<std::monostate, std::string, std::vector<Node>, std::vector<Entry>> value;
};

Node::Node(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

Node Node::Null(Location where) { return Node({std::move(where), {}}); }
Node Node::Scalar(std::string text, Location where) { return Node({std::move(where), std::move(text)}); }
Node Node::List(std::vector<Node> items, Location where) { return Node({std::move(where), std::move(items)}); }
Node Node::Map(std::vector<Entry> entries, Location where) { return Node({std::move(where), std::move(entries)}); }

bool Node::IsNull() const { return !data_ || std::holds_alternative<std::monostate>(data_->value); }
bool Node::IsScalar() const { return data_ && std::holds_alternative<std::string>(data_->value); }
bool Node::IsList() const { return data_ && std::holds_alternative<std::vector<Node>>(data_->value); }
bool Node::IsMap() const { return data_ && std::holds_alternative<std::vector<Entry>>(data_->value); }

const std::string& Node::Text() const {
  if (!IsScalar()) FailExpecting("a text");
  return std::get<std::string>(data_->value);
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
  if (std::abs(number) > std::numeric_limits<float>::max()) FailExpecting("a smaller number");
  return static_cast<float>(number);
}

std::span<const Node> Node::Items() const {
  if (IsNull()) return {};
  if (!IsList()) FailExpecting("a list");
  return std::get<std::vector<Node>>(data_->value);
}

std::span<const Node::Entry> Node::Entries() const {
  if (IsNull()) return {};
  if (!IsMap()) FailExpecting("a map");
  return std::get<std::vector<Entry>>(data_->value);
}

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

Node Node::With(std::string_view key, Node value) const {
  std::vector<Entry> entries(Entries().begin(), Entries().end());
  const auto old = std::ranges::find(entries, key, &Entry::key);
  if (old == entries.end()) {
    entries.push_back({std::string(key), value, value.Where()});
  } else {
    old->value = std::move(value);
  }
  return Map(std::move(entries), Where());
}

Node Node::Without(std::string_view key) const {
  if (!Find(key)) return *this;
  std::vector<Entry> entries(Entries().begin(), Entries().end());
  std::erase_if(entries, [&](const Entry& entry) { return entry.key == key; });
  return Map(std::move(entries), Where());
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
