#pragma once

#include "engine/scene/component.h"

namespace qm {

class DownloadedImage;
class Text;

/// A header with a player's name, id and picture. A picture that cannot be had leaves the one that is shown.
class Profile : public Component {
 public:
  static void Describe(Schema<Profile>& schema);

  /// Only an http or https address is asked for the picture.
  Task<> Init(std::string name, std::string id, std::string urlAvata);

 private:
  Ref<Text> username, idText;
  Ref<DownloadedImage> avata;
};

}  // namespace qm
