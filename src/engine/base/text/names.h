#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

/// The names of types, members and enumerators, taken from the compiler so that no table is kept by hand.
namespace engine {
namespace detail {

template <auto V>
constexpr const char* Signature() {
  return __PRETTY_FUNCTION__;
}

/// Picks "Class::member" out of "... [with auto V = &space::Class::member]"; empty for a value without a name.
std::string_view QualifiedName(std::string_view signature);

inline constexpr int kFirstEnumerator = -1;
inline constexpr int kEnumeratorRange = 80;

template <class E, int... Offsets>
constexpr std::array<const char*, kEnumeratorRange> Signatures(std::integer_sequence<int, Offsets...>) {
  return {Signature<static_cast<E>(kFirstEnumerator + Offsets)>()...};
}

}  // namespace detail

/// What follows the last "::".
std::string_view Unqualified(std::string_view name);

/// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);

/// "Door::Open" for &Door::Open.
template <auto Member>
std::string_view QualifiedMemberName() {
  return detail::QualifiedName(detail::Signature<Member>());
}

/// "Open" for &Door::Open. The underscore that ends a private field's name is left out.
template <auto Member>
std::string_view MemberName() {
  const std::string_view name = Unqualified(QualifiedMemberName<Member>());
  return name.substr(0, name.size() - name.ends_with('_'));
}

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

/// The names and values of an enum's members. Values must lie in -1..78.
class Enumerators {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  template <ScopedEnum E>
  static const Enumerators& Of() {
    static constexpr auto kSignatures =
        detail::Signatures<E>(std::make_integer_sequence<int, detail::kEnumeratorRange>());
    static const Enumerators enumerators(kSignatures);
    return enumerators;
  }

  const std::vector<Member>& Members() const { return members_; }
  std::optional<int> ValueOf(std::string_view name) const;

  /// A value that is no member is named by its number.
  std::string NameOf(int value) const;

 private:
  explicit Enumerators(const std::array<const char*, detail::kEnumeratorRange>& signatures);

  std::vector<Member> members_;
};

template <ScopedEnum E>
std::string EnumName(E value) {
  return Enumerators::Of<E>().NameOf(static_cast<int>(value));
}

template <ScopedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = Enumerators::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in order of value.
template <ScopedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const Enumerators::Member& member : Enumerators::Of<E>().Members())
    values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace engine

/// Enum values format as their member names.
template <engine::ScopedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
  auto format(E value, format_context& context) const {
    return formatter<std::string>::format(engine::EnumName(value), context);
  }
};
