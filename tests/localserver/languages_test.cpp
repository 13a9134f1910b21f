/*
 * Checks that what the server writes for the player follows the language set through setLanguage,
 * and that English stands in for a language without texts. The server keeps the language with the
 * player, so each test that needs one calls Become first and setLanguage after it. Texts reads a
 * fixed sequence of samples, which lets lists taken in two languages be compared index by index.
 * FindHalfTexts works without a server and searches the table files themselves for texts that lack
 * one of the two languages.
 */
#include "engine/base/files.h"
#include "localserver/game/farm.h"
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

/// Where each text of the tables lacks an edition in one of the game's two languages.
void FindHalfTexts(const Json& json, const std::string& path, std::vector<std::string>& found) {
  // An object with either key is taken for a text and is not searched further. With path "items",
  // {"a": {"en": "x"}} reports "items/a", while {"a": {"en": "x", "es": "y"}} reports nothing.
  if (json.is_object() && (json.contains("en") || json.contains("es"))) {
    if (!json.contains("en") || !json.contains("es")) found.push_back(path);
    return;
  }
  if (json.is_structured()) {
    // For an array, items() gives the index as the key, so a path may read "plants/0/name".
    // Numbers, strings and other plain values end the descent.
    for (const auto& [key, value] : json.items()) FindHalfTexts(value, path + '/' + key, found);
  }
}

class LanguagesTest : public ServerTest {
 protected:
  /// The message of a refused request.
  std::string Refusal(const std::string& path, const std::optional<Json>& body = {}) const {
    // Without a body this goes out as a GET. Send already checks that a refusal has a message with
    // a Spanish edition, so this method only has to hand the message on.
    const Answer answer = Send(GameUrl(path), body ? std::optional(body->dump()) : std::nullopt);
    // An ASSERT cannot stand here, because it returns without a value and this method gives a
    // string.
    EXPECT_NE(answer.status, 200) << path;
    return answer.body.value("message", "");
  }

  /// Something of each kind of text that the server writes for the player to read.
  std::vector<std::string> Texts() const {
    // The player must own plant-101 with an orb and a pet, and at least one box: the values are
    // constant Json, where indexing something absent is not allowed. Of the profiles used in this
    // class, the tests call this as "veteran".
    const Json plant = PlantOf("plant-101");
    const Json box = Get("/api/storage/boxs")[0];
    return {Get("/api/v2/pve/maps")["levels"][0]["chapterName"],
            plant["name"],
            Row(Get("/api/items"), "id", "revival")["name"],
            Row(Get("/api/items"), "id", "gold_3")["description"],
            Row(Get("/api/storage/items"), "type", "smallhealth")["description"],
            Row(Get("/api/storage/chests"), "type", "chestSS")["name"],
            Row(Get("/api/storage/crystals"), "color", "red")["name"],
            box["name"],
            box["description"],
            plant["skill"]["active"]["name"],
            plant["skill"]["active"]["description"],
            plant["skill"]["passive"]["name"],
            plant["orbs"][0]["name"],
            plant["pet"]["name"],
            plant["pet"]["skill"]["active"]["description"],
            Refusal("/api/pve/openCard"),
            Refusal("/api/users/changename", Json{{"name", "ab"}}),
            Refusal("/api/heros/plant-999/levelup")};
  }
};

TEST_F(LanguagesTest, TheServerWritesInThePlayersLanguageOrElseInEnglish) {
  Become("veteran");
  const std::vector<std::string> english = Texts();
  // The named samples prove that the right words arrive. The rest are covered by the comparison
  // with the Spanish list below.
  EXPECT_THAT(english,
              testing::IsSupersetOf({"Heather Moor", "Thistle", "Revival Draught", "Orb Box B", "Thunder Thorn",
                                     "Only a winner may open a card.", "A name has from 3 to 16 characters."}));

  Get("/api/users/setLanguage/es");
  const std::vector<std::string> spanish = Texts();
  EXPECT_THAT(spanish, testing::IsSupersetOf({"Páramo del Brezo", "Cardo", "Poción de reanimación", "Caja de orbes B",
                                              "Espina de trueno", "Solo quien gana puede abrir una carta.",
                                              "Un nombre tiene de 3 a 16 caracteres."}));
  // The loop indexes both lists by the same number, so a difference in length has to end the test
  // first.
  ASSERT_EQ(spanish.size(), english.size());
  for (std::size_t i = 0; i < english.size(); ++i) EXPECT_NE(spanish[i], english[i]) << english[i];

  // No text has a French edition here, so the whole list must equal the English one, in the same
  // order.
  Get("/api/users/setLanguage/fr");
  EXPECT_EQ(Texts(), english);
}

