#pragma once

#include "engine/render/canvas/sprite.h"
#include "game/core/prelude.h"
#include "game/services/crosspromotion/cross_promotion_utils.h"

namespace game {

/// One card for another of our games, as it is shown.
class CrossPromotionAdGeneric {
 public:
  CrossPromotionAdGeneric() = default;
  CrossPromotionAdGeneric(std::string title, std::string bundleId, std::string description, std::string url,
                          Ref<Sprite> icon, Ref<Sprite> promo, std::string slotKey);
  virtual ~CrossPromotionAdGeneric() = default;

  std::string cpType;  ///< The campaign slot it came from, or "defaultCP" for a built-in entry.
  std::string Title;
  std::string Description;
  std::string BundleId;
  std::string Url;
  Ref<Sprite> IconTexture;
  Ref<Sprite> Promo1Texture;
  Ref<Sprite> Promo2Texture;
  bool isClicked = false;

  /// Kept for good: every card of the game shares the flag.
  void SetClickedStatus(bool status);
  bool GetClickedStatus();
};

using CPCard = std::shared_ptr<CrossPromotionAdGeneric>;

/// A card read from a campaign, which fetches its pictures once and then keeps them in the promotions' store.
class CrossPromotionAd : public CrossPromotionAdGeneric {
 public:
  /// Empty for a text that is not an object.
  static std::shared_ptr<CrossPromotionAd> FromJson(const std::string& json, const std::string& slotKey);

  std::string Icon_link;
  std::string Promo1_link;
  std::string Promo2_link;

  bool IsReadyToUse(bool checkImageAssets) const;

  /// Ends once both pictures are there or have failed. `tag` keeps the stored pictures of two ads apart.
  static Routine DownloadTexturesRoutine(std::shared_ptr<CrossPromotionAd> self, std::string tag);

  static bool SaveTexture(const Sprite& image, const std::string& textureName);
  /// Empty if the store has no good picture under that name.
  static std::shared_ptr<Sprite> RetriveTexture(const std::string& savedImageName);

 private:
  static Routine DownloadTextureRoutine(std::string url, std::shared_ptr<Sprite>* result);
  static Routine TextureRoutine(std::shared_ptr<CrossPromotionAd> self, std::string key, std::string url, bool isIcon);

  std::shared_ptr<Sprite> icon_;
  std::shared_ptr<Sprite> promo_;
};

/// A game of ours that is promoted when no campaign is there, written in content.
struct DefaulCrossPromotionAd {
  static void Describe(Schema<DefaulCrossPromotionAd>& schema);

  std::string gameTitle;
  std::string gameDescrption;
  std::string bundleId;
  std::string gameLink_Playstore;
  std::string gameLink_AmazonAppstore;
  std::string gameLink_Appstore;
  std::string gameLink_AppsGallery;
  std::vector<Ref<Sprite>> gameIcons;
  std::vector<Ref<Sprite>> fullscreenImages;

  /// A new card each time, with a picture of each kind picked at random.
  CPCard GetGenericCP(PublishingStores store) const;
  std::string GetLink(PublishingStores store) const;
};

/// One campaign as read: the ads in file order, and which of them fills each slot.
class CPCampaignInfo {
 public:
  std::string categoryAdKey;
  std::string overallAdKey;
  std::string backfillAdKey;
  std::vector<std::shared_ptr<CrossPromotionAd>> cp_game_ads;

  std::shared_ptr<CrossPromotionAd> GetCategoryCP() const { return BySlot(categoryAdKey); }
  std::shared_ptr<CrossPromotionAd> GetOverallCP() const { return BySlot(overallAdKey); }
  std::shared_ptr<CrossPromotionAd> GetBackfillCP() const;
  std::shared_ptr<CrossPromotionAd> GetAnyCPAd() const;

  void AddCPAd(std::shared_ptr<CrossPromotionAd> ad);
  void SetCategoryAdKey(const std::string& key);
  void SetOverallAdKey(const std::string& key);
  void SetBackfillAdKey(const std::string& key);

  /// The bundle ids of its ads, run together.
  std::string ToString() const;

  /// Fetches or rebuilds the pictures of every ad; true only if every ad has both.
  static Routine DownloadTexturesRoutine(std::shared_ptr<CPCampaignInfo> self,
                                         std::function<void(bool, std::shared_ptr<CPCampaignInfo>)> handler);

 private:
  std::shared_ptr<CrossPromotionAd> BySlot(const std::string& key) const;
};

}  // namespace game
