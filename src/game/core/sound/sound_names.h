/*
 * Keys each clip in the sound manager's table, so that callers name a sound and need not hold the
 * asset.
 */
#pragma once

namespace game {
inline namespace Lumaro {

/// The keys of the sound manager's clip table.
enum class SoundNames {
  // What a SoundClip carries until its name is filled in, as this is the default there.
  NONE,
  MenuBG,
  GamePlayBG,
  LevelComplete,
  LevelFail,
  ButtonClick,
  PopupAppear,
  powerupAppear,
  ButtonAppear,
  ButtonLock,
  CoinCollect,
  grumbaFail,
  Dance,
  Throw,
  Hit,
  Pick,
  Cry,
  DanceLaugh,
  PetUnlock,
  SlipAndImpact,
  HardHit,
  PipkinRun,
  CoinCollectTick,
  UIClick,
  CoinSpread,
  ButtonPop,
  Happy,
  StarsCollect,
  Chestopen,
  Sparkle,
  TrophiesAttract,
  Transition,
  Gift_click,
  BombClick,
  Win,
  Typing,
  Ticking,
  DoorOpen,
  Swim,
  BulletHit,
  BulletFire,
  HammerHit,
  StatueBreak,
  MobFight
};

}  // namespace Lumaro
}  // namespace game
