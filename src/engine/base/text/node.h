#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

/// A line of an authored file.
struct Location {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

/// Something wrong in an authored file. It reads "file:line: cause".
class DataError : public std::runtime_error {
 public:
  DataError(const Location& where, const std::string& cause);

  std::string file;
  int line;
  std::string cause;
};

/// An immutable piece of a YAML document that remembers where it was written. Copies are cheap. Asking it for what it
/// is not throws a DataError.
class Node {
 public:
  struct Entry;

  Node() = default;
  static Node Null(Location where);
  static Node Scalar(std::string text, Location where = {});
  static Node List(std::vector<Node> items, Location where = {});
  static Node Map(std::vector<Entry> entries, Location where = {});

  static Node Parse(const std::string& yaml, std::string fileName);
  static Node Load(const std::filesystem::path& file);

  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;

  const std::string& Text() const;
  bool Bool() const;
  int Int() const;
  double Number() const;
  float Float() const;

  /// Null counts as an empty list and as an empty map.
  std::span<const Node> Items() const;
  std::span<const Entry> Entries() const;

  /// Null if this is no map or the key is missing.
  const Node* Find(std::string_view key) const;
  const Node& At(std::string_view key) const;

  /// A map like this one, with `key` set or with `key` left out.
  Node With(std::string_view key, Node value) const;
  Node Without(std::string_view key) const;

  const Location& Where() const;

  /// The same for copies of a node, and for no other node that is alive.
  const void* Identity() const { return data_.get(); }

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> cause, Args&&... args) const {
    throw DataError(Where(), fmt::format(cause, std::forward<Args>(args)...));
  }

 private:
  struct Data;

  explicit Node(Data data);
  [[noreturn]] void FailExpecting(std::string_view expected) const;

  std::shared_ptr<const Data> data_;
};

struct Node::Entry {
  std::string key;
  Node value;
  Location where;  ///< Of the key.

  [[noreturn]] void Fail(const std::string& cause) const { throw DataError(where, cause); }
};

}  // namespace engine
