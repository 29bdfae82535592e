#include "IVYNSingleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::atomic<int> s_made{0};
std::atomic<int> s_deleted{0};

class Counted : public IVYNSingleton<Counted>
{
    friend class IVYNSingleton<Counted>;
    Counted() { ++s_made; }
    ~Counted() { ++s_deleted; }
};

} // namespace

TEST(IVYNSingleton, ConcurrentFirstUseMakesOneInstanceAndDelInstanceStartsAgain)
{
    std::vector<std::thread> threads;
    std::vector<Counted *> seen(8, nullptr);
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = Counted::getInstance(); });
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(s_made, 1);
    for (Counted *instance : seen)
        EXPECT_EQ(instance, seen.front());

    Counted::delInstance();
    EXPECT_EQ(s_deleted, 1);
    Counted::delInstance();
    EXPECT_EQ(s_deleted, 1) << "a second delInstance has nothing to delete";

    Counted::getInstance();
    EXPECT_EQ(s_made, 2);
}
