#pragma once

#include "platform/scene/field.h"

namespace penny {

/// Keeps its node's active children in rows, each on the middle of a cell, and sizes the node's `Rect` to hold them.
class Grid final : public Component {
 public:
  /// From the middle of one cell to the next.
  Field<Vec2> cell{this, "cell"};
  /// 0 puts them all in one row.
  Field<int> columns{this, "columns", 0};
  Field<float> padding{this, "padding", 0};

  /// Happens by itself every frame; for code that has just added children and needs their places.
  void Arrange();

 private:
  void OnLoad(const Data& values) override;
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace penny
