#pragma once

namespace game {

/// What the child can be asked to show or say. Some are only the keys of voice lines.
enum class PlayerStates {
  Move,
  HoldMove,
  Throw,
  Hidden,
  Clap,
  Crawl,
  StandUp,
  Intro,
  Detected,
  Pick,
  Cry,
  Success,
  Hop,
  Roll,
  ThrowBananaLego,
  Hulk,
  Smash,
  TapToPlay,
  StartLevel,
  Swim,
  ExitSwim,
  RideUnicorn,
  RideHoverboard,
  ExitGadget,
  StickyWalk,
  ExitStickyWalk,
  Death,
  ExitDeath,
  Slip,
  ExitSlip,
  Grunt,
  CaughtInWeb,
  Float,
  ExitSpiderWeb,
  SpiderJump,
  BulletHit,
  CactusBite,
};

}  // namespace game
