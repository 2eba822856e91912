/*
 * Looks up the keyword in Strings on the first frame and writes the result into the text component
 * of the same node.
 */
#include "core/text/localize_text.h"

#include "core/text/strings.h"
#include "platform/base/log.h"
#include "platform/render/text.h"
#include "platform/scene/registry.h"

namespace penny {

REGISTER_COMPONENT(LocalizeText);

void LocalizeText::OnFirstFrame() {
  // The column headers that are easiest to get wrong.
  for (const Language language : {Language::Chinese, Language::ChineseSimplified, Language::ChineseTraditional}) {
    Log::Info("{}", NameOf(language));
  }
  Localize();
}

// An empty keyword, the field's default, leaves the label as it was. An unknown one shows the
// error marker that Strings::Get returns.
void LocalizeText::Localize() {
  if (keyword->empty()) {
    Log::Warning("Keyword for localization is not initialized");
  } else if (Text* label = node->Get<Text>()) {
    label->text = Strings::Get(keyword);
  } else {
    Log::Error("'{}' has no text component that can be localised", node->Path());
  }
}

}  // namespace penny
