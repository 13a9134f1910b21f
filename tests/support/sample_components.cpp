/*
 * Registers both sample components and binds the names that templates use to Sample's fields and
 * its Add handler.
 */
#include "tests/support/sample_components.h"

namespace qm {

QM_COMPONENT(Sample);
QM_COMPONENT(LoudSample);

void Sample::Describe(Schema<Sample>& schema) {
  schema.Field("words", &Sample::words).Field("number", &Sample::number).Field("target", &Sample::target);
  schema.Field("partner", &Sample::partner).Field("many", &Sample::many).Field("poked", &Sample::poked);
  schema.Handler("Add", &Sample::Add);
}

}  // namespace qm