// The log keeps each line in every language, so that what was written before a change of language follows it.
TEST_F(LanguagesTest, TheFarmLogReadsInThePlayersLanguageWhenEverItWasWritten) {
  Become("farmhand");
  Get("/api/users/setLanguage/es");
  EXPECT_EQ(Get("/api/farm/log")[0]["description"], "Tu escudo rechazó un asalto de thorny moss.");

  Become("raider");
  Json spin;
  // The fixture's server has a fixed seed, so the spins come out alike in each run and the fourth
  // one is a steal. Drawing more or fewer random numbers beforehand can shift this, and the ASSERT
  // then stops the test before it reads users that are not there.
  for (int i = 0; i < 4; ++i) spin = Get("/api/farm/spin");
  ASSERT_EQ(spin["reward"]["type"], "steal");
  const Json& user = spin["meta_data"]["users"][0];
  Post("/api/farm/steal", {{"stolenUserId", user["userId"]}, {"stolenUserName", user["name"]}, {"slotIndex", 0}});
  // This reads the entry while the player's language is still English. The same entry is read
  // again after the change, with no new theft in between.
  const std::string english = Get("/api/farm/log")[0]["description"];
  EXPECT_THAT(english, testing::StartsWith("You stole "));

  Get("/api/users/setLanguage/es");
  EXPECT_THAT(Get("/api/farm/log")[0]["description"].get<std::string>(), testing::StartsWith("Robaste "));
}

// A description stored as a plain string is read as a text with an "en" edition alone. Writing the
// entry out and reading it back must give the same description, whichever of the two forms is
// written.
TEST(FarmLogEntryTest, ALineStoredInEnglishAloneReadsAsItsEnglish) {
  const auto entry = Json::parse(R"({"at": 7, "description": "You raided old bracken's farm."})").get<FarmLogEntry>();
  EXPECT_EQ(entry.at, 7);
  EXPECT_EQ(entry.description, (Text{{"en", "You raided old bracken's farm."}}));
  EXPECT_EQ(Json(entry).get<FarmLogEntry>().description, entry.description);
}

TEST(LanguageTablesTest, EveryTextIsInEnglishAndInSpanish) {
  std::vector<std::string> found;
  // Each name serves both as the file's name and as the start of the reported paths. The messages
  // table is not in the list because it has a language at its root, so FindHalfTexts would take
  // the whole file for one text.
  for (const char* table : {"chapters", "config", "items", "plants"}) {
    const auto file = AssetFolder() / "tables" / (std::string(table) + ".json");
    FindHalfTexts(Json::parse(ReadFile(file).value()), table, found);
  }
  EXPECT_THAT(found, testing::IsEmpty());
}

TEST_F(LanguagesTest, ARefusalBeforeThePlayerIsKnownIsInEnglish) {
  Become("veteran");
  Get("/api/users/setLanguage/es");
  // The token is good and its player reads Spanish, yet the answer is in English: an unknown path
  // is refused without regard to the player.
  EXPECT_EQ(Refusal("/api/nowhere"), "The server does not offer this.");
  // Send puts this field into the Authorization header, so from here on the requests belong to no
  // player and there is no language to look up.
  token = "stale";
  EXPECT_EQ(Refusal("/api/items"), "Please log in again.");
}

}  // namespace
}  // namespace qm::localserver
