#pragma once

#include "engine/net/http.h"
#include "game/core/prelude.h"

namespace game {

enum class Studios { None, Qvr, OmraGames };
enum class PublishingStores { None, Playstore, Appstore, AppsGallery, AmazonAppstore };
enum class Orientaitons { None, Portrait, Landscape };

class CrossPromotionUtils {
 public:
  /// The key text of a value, as campaign files and content names use it; empty for None.
  static std::string GetEnumValue(Studios key);
  static std::string GetEnumValue(PublishingStores key);
  static std::string GetEnumValue(Orientaitons key);

  /// Where the campaign of a studio and orientation is kept; empty for a pair that has none. The host and bucket are
  /// settings.
  static std::string GetServerUrl(Studios studio, Orientaitons orientation);

  /// The limits of a request, with the size named by a setting such as "maxImageBytes".
  static HttpLimits Limits(const std::string& sizeSetting);

  static std::string ToBase64(std::span<const std::uint8_t> bytes);
  /// Nothing for a text that is not Base64.
  static std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);
};

}  // namespace game
