/*
 * Holds the strings and the one rate that separate parts of the program share. Scenes, stored
 * preferences and text tables are matched by the string's value, so a changed value needs the same
 * change on the side that holds the data. Being inline, each constant is one object in the whole
 * program, however many sources include the header. REF_LINK_SIGN_ID includes its equals sign, so
 * the code begins right after it.
 */
#pragma once

/// The names that several folders must agree on.
namespace qm::ConstantsData {

/// Gold per gem, when a shortfall of gold is paid in gems.
inline constexpr float GEM_TO_GOLD_RATE = 75;

// Tags of nodes, tested on contacts.
inline constexpr char EnemyTag[] = "enemy";
inline constexpr char BulletTag[] = "bullet";
inline constexpr char PlantTag[] = "plant";
inline constexpr char FailureTag[] = "failure";
// Contains the text of BulletTag, so tags must be compared whole.
inline constexpr char DespawnBulletTag[] = "despawn_bullet";
inline constexpr char BladeTag[] = "blade";

// Scenes.
inline constexpr char LOGIN_SCENE[] = "Login";
inline constexpr char MENU_SCENE[] = "Menu";
inline constexpr char PVP_FAKE_SCENE[] = "PvPGamePlay";
inline constexpr char PVP_FAKE_SCENE_TUT[] = "PvPGamePlayTutorial";
// This name also occurs inside both PvP scene names, so a search for part of a name would confuse
// them.
inline constexpr char PVE_SCENE[] = "GamePlay";
inline constexpr char TUTORIAL_SCENE[] = "Tutorial";
inline constexpr char LOADING_SCENE[] = "Loading";

// Preference keys.
inline constexpr char VERSION_APP[] = "version_app";
// Changing the string of a preference key abandons the value already stored under the old one.
inline constexpr char TOKEN_LOGIN[] = "token_login";
inline constexpr char ACCEPT_POLICY[] = "accept_policy";
inline constexpr char AVATAR_ID[] = "avatar_id";
inline constexpr char ENERGY_ADS_LIMIT[] = "energy_ads_limit";
inline constexpr char ENERGY_GEM_LIMIT[] = "energy_gem_limit";
// The stored key says day where the constant says DATE; the string is what counts.
inline constexpr char DATE_OF_YEAR_ENERGY[] = "day_of_year_energy";
inline constexpr char HAS_SHOW_SAVE_DATA[] = "has_show_save_data";
inline constexpr char REMOVE_ADS_TIMESTAMP[] = "remove_ads_panel_timestamp";
inline constexpr char REF_CODE_MARK[] = "ref_code_mark";
inline constexpr char JOIN_PVP_COUNT[] = "join_pvp_count";
inline constexpr char SERVER_ID[] = "server_id";
inline constexpr char LANGUAGE_KEY[] = "language_key";

// Text tables.
inline constexpr char STR_TABLE_TUTORIAL[] = "Tutorial";
inline constexpr char STR_TABLE_COMMON[] = "Common";
// Equal to MENU_SCENE in text only, as one names a table and the other a scene. PetSkillText
// writes "Menu" out itself, so a renamed table must be changed there too.
inline constexpr char STR_TABLE_MENU[] = "Menu";
inline constexpr char STR_TABLE_PVP[] = "Pvp";
// The table is "LoginScene" while the scene is "Login"; the two are not interchangeable.
inline constexpr char STR_TABLE_LOGIN[] = "LoginScene";
inline constexpr char STR_TABLE_ERROR[] = "Error";
inline constexpr char STR_TABLE_FARMING[] = "Farming";

// Keys of the table "Error".
inline constexpr char ER_CHECKINTERNET[] = "er_checkinternet";
// The keys of this group are their constants' names in lower case, so either can be found from the
// other.
inline constexpr char ER_LOGIN_EXPIRED[] = "er_login_expired";
inline constexpr char ER_COMMON[] = "er_common";
inline constexpr char ER_ENTER_OTP[] = "er_enter_otp";
inline constexpr char ER_ENTER_EMAIL[] = "er_enter_email";
inline constexpr char ER_CHECK_OTP[] = "er_check_otp";
inline constexpr char ER_CHECK_LINEUP[] = "er_check_lineup";
inline constexpr char ER_OUT_TICKET[] = "er_out_ticket";
inline constexpr char ER_FINDING_MATCH[] = "er_finding_match";
inline constexpr char ER_SCAN[] = "er_scan";
inline constexpr char ER_EVOL_PLANT_DAPP[] = "er_evol_plant_dapp";
inline constexpr char ER_CHANGE_RATE[] = "er_change_rate";
inline constexpr char ER_EVOL_ORB_DAPP[] = "er_evol_orb_dapp";

// The query key of the referral code in the store link.
inline constexpr char REF_LINK_SIGN_ID[] = "qmref=";

}  // namespace qm::ConstantsData
