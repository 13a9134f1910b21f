#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "data/records/battle/chapter_data.h"
#include "data/records/battle/start_pve.h"
#include "data/records/player/strategic_data.h"
#include "data/shared_list.h"

namespace qm {

/// The story mode's state, for the whole run: the tables of chapters and monsters, which are kept in two enciphered
/// files until the server's data version rises; the lineup; the level chests; and what a battle takes from the menu and
/// leaves for it. A load that fails changes nothing, and a lookup gives the first match or null.
class LevelDataController : public Singleton<LevelDataController> {
 public:
  static constexpr int MAX_LEVEL = 50;
  static constexpr int MAX_LEVEL_4 = 100;

  // Tables -------------------------------------------------------------------------------------------------------

  /// Fills the tables, from the server when its data version is newer and else from the files; then the headers.
  Task<> UpdateData();
  // These two replace a table and its file, and tell whether they did: a file is only ever written complete.
  Task<bool> UpdateChapterData();
  Task<bool> UpdateMonsterData();
  /// Adds the chapter after those that are held.
  Task<> GetChapterDataFromServer(int chapter);
  // These two ask only while their table is empty.
  Task<> GetMonsterData();
  Task<> GetMaps();
  /// A file that is missing or unreadable is fetched anew beside the rest of the step, which the next `UpdateData`
  /// waits for.
  void LoadLoacalData();

  std::shared_ptr<ChapterData> GetChapter(int chapterId) const;
  std::shared_ptr<LevelData> GetLevelData(int chapter, int levelId) const;
  /// Empty for a chapter that is not held.
  RecordList<LevelData> GetAllLevel(int chapter) const;
  /// The first level that the player has not won.
  std::shared_ptr<LevelData> GetCurrentLevelData() const;
  bool HasChapterDetailData(int chapter) const { return GetChapter(chapter) != nullptr; }
  bool HasMonsterData(int chapter) const { return HasChapterDetailData(chapter); }
  std::shared_ptr<EnemyData> GetEnemyData(int id) const;
  /// How many levels the chapter's map shows.
  int GetMaxLevelNum(int chapter) const;
  static int GetLevelMax(int chapter);
  /// In capitals.
  std::string GetChapterName(int chapter) const;

  /// False for two hours after the player chose to fight on in spite of the warning.
  bool CanShowPowerWarning() const;
  void SetPowerWarningTime();

  RecordList<ChapterData> chaptersData;
  RecordList<ChapterInfor> chaptersInfor;
  RecordList<EnemyData> monsters;

  // Lineup -------------------------------------------------------------------------------------------------------

  const std::vector<std::string>& GetHerosArrayInStrategic() const { return strategicData->heros; }
  const std::vector<std::string>& GetItemsArrayInStrategic() const { return strategicData->items; }
  bool HasExisItemInstrategic(std::string_view itemType) const { return strategicData->HasExistItem(itemType); }
  bool IsEmptyHeros() const { return strategicData->IsEmptyHeros(); }
  void RemovePlantFromStrategic(std::string_view plantId) const { strategicData->RemovePlant(plantId); }
  /// Tells the server, and leaves the held lineup alone whatever it answers.
  static Task<> SaveStrategic(const StrategicData& lineup);
  Task<> GetCurrentStrategicAsync();

  /// Never null. The lineup editor changes it in place.
  std::shared_ptr<StrategicData> strategicData = std::make_shared<StrategicData>();

  // Level chests -------------------------------------------------------------------------------------------------

  /// Chapter 0 stands for the current one; without one nothing is asked.
  Task<> GetLevelRewardAsynce(int chapter);
  std::shared_ptr<LevelRewardData> GetLevelReward(int chapter, int level) const;
  void OnClaimedLevelReward(int chapter, int level);
  const RecordList<LevelRewardProgressData>& LevelRewardsData() const { return levelRewardsData; }

  // Between the menu and a battle --------------------------------------------------------------------------------

  /// The level of the battle being played or last played; null without one.
  std::shared_ptr<LevelData> CurrentLevelData() const;
  bool IsSpecialMonster(int index) const;
  bool IsSpecialMonsterLevel() const { return startPveData && !startPveData->specialMonsterRewards.empty(); }
  bool HasPlantInjured() const { return hasPlantInjured; }
  void SetPlantInjured(bool status) { hasPlantInjured = status; }
  bool HasPlantDied() const { return hasPlantDied; }
  void SetPlantDied() { hasPlantDied = true; }
  /// Forgets the battles of one login. That a plant died or an orb box was won holds for the run.
  void ClearCacheData();

  /// Of the level selector and of the last battle; 0 for none.
  int currentChapter = 0;
  // Each of these three is null until there is one.
  std::shared_ptr<StartPvEResponseData> startPveData;
  std::shared_ptr<LevelData> lastPassedLevelData;
  std::shared_ptr<LevelData> losedLevelData;
  bool isClaimOrbBoxInPVE = false;

 private:
  void OnStart() override { GetNode().SurviveSceneLoads(); }
  void LoadChapterDataFromLocal();
  void LoadEnemyDataFromLocal();
  RecordList<LevelRewardData> RewardsAt(int chapter, int level) const;

  DateTime powerWarningTime = kEarliestDateTime;
  RecordList<LevelRewardProgressData> levelRewardsData;
  bool hasPlantInjured = false;
  bool hasPlantDied = false;
  /// The refreshes of missing files, until the next `UpdateData` has seen them end.
  std::vector<Task<bool>> refreshes;
};

inline LevelDataController& Levels() { return *LevelDataController::Instance(); }

/// How the tracking events and the first-win counts name a level: "2_7".
std::string LevelName(int chapter, int level);

}  // namespace qm
