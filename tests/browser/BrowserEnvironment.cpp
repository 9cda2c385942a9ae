// The browser's tests run inside the platform's application, freed before
// main returns while Qt is still whole.
#include "Forms.h"

#include <gtest/gtest.h>

namespace {

class TBrowserEnvironment : public testing::Environment {
public:
    void SetUp() override { Application->Initialize(); }
    void TearDown() override { Application->Shutdown(); }
};

testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new TBrowserEnvironment);

} // namespace
