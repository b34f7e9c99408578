/*
 * Cuts readable names out of compiler signatures and demangled type names, and builds from them
 * the tables that turn enum values into names and back. QualifiedName does the cutting, and its
 * empty result tells Enumerators that a number is no member.
 */
#include "engine/base/text/names.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string_view detail::QualifiedName(std::string_view signature) {
  signature.remove_suffix(1);  // The closing bracket.
  const std::size_t last = signature.rfind("::");
  // A value without a name is printed as a cast: "(space::Kind)7".
  if (last == std::string_view::npos || signature.find(')', last) != std::string_view::npos) return {};
  // In "&space::Door::Open" the class ends at the last "::", and the search back from there stops
  // at the colon before "Door". A templated class ends in '>', so its name ends at the first '<'
  // of the value instead, ahead of colons inside its arguments.
  const std::size_t classEnd = signature[last - 1] == '>' ? signature.find('<', signature.find(" = ")) : last;
  return signature.substr(signature.find_last_of(":& ", classEnd - 1) + 1);
}

std::string_view Unqualified(std::string_view name) {
  const std::size_t last = name.rfind("::");
  return last == std::string_view::npos ? name : name.substr(last + 2);
}

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, so the text must go back through free. If it fails it
  // returns null, and the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  const std::string_view name = full ? full.get() : type.name();
  // Arguments are cut first: in "a::Box<b::C>" the last "::" would otherwise be the one inside the
  // brackets.
  return std::string(Unqualified(name.substr(0, name.find('<'))));
}

Enumerators::Enumerators(const std::array<const char*, detail::kEnumeratorRange>& signatures) {
  int value = detail::kFirstEnumerator;
  for (const char* signature : signatures) {
    const std::string_view name = detail::QualifiedName(signature);
    // The stored views point into the signatures, which are compiled-in text that lasts as long as
    // the program.
    if (!name.empty()) members_.push_back({Unqualified(name), value});
    ++value;
  }
}

std::optional<int> Enumerators::ValueOf(std::string_view name) const {
  for (const Member& member : members_) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

std::string Enumerators::NameOf(int value) const {
  for (const Member& member : members_) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(value);
}

}  // namespace engine
