/*
 * Reads a sorting order, which is either a plain number or a layer's name with an optional step up
 * or down, and returns it as one integer. Steps are bounded so that they stay within their layer.
 */
#include "platform/scene/layer.h"

#include <charconv>
#include <string>
#include <string_view>

#include "platform/content/data.h"

namespace penny {
namespace {

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // For "  far " the first letter is at 2 and the last at 4, which gives a length of 3.
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace

int DecodeOrder(const Data& data) {
  if (data.IsNumber()) return data.Integer();
  const std::string_view text = data.Text();
  const size_t sign = text.find_first_of("+-");
  // Without a sign, `sign` is `npos` and `substr` takes the whole text as the layer's name.
  const Layer layer = data.WithText(std::string(Trimmed(text.substr(0, sign))))
                          .OneOf<Layer>("layer", {{"far", Layer::Far},
                                                  {"set", Layer::Set},
                                                  {"behind", Layer::Behind},
                                                  {"actors", Layer::Actors},
                                                  {"front", Layer::Front},
                                                  {"effects", Layer::Effects}});
  if (sign == std::string_view::npos) return layer + 0;
  const std::string_view digits = Trimmed(text.substr(sign + 1));
  int step = 0;
  const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), step);
  // `from_chars` accepts a minus, so the first character must be a digit to refuse `actors + -2`.
  // The check of `end` refuses trailing text such as `2x`.
  if (digits.empty() || digits.front() < '0' || digits.front() > '9' || fault != std::errc() ||
      end != digits.data() + digits.size())
    data.Fail("expected a layer and a whole step within it, such as 'actors + 2'");
  if (step > kLayerReach)
    data.Fail("a step of " + std::to_string(step) + " reaches into the next layer; the most is " +
              std::to_string(kLayerReach));
  return text[sign] == '+' ? layer + step : layer - step;
}

}  // namespace penny
