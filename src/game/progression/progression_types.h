#pragma once

// The members' names are part of saved keys.

namespace game {

/// The actions that quests count.
enum class QuestsType {
  LevelComplete,
  ChasedByGrumba,
  ChasedByBrumley,
  GrumbaFall,
  BrumleyFall,
  UsePowerup,
  UseBanana,
  UseLego,
  UseSpeed,
  UseFart,
  UseHulkMode,
  UseHopping,
  UseRolling,
  UseMopHead,
  UseCardboard,
  FreePet,
  UseHideMode
};

/// What the trophy road, the star road and chests give.
enum class TR_RewardTypes { None = -1, Env, Coins, Gems, Powerups, Chest, XP };

/// The slots of the child's costume.
enum class CustomTypes { Earring, Hat, Glasses, Band, HairPin, Gadgets, Accessories, Skins };

/// What a dress-up pad asks for its item.
enum class CustomizationReward { Free, Video };

/// The gates in levels that a player level opens.
enum class AbilitiesIQ { Crawl, Ladder };

}  // namespace game
