#pragma once

#include <string>

#include "data/records/battle/enemy_data.h"
#include "data/records/battle/level_data.h"
#include "data/records/record_list.h"

namespace qm {

/// The chest that waits at one level.
struct LevelRewardData {
  static void Describe(Schema<LevelRewardData>& schema);

  bool CanClaim() const { return allowClaim && !received; }

  int level = 0;
  std::string type;
  int quantity = 1;
  bool received = false;
  /// The level has been passed.
  bool allowClaim = false;
};

/// How far the player is with one chapter's chests.
struct LevelRewardProgressData {
  static void Describe(Schema<LevelRewardProgressData>& schema);

  int chapter = 0;
  RecordList<LevelRewardData> rewards;
};

struct ChapterData {
  static void Describe(Schema<ChapterData>& schema);

  int chapter = 0;
  RecordList<EnemyData> monsters;
  LevelRewardProgressData levelReward;
  RecordList<LevelData> levels;
};

/// The content of the local chapter file.
struct ChapterDatas {
  static void Describe(Schema<ChapterDatas>& schema);

  RecordList<ChapterData> chapters;
};

/// What the chapter selector shows of a chapter.
struct ChapterInfor {
  static void Describe(Schema<ChapterInfor>& schema);

  int chapter = 0;
  std::string chapterName;
  int levelCount = 0;
};

/// The answer to the maps request.
struct ChapterResponseData {
  static void Describe(Schema<ChapterResponseData>& schema);

  std::shared_ptr<RecordList<ChapterInfor>> levels;
};

}  // namespace qm
