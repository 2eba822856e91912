#pragma once

#include <string>
#include <vector>

#include "platform/render/bitmap.h"

namespace penny {

/// Pictures in rows, each with a caption below it.
class ContactSheet {
 public:
  /// Wider pictures are reduced to `cellWidth`.
  explicit ContactSheet(int columns = 8, int cellWidth = 270) : columns_(columns), cellWidth_(cellWidth) {}

  void Add(const Bitmap& picture, std::string caption);
  Bitmap Compose() const;
  void Save(const std::string& path) const { Compose().SavePng(path); }

 private:
  struct Cell {
    Bitmap picture;
    std::string caption;
  };

  int columns_;
  int cellWidth_;
  std::vector<Cell> cells_;
};

}  // namespace penny
