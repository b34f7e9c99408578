/*
 * Times how long a template takes to be instantiated in a run of its own and to have its models'
 * meshes built. The initialiser of a static constant registers a benchmark for each pair of
 * template and detail, seven by two, before main starts. The content library is made outside the
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "engine/content/library.h"
#include "engine/render/model_renderer.h"
#include "engine/run/run.h"

namespace {

using namespace engine;

/// Loads a template in a new run and builds every mesh that it shows.
void BuildModels(benchmark::State& state, const char* name, Detail detail) {
  ContentLibrary content(app::ContentFolders());
  for ([[maybe_unused]] auto iteration : state) {
    const Run run(content, {});
    std::size_t triangles = 0;
    for (const auto& renderer : Instantiate(name)->GetComponentsInChildren<ModelRenderer>()) {
      // Three indices make one triangle, so 36 of them count as 12.
      triangles += renderer->model->GetMesh(detail).indices.size() / 3;
    }
    state.counters["triangles"] = static_cast<double>(triangles);
  }
}

const bool registered = [] {
  for (const char* name : {"Characters/Pipkin", "Characters/Grumba", "Characters/Brumley", "Characters/Nurse",
                           "Rooms/LivingRoom", "Rooms/Kitchen", "Minigames/Flight/Tile"}) {
    for (const Detail detail : {Detail::Coarse, Detail::Fine}) {
      benchmark::RegisterBenchmark(fmt::format("BuildModels/{}/{}", name, detail).c_str(), BuildModels, name, detail)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
