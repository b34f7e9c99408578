#pragma once

#include "engine/model/part.h"
#include "engine/model/skeleton.h"

namespace engine {

/// A shape written as a group of rounded parts (see docs/models.md). Its mistakes are found when it is loaded.
class Model : public Asset, public Part {
 public:
  static void Describe(Schema<Model>& schema);

  /// Built when it is first asked for. It stays at the same address for as long as the model keeps it.
  const Mesh& GetMesh(Detail level) const;
  /// Whether that mesh is one that it keeps now.
  bool Holds(const Mesh& mesh) const;

  /// Begins a time, such as a level's loading and its first moments, in which whatever is to be shown asks for its
  /// meshes.
  static void BeginUse();
  /// Lets go of the meshes of every model that nothing has asked for since BeginUse: those of the levels before.
  static void ForgetUnused();

 private:
  void Prepare(const Node& node);

  Template rig_;
  Skeleton skeleton_;
  mutable std::array<std::optional<Mesh>, 2> meshes_;
  mutable std::uint64_t askedIn_ = 0;  ///< The last time of use in which a mesh was asked for.
};

}  // namespace engine
