/*
 * Turns each complete sound recipe of a content folder into a WAV file under the output folder,
 * and stops with exit code 1 at the first failure.
 */
#include <iostream>

#include "bake/mix.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/content/library.h"

namespace {

using namespace engine;

// The try block spans the whole function, so whatever fails gains the recipe's name on its way to
// main.
void Bake(const std::string& name, const std::filesystem::path& file) try {
  create_directories(file.parent_path());
  WriteWav(file, bake::Mix(*Content::Load<Sound>(name)));
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{} cannot be baked: {}", name, error.what()));
}

}  // namespace

/// The build runs this to turn every recipe under Sounds into a WAV file.
int main(int argc, char** argv) try {
  if (argc != 3) throw std::invalid_argument("usage: pipkin-bake CONTENT_FOLDER OUTPUT_FOLDER");
  const std::filesystem::path output = argv[2];
  ContentLibrary library({argv[1]});
  Content::Use(library);
  // Clears old results, so a recipe that was removed or renamed leaves no WAV behind.
  remove_all(output / "Sounds");
  for (const std::string& name : library.Names("Sounds/*")) {
    if (!library.IsPartial(name)) Bake(name, output / (name + ".wav"));
  }
  // Comes while the library is still alive, since it is destroyed on leaving main.
  ForgetRun();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return 1;
}
