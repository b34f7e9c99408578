#pragma once

#include "game/core/prelude.h"

namespace game {

class AdsRemoteData;

enum class ProgressionStatus { Complete, Fail, Start, Undefined };

/// The game's one door to the analytics service, and the way of its remote settings into the save store.
class GAManager : public Component {
 public:
  static void Describe(Schema<GAManager>& schema);

  /// Makes one if there is none.
  static GAManager& Instance();

  // Names that content may keep beside the facade; no rule reads them.
  std::string remoteKey;
  std::string powerUpUIKey;
  std::string levelSequenceKey;
  std::string playBtnValue;
  std::string difficultyKey;
  std::string playFrstLaunch;
  Ref<AdsRemoteData> adRemote;

  void InitGA();

  /// `message` is a path such as "MainMenu:Play:Clicked".
  void NewDesignEvent(const std::string& message);
  void NewErrorEvent(const std::string& message);

  void NewProgressionEvent(ProgressionStatus status, const std::string& prog01, const std::string& prog02 = "",
                           const std::string& prog03 = "");

  void GetRemoteConfigValue();
  void OnGACongfigValueUpdated() { GetRemoteConfigValue(); }

 private:
  static inline PerRun<Ref<GAManager>> instance_;

  void OnCreate() override;
};

}  // namespace game
