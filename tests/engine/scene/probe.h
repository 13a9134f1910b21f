#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Writes its callbacks into a shared journal, as "name:callback".
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>& journal) : journal(journal) {}

  void Note(std::string_view what) const { journal.push_back(GetNode().Name() + ":" + std::string(what)); }

  Action whenEnabled, whenUpdated;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override {
    Note("enable");
    if (whenEnabled) whenEnabled();
  }
  void OnStart() override { Note("start"); }
  void Update() override {
    if (whenUpdated) whenUpdated();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::vector<std::string>& journal;
};

/// A base for fixtures whose journal must outlive the engine.
struct WithJournal {
  std::vector<std::string> Taken() { return std::exchange(journal, {}); }
  std::vector<std::string> journal;
};

}  // namespace qm
