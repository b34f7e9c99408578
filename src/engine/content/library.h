#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/text/node.h"

namespace engine {

/// The documents of the content folders, by name, with `from` and parameters worked out (see docs/content.md). Each
/// file is parsed once for its content, and a file that is only asked whether it exists is not kept. It holds nothing
/// of a run, so several runs can share it.
class ContentLibrary {
 public:
  /// A name in a later folder hides the same name in an earlier one.
  explicit ContentLibrary(const std::vector<std::filesystem::path>& folders);

  /// Adds a document that has no file.
  void Add(const std::string& name, std::string yaml);

  bool Exists(const std::string& name);

  /// Throws a DataError if there is no such content, blaming `askedAt`, or if it is wrong.
  const Node& Get(const std::string& name, const Location& askedAt = {});

  /// The same with arguments for its parameters.
  Node Get(const std::string& name, const Node& arguments, const Location& askedAt);

  /// Reads and expands the document and, in turn, every document that its texts name, so that they are ready when they
  /// are asked for; on a thread of its own while nothing else uses the library. It reports nothing: asking for a
  /// document tells what is wrong with it.
  void ReadAhead(const std::string& name);

  /// Finds out what each file that matches holds, as asking whether its document exists would, so that asking then
  /// reads nothing. The same condition as ReadAhead.
  void LearnWhatFilesHold(std::string_view glob);

  /// Whether it is only ever a piece of other content: it says `partial: true`, or a parameter has no default.
  bool IsPartial(const std::string& name);

  /// The sorted names that match, with library entries and family members. A file that does not parse counts by its
  /// own name, so that asking for it tells what is wrong.
  std::vector<std::string> Names(std::string_view glob = "*");

 private:
  struct File {
    std::string path;  ///< A string, which is much smaller than a path split into its parts.
    std::string text;  ///< Of a document without a path.
    std::optional<Node> parsed;
    std::optional<bool> holdsEntries;  ///< Once it was read: whether it holds entries, or else one document.

    Node Read(const std::string& name) const;
  };

  /// One name of a family, whose document is made when it is asked for.
  struct Member {
    Node family;
    Node arguments;
  };

  const Node* Parsed(const std::string& name);
  /// Whether a text could name a document: a file, an entry of one or a member of a family.
  bool MayName(const std::string& text);
  /// Whether the name is that of a file of one document. Finding out reads the file, and keeps it only if it holds
  /// entries, whose names are asked for next: whoever asks this alone, as for each level at the start, may never ask
  /// for the document, which is then read again.
  bool IsDocumentFile(const std::string& name);
  std::optional<Node> FindInFiles(const std::string& name);
  std::optional<Node> FindSource(const std::string& name);
  /// `keep` keeps the documents read to find the names, for whoever goes on to ask for each of them.
  std::vector<std::string> NamesInFiles(std::string_view glob, bool keep);
  const std::map<std::string, Member>& FamilyMembers();

  std::map<std::string, File> files_;
  std::optional<std::map<std::string, Member>> familyMembers_;
  std::unordered_map<std::string, Node> expanded_;
  std::vector<std::string> expanding_;
};

}  // namespace engine
