// The mailbox. The server writes the mails: a welcome when the mailbox is first opened, and the rewards of bonus cards.

#include "localserver/rewards.h"
#include "localserver/routes/daily_mail.h"
#include "localserver/routes/routes.h"

namespace qm::localserver {

void SendMail(PlayerCall& call, const MailKind& kind, const std::vector<std::string>& values) {
  Mail mail{
      .id = call.player.NewId("mail"), .type = kind.type, .rewards = kind.rewards, .link = kind.link, .at = call.now};
  for (const auto& [language, text] : kind.title) mail.title[language] = Filled(text, values);
  for (const auto& [language, text] : kind.content) mail.content[language] = Filled(text, values);
  call.player.round.mails.push_back(std::move(mail));
}

namespace {

Json MailView(const PlayerCall& call, const Mail& mail) {
  const std::string& language = call.player.language;
  return {{"userId", std::to_string(call.player.id)},
          {"title", InLanguage(mail.title, language)},
          {"content", InLanguage(mail.content, language)},
          {"type", mail.type},
          {"read", mail.read},
          {"claimed", mail.claimed},
          {"pushNotification", false},
          {"rewardData", mail.rewards},
          {"updatedAt", TimeText(mail.at)},
          {"id", mail.id}};
}

/// The player's mail of that id, of that type.
Mail& FindMail(PlayerCall& call, const std::string& type) {
  auto& mails = call.player.round.mails;
  const auto mail = std::ranges::find(mails, call.Param("id"), &Mail::id);
  Require(mail != mails.end() && mail->type == type, "There is no such mail.");
  return *mail;
}

/// The newest first.
Json AllMail(PlayerCall& call) {
  DailyRound& round = call.player.round;
  if (!std::exchange(round.welcomed, true)) {
    for (const MailKind& kind : call.tables.daily.welcomeMails) SendMail(call, kind, {});
  }
  PayRunningCard(call);
  Json mails = Json::array();
  for (auto mail = round.mails.rbegin(); mail != round.mails.rend(); ++mail) mails.push_back(MailView(call, *mail));
  return mails;
}

Json ReadMail(PlayerCall& call) {
  FindMail(call, "normal").read = true;
  return true;
}

Json ClaimMail(PlayerCall& call) {
  Mail& mail = FindMail(call, "reward");
  Require(!mail.claimed, "This mail's rewards have been claimed.");
  mail.read = mail.claimed = true;
  for (const Reward& reward : mail.rewards) Grant(call, reward);
  return mail.rewards;
}

Json OpenLink(PlayerCall& call) {
  Mail& mail = FindMail(call, "openlink");
  mail.read = mail.claimed = true;
  return {{"link", mail.link}};
}

}  // namespace

void AddMailRoutes(Router& router) {
  router.Get("/api/mails/all", AllMail);
  router.Get("/api/mails/read/{id}", ReadMail);
  router.Get("/api/mails/claim/{id}", ClaimMail);
  router.Get("/api/mails/openlink/{id}", OpenLink);
}

}  // namespace qm::localserver
