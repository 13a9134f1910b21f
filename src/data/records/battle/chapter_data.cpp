/*
 * Maps chapter content, chest progress and the chapter selector's entries to their serialized
 * names. The records nest: ChapterDatas holds chapters, and each chapter holds its monsters, its
 * levels and one chest progress record with its own reward list.
 */
#include "data/records/battle/chapter_data.h"

#include "engine/serial/schema.h"

namespace qm {

void LevelRewardData::Describe(Schema<LevelRewardData>& schema) {
  schema.Field("level", &LevelRewardData::level)
      .Field("type", &LevelRewardData::type)
      .Field("quantity", &LevelRewardData::quantity)
      .Field("received", &LevelRewardData::received)
      .Field("allowClaim", &LevelRewardData::allowClaim);
}

void LevelRewardProgressData::Describe(Schema<LevelRewardProgressData>& schema) {
  schema.Field("chapter", &LevelRewardProgressData::chapter).Field("rewards", &LevelRewardProgressData::rewards);
}

void ChapterData::Describe(Schema<ChapterData>& schema) {
  schema.Field("chapter", &ChapterData::chapter)
      .Field("monsters", &ChapterData::monsters)
      .Field("levelReward", &ChapterData::levelReward)
      .Field("levels", &ChapterData::levels);
}

void ChapterDatas::Describe(Schema<ChapterDatas>& schema) { schema.Field("chapters", &ChapterDatas::chapters); }

void ChapterInfor::Describe(Schema<ChapterInfor>& schema) {
  schema.Field("chapter", &ChapterInfor::chapter)
      .Field("chapterName", &ChapterInfor::chapterName)
      .Field("levelCount", &ChapterInfor::levelCount);
}

// The key "levels" carries ChapterInfor entries here, one for a chapter, unlike the key of the
// same name in ChapterData. The list is a shared pointer without a default, so it is null until
// something fills it.
void ChapterResponseData::Describe(Schema<ChapterResponseData>& schema) {
  schema.Field("levels", &ChapterResponseData::levels);
}

}  // namespace qm
