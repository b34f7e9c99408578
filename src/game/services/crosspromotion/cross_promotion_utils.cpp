/*
 * Supplies the promotions with key texts, the campaign address, request limits and a Base64 codec.
 * The functions keep no state of their own; the address and limits are built from settings at each
 * call. ToBase64 and FromBase64 share one digit table and undo each other.
 */
#include "game/services/crosspromotion/cross_promotion_utils.h"

#include "engine/device/settings.h"

namespace game {
namespace {

// A digit's position is its 6-bit value, so the order must stay as it is: encoding indexes the
// table and decoding searches it.
constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string CrossPromotionUtils::GetEnumValue(Studios key) {
  switch (key) {
    case Studios::Qvr:
      return "studio_qvr";
    case Studios::OmraGames:
      return "studio_omragames";
    default:
      return "";
  }
}

std::string CrossPromotionUtils::GetEnumValue(PublishingStores key) {
  switch (key) {
    case PublishingStores::Playstore:
      return "playstore";
    case PublishingStores::Appstore:
      return "appstore";
    case PublishingStores::AppsGallery:
      return "appsgallery";
    case PublishingStores::AmazonAppstore:
      // This key differs from the enumerator's name, so it cannot be derived from it.
      return "amazonstore";
    default:
      return "";
  }
}

std::string CrossPromotionUtils::GetEnumValue(Orientaitons key) {
  switch (key) {
    case Orientaitons::Portrait:
      return "portrait";
    case Orientaitons::Landscape:
      return "landscape";
    default:
      return "";
  }
}

std::string CrossPromotionUtils::GetServerUrl(Studios studio, Orientaitons orientation) {
  // The address uses the bare studio name, without the "studio_" that GetEnumValue puts before it.
  const std::string name = studio == Studios::Qvr ? "qvr" : studio == Studios::OmraGames ? "omragames" : "";
  const std::string side = GetEnumValue(orientation);
  if (name.empty() || side.empty()) return "";
  // "%2F" is an escaped slash inside the object's name: Qvr in portrait gives
  // cp_qvr/cp_qvr_portrait_ads.json below the CrossPromotion folder.
  return fmt::format("{}/{}/o/CrossPromotion%2Fcp_{}%2Fcp_{}_{}_ads.json?alt=media",
                     Settings::Get("crossPromotion.host").Text(), Settings::Get("crossPromotion.bucket").Text(), name,
                     name, side);
}

HttpLimits CrossPromotionUtils::Limits(const std::string& sizeSetting) {
  return {.seconds = Settings::Get("crossPromotion.timeout").Number(),
          .maxBytes = static_cast<std::size_t>(Settings::Get("crossPromotion." + sizeSetting).Int())};
}

std::string CrossPromotionUtils::ToBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[at + i] : 0);
    // A group of n bytes needs n + 1 digits and the rest is padding. The single byte 0x4D becomes
    // "TQ==".
    for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kDigits[group >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> CrossPromotionUtils::FromBase64(std::string_view text) {
  // An empty text passes and gives an empty list, not a failure.
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t at = 0; at < text.size(); at += 4) {
    std::uint32_t group = 0;
    int padding = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const char digit = text[at + i];
      const std::size_t value = kDigits.find(digit);
      // Padding is accepted only in the last two places of the last group. The branch below
      // refuses a digit after it, so "TQ=A" fails.
      if (digit == '=' && at + 4 == text.size() && i >= 2) {
        ++padding;
      } else if (value == std::string_view::npos || padding > 0) {
        return std::nullopt;
      }
      group = group << 6 | (value == std::string_view::npos ? 0 : value);
    }
    // Each '=' counted as six zero bits above and takes one byte off here: "TQ==" has two, so only
    // 0x4D is added.
    for (int i = 0; i < 3 - padding; ++i) bytes.push_back(group >> (16 - 8 * i) & 0xFF);
  }
  return bytes;
}

}  // namespace game
