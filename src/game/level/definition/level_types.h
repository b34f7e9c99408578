#pragma once

namespace game {

/// The prank items. A member's name is also the name of the item's content.
enum class ObjectType {
  GreenSauce,
  TVRemote,
  Diaper,
  Vase,
  Glass,
  NailPolish,
  SunBlock,
  SelfieStick,
  Dumbell,
  Icecream,
  Poop,
  Pasta,
  Phone,
  Lego,
  Dart,
  GrumbaHair,
  WaterBucket,
  PaintBucket,
  Spider,
  Cat,
  Rat,
  Shoe,
  CementBag,
  BananaPeel,
  Cell,
  Ball,
  Brush,
  HotSauce,
  Pie,
  Scissor,
  Syringe,
  Spinach,
  Wand,
  UniCycle,
  Flower,
  Taser,
  Rope,
  MouseTrap,
  Chainsaw,
  Rocket_Cracker,
  Brick,
  ThanosGlove,
  Glue,
  RatPoison,
  SpikesRoll,
  Cake,
  AlarmClock,
  TissuePaper,
  SandPaper,
  Feather,
  Weights,
  DirtySock,
  FireExtinguisher,
  PetrolCan,
  TrashCan,
  KartBattery,
  NutsBolt,
  Hammer,
  ToiletWater,
  ItchPowder,
  Perfume,
  Rock,
  Dummy,
  Catnip
};

/// How a task ends at its target.
enum class LevelType { Throw, Give, OptionBased, MiniGame };

/// The characters of cut-scenes.
enum class NPCType { Pipkin, Grumba, Brumley };

enum class MiniGameType { None, Flying, Karting, Statue };

/// Before the intro, between the pick-up and the prank, or after the last reaction.
enum class MiniGamePlacement { None, Start, Middle, End };

/// The layouts. A member's name is also the name of the layout's content.
enum class Environments {
  Bathroom,
  Bedroom2,
  Garden,
  Gym,
  Livingroom,
  Pool,
  Terrace,
  LivingKitchen,
  BabyParentRoom,
  LivingBig,
  BedroomWithTerrace,
  Pool2,
  BedroomLiving,
  BabyParentRoomStairs,
  BedRoomTerraceStairs,
  LivingBigNew,
  GymBig,
  GardenDouble,
  LivingInGym,
  GardenPool,
  BabyRoomWithKitchen,
  BabyParentRoomV2,
  GardenTest,
  LivingKitchenForHurdle,
  LivingKitchenWithRollers,
  GardenSimple,
  LivingKitchenBathroom,
  LivingKitchenBedrooomLibrary,
  BabyBedroomGymLivingBath,
  OfficeKitchenGym,
  LivingKitchenGymBedroomStore,
  BedroomLobbyLiving,
  LivingBedroomsGymBath,
  LivingBedroomsGymV1,
  KitchenBedroomsLiving,
  GymBathLivingBedroom,
  LibraryBathLivingOfficeMusic,
  TerraceMiniGame,
  BabyRoomWithKitchenMiniGame,
  LivingBig_Garden_MiniGame,
  BedroomWithTerrace_Garden,
  BedRoomTerraceStairsMiniGame,
  Zoo
};

}  // namespace game
