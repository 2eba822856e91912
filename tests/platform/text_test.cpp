/*
 * Checks how text with tags becomes plain characters with colours and pictures, and how these are
 * laid out, wrapped, shrunk and drawn. Markup is tested directly on strings, layout through the
 * letters it places, and the Text component through its measured size and the items of a draw
 * list.
 */
#include "platform/render/text.h"

#include <gmock/gmock.h>

#include "platform/render/draw_list.h"
#include "platform/render/markup.h"
#include "platform/render/text_layout.h"
#include "support/test_engine.h"

namespace penny {
namespace {

TEST(Text, TagsAreObeyedAndAnythingElseIsShown) {
  const TestEngine engine;
  // Colours nest: the inner closing tag brings back red for d, and the outer one leaves e without
  // a colour. The break becomes a newline, and the picture takes one placeholder character, at
  // place 6.
  const Markup nested("a<color=#ff0000>b<color=green>c</color>d</color><br>e<sprite index=0>");
  EXPECT_EQ(nested.plain, "abcd\ne\uFFFC");
  EXPECT_EQ(nested.ColorAt(0), std::nullopt);
  EXPECT_EQ(nested.ColorAt(2), colors::kGreen);
  EXPECT_EQ(nested.ColorAt(3), colors::kRed);
  EXPECT_EQ(nested.ColorAt(5), std::nullopt);
  EXPECT_EQ(nested.pictures.at(6).Name(), "ui/text_pictures#picture0");

  // None of these opens a known tag, so each is shown letter for letter.
  for (const char* text : {"<err-localization>", "1 < 2", "<", "<>", "<3", "a <b", "x<1>"}) {
    EXPECT_EQ(Markup(text).plain, text);
  }
  // A byte that is not valid UTF-8 turns into the replacement character.
  EXPECT_EQ(Markup("a\xFF").plain, "a\uFFFD");
}

TEST(Text, ATagThatCannotBeObeyedIsLeftOut) {
  const TestEngine engine;
  // These tags are recognised but have no effect: unsupported styles, a stray closing tag and a
  // picture that does not exist. They vanish, and the text around them stays.
  for (const char* text : {"<b>ab</b>", "a</color>b", "a<sprite=no/such#art>b", "<size=40>a<i>b", "a<font face=x>b"}) {
    EXPECT_EQ(Markup(text).plain, "ab") << text;
  }
  // The unreadable colour still pairs with the first closing tag. Otherwise that tag would end the
  // green, and c would lose its colour.
  const Markup unknown("<color=green>a<color=#12>b</color>c</color>d");
  EXPECT_EQ(unknown.plain, "abcd");
  for (const size_t place : {0, 1, 2}) EXPECT_EQ(unknown.ColorAt(place), colors::kGreen) << place;
  EXPECT_EQ(unknown.ColorAt(3), std::nullopt);
}

TEST(Text, ABreakStartsALineAndAColourTintsItsLetters) {
  const TestEngine engine;
  const auto layout = LayOutText({.text = "Fill in <br> 12 <color=green>...</color> 4", .fontSize = 50});
  const auto& letters = layout->letters;
  // Spaces get no letter: "Fill in" gives 0 to 5, "12" gives 6 and 7, the dots 8 to 10 and "4" is
  // 11.
  ASSERT_EQ(letters.size(), 12U) << "no letter of a tag is drawn";
  const auto heightOf = [&](size_t letter) { return letters[letter].placement.origin.y; };
  EXPECT_FLOAT_EQ(heightOf(0), heightOf(5));
  // Heights grow upwards, so the second line has the smaller one.
  EXPECT_LT(heightOf(6), heightOf(5) - 40);
  EXPECT_FLOAT_EQ(heightOf(6), heightOf(11));
  EXPECT_LT(letters[6].placement.origin.x, letters[5].placement.origin.x) << "the second line starts at the left";
  for (size_t letter = 0; letter < letters.size(); ++letter) {
    const bool isDot = letter >= 8 && letter <= 10;
    EXPECT_EQ(letters[letter].color, isDot ? std::optional(colors::kGreen) : std::nullopt) << letter;
  }
}

TEST(Text, WrapsThenShrinksAndOnlyThenOverflows) {
  TestEngine engine;
  engine.Load("label: {Text: {text: Penny is in a pickle again, fontSize: 60}}");
  auto& text = engine.Find<Text>("label");
  const Vec2 line = text.MeasuredSize();

  // Rounding must not make a line wrap in a box of exactly its own width.
  text.size = line;
  EXPECT_EQ(text.MeasuredSize(), line) << "a box made to measure changes nothing";
  // A height of 0 sets no limit, so the text wraps to two lines at full size.
  text.size = {line.x * 0.7F, 0};
  EXPECT_NEAR(text.MeasuredSize().y, 2 * line.y, 1);

  // Two lines no longer fit the height of one, so the letters shrink; with shrinking off, the same
  // box overflows.
  text.size = {line.x * 0.7F, line.y};
  EXPECT_FALSE(text.Overflows());
  EXPECT_LT(text.MeasuredSize().y, line.y);
  text.shrinkToFit = false;
  EXPECT_TRUE(text.Overflows());
  text.shrinkToFit = true;
  // Shrinking has a lower bound, so a box this small overflows even with it on.
  text.size = {60, 30};
  EXPECT_TRUE(text.Overflows());
}

TEST(Text, IsAlignedInItsRectAndReadsForwardsUnderAMirroredParent) {
  TestEngine engine;
  engine.Load(R"(
actor:
  children:
    label: {Rect: [600, 400], Text: {text: Hi, align: left, verticalAlign: top}})");
  // Half a turn about y mirrors the parent, yet the letters must still run from left to right.
  for (const float turn : {0.F, 180.F}) {
    engine.Find("actor").localRotation.y = turn;
    DrawList list;
    list.Build();
    ASSERT_EQ(list.Items().size(), 2U);
    const DrawItem& first = list.Items()[0];
    EXPECT_GT(first.toScreen.x.x, 0);
    // The rect is centred on its node, so its left edge is at -300 and its top at 200; the
    // tolerances leave room for the space around a letter.
    EXPECT_NEAR(first.bounds.min.x, -300, 10);
    EXPECT_NEAR(first.bounds.max.y, 200, 20);
    EXPECT_GT(list.Items()[1].bounds.min.x, first.bounds.min.x);
  }
}

}  // namespace
}  // namespace penny
