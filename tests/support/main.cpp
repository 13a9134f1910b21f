#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "tests/support/expected_errors.h"

namespace {

/// Fails a test that logged an error without expecting it.
class UnexpectedErrors : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& error : qm::TakeLoggedErrors()) ADD_FAILURE() << "Unexpected error: " << error;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedErrors);
  qm::Log::SetThreshold(qm::LogLevel::Warning);
  const qm::Log::Listener listener(qm::RecordLoggedError);
  return RUN_ALL_TESTS();
}
