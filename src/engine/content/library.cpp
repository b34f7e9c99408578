/*
 * Finds documents by name and hands them out with parameters and inheritance worked out. Get takes
 * the raw source from FindSource, which tries whole files, then entries of files, then family
 * members; Inherit calls back into Get for whatever `from` names. Parsed files, family members and
 * expanded documents are cached on demand, so even a question such as Exists can change the
 * library's state.
 */
#include "engine/content/library.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/text/text.h"
#include "engine/content/inheritance.h"
#include "engine/content/parameters.h"

namespace engine {
namespace {

const std::string kFamilies = "Families";

/// Every way to give each parameter one of its values.
std::vector<Node> Combinations(const std::map<std::string, std::vector<Node>>& values) {
  // Starts with one empty combination for the first parameter to extend. Two colours and three
  // sizes give 6 combinations; a parameter without choices leaves none.
  std::vector<Node> combinations(1);
  for (const auto& [parameter, choices] : values) {
    for (const Node& sofar : std::exchange(combinations, {})) {
      for (const Node& choice : choices) combinations.push_back(sofar.With(parameter, choice));
    }
  }
  return combinations;
}

}  // namespace

ContentLibrary::ContentLibrary(const std::vector<std::filesystem::path>& folders) {
  for (const std::filesystem::path& folder : folders) {
    if (!is_directory(folder))
      throw std::runtime_error(fmt::format("the content folder {} is missing", folder.string()));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != ".yaml") continue;
      // The name is the path below the folder, with forward slashes and no extension:
      // "Levels/Kitchen.yaml" becomes "Levels/Kitchen". Assigning lets a later folder replace an
      // earlier entry.
      files_[entry.path().lexically_relative(folder).replace_extension().generic_string()] = {entry.path().string()};
    }
  }
}

void ContentLibrary::Add(const std::string& name, std::string yaml) {
  files_[name] = {.text = std::move(yaml)};
  // A new document can match the pattern of a family or be the base of something already expanded,
  // so both caches go. References that Get returned earlier end here.
  familyMembers_.reset();
  expanded_.clear();
}

bool ContentLibrary::Exists(const std::string& name) {
  // Goes from cheap to costly: a finished document, then a file whose kind may be known, and last
  // the search through entries and families.
  return expanded_.contains(name) || IsDocumentFile(name) || FindSource(name);
}

const Node& ContentLibrary::Get(const std::string& name, const Location& askedAt) {
  const auto known = expanded_.find(name);
  // The inner Get may add other documents to the map while it works. That is harmless, as `known`
  // is not used afterwards and references to elements survive a rehash. If it throws, nothing is
  // stored.
  return known != expanded_.end() ? known->second : expanded_.emplace(name, Get(name, {}, askedAt)).first->second;
}

Node ContentLibrary::Get(const std::string& name, const Node& arguments, const Location& askedAt) {
  const std::optional<Node> source = FindSource(name);
  if (!source) {
    const std::vector<std::string> names = Names();
    throw DataError(askedAt,
                    fmt::format("there is no content '{}'{}", name, Suggestion(name, {names.begin(), names.end()})));
  }
  // The stack holds the names being expanded now. If A is from B and B is from A, the second
  // request for A finds it here, instead of recursing without end.
  if (std::ranges::count(expanding_, name)) throw DataError(askedAt, fmt::format("'{}' starts from itself", name));

  expanding_.push_back(name);
  // A shared_ptr runs its deleter even for a null pointer, so the name leaves the stack on return
  // and on a throw alike.
  const std::shared_ptr<void> leave(nullptr, [this](void*) { expanding_.pop_back(); });
  // `partial` speaks of this document alone and is dropped before others inherit from it. The
  // arguments are used up here too: inherited content gets only what `with` hands it.
  return Inherit(ApplyParameters(source->Without("partial"), arguments, askedAt), *this);
}

void ContentLibrary::ReadAhead(const std::string& name) {
  std::set<std::string> seen;
  std::vector<Node> left;
  const auto read = [&](const std::string& named) {
    // Each name is followed once, which also ends the walk when documents name each other in a
    // circle.
    if (!seen.insert(named).second) return;
    try {
      // MayName weeds out ordinary texts before the fuller search.
      if (MayName(named) && FindSource(named)) left.push_back(Get(named));
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): whoever asks for it is told
    }
  };
  read(name);
  while (!left.empty()) {
    const Node node = std::move(left.back());
    left.pop_back();
    if (node.IsScalar()) read(node.Text());
    if (node.IsList()) left.insert(left.end(), node.Items().begin(), node.Items().end());
    if (node.IsMap()) {
      for (const Node::Entry& entry : node.Entries()) left.push_back(entry.value);
    }
  }
}

void ContentLibrary::LearnWhatFilesHold(std::string_view glob) {
  for (const auto& [name, file] : files_) {
    if (!MatchesGlob(glob, name)) continue;
    try {
      IsDocumentFile(name);
    } catch (const DataError&) {  // NOLINT(bugprone-empty-catch): asking for it tells what is wrong
    }
  }
}

bool ContentLibrary::IsPartial(const std::string& name) {
  // Looks at the source before inheritance, so content that starts from a partial document is not
  // partial for that reason. A `partial` beside `entries` does reach each entry that does not
  // override it.
  const Node source = FindSource(name).value_or(Node());
  const Node* partial = source.Find("partial");
  return (partial && partial->Bool()) || NeedsArguments(source);
}

