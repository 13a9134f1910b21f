#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/services/services.h"
#include "tests/support/expected_errors.h"

namespace {

/// Leaves fresh services to the next test, and fails a test that logged an error without expecting it.
class CleanSlate : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    qm::ResetPlatform();
    for (const std::string& error : qm::TakeLoggedErrors()) ADD_FAILURE() << "Unexpected error: " << error;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
  qm::Log::SetThreshold(qm::LogLevel::Warning);
  const qm::Log::Listener listener(qm::RecordLoggedError);
  return RUN_ALL_TESTS();
}
