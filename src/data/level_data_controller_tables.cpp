/*
 * Keeps the chapter and monster tables in step with the server and answers lookups in them.
 * `UpdateData` compares the stored data version with the server's: a newer one has both tables
 * fetched and written to their files, otherwise the files are read and a fetch begins for one that
 * gives nothing. The chapter headers come last, as a separate list from which `GetChapterName`
 * takes its names. Lookups search the lists held in memory and never ask the server.
 */
#include "core/constants_data.h"
#include "core/tool_helper.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "data/server_records.h"
#include "engine/services/services.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

constexpr char kChapterFile[] = "/ctd.dat";
constexpr char kEnemyFile[] = "/enm.dat";
constexpr char kDataVersionKey[] = "data_version";
constexpr int kChapterCount = 4;
constexpr int kFirstLongChapter = 4;

Task<std::shared_ptr<ChapterData>> FetchChapter(int chapter) {
  const auto data = co_await GetRecord<ChapterData>(Subdirectory::GetChapterData / chapter);
  if (data) data->chapter = chapter;
  co_return data;
}

}  // namespace

Task<> LevelDataController::UpdateData() {
  // A refresh of a missing file that an earlier step began ends before the tables are looked at again.
  for (const Task<bool>& refresh : refreshes) {
    if (!refresh.Done()) co_await refresh;
  }
  refreshes.clear();
  const int storedVersion = Platform().preferences.GetInt(kDataVersionKey);
  const auto version = co_await GetRecord<int>(Subdirectory::GetDataVersion);
  // With 3 stored and 4 from the server, both tables are fetched. No answer, or an equal or lower
  // number, leads to the files.
  if (version && *version > storedVersion) {
    const bool chaptersStored = co_await UpdateChapterData();
    const bool monstersStored = co_await UpdateMonsterData();
    // The number rises only once both files are written; if one fails, the next `UpdateData` still
    // finds the old number and fetches both again.
    if (chaptersStored && monstersStored) Platform().preferences.SetInt(kDataVersionKey, *version);
  } else {
    LoadLoacalData();
  }
  co_await GetMaps();
}

Task<bool> LevelDataController::UpdateChapterData() {
  ChapterDatas file;
  for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
    const auto data = co_await FetchChapter(chapter);
    // A chapter that fails is passed over, and its held copy, if there is one, stays.
    if (!data) continue;
    // Playable at once, even if a later chapter fails.
    std::erase_if(chaptersData, [&](const auto& held) { return held->chapter == chapter; });
    chaptersData.push_back(data);
    file.chapters.push_back(data);
  }
  // With three of four chapters the file on disk is left alone, and the result is false so that
  // the version is not raised.
  if (file.chapters.size() < kChapterCount) co_return false;
  // The fetched chapters were appended one by one; this puts the list back in the order 1 to 4.
  chaptersData = file.chapters;
  co_return ToolHelper::SaveDataToJson(kChapterFile, file);
}

Task<bool> LevelDataController::UpdateMonsterData() {
  const auto table = co_await GetRecord<RecordList<EnemyData>>(Subdirectory::GetMonsterData);
  // An empty table counts as a failure here, so the monsters in memory and the file both stay.
  if (!table || table->empty()) co_return false;
  monsters = *table;
  co_return ToolHelper::SaveDataToJson(kEnemyFile, EnemyDatas{monsters});
}

Task<> LevelDataController::GetChapterDataFromServer(int chapter) {
  if (const auto data = co_await FetchChapter(chapter)) chaptersData.push_back(data);
}

Task<> LevelDataController::GetMonsterData() {
  if (!monsters.empty()) co_return;
  if (const auto table = co_await GetRecord<RecordList<EnemyData>>(Subdirectory::GetMonsterData)) monsters = *table;
}

Task<> LevelDataController::GetMaps() {
  if (!chaptersInfor.empty()) co_return;
  const auto maps = co_await GetRecord<ChapterResponseData>(Subdirectory::GetMapsV2);
  if (maps && maps->levels) chaptersInfor = *maps->levels;
}

void LevelDataController::LoadLoacalData() {
  LoadChapterDataFromLocal();
  LoadEnemyDataFromLocal();
}

// A file that reads is used as it stands, even with an empty list: the server's version says that it is current.
void LevelDataController::LoadChapterDataFromLocal() {
  if (const auto file = ToolHelper::GetData<ChapterDatas>(kChapterFile)) {
    chaptersData = file->chapters;
  } else {
    refreshes.push_back(UpdateChapterData());
  }
}

void LevelDataController::LoadEnemyDataFromLocal() {
  if (const auto file = ToolHelper::GetData<EnemyDatas>(kEnemyFile)) {
    monsters = file->enemies;
  } else {
    refreshes.push_back(UpdateMonsterData());
  }
}

std::shared_ptr<ChapterData> LevelDataController::GetChapter(int chapterId) const {
  return FirstWhere(chaptersData, Is(&ChapterData::chapter, chapterId));
}

std::shared_ptr<LevelData> LevelDataController::GetLevelData(int chapter, int levelId) const {
  const auto data = GetChapter(chapter);
  return data ? FirstWhere(data->levels, Is(&LevelData::level, levelId)) : nullptr;
}

RecordList<LevelData> LevelDataController::GetAllLevel(int chapter) const {
  const auto data = GetChapter(chapter);
  return data ? data->levels : RecordList<LevelData>();
}

std::shared_ptr<LevelData> LevelDataController::GetCurrentLevelData() const {
  return GetLevelData(User().nextChapter, User().nextLevel);
}

std::shared_ptr<EnemyData> LevelDataController::GetEnemyData(int id) const {
  return FirstWhere(monsters, Is(&EnemyData::monsterId, id));
}

int LevelDataController::GetMaxLevelNum(int chapter) const {
  // A held chapter of 30 levels gives 50, one of 100 gives 100, and one that is not held gives 50.
  return std::max(MAX_LEVEL, static_cast<int>(GetAllLevel(chapter).size()));
}

// Goes by the number alone, whether or not the chapter is held: 3 gives 50, 4 gives 100.
int LevelDataController::GetLevelMax(int chapter) { return chapter < kFirstLongChapter ? MAX_LEVEL : MAX_LEVEL_4; }

std::string LevelDataController::GetChapterName(int chapter) const {
  const auto header = FirstWhere(chaptersInfor, Is(&ChapterInfor::chapter, chapter));
  if (header) return ToUpper(header->chapterName);
  return Localize(ConstantsData::STR_TABLE_COMMON, "common_chapter") + std::to_string(chapter);
}

}  // namespace qm
