/*
 * Names the request paths as compile-time constants, each an Endpoint that converts to a
 * ServerPath when it is passed to a request method or extended with a slash operator. An entry
 * holds neither domain nor query; APIController puts the one before it and the other after it. The
 * type does not tell which server an entry belongs to, so the caller has to choose the plain or
 * the Sso method by the notes here. The text is sent as written, without encoding, so a change of
 * a letter or its case asks for a different address.
 */
#pragma once

#include "network/server_path.h"

/// The paths of the game server, and of the account server and the tracking service where noted. Every path has its
/// entry, also those that the client never calls, so that these names are the endpoints' names everywhere.
namespace qm::Subdirectory {

// Requested by APIController::GetTimeUtcNow, which reads the answer's data as text and parses it
// as a date.
inline constexpr Endpoint TimeUtcNow{"/api/time/now"};

inline constexpr Endpoint GetNotifications{"/api/notifications/"};

// A closing slash is not doubled by a suffix: adding 7 gives /api/tutorial/buyitem/7. Sent without
// a suffix, the path keeps its slash.
inline constexpr Endpoint GetItemTut{"/api/tutorial/buyitem/"};

// Without the note that its neighbours carry, this one belongs to the game server and goes through
// the plain methods, not the Sso ones.
inline constexpr Endpoint Login{"/api/auth/login"};
inline constexpr Endpoint LoginAsGuest{"/api/auth/loginIncognito/"};   // Account server.
inline constexpr Endpoint LoginWithEmail{"/api/auth/loginWithEmail"};  // Account server.
inline constexpr Endpoint GetOTP{"/api/auth/requestOtp/"};             // Account server.

// Belongs to the game server, while GetOTP belongs to the account server, so swapping the two also
// means swapping the request method.
inline constexpr Endpoint GetOTP2{"/api/users/requestSyncGuestAccount/"};

inline constexpr Endpoint ChangeServer{"/api/auth/changeServer"};  // Account server.

// A path that still needs its domain, unlike the argument of APIController::GetData, which is a
// whole address.
inline constexpr Endpoint GetData{"/api/startgame/loaddata"};
inline constexpr Endpoint GetAllData{"/api/startgame/loadAll"};
inline constexpr Endpoint GetMonsterData{"/api/startgame/monsters"};
inline constexpr Endpoint GetTutorialData{"/api/startgame/tutorial"};
// Differs from GetPVPInfor by letter case alone, and that one leads to /api/pvp/beginPVPInfo.
// Mixing them up still compiles.
inline constexpr Endpoint GetPvpInfor{"/api/startgame/pvpinfo"};
inline constexpr Endpoint GetChapterData{"/api/startgame/chapter/"};

inline constexpr Endpoint GetHeroList{"/api/users/heros"};
inline constexpr Endpoint UseItem{"/api/users/useitem"};
inline constexpr Endpoint BuyItem{"/api/users/buyitem"};
inline constexpr Endpoint GetEnergy{"/api/users/energy"};
inline constexpr Endpoint SyncGuestAccount{"/api/users/syncGuestAccount"};
inline constexpr Endpoint ExchangeGem{"/api/users/buyGemFromGmoxa"};
inline constexpr Endpoint GetExchangeRate{"/api/users/gem2gmoxa/"};
inline constexpr Endpoint ChangeName{"/api/users/changename"};
inline constexpr Endpoint ChangeAvatar{"/api/users/changeavatar"};
inline constexpr Endpoint GetRewardLogs{"/api/users/getRewardLog"};

inline constexpr Endpoint WatchAds{"/api/events/dailymission/watchvideo"};

inline constexpr Endpoint WatchAdsGetEnergy{"/api/users/watchVideoGetEnergy"};
inline constexpr Endpoint LinkAccount{"/api/users/linkAccount/"};
inline constexpr Endpoint GetDailyLoginReward{"/api/users/loginDay"};
inline constexpr Endpoint ClaimDailyLoginReward{"/api/users/rewardLogin"};
inline constexpr Endpoint GetLuckyWheelItems{"/api/users/gacha/items"};
inline constexpr Endpoint GetTicketQuantity{"/api/users/ticket4gacha"};
// Shares its beginning with GetLuckyWheelItems: the suffix "items" here would produce that entry's
// address.
inline constexpr Endpoint SpinLuckyWheel{"/api/users/gacha/"};
// The path says card where the name says bonus ticket, and GetBonusTicketData does the same;
// search request logs for the path's word.
inline constexpr Endpoint UseBonusTicket{"/api/users/usecard/"};
inline constexpr Endpoint OpenBox{"/api/users/openBox/"};
inline constexpr Endpoint OpenChest{"/api/users/openChest/"};
inline constexpr Endpoint SaveTutorial{"/api/users/saveTutorial/"};

// Needs the tracking service's domain, so it must not go through GetStandardUrl, which puts the
// game server's in front. Its path has "user", where the game server's paths have "users".
inline constexpr Endpoint OrlaEventTracking{"/api/user/event"};  // Tracking service.

inline constexpr Endpoint UpdateVersion{"/api/users/updateClientVersion/"};
inline constexpr Endpoint UpdateFCMToken{"/api/users/registerFCMToken"};
inline constexpr Endpoint ReduceRevivalTime{"/api/users/reductRevival/"};
inline constexpr Endpoint SetLanguage{"/api/users/setLanguage/"};
inline constexpr Endpoint GetSpinTurn{"/api/users/spinTurn"};

inline constexpr Endpoint AddOrb{"/api/heros/addorb"};
inline constexpr Endpoint AddPet{"/api/heros/addpet"};
inline constexpr Endpoint GetHeroById{"/api/heros/"};
inline constexpr Endpoint RemoveOrb{"/api/heros/removeorb"};
inline constexpr Endpoint RemovePet{"/api/heros/removepet"};
// Holds just the common beginning and has the same text as GetHeroById. The caller adds the id and
// the action: for 12, Levelup / 12 / "levelup" gives /api/heros/12/levelup.
inline constexpr Endpoint Levelup{"/api/heros/"};

inline constexpr Endpoint GetItemList{"/api/items"};

inline constexpr Endpoint GetMaps{"/api/pve/maps"};
// The version stands directly after /api, so this address cannot be made by adding a suffix to
// GetMaps.
inline constexpr Endpoint GetMapsV2{"/api/v2/pve/maps"};
inline constexpr Endpoint GetStrategic{"/api/pve/currentStrategic"};
inline constexpr Endpoint LoadDataAfterPvE{"/api/pve/load"};
inline constexpr Endpoint StartPvE{"/api/pve/start"};
inline constexpr Endpoint EndPvE{"/api/pve/end"};
// The 2 is part of the last segment. EndPvE / 2 would give /api/pve/end/2, which is a different
// address.
inline constexpr Endpoint EndPvE2{"/api/pve/end2"};
inline constexpr Endpoint OpenCard{"/api/pve/openCard"};
inline constexpr Endpoint SaveStrategic{"/api/pve/saveStrategic"};

inline constexpr Endpoint GetPVPInfor{"/api/pvp/beginPVPInfo"};
inline constexpr Endpoint GetLeaderBoard{"/api/pvp/leaderboard/"};
inline constexpr Endpoint GetPVPMode{"/api/pvp/getPVPMode"};
// Here the number is in the name alone, while SubmitPvpResult2 has it in its path too.
inline constexpr Endpoint FindMatchPvp_2{"/api/pvp/findmatch"};
inline constexpr Endpoint FindMatchPvpTutorial{"/api/pvp/findmatchTutorial"};
inline constexpr Endpoint SubmitPvpResult{"/api/pvp/submitResult"};
inline constexpr Endpoint SubmitPvpResult2{"/api/pvp/submitResult2"};
inline constexpr Endpoint GetSeasonHistory{"/api/pvp/seasonrecent/"};

inline constexpr Endpoint GetMission{"/api/events/dailymission"};
// The path does not say that this is the sub-mission's claim; the main one goes to
// claimDailyMission, so compare both before changing either.
inline constexpr Endpoint ClaimSubMissionReward{"/api/events/claimMission"};
inline constexpr Endpoint ClaimMainMissionReward{"/api/events/claimDailyMission"};
inline constexpr Endpoint GetSpmAndBossdropData{"/api/events/specialmonsterandboss"};

inline constexpr Endpoint GetOrbs{"/api/storage/orbs"};
inline constexpr Endpoint GetStorageItems{"/api/storage/items"};
inline constexpr Endpoint GetCrystalData{"/api/storage/crystals"};
inline constexpr Endpoint GetChestData{"/api/storage/chests"};
inline constexpr Endpoint GetOrbBoxData{"/api/storage/boxs"};
inline constexpr Endpoint GetBonusTicketData{"/api/storage/cards"};
// The name has Pest and the path has pets, so a search for one does not find the other.
inline constexpr Endpoint GetStoragePestData{"/api/storage/pets"};
inline constexpr Endpoint GetStorageFarmItem{"/api/storage/farm/items"};

inline constexpr Endpoint Evolution{"/api/evolution/hero/"};
inline constexpr Endpoint GetMergeCrystalCondition{"/api/evolution/crystal/merge/"};
// Differs from GetMergeCrystalCondition by the closing slash alone. Sent bare they are two
// addresses, but with a suffix of 5 both become /api/evolution/crystal/merge/5.
inline constexpr Endpoint MergeCrystal{"/api/evolution/crystal/merge"};
inline constexpr Endpoint OrbEvolution{"/api/evolution/orb/"};
// Versioned like GetMapsV2, with the number ahead of the group; it takes its suffix in the same
// way as OrbEvolution.
inline constexpr Endpoint OrbEvolutionV2{"/api/v2/evolution/orb/"};
inline constexpr Endpoint PetEvolution{"/api/evolution/pet/"};

inline constexpr Endpoint GetLevelReward{"/api/reward/level"};
inline constexpr Endpoint GetChapterReward{"/api/reward/chapter/"};
inline constexpr Endpoint ClaimLevelReward{"/api/reward/level/claim"};

inline constexpr Endpoint GetAllMail{"/api/mails/all"};
inline constexpr Endpoint ReadNormalMail{"/api/mails/read/"};
inline constexpr Endpoint ReadRewardMail{"/api/mails/claim/"};
inline constexpr Endpoint ReadOpenLinkMail{"/api/mails/openlink/"};

inline constexpr Endpoint FusionPlant{"/api/lab/fusion/hero"};
inline constexpr Endpoint FusionOrb{"/api/lab/fusion/orb"};
inline constexpr Endpoint FusionPet{"/api/lab/fusion/pet"};
inline constexpr Endpoint FusionConditionData{"/api/lab/fusion/data"};

inline constexpr Endpoint StartAds{"/api/ads/start"};
inline constexpr Endpoint FinishAds{"/api/ads/finish/"};
inline constexpr Endpoint GetAdsSettings{"/api/ads/adsSettings"};

inline constexpr Endpoint FarmConfig{"/api/farm/config"};
inline constexpr Endpoint FarmStartTutorial{"/api/farm/beginFarmTutorial"};
inline constexpr Endpoint FarmData{"/api/farm/load"};
inline constexpr Endpoint FarmUnlockSlot{"/api/farm/unlock"};
inline constexpr Endpoint FarmPlanting{"/api/farm/planting"};
// The word tutorial comes before the action, so FarmPlanting with a "tutorial" suffix would not
// lead here.
inline constexpr Endpoint FarmPlantingTutorial{"/api/farm/tutorial/planting"};
inline constexpr Endpoint FarmSetTrap{"/api/farm/setTrap"};
inline constexpr Endpoint FarmKillZombie{"/api/farm/killZombie"};
inline constexpr Endpoint FarmFindUser{"/api/farm/findUserFarm"};
inline constexpr Endpoint FarmSteal{"/api/farm/steal"};
inline constexpr Endpoint FarmAttack{"/api/farm/attack"};
inline constexpr Endpoint FarmReduceHarvestTime{"/api/farm/reduceHarvestTime"};
inline constexpr Endpoint FarmHarvest{"/api/farm/harvest"};
inline constexpr Endpoint FarmLog{"/api/farm/log"};
inline constexpr Endpoint FarmShop{"/api/farm/shop"};
inline constexpr Endpoint FarmSpin{"/api/farm/spin"};
inline constexpr Endpoint FarmCancel{"/api/farm/cancel"};
inline constexpr Endpoint FarmResource{"/api/farm/getresource/"};
inline constexpr Endpoint FarmBuyResource{"/api/farm/buyItemByMoxa"};
// The path speaks of a Moxa price; buying with Moxa has its own entry, FarmBuyResource.
inline constexpr Endpoint FarmExchange{"/api/farm/getMoxaPrice/"};
inline constexpr Endpoint FarmPool{"/api/farm/pool"};

inline constexpr Endpoint CraftChestCondition{"/api/crafting/config/chest"};
inline constexpr Endpoint CraftBoxCondition{"/api/crafting/config/box"};
inline constexpr Endpoint CraftPetRate{"/api/crafting/config/pet"};
inline constexpr Endpoint CraftChest{"/api/crafting/chest/"};
// Filed under pet, not egg, in the crafting group, just as CraftPetRate is in the config group.
inline constexpr Endpoint HatchEgg{"/api/crafting/pet/"};

// Requested by APIController::GetVersionData, which reads the answer's data as a whole number and
// compares it with the stored version.
inline constexpr Endpoint GetDataVersion{"/api/startgame/data/version"};

}  // namespace qm::Subdirectory
