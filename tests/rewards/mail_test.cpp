/*
 * Tests the mailbox: which icon and which buttons a mail gets, when it counts as read, and how a
 * reward is claimed. Three scripted mails, one with a reward, one of an unknown type and one
 * plain, serve the screen tests. Refused, granted and unanswered requests are then played against
 * them, and the tests compare the mail's record, the state of the buttons and the number of
 * requests sent.
 */
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "engine/animation/state_machine.h"
#include "rewards/mail/mail_box_controller.h"
#include "rewards/mail/mail_item_controller.h"
#include "tests/rewards/rewards_fixture.h"

namespace qm {
namespace {

using testing::SizeIs;

constexpr char kMails[] = R"({"success": true, "data": [
  {"id": "m1", "type": "reward", "title": "Gift", "content": "For you", "rewardData": [{"type": "gem", "amount": 50}]},
  {"id": "m2", "type": "parcel", "title": "Odd", "content": "Of a kind unknown"},
  {"id": "m3", "type": "normal", "title": "Hello", "content": "Plain"}]})";

class MailTest : public RewardsFixture {
 protected:
  void SetUp() override {
    LogIn("veteran");
    OpenMenu();
  }
  void OpenMailbox() {
    Answer("/api/mails/all", kMails);
    Play("tap #mail\n wait-for \"Gift\"");
  }
  // Gives the record held by the row on the screen, so a change of its read flag can be seen, or
  // null if no row shows that id.
  static std::shared_ptr<MailData> Shown(std::string_view id) {
    for (const auto& row : FindAll<MailItemController>()) {
      if (row->GetMailData()->id == id) return row->GetMailData();
    }
    return nullptr;
  }
  // Several state machines may be on the screen, so the one for the mail's buttons is picked by
  // its node's name. The empty string means there is none and equals no state the tests expect.
  static std::string State() {
    for (const auto& machine : FindAll<StateMachine>()) {
      if (machine->GetNode().Name() == "actions") return machine->CurrentState()->Name();
    }
    return "";
  }
};

TEST(MailIconTest, PlainAndLinkMailsShareAnIconAndEveryOtherKindIsAReward) {
  EXPECT_EQ(MailIconIndex("normal"), 0);
  EXPECT_EQ(MailIconIndex("openlink"), 0);
  EXPECT_EQ(MailIconIndex("reward"), 1);
  EXPECT_EQ(MailIconIndex("parcel"), 1);
}

TEST_F(MailTest, AMailOfAnUnknownKindIsShownAsARewardMail) {
  OpenMailbox();
  Play("tap \"Odd\"\n wait 0.2");
  EXPECT_EQ(State(), "reward");
  // Selecting a mail that is treated as a reward does not report it as read.
  EXPECT_THAT(Sent("/api/mails/read/"), SizeIs(0));
}

TEST_F(MailTest, APlainMailIsReadOnceTheServerAgrees) {
  OpenMailbox();
  // "data" is true but "success" is false, and the mail has to stay unread.
  Answer("/api/mails/read/m3", R"({"success": false, "data": true})");
  Play("tap \"Hello\"\n wait 0.2");
  EXPECT_FALSE(Shown("m3")->read);
  EXPECT_EQ(State(), "normal");

  Answer("/api/mails/read/m3", R"({"success": true, "data": true})");
  // Another mail is selected in between, so that "Hello" is opened anew and asks again.
  Play("tap \"Gift\"\n tap \"Hello\"\n wait 0.2");
  EXPECT_TRUE(Shown("m3")->read);
  Play("tap \"Gift\"\n tap \"Hello\"\n wait 0.2");
  // The refused and the granted attempt make two. The third opening finds the mail read and sends
  // nothing.
  EXPECT_THAT(Sent("/api/mails/read/"), SizeIs(2));
}

TEST_F(MailTest, ARefusedClaimBooksNothingAndTheButtonWorksAgain) {
  OpenMailbox();
  const int gems = User().gem;
  Play("tap \"Gift\"\n wait 0.2");
  // The refusal still lists the gems, so a client that booked whatever the answer lists would be
  // caught by the comparison below.
  Answer("/api/mails/claim/m1", R"({"success": false, "data": [{"type": "gem", "amount": 50}]})");
  Play("tap #claim\n wait 0.6");
  EXPECT_EQ(User().gem, gems);
  EXPECT_TRUE(ButtonNamed("claim").Interactable());

  Answer("/api/mails/claim/m1", R"({"success": true, "data": [{"type": "gem", "amount": 50}]})");
  Play("tap #claim\n wait 0.6\n tap #rewardPanel/claim\n wait 0.3");
  EXPECT_EQ(User().gem, gems + 50);
  // After a granted claim the button goes dead, whereas the refusal left it usable.
  EXPECT_FALSE(ButtonNamed("claim").Interactable());
  EXPECT_THAT(Sent("/api/mails/claim/"), SizeIs(2));
}

TEST_F(MailTest, TwoQuickClaimTapsSendOneRequest) {
  OpenMailbox();
  // The claim never gets its answer within this test, which keeps the first request open for all
  // the calls below.
  Play("tap \"Gift\"\n wait 0.2\n fault /api/mails/claim/ hang");
  FindFirst<MailBoxController>()->ReadRewardMailAsync();
  FindFirst<MailBoxController>()->ReadRewardMailAsync();
  Play("wait 0.6");
  // The third call comes 0.6 seconds later, so the block must last as long as the request and not
  // just for one frame.
  FindFirst<MailBoxController>()->ReadRewardMailAsync();
  EXPECT_THAT(Sent("/api/mails/claim/"), SizeIs(1)) << "the first is still in flight";
}

}  // namespace
}  // namespace qm
