#pragma once

#include "engine/scene/scenes.h"

namespace Vantrel::Tools {

/// Gives a component class one well-known instance: the newest. A subclass's OnCreate calls this one's first.
template <class T>
class Singleton : public qm::Component {
 public:
  /// The registered instance, or else the first active one in the scenes; tests false when there is none.
  static const qm::Ref<T>& Instance() {
    if (!instance) {
      if (auto found = qm::FindFirst<T>()) instance = std::move(found);
    }
    return instance;
  }

 protected:
  void OnCreate() override { Register(); }
  void Register() { instance = static_cast<T*>(this); }
  static bool IsRegistered() { return static_cast<bool>(instance); }

 private:
  static inline qm::Ref<T> instance;
};

/// A singleton that is made when it is asked for and there is none.
template <class T>
class OnDemandSingleton : public Singleton<T> {
 public:
  static const qm::Ref<T>& Instance() {
    if (!Singleton<T>::Instance()) qm::Scenes::Survivors().AddChild("singleton").Add<T>();
    return Singleton<T>::Instance();
  }
};

/// A singleton that survives scene loads. The first one wins: a later one destroys its own node.
template <class T>
class PersistentSingleton : public OnDemandSingleton<T> {
 protected:
  void OnCreate() override {
    if (this->IsRegistered() && !(Singleton<T>::Instance() == static_cast<T*>(this))) return this->GetNode().Destroy();
    this->Register();
    this->GetNode().SurviveSceneLoads();
    registered = true;
  }
  /// False for a later copy, which should start no work.
  bool IsTheInstance() const { return registered; }

 private:
  bool registered = false;
};

/// A singleton that survives scene loads. The newest one wins: it destroys the nodes of the older ones.
template <class T>
class PersistentHumbleSingleton : public OnDemandSingleton<T> {
 public:
  double InitializationTime = 0;

 protected:
  void OnCreate() override {
    InitializationTime = qm::Time::Now();
    this->GetNode().SurviveSceneLoads();
    for (const qm::Ref<T>& other : qm::FindAll<T>()) {
      if (other->InitializationTime < InitializationTime) other->GetNode().Destroy();
    }
    if (!this->IsRegistered()) this->Register();
  }
};

}  // namespace Vantrel::Tools

namespace qm {

using Vantrel::Tools::PersistentHumbleSingleton;
using Vantrel::Tools::PersistentSingleton;
using Vantrel::Tools::Singleton;

}  // namespace qm
