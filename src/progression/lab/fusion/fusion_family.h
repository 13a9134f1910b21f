#pragma once

// The fusion family: the bench, its three slots, the cards, the list of materials and the result, which the plant,
// orb and pet tabs share. Each takes a `Kind` that describes a material:
// - `Record`, the material's record; `CardBase`, the card it builds on; `Answer`, the server's answer to a fusion;
// - `kAdd` and `kRemove`, its bus topics; `kPath`, its request; `kSource`, what the spent gold is booked for;
// - `Id` and `Rarity` of a record; `Offered`, the materials that may be fused; `Cached` and `Reload`, the cache that
//   they come from; `Gold` and `Rate`, its lookups in the fusion table; `Made`, what an answer brought;
// - where the result shows what came back in full, `Detail`, the panel, `kDetailField`, its field, and `InitDetail`.
// Each tab's own classes name the family's members after what it fuses.

#include "progression/lab/fusion/fusion_bench.h"
#include "progression/lab/fusion/fusion_card.h"
#include "progression/lab/fusion/fusion_list.h"
#include "progression/lab/fusion/fusion_result.h"
#include "progression/lab/fusion/fusion_slot.h"
