// Every test of this executable runs with the platform's Qt application;
// it is freed before main returns, while Qt is still whole.
#include "Forms.h"

#include <gtest/gtest.h>

namespace {

class TVclEnvironment : public testing::Environment {
public:
    void SetUp() override { Application->Initialize(); }
    void TearDown() override { Application->Shutdown(); }
};

// GoogleTest owns the environments it is given.
testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new TVclEnvironment);

} // namespace
