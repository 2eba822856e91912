/*
 * Renders the chosen recipes to Ogg files, unless only a check is asked for, and reads each file
 * back to look for faults. Run gathers the recipes of all families, narrows them to the names
 * given, and hands them one at a time to Process. Faults go to stderr, and having any makes the
 * exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "check.h"
#include "mastering.h"
#include "ogg_file.h"

namespace penny {
namespace {

namespace fs = std::filesystem;

Recipes AllRecipes() {
  Recipes all;
  for (const Recipes& family : {AnimalRecipes(), CartoonRecipes(), HouseholdRecipes(), ImpactRecipes(),
                                MachineRecipes(), MusicRecipes(), VoiceRecipes(), WaterRecipes()}) {
    all.insert(all.end(), family.begin(), family.end());
  }
  return all;
}

// Makes the folder first, as the new file is drafted beside the old one. Prints nothing when
// UpdateOgg finds the same samples there already.
void Render(const Recipe& recipe, const fs::path& file) {
  fs::create_directories(file.parent_path());
  const Sound sound = Master(recipe);
  if (UpdateOgg(file, sound)) fmt::print("{}: written, {:.2f} s\n", file.string(), sound.Seconds());
}

/// Renders the recipe's file unless `checkOnly`, and returns what is wrong with it.
std::vector<std::string> Process(const Recipe& recipe, const fs::path& file, bool checkOnly) {
  // An exception becomes the recipe's only fault, so a missing or unreadable file does not stop
  // the others. If rendering throws, the file that is there goes unchecked.
  try {
    if (!checkOnly) Render(recipe, file);
    return FindFaults(recipe, ReadOgg(file));
  } catch (const std::exception& error) {
    return {error.what()};
  }
}

int Run(int argc, char** argv) {
  Recipes recipes = AllRecipes();
  std::vector<std::string> known;
  for (const Recipe& recipe : recipes) known.emplace_back(recipe.name);

  fs::path folder;
  std::vector<std::string> names;
  bool checkOnly = false;
  CLI::App app("Renders the sounds of Penny in a Pickle from their recipes, and checks the files.");
  app.add_flag("--check", checkOnly, "Only check the files that are there");
  app.add_option("folder", folder, "Where the files are, usually content/sounds")->required();
  app.add_option("names", names, "The sounds to work on; all, if none is given")->check(CLI::IsMember(known));
  CLI11_PARSE(app, argc, argv);

  // Filters the recipes rather than looking up the names, so order and repeats make no difference:
  // "Bee Bee" works on Bee once.
  if (!names.empty()) {
    std::erase_if(recipes,
                  [&](const Recipe& recipe) { return std::count(names.begin(), names.end(), recipe.name) == 0; });
  }
  int faults = 0;
  for (const Recipe& recipe : recipes) {
    const fs::path file = folder / fmt::format("{}.ogg", recipe.name);
    for (const std::string& fault : Process(recipe, file, checkOnly)) {
      fmt::print(stderr, "{}: {}\n", file.string(), fault);
      ++faults;
    }
  }
  fmt::print("{} sounds, {} faults\n", recipes.size(), faults);
  return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace penny

int main(int argc, char** argv) { return penny::Run(argc, argv); }
