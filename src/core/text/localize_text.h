#pragma once

#include <string>

#include "platform/scene/field.h"

namespace penny {

/// Sets the `Text` of its node from a key of the strings resource, when the label is first shown.
class LocalizeText final : public Component {
 public:
  Field<std::string> keyword{this, "keyword", ""};

  void Localize();

 private:
  void OnFirstFrame() override;
};

}  // namespace penny
