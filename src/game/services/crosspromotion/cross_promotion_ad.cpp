/*
 * Builds an ad from campaign JSON, decides whether it may be shown, brings its icon and promo
 * picture and remembers clicks. An ad starts with texts and links alone; TextureRoutine then takes
 * each picture from CustomPlayerPrefs, or downloads, decodes and stores it. Decoding runs on a
 * detached thread, while the waiting and the writes to the ad stay in the routines. IsReadyToUse
 * can therefore be asked at two stages, for the texts alone or for the pictures too.
 */
#include "game/services/crosspromotion/cross_promotion_ad.h"

#include <atomic>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/device/preferences.h"
#include "engine/device/settings.h"
#include "engine/net/http.h"
#include "game/services/crosspromotion/cp_log.h"
#include "game/services/crosspromotion/custom_player_prefs.h"

namespace game {
namespace {

// 1,048,576 pixels, as many as a 1024 by 1024 picture has; the limit applies to downloaded and
// stored pictures alike.
constexpr long kMaxImagePixels = 1024 * 1024;
constexpr int kRgba32 = 4;  ///< The pixel-format code that the store keeps beside a picture.

bool IsBlank(const std::string& text) {
  // An empty text counts as blank. The letters are taken as unsigned because isspace must not be
  // given a negative value, which bytes beyond ASCII would be where char is signed.
  return std::ranges::all_of(text, [](unsigned char letter) { return std::isspace(letter); });
}

std::string Member(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  // A member of another type is treated as missing, so a number in place of a title gives an empty
  // text.
  return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

std::shared_ptr<Sprite> SpriteOf(Image image) {
  auto sprite = std::make_shared<Sprite>();
  sprite->image = std::make_shared<const Image>(std::move(image));
  return sprite;
}

}  // namespace

// The bundle id comes second and the description third; both are plain strings, so swapping them
// would still compile.
CrossPromotionAdGeneric::CrossPromotionAdGeneric(std::string title, std::string bundleId, std::string description,
                                                 std::string url, Ref<Sprite> icon, Ref<Sprite> promo,
                                                 std::string slotKey)
    : cpType(std::move(slotKey)),
      Title(std::move(title)),
      Description(std::move(description)),
      BundleId(std::move(bundleId)),
      Url(std::move(url)),
      IconTexture(icon),
      Promo1Texture(promo) {}

void CrossPromotionAdGeneric::SetClickedStatus(bool status) {
  // Keyed by bundle id, so cards for the same game share one mark, whichever slot they came from.
  CustomPlayerPrefs::SetBool("adClicked_" + BundleId, status);
  isClicked = status;
  CustomPlayerPrefs::Flush();
}

bool CrossPromotionAdGeneric::GetClickedStatus() {
  // An assignment, not a comparison: the stored mark is read anew and copied into isClicked, and a
  // game without a mark counts as not clicked.
  return isClicked = CustomPlayerPrefs::GetBool("adClicked_" + BundleId, false);
}

std::shared_ptr<CrossPromotionAd> CrossPromotionAd::FromJson(const std::string& json, const std::string& slotKey) {
  auto ad = std::make_shared<CrossPromotionAd>();
  ad->cpType = slotKey;
  // Broken JSON throws nothing here; the ad comes back with its slot key and empty texts, which
  // IsReadyToUse refuses.
  const nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
  if (!object.is_object()) return ad;
  ad->Title = Member(object, "title");
  ad->Description = Member(object, "desc");
  ad->Url = Member(object, "url");
  ad->BundleId = Member(object, "bundleid");
  ad->Icon_link = Member(object, "icon");
  ad->Promo1_link = Member(object, "promo1");
  ad->Promo2_link = Member(object, "promo2");
  return ad;
}

bool CrossPromotionAd::IsReadyToUse(bool checkImageAssets) const {
  if (IsBlank(Title) || IsBlank(Description) || IsBlank(Url) || IsBlank(BundleId)) return false;
  // Keeps the game from advertising itself.
  if (BundleId == Settings::Get("store.packageId").Text()) {
    OTLogger::Log("CrossPromotionAd, BundleId is same as current game, ignoring");
    return false;
  }
  // Icon and first promo picture are both needed; Promo2_link plays no part.
  return !checkImageAssets || (IconTexture && Promo1Texture);
}

Routine CrossPromotionAd::DownloadTexturesRoutine(std::shared_ptr<CrossPromotionAd> self, std::string tag) {
  if (!std::filesystem::exists(Preferences::Current().Folder() / CustomPlayerPrefs::kFileName)) {
    CustomPlayerPrefs::Flush();
  }
  // One after the other, under names such as cpGame0_ic_tex_ and cpGame0_p1_tex_ followed by the
  // bundle id, so that icon and promo picture are stored apart.
  co_await TextureRoutine(self, tag + "_ic_tex_" + self->BundleId, self->Icon_link, true);
  co_await TextureRoutine(self, tag + "_p1_tex_" + self->BundleId, self->Promo1_link, false);
}

Routine CrossPromotionAd::TextureRoutine(std::shared_ptr<CrossPromotionAd> self, std::string key, std::string url,
                                         bool isIcon) {
  const char* what = isIcon ? "icon" : "promo1";
  std::shared_ptr<Sprite> picture;
  // A key that exists means that no web request is made.
  if (CustomPlayerPrefs::HasKey(key)) {
    OTLogger::Log(fmt::format("{} is kept as {}", what, key));
    picture = RetriveTexture(key);
  } else {
    // The address of picture stays valid because this routine is suspended until the inner one is
    // done. On failure picture stays null.
    co_await DownloadTextureRoutine(url, &picture);
    OTLogger::Log(fmt::format("{}_routine result is {}", what, picture != nullptr));
    // The saving happens inside the arguments of the log call, which are evaluated even when
    // logging is off; taking this line out would stop pictures from being stored.
    if (picture) OTLogger::Log(fmt::format("{}_save_routine result is {}", what, SaveTexture(*picture, key)));
  }
  // Without a picture the ad's fields are left alone. Otherwise icon_ or promo_ takes the shared
  // pointer and keeps the sprite alive, while IconTexture or Promo1Texture gets just its address.
  if (!picture) co_return;
  (isIcon ? self->icon_ : self->promo_) = picture;
  (isIcon ? self->IconTexture : self->Promo1Texture) = picture.get();
}

// Only web addresses are fetched, and a picture is decoded only up to a size, whatever a campaign names.
Routine CrossPromotionAd::DownloadTextureRoutine(std::string url, std::shared_ptr<Sprite>* result) {
  OTLogger::Log("GetTextureRoutine, url : " + url);
  std::optional<HttpAnswer> answer;
  const auto request = Http::Get(url, CrossPromotionUtils::Limits("maxImageBytes"),
                                 [&answer](HttpAnswer got) { answer = std::move(got); });
  co_await Until([&answer] { return answer.has_value(); });
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): awaited above
  if (!answer->Ok()) co_return OTLogger::LogError(answer->error);

