#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/ref.h"

namespace ember {

class Component;
class Object;

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.f / kStepsPerSecond;

/// The parts of a step, in order. Pending start hooks run between any two.
enum class Phase { Input, Update, Timers, Animation, Physics, Late, EndOfFrame, BeforeDestruction };

/// Which step hooks a component overrides.
using StepHooks = uint8_t;
inline constexpr StepHooks kUpdateHook = 1, kAnimateHook = 2, kLateUpdateHook = 4;

/// Something a world has one of, such as its physics. It outlives every object.
class System {
public:
    virtual ~System() = default;
    /// Called in every phase, after that phase's component hooks.
    virtual void Run(Phase) {}
};

/// One running game: its objects, systems, clocks and random numbers. One world exists at a time, and a
/// process may run many in turn.
class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// Advances by `kStepSeconds` of real time.
    void Step();
    /// Steps for that much real time.
    void Run(float seconds);

    /// The world's system of that type, made on first use.
    template <class T>
    T& Use() {
        if (T* found = Find<T>()) return *found;
        return Install<T>();
    }

    /// Makes the system of that type from the arguments.
    template <class T, class... Args>
    T& Install(Args&&... args) {
        T* system = new T(std::forward<Args>(args)...);
        systems_.emplace_back(static_cast<System*>(system));
        Provide<T>(*system);
        return *system;
    }

    /// The world's system of that type; `Find` gives null where `Get` is fatal.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindService(&key_<T>));
    }

    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) FailOnMissing(typeid(T));
        return *found;
    }

    const std::vector<Object*>& Roots() const { return roots_; }
    /// The number of the step that is running or ran last.
    uint64_t Frame() const { return frame_; }

    float timeScale = 1;
    Random random;

private:
    friend class Component;
    friend class Object;
    friend double GameTime();
    friend float DeltaTime();

    struct Service {
        const void* key;
        void* instance;
    };

    struct StepList {
        StepHooks hook;
        void (Component::*call)();
        std::vector<Component*> components;
    };

    template <class T>
    static inline char key_ = 0;  // Its address stands for the type.

    template <class T>
    void Provide(T& service) {
        services_.push_back({&key_<T>, &service});
    }

    [[noreturn]] static void FailOnMissing(const std::type_info& type);
    void* FindService(const void* key) const;
    void Enlist(Component& component);
    void RunPhase(Phase phase, StepList* list = nullptr);
    void RunStartHooks();
    void DropStopped();
    void FreeDoomed();

    std::vector<std::unique_ptr<System>> systems_;
    std::vector<Service> services_;
    std::vector<Object*> roots_;  // Owned.
    std::vector<Ref<Object>> doomed_;
    std::vector<Ref<Component>> starting_;
    std::vector<Component*> visitStack_;
    StepList update_, animate_, lateUpdate_;
    uint64_t frame_ = 0;
    double gameTime_ = 0;
    float deltaTime_ = kStepSeconds;
};

/// This step's length on the game's clock: 0 while paused.
float DeltaTime();
/// Seconds since the world began, on the game's clock and on the real one.
double GameTime();
double RealTime();

inline float TimeScale() { return World::Current().timeScale; }
/// Takes effect from the next step.
inline void SetTimeScale(float scale) { World::Current().timeScale = scale; }
inline Random& Rng() { return World::Current().random; }

}  // namespace ember
