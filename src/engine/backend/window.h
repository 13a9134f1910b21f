#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/draw/draw_list.h"

namespace qm {

/// The resizable window, and the renderer that shows draw lists in it. Its events arrive in SDL's queue.
class Window {
 public:
  struct Options {
    std::string title;
    Texels size{1280, 720};
    /// Shows nothing and needs no display: for screenshots.
    bool offscreen = false;
  };

  /// Throws std::runtime_error, with one line for the player, when there is no display or no way to draw on it.
  explicit Window(const Options& options);
  ~Window();

  /// In pixels.
  Vec2 Size() const;
  /// Waits for the display's next refresh where the driver can; offscreen, until the frame is drawn.
  void Show(const DrawList& list);
  /// Hands the last list's triangles, as they went to the renderer, to it once more: what drawing costs at the least.
  /// Offscreen, it too waits until they are drawn.
  void ShowAgain();
  /// Makes the renderer's copy of the first of these textures that it lacks, unless the last list shown made one
  /// already: for a frame that has time to spare, such as one of a scene load.
  void MakeAhead(std::span<const Texture* const> textures);
  /// Waits until everything handed to the renderer has been drawn, for whoever measures it.
  void Finish();
  /// The draw calls of the last list shown.
  int DrawCalls() const;
  /// What the renderer holds of the textures that it has been given, in bytes.
  std::size_t TextureBytes() const;
  /// Draws the list into a file, leaving the window as it is. Throws std::runtime_error when that cannot be written.
  void SavePng(const DrawList& list, const std::filesystem::path& file);

 private:
  struct Native;
  std::unique_ptr<Native> native;
};

}  // namespace qm
