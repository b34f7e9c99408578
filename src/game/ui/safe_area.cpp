/*
 * Anchors a panel to the part of the screen that the device leaves clear and, while a banner
 * shows, lifts its lower edge. Banner events, resizing and enabling all end in Refresh, which
 * works everything out afresh from the device area, the Conform flags and bannerHeight_. OnCreate
 * has to find the Rect first, since Refresh relies on it.
 */
#include "game/ui/safe_area.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "game/services/ads/ads_manager.h"

namespace game {
namespace {

using SimDevice = SafeArea1::SimDevice;

constexpr float kBannerRoom = 200;

const Registered<SafeArea1> registered;

Area DeviceSafeArea() {
  // The bottom and the height, as shares of an upright screen: the game's is never on its side.
  const auto band = [](float bottom, float height) {
    // On a screen 1000 high, the first device below gives a band from about 42 to 946.
    return Area{Screen::Size() * Vec2(0, bottom), Screen::Size() * Vec2(1, bottom + height)};
  };
  switch (*SafeArea1::Sim) {
    case SimDevice::iPhoneX:
      return band(0.04187192f, 0.90394092f);
    case SimDevice::iPhoneXsMax:
      return band(0.037946429f, 0.9129464f);
    case SimDevice::Pixel3XL_LSL:
    case SimDevice::Pixel3XL_LSR:
      return band(0, 0.94222975f);
    default:
      return Canvas::SafeArea();
  }
}

}  // namespace

void SafeArea1::Describe(Schema<SafeArea1>& schema) {
  schema.Fields<&SafeArea1::ConformX, &SafeArea1::ConformY, &SafeArea1::Logging>();
}

void SafeArea1::OnCreate() {
  panel_ = Rect::Find(Object());
  if (!panel_) {
    Log::Error("Cannot apply the safe area: {} has no Rect", Object().name);
    return Object().Destroy();
  }
  if (Logging) Log::Info("Safe area on {}", Object().name);
}

void SafeArea1::OnEnable() {
  WhileEnabled(AdsManager::onBannerShow, &SafeArea1::OnBannerShow);
  WhileEnabled(AdsManager::onBannerHidden, &SafeArea1::OnBannerClose);
  WhileEnabled(Screen::Resized, &SafeArea1::Refresh);
  const Ref<AdsManager> ads = AdsManager::Existing();
  // A banner may have come up before this was enabled, so its state is applied at once; no manager
  // counts as no banner.
  ads && ads->isBannerAdLoaded() ? OnBannerShow() : OnBannerClose();
}

void SafeArea1::OnBannerShow() {
  if (Logging) Log::Info("Banner safe Area Applied: {}", Object().name);
  bannerHeight_ = kBannerRoom;
  Refresh();
}

void SafeArea1::OnBannerClose() {
  if (Logging) Log::Info("Non Banner safe Area Applied: {}", Object().name);
  bannerHeight_ = 0;
  Refresh();
}

void SafeArea1::Refresh() {
  const Vec2 screen = Screen::Size();
  Area area = DeviceSafeArea();
  for (const auto& [axis, conforms] : {std::pair(0, ConformX), std::pair(1, ConformY)}) {
    if (conforms) continue;
    area.min[axis] = 0;
    area.max[axis] = screen[axis];
  }

  // With 200 of banner on a fully clear screen 2000 high, the top anchor is 2000 / 2200, or 0.909,
  // and the shift below is 2000 * 200 / 2200, or 182. In a parent of that height the panel then
  // spans 182 to 2000.
  const Vec2 extent = screen + Vec2(0, bannerHeight_);
  // An area with a negative edge is not applied, and the panel keeps its last anchors.
  if (std::min({area.min.x, area.min.y, area.max.x, area.max.y}) >= 0) {
    panel_->SetAnchors(area.min / extent, area.max / extent);
    // The anchors free the room at the top, and the banner lies at the bottom.
    panel_->SetAnchoredPosition({0, screen.y * bannerHeight_ / extent.y});
  }
  if (Logging) {
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Object().name,
              area.min.x, area.min.y, area.Size().x, area.Size().y, screen.x, screen.y);
  }
}

}  // namespace game
