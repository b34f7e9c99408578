#pragma once

namespace game {

/// The names that the child's animator graph must have.
struct kAnimatorParameters {
  using Name = const char*;

  static constexpr Name InputHorizontal = "InputHorizontal";
  static constexpr Name InputVertical = "InputVertical";
  static constexpr Name InputMagnitude = "InputMagnitude";
  static constexpr Name GroundDistance = "GroundDistance";
  static constexpr Name ActionState = "ActionState";
  static constexpr Name Gadget = "Gadget";

  // Bools.
  static constexpr Name IsGrounded = "IsGrounded";
  static constexpr Name IsStrafing = "IsStrafing";
  static constexpr Name IsSprinting = "IsSprinting";
  static constexpr Name IsHolding = "isHolding";
  static constexpr Name IsDetected = "isDetected";
  static constexpr Name IsHop = "isHop";
  static constexpr Name IsRoll = "isRoll";
  static constexpr Name IsHulk = "isHulk";
  static constexpr Name IsFloat = "isFloat";
  static constexpr Name Crawl = "Crawl";
  static constexpr Name Swim = "Swim";
  static constexpr Name StickyWalk = "StickyWalk";
  static constexpr Name Death = "Death";
  static constexpr Name Slip = "Slip";
  static constexpr Name CactusBite = "CactusBite";

  // Triggers.
  static constexpr Name ThrowObject = "throwObject";
  static constexpr Name HulkSmash = "hulkSmash";
  static constexpr Name TapToPlay = "tapToPlay";
  static constexpr Name StartLevel = "startLevel";
  static constexpr Name SpidyWeb = "SpidyWeb";
  static constexpr Name SpiderJump = "isSpiderJump";
  static constexpr Name ExitSpider = "ExitSpider";
  static constexpr Name BulletHit = "BulletHit";

  // States.
  static constexpr Name Intro = "Base Layer.Intro";
  static constexpr Name Throw = "Base Layer.Throw";
  static constexpr Name Success = "Base Layer.Success";
  static constexpr Name Jump = "Jump";
  static constexpr Name JumpMove = "JumpMove";

  static constexpr Name ThrowLayer = "ThrowLayer";
  static constexpr Name SuccessAnim = "Success";  ///< The slot that a victory dance goes into.
};

}  // namespace game
