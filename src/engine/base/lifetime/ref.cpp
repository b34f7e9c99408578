/*
 * Hands out the slots by which a Ref knows whether its target lives. A new Tracked takes a free
 * slot at its current generation; its destructor raises that generation, so Lifelines copied from
 * it no longer match, and frees the slot.
 */
#include "engine/base/lifetime/ref.h"

#include "engine/base/log.h"
#include "engine/base/text/names.h"

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
  auto& generations = Lifeline::generations_;
  if (freeSlots.empty()) {
    // The first call makes two entries and lets slot 1, which keeps 0 for the empty Lifeline;
    // later ones add one.
    generations.resize(std::max<std::size_t>(generations.size(), 1) + 1);
    freeSlots.push_back(generations.size() - 1);
  }
  life_.slot_ = freeSlots.back();
  life_.generation_ = generations[life_.slot_];
  freeSlots.pop_back();
}

Tracked::~Tracked() {
  ++Lifeline::generations_[life_.slot_];
  freeSlots.push_back(life_.slot_);
}

std::string Tracked::DebugName() const { return TypeName(typeid(*this)); }

void ThrowEmptyRef(const std::type_info& pointerType) {
  const std::string name = TypeName(pointerType);
  throw EmptyRefError(fmt::format("used a missing or destroyed {}", name.substr(0, name.find_first_of(" *"))));
}

void LogFailure(Ref<const Tracked> culprit, const std::exception& error) {
  Log::Error("{}{}", culprit ? culprit->DebugName() + ": " : "", error.what());
}

}  // namespace engine
