#pragma once

#include <atomic>
#include <cstdlib>
#include <mutex>

// The process-wide single instance of T. T befriends IVYNSingleton<T> and keeps
// its constructor and destructor private. The instance is made on the first
// getInstance and deleted at process exit (or earlier by delInstance).
template <typename T>
class IVYNSingleton
{
public:
    static T *getInstance()
    {
        T *instance = s_instance.load(std::memory_order_acquire);
        if (instance)
            return instance;
        std::lock_guard<std::mutex> guard(s_mutex);
        instance = s_instance.load(std::memory_order_relaxed);
        if (!instance) {
            instance = new T();
            s_instance.store(instance, std::memory_order_release);
            if (!s_exitHookRegistered) {
                s_exitHookRegistered = true;
                std::atexit(&IVYNSingleton::delInstance);
            }
        }
        return instance;
    }

    static void delInstance()
    {
        std::lock_guard<std::mutex> guard(s_mutex);
        delete s_instance.exchange(nullptr, std::memory_order_acq_rel);
    }

protected:
    IVYNSingleton() = default;
    ~IVYNSingleton() = default;
    IVYNSingleton(const IVYNSingleton &) = delete;
    IVYNSingleton &operator=(const IVYNSingleton &) = delete;

private:
    static inline std::atomic<T *> s_instance{nullptr};
    static inline std::mutex s_mutex;
    static inline bool s_exitHookRegistered = false;
};