std::vector<std::string> ContentLibrary::Names(std::string_view glob) {
  std::vector<std::string> names = NamesInFiles(glob, true);
  try {
    for (const auto& [name, source] : FamilyMembers()) {
      if (MatchesGlob(glob, name)) names.push_back(name);
    }
  } catch (const DataError&) {
    // The families could not be worked out, so their document is listed by its own name. Asking
    // for it runs into the same error, which then gets told.
    if (MatchesGlob(glob, kFamilies)) names.push_back(kFamilies);
  }
  std::ranges::sort(names);
  names.erase(std::ranges::unique(names).begin(), names.end());
  return names;
}

Node ContentLibrary::File::Read(const std::string& name) const {
  return path.empty() ? Node::Parse(text, name + ".yaml") : Node::Load(path);
}

bool ContentLibrary::MayName(const std::string& text) {
  const std::size_t slash = text.rfind('/');
  // Families come last and only for a text with a slash, because the first call to FamilyMembers
  // has to work them all out.
  return files_.contains(text) ||
         (slash != std::string::npos && (files_.contains(text.substr(0, slash)) || FamilyMembers().contains(text)));
}

const Node* ContentLibrary::Parsed(const std::string& name) {
  const auto found = files_.find(name);
  if (found == files_.end()) return nullptr;
  File& file = found->second;
  if (!file.parsed) {
    file.parsed = file.Read(name);
    file.holdsEntries = file.parsed->Find("entries") != nullptr;
  }
  // The pointer stays good while other files are parsed, but not after Add replaces this one.
  return &*file.parsed;
}

bool ContentLibrary::IsDocumentFile(const std::string& name) {
  const auto found = name == kFamilies ? files_.end() : files_.find(name);
  if (found == files_.end()) return false;
  File& file = found->second;
  if (!file.holdsEntries) {
    const Node parsed = file.Read(name);
    file.holdsEntries = parsed.Find("entries") != nullptr;
    if (*file.holdsEntries) file.parsed = parsed;
  }
  return !*file.holdsEntries;
}

std::optional<Node> ContentLibrary::FindInFiles(const std::string& name) {
  // A whole document wins over an entry of the same name. "Families" is no content itself, so it
  // is passed over.
  if (const Node* file = name == kFamilies ? nullptr : Parsed(name); file && !file->Find("entries")) return *file;

  const std::size_t slash = name.rfind('/');
  const Node* file = slash == std::string::npos ? nullptr : Parsed(name.substr(0, slash));
  const Node* entries = file ? file->Find("entries") : nullptr;
  const Node* entry = entries ? entries->Find(name.substr(slash + 1)) : nullptr;
  if (!entry) return std::nullopt;
  // What stands beside `entries` is the base of each entry: a shared `asset: Item` over an entry
  // with `damage: 5` gives a document with both keys.
  const Node shared = file->Without("entries");
  return shared.Entries().empty() ? *entry : Overlay(shared, *entry);
}

std::optional<Node> ContentLibrary::FindSource(const std::string& name) {
  if (std::optional<Node> source = FindInFiles(name)) return source;
  const auto member = FamilyMembers().find(name);
  if (member == FamilyMembers().end()) return std::nullopt;
  // The member's values become its `params`, so that it can be expanded without arguments.
  return member->second.family.Without("each").With("params", member->second.arguments);
}

std::vector<std::string> ContentLibrary::NamesInFiles(std::string_view glob, bool keep) {
  const std::string_view fixed = glob.substr(0, glob.find_first_of("*?"));
  std::vector<std::string> names;
  for (const auto& [name, file] : files_) {
    // Skips files that cannot match without reading them. For "Items/Sw*" the fixed part is
    // "Items/Sw": the file "Items" stays, as it may hold such entries, but "Levels/Kitchen" goes.
    if (name == kFamilies || !(name.starts_with(fixed) || fixed.starts_with(name))) continue;
    try {
      if (const Node* entries = !keep && IsDocumentFile(name) ? nullptr : Parsed(name)->Find("entries")) {
        for (const Node::Entry& entry : entries->Entries()) names.push_back(name + "/" + entry.key);
        continue;
      }
    } catch (const DataError&) {
      // Whoever asks for it by name is told why.
    }
    names.push_back(name);
  }
  // The test of the fixed part was only a rough one, so each name is now held against the whole
  // pattern.
  std::erase_if(names, [&](const std::string& name) { return !MatchesGlob(glob, name); });
  return names;
}

const std::map<std::string, ContentLibrary::Member>& ContentLibrary::FamilyMembers() {
  if (familyMembers_) return *familyMembers_;
  std::map<std::string, Member> members;
  const Node* families = Parsed(kFamilies);
  for (const Node::Entry& family : (families ? *families : Node()).Entries()) {
    std::map<std::string, std::vector<Node>> values;
    for (const auto& [parameter, choices, where] : family.value.At("each").Entries()) {
      std::vector<Node>& list = values[parameter];
      if (choices.IsScalar()) {
        // Must not be Names, which asks for the family members and would come back here without
        // end. A pattern therefore finds files and entries, but no members of families.
        for (const std::string& name : NamesInFiles(choices.Text(), false)) {
          list.push_back(Node::Scalar(name.substr(name.rfind('/') + 1), where));
        }
      } else {
        list.assign(choices.Items().begin(), choices.Items().end());
      }
    }
    for (const Node& arguments : Combinations(values)) {
      // If two combinations give the same name, the later one stays.
      members[Substitute(Node::Scalar(family.key, family.where), arguments).Text()] = {family.value, arguments};
    }
  }
  // Stored only once complete, so after an error the next call tries again.
  return familyMembers_.emplace(std::move(members));
}

}  // namespace engine
