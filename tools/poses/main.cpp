/*
 * Draws the animations of a rig as a sheet of still poses. For each skin, animation and frame,
 * DrawPoses stages the figure anew, moves it to one point in time, captures the screen and keeps
 * its middle rows. Stage builds that small scene from text, and Expand turns the patterns of the
 * command line into names.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/desktop/capture.h"
#include "platform/engine.h"
#include "platform/render/contact_sheet.h"
#include "platform/scene/builder.h"
#include "platform/scene/world.h"
#include "platform/skeleton/skeleton.h"

namespace penny {
namespace {

struct Options {
  std::string rig;
  std::string output;
  std::vector<std::string> animations;
  std::vector<std::string> libraries;
  std::vector<std::string> skins{""};
  int frames = 1;
  int columns = 8;
  float scale = 1;
};

/// The figure stands in the middle of the screen, of which this share of the height is kept.
constexpr float kKeptHeight = 0.625F;
constexpr int kSheetWidth = 1500;

// Replaces the whole scene, so a pose carries nothing over from the one before, and a figure from
// an earlier call must not be used any more. In the text, doubled braces come out as single ones.
Skeleton& Stage(const Options& options) {
  const std::string scene = fmt::format(R"(
paper: {{Sprite: level/backdrops#paper, at: [0, -4.6]}}
figure: {{Skeleton: {{rig: {}, animations: [{}]}}, at: [0, -4.6], scale: {}}})",
                                        options.rig, fmt::join(options.libraries, ", "), options.scale * 1.4F);
  Service<World>().ReplaceScene(*BuildScene(Data::Parse(scene, "the command line")));
  return *Service<World>().Find<Skeleton>();
}

/// A name that ends in '*' stands for all that begin so.
std::vector<std::string> Expand(const std::vector<std::string>& patterns, const std::vector<std::string>& known) {
  // A name without '*' is taken as it is, known or not. "walk*" also matches "walk" itself, a
  // pattern without a match adds nothing, and a name that fits two patterns comes twice.
  std::vector<std::string> names;
  for (const std::string& pattern : patterns) {
    if (!pattern.ends_with('*')) names.push_back(pattern);
    for (const std::string& name : known) {
      if (pattern.ends_with('*') && name.starts_with(pattern.substr(0, pattern.size() - 1))) names.push_back(name);
    }
  }
  return names;
}

void DrawPoses(const Options& options) {
  // With 8 columns, a frame is 187 wide and 332 high, of which 207 rows are kept, starting at row
  // 62.
  const int width = kSheetWidth / options.columns;
  const int height = width * 16 / 9;
  const int keptHeight = static_cast<int>(static_cast<float>(height) * kKeptHeight);
  Capture capture({width, height});
  const Engine engine({PENNY_CONTENT_DIR}, 0);
  ContactSheet sheet(options.columns, width);

  const Rig& rig = Stage(options).GetRig();
  for (const std::string& skin : Expand(options.skins, NamesOfAll(rig.skins))) {
    for (const std::string& name : Expand(options.animations, NamesOf(rig.animations))) {
      for (int frame = 0; frame < options.frames; ++frame) {
        Skeleton& figure = Stage(options);
        figure.SetSkin(skin);
        figure.Play(name, false);
        // Five frames fall at 0, 0.25, 0.5, 0.75 and 1 of the duration, both ends included. A
        // single frame needs its own case, as the division would be by zero.
        const float share =
            options.frames == 1 ? 0.5F : static_cast<float>(frame) / static_cast<float>(options.frames - 1);
        const float time = figure.Duration().count() * share;
        figure.Advance(time);
        // The first picture of a strip is labelled with skin and animation, the others with their
        // time in seconds.
        sheet.Add(capture.Frame().Rows((height - keptHeight) / 2, keptHeight),
                  frame == 0 ? fmt::format("{} {}", skin, name) : fmt::format("{:.2f}", time));
      }
    }
  }
  sheet.Save(options.output);
}

}  // namespace
}  // namespace penny

int main(int argc, char** argv) try {
  penny::Options options;
  CLI::App app("Draws a rig's animations as strips. A name that ends in * stands for all that begin so.");
  app.add_option("rig", options.rig, "A file in rigs/, such as cast/penny")->required();
  app.add_option("output", options.output, "The PNG file to write")->required();
  app.add_option("animations", options.animations, "The animations to draw")->required();
  app.add_option("--library", options.libraries, "A file in animations/ to add to the rig's own");
  app.add_option("--skins", options.skins, "The skins to draw them in")->delimiter(',');
  app.add_option("--frames", options.frames, "Frames of each; a single one is the middle")->check(CLI::PositiveNumber);
  // The lower bound matters to DrawPoses, which divides the sheet's width by this number.
  app.add_option("--columns", options.columns, "Frames in a row")->check(CLI::Range(1, 16));
  app.add_option("--scale", options.scale, "Magnifies the figure");
  CLI11_PARSE(app, argc, argv);
  penny::DrawPoses(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
