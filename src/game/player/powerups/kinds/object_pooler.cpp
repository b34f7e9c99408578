/*
 * Builds the copies of each pool up front and hands out hidden ones in rotation. Visibility is the
 * only record of use: the caller shows a copy to take it and hides it to give it back. pools_ runs
 * parallel to itemsToPool, so both must grow together.
 */
#include "game/player/powerups/kinds/object_pooler.h"

namespace game {

const Registered<ObjectPooler> registered;

void ObjectPoolItem::Describe(Schema<ObjectPoolItem>& schema) {
  schema.RequiredFields<&ObjectPoolItem::objectToPool>();
  schema.Fields<&ObjectPoolItem::amountToPool, &ObjectPoolItem::shouldExpand>();
}

void ObjectPooler::Describe(Schema<ObjectPooler>& schema) { schema.Fields<&ObjectPooler::itemsToPool>(); }

void ObjectPooler::OnCreate() {
  *SharedInstance = this;
  for (int index = 0; index < std::ssize(itemsToPool); ++index) ObjectPoolItemToPooledObject(index);
}

void ObjectPooler::ObjectPoolItemToPooledObject(int index) {
  pools_.emplace_back();
  for (int made = 0; made < itemsToPool[index].amountToPool; ++made) Grow(index);
}

Ref<SceneObject> ObjectPooler::Grow(int index) {
  std::unique_ptr<SceneObject> copy = itemsToPool[index].objectToPool.Build();
  // Hidden at once, so that it counts as free.
  copy->SetActive(false);
  return pools_[index].copies.emplace_back(Object().Adopt(std::move(copy)));
}

Ref<SceneObject> ObjectPooler::GetPooledObject(int index) {
  Pool& pool = pools_.at(index);
  // Starts after the copy handed out last and ends with that one: with 4 copies and position 3, it
  // tries slots 0, 1, 2 and 3.
  for (std::size_t step = 1; step <= pool.copies.size(); ++step) {
    const std::size_t slot = (pool.position + step) % pool.copies.size();
    if (!pool.copies[slot]->IsActive()) return pool.copies[pool.position = slot];
  }
  return itemsToPool[index].shouldExpand ? Grow(index) : nullptr;
}

int ObjectPooler::AddObject(const Template& GO, int amt, bool exp) {
  const int index = std::ssize(itemsToPool);
  itemsToPool.push_back({GO, std::max(amt, 2), exp});
  ObjectPoolItemToPooledObject(index);
  return index;
}

}  // namespace game
