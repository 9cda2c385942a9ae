// Atomic increment and decrement of a reference count.
#include "Windows.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// Checks on a single thread that both calls return the value after the change, below zero too, and
// then on eight threads that no change is lost.
TEST(Interlocked, ReturnTheNewValue)
{
    std::int32_t count = 0;
    EXPECT_EQ(InterlockedIncrement(&count), 1);
    EXPECT_EQ(InterlockedIncrement(&count), 2);
    EXPECT_EQ(InterlockedDecrement(&count), 1);
    EXPECT_EQ(InterlockedDecrement(&count), 0);
    EXPECT_EQ(InterlockedDecrement(&count), -1);
    EXPECT_EQ(count, -1);
}

TEST(Interlocked, NoChangeIsLostBetweenThreads)
{
    std::int32_t count = 0;
    constexpr int threads = 8;
    constexpr int rounds = 20000;
    std::vector<std::jthread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&count, t] {
            for (int i = 0; i < rounds; ++i) {
                InterlockedIncrement(&count);
                // The extra pair cancels out, so the expected total stays 8 * 20000 = 160000.
                if (t % 2 == 1) {  // half the threads also go up and down again
                    InterlockedIncrement(&count);
                    InterlockedDecrement(&count);
                }
            }
        });
    // Destroying a jthread waits for it to finish; count is a plain integer and may be read
    // directly only after that.
    workers.clear();  // joins
    EXPECT_EQ(count, threads * rounds);
}
