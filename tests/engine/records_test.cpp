/*
 * Checks how records are read from and written to JSON, and how date texts are parsed. Leaf and
 * Twig list their fields in Describe, and both directions follow that list, with the members'
 * initial values as defaults. The date test sets its local zone on the fixture's clock.
 */
#include "engine/base/time.h"
#include "engine/serial/record.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;

struct Leaf {
  // Copy runs after reading, so workingSize follows size even when size kept its default. It is no
  // field itself and is never written.
  static void Describe(Schema<Leaf>& schema) { schema.Field("size", &Leaf::size).AfterRead(&Leaf::Copy); }
  void Copy() { workingSize = size; }

  int size = 3;
  int workingSize = 0;
};

struct Twig {
  static void Describe(Schema<Twig>& schema) {
    schema.Field("name", &Twig::name).Field("weight", &Twig::weight).Field("counts", &Twig::counts);
    schema.Field("tip", &Twig::tip).Field("leaves", &Twig::leaves);
  }

  std::optional<std::string> name;
  float weight = 0.1f;
  std::vector<int> counts{9};
  std::shared_ptr<Leaf> tip;
  std::shared_ptr<std::vector<std::shared_ptr<Leaf>>> leaves;
};

TEST(RecordsTest, WhatIsMissingNullOrOfTheWrongKindKeepsItsDefault) {
  // Keys are matched by case, so "Name" doesn't set name. A list that is present replaces the
  // default {9}, and its unusable elements become 0, as does 1e40, which no int can hold. A null
  // in leaves becomes a default Leaf, not a null pointer.
  const auto twig = FromJson<Twig>(R"({"Name": "case", "weight": "heavy", "counts": [5.0, null, "x", 1e40], "tip": 4,
                                       "leaves": [{"size": 8}, {"size": null}, null], "unknown": {}})");
  EXPECT_FALSE(twig->name);
  EXPECT_EQ(twig->weight, 0.1f);
  EXPECT_THAT(twig->counts, ElementsAre(5, 0, 0, 0));
  EXPECT_FALSE(twig->tip);
  ASSERT_EQ(twig->leaves->size(), 3);
  EXPECT_EQ(twig->leaves->at(0)->workingSize, 8);
  EXPECT_EQ(twig->leaves->at(1)->workingSize, 3);
  EXPECT_EQ(twig->leaves->at(2)->size, 3);
}

TEST(RecordsTest, AbsentEmptyAndBrokenDiffer) {
  EXPECT_FALSE(FromJson<Twig>("{}")->leaves);
  EXPECT_TRUE(FromJson<Twig>(R"({"leaves": []})")->leaves);
  // Blank text gives a null record, while malformed text throws.
  EXPECT_FALSE(FromJson<Twig>(" "));
  EXPECT_THROW(FromJson<Twig>("{broken"), JsonError);
  EXPECT_FALSE(TryFromJson<Twig>(std::string(100, '[') + std::string(100, ']')));
}

TEST(RecordsTest, EveryFieldIsWrittenInOrderWithShortFloats) {
  Twig twig{.tip = std::make_shared<Leaf>()};
  // An unset name is written as an empty string, but a null list as null.
  EXPECT_EQ(ToJson(twig), R"({"name":"","weight":0.1,"counts":[9],"tip":{"size":3},"leaves":null})");
  twig.name = "a \"ñ\"\n";
  EXPECT_EQ(FromJson<Twig>(ToJson(twig))->name, twig.name);
}

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, TextsAreReadAsUtcAndThoseWithoutAZoneAreLocal) {
  clock.zone = std::chrono::hours(2);
  // Digits past the millisecond are cut off, not rounded: .2509 becomes .250. The text without a
  // zone is two hours ahead of UTC, so 08:30 becomes 06:30.
  const std::pair<const char*, const char*> cases[] = {
      {"2024-05-17T08:30:15.2509Z", "2024-05-17T08:30:15.250Z"},
      {"2024-05-17T08:30:00+07:00", "2024-05-17T01:30:00.000Z"},
      {"2024-05-17 08:30", "2024-05-17T06:30:00.000Z"},
      {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00.000Z"},
  };
  for (const auto& [text, utc] : cases) EXPECT_EQ(FormatDateTime(ParseDateTime(text).value()), utc);
  // A day or hour that doesn't exist is refused, and so is text left over after the Z.
  for (const char* bad : {"", "soon", "2024-02-30", "2024-05-17T25:00", "2024-05-17T08:30Zulu"}) {
    EXPECT_FALSE(ParseDateTime(bad)) << bad;
  }
}

}  // namespace
}  // namespace qm
