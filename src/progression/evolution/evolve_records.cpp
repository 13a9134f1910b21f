/*
 * Binds the members of the evolution records to the field names by which the schema knows them.
 * The quoted names are a contract of their own: a member renamed in C++ must keep its string here.
 */
#include "progression/evolution/evolve_records.h"

#include "engine/serial/schema.h"

namespace qm {

void EvolveConditionData::Describe(Schema<EvolveConditionData>& schema) {
  using Self = EvolveConditionData;
  schema.Field("color", &Self::color).Field("shard", &Self::shard).Field("crystal", &Self::crystal);
  schema.Field("holy", &Self::holy).Field("moxa", &Self::moxa).Field("gold", &Self::gold).Field("gem", &Self::gem);
  schema.Field("rate", &Self::rate).Field("hero", &Self::hero);
}

void EvolvePetConditionData::Describe(Schema<EvolvePetConditionData>& schema) {
  using Self = EvolvePetConditionData;
  schema.Field("gold", &Self::gold).Field("rate", &Self::rate).Field("seed", &Self::seed);
  // The materials come as a ready list of crystals, not as separate counts as for a plant, so the
  // pet panel hands them on unchanged to be shown and spent.
  schema.Field("material", &Self::material).Field("pet", &Self::pet);
}

void EvolveOrbConditionData::Describe(Schema<EvolveOrbConditionData>& schema) {
  using Self = EvolveOrbConditionData;
  schema.Field("gold", &Self::gold).Field("rate", &Self::rate).Field("material", &Self::material);
  schema.Field("orb", &Self::orb);
}

void EvolvePetResponseData::Describe(Schema<EvolvePetResponseData>& schema) {
  // Either pointer may be empty after reading, so the pet panel tests both before it books
  // anything.
  schema.Field("hero", &EvolvePetResponseData::hero).Field("pet", &EvolvePetResponseData::pet);
}

void EvolveOrbResponseData::Describe(Schema<EvolveOrbResponseData>& schema) {
  schema.Field("hero", &EvolveOrbResponseData::hero).Field("orb", &EvolveOrbResponseData::orb);
}

}  // namespace qm
