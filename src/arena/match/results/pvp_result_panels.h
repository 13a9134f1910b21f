#pragma once

#include "data/records/modes/pvp_arena_data.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

class PlantController;
class Skeleton;

/// One player's column of a result panel: avatar, name, new rating, an arrow, and the plants as they ended.
class PvpPlayerInforLayer : public Component {
 public:
  static void Describe(Schema<PvpPlayerInforLayer>& schema);

  void InitData(const std::string& name, const std::string& avatarId, int elo, bool isWin,
                const std::vector<Ref<PlantController>>& plants);
  void ShowWinIcon();

 private:
  Ref<Image> avatarImg;
  Ref<Text> nameTxt, eloTxt;
  Template plantCard;
  Ref<Node> plantInforLayer, winIconGo, arrowUpGo, arrowDownGo;
};

/// What the two result panels of the arena share: the players' columns, and the way home.
class PvpResultPanel : public Component {
 public:
  static void Describe(Schema<PvpResultPanel>& schema);

  virtual void InitData(const PvpResultResponeData& result, std::vector<Ref<PlantController>> own,
                        std::vector<Ref<PlantController>> rival) = 0;
  /// The home button, after an interstitial if the gate lets one through.
  void OnClickHome();

 protected:
  explicit PvpResultPanel(bool won) : won(won) {}

  Ref<PvpPlayerInforLayer> player1, player2;
  Ref<Skeleton> skeletonGraphic;
  Ref<Node> homeBtn, plantInforLayer;

 private:
  bool won;
};

/// Opens on a won match.
class PvpWinPanelController : public PvpResultPanel {
 public:
  static void Describe(Schema<PvpWinPanelController>& schema);

  PvpWinPanelController() : PvpResultPanel(true) {}
  void InitData(const PvpResultResponeData& result, std::vector<Ref<PlantController>> own,
                std::vector<Ref<PlantController>> rival) override;
  void ExpandRewardLayer(Vec3 position);

 private:
  Routine Present(PvpResultResponeData result, std::vector<Ref<PlantController>> own,
                  std::vector<Ref<PlantController>> rival);

  Ref<Node> panel;
  Ref<Skeleton> winTitleAnimation;
};

/// Opens on a lost match. The opponent's column keeps the rating that the opponent had before.
class PvpLosePanelController : public PvpResultPanel {
 public:
  static void Describe(Schema<PvpLosePanelController>& schema);

  PvpLosePanelController() : PvpResultPanel(false) {}
  void InitData(const PvpResultResponeData& result, std::vector<Ref<PlantController>> own,
                std::vector<Ref<PlantController>> rival) override;
  void ExpandRewardLayer(Vec3 scale);

 private:
  Routine Present(PvpResultResponeData result, std::vector<Ref<PlantController>> own,
                  std::vector<Ref<PlantController>> rival);
};

}  // namespace qm
