#pragma once

#include "game/core/prelude.h"

namespace game {

/// What one pool holds.
struct ObjectPoolItem {
  static void Describe(Schema<ObjectPoolItem>& schema);

  Template objectToPool;
  int amountToPool = 0;
  bool shouldExpand = true;
};

/// Keeps hidden copies of templates for reuse. A copy is in use for as long as it is shown.
class ObjectPooler : public Component {
 public:
  static void Describe(Schema<ObjectPooler>& schema);

  /// The one that was created last.
  static inline PerRun<Ref<ObjectPooler>> SharedInstance;

  std::vector<ObjectPoolItem> itemsToPool;

  /// Empty if all are in use and the pool may not grow.
  Ref<SceneObject> GetPooledObject(int index);
  const std::vector<Ref<SceneObject>>& GetAllPooledObjects(int index) const { return pools_.at(index).copies; }

  /// Adds a pool of at least two copies, and answers with its index.
  int AddObject(const Template& GO, int amt, bool exp);

 private:
  struct Pool {
    std::vector<Ref<SceneObject>> copies;
    std::size_t position = 0;  ///< Of the one handed out last.
  };

  void OnCreate() override;
  void ObjectPoolItemToPooledObject(int index);
  Ref<SceneObject> Grow(int index);

  std::vector<Pool> pools_;
};

}  // namespace game