  // Decoding takes longer than a frame may.
  struct Decoding {
    // Set after image, so the routine reads the picture once the thread has finished with it.
    std::atomic<bool> done = false;
    std::optional<Image> image;
  };
  // Owned by the routine and the thread together, so the thread can still finish its write if the
  // routine is dropped while waiting.
  const auto decoding = std::make_shared<Decoding>();
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): awaited above
  std::thread([decoding, bytes = std::move(answer->body)] {
    const std::span picture(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    decoding->image = Image::DecodePng(picture, kMaxImagePixels);
    decoding->done = true;
  }).detach();
  co_await Until([&decoding] { return decoding->done.load(); });
  if (!decoding->image) co_return OTLogger::LogError("GetTextureRoutine, not a picture: " + url);
  *result = SpriteOf(std::move(*decoding->image));  // NOLINT(bugprone-unchecked-optional-access): checked just above
}

bool CrossPromotionAd::SaveTexture(const Sprite& image, const std::string& textureName) {
  if (!image.image || textureName.empty()) return false;
  OTLogger::Log("SaveTexture : " + textureName);
  // The picture is encoded as PNG again and kept as Base64, because the entry is a string.
  CustomPlayerPrefs::SetString(textureName, CrossPromotionUtils::ToBase64(image.image->EncodePng()));
  // Size and format are kept beside the picture; RetriveTexture does not read them, as the PNG
  // carries its own size.
  CustomPlayerPrefs::SetInt(textureName + "_w", image.image->Size().x);
  CustomPlayerPrefs::SetInt(textureName + "_h", image.image->Size().y);
  CustomPlayerPrefs::SetInt(textureName + "_f", kRgba32);
  CustomPlayerPrefs::Flush();
  return true;
}

std::shared_ptr<Sprite> CrossPromotionAd::RetriveTexture(const std::string& savedImageName) {
  if (savedImageName.empty()) return nullptr;
  OTLogger::Log("RetriveTexture : " + savedImageName);
  const std::optional<std::vector<std::uint8_t>> bytes =
      CrossPromotionUtils::FromBase64(CustomPlayerPrefs::GetString(savedImageName).value_or(""));
  CustomPlayerPrefs::Flush();
  // Text that is not Base64 and bytes that do not decode within the pixel limit both end in null.
  std::optional<Image> image = bytes ? Image::DecodePng(*bytes, kMaxImagePixels) : std::nullopt;
  return image ? SpriteOf(std::move(*image)) : nullptr;
}

}  // namespace game
