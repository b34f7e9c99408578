#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {

/// A line of an authored file. The file's name is kept once for every location in it, for as long as the program
/// runs, so that a location is as small as a number.
class Location {
 public:
  /// Nowhere: in no file.
  Location() = default;
  Location(std::string_view file, int line);

  /// The same file at another line.
  Location AtLine(int line) const;

  /// Empty for a location in no file.
  const std::string& File() const;
  bool InFile() const { return file_ != 0; }
  int Line() const { return line_; }

  bool operator==(const Location&) const = default;

 private:
  std::uint32_t file_ = 0;
  int line_ = 0;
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
  Node(const Node& other) noexcept;
  Node(Node&& other) noexcept : data_(std::exchange(other.data_, nullptr)) {}
  Node& operator=(const Node& other) noexcept;
  Node& operator=(Node&& other) noexcept;
  ~Node();

  static Node Null(Location where);
  static Node Scalar(std::string text, Location where = {});
  static Node List(std::vector<Node> items, Location where = {});
  static Node Map(std::vector<Entry> entries, Location where = {});

  static Node Parse(const std::string& yaml, std::string_view fileName);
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

  /// A map with these entries, or a list with these items, written where this one was. If they are the ones that
  /// this already holds, it is this node itself, so that what a change leaves as it was is kept once.
  Node WithEntries(std::vector<Entry> entries) const;
  Node WithItems(std::vector<Node> items) const;

  const Location& Where() const;

  /// The same for copies of a node, and for no other node that is alive.
  const void* Identity() const { return data_; }

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> cause, Args&&... args) const {
    throw DataError(Where(), fmt::format(cause, std::forward<Args>(args)...));
  }

 private:
  struct Data;

  explicit Node(Data* data) : data_(data) {}
  [[noreturn]] void FailExpecting(std::string_view expected) const;

  const Data* data_ = nullptr;
};

struct Node::Entry {
  std::string key;
  Node value;
  Location where;  ///< Of the key.

  [[noreturn]] void Fail(const std::string& cause) const { throw DataError(where, cause); }
};

}  // namespace engine
