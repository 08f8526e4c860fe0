/*
 * Runs the one current world in fixed steps. Each phase calls the listed component hooks, then the
 * systems, then pending start hooks. Components enter the lists through Enlist when they begin to
 * run and leave in DropStopped after the last phase, so a list does not shrink while it is walked.
 * Destroyed objects wait in doomed_ until then as well.
 */
#include "engine/scene/world.h"

#include "engine/base/fatal.h"
#include "engine/scene/component.h"
#include "engine/scene/type_name.h"

namespace ember {
namespace {
World* current = nullptr;
}

World::World(uint64_t seed)
    : random(seed),
      update_{kUpdateHook, &Component::Update},
      animate_{kAnimateHook, &Component::Animate},
      lateUpdate_{kLateUpdateHook, &Component::LateUpdate} {
    if (current) Fatal("a second world was made while the first still runs");
    current = this;
}

World::~World() {
    // No hook runs: a game that is over has nothing more to do, and half of it is already gone.
    while (!roots_.empty()) delete roots_.back();
    services_.clear();
    while (!systems_.empty()) systems_.pop_back();
    // Last, since the destructors of the objects above still reach their world through Current().
    current = nullptr;
}

World& World::Current() {
    if (!current) Fatal("there is no world");
    return *current;
}

bool World::Exists() { return current != nullptr; }

void World::Step() {
    ++frame_;
    deltaTime_ = kStepSeconds * timeScale;
    gameTime_ += deltaTime_;

    RunPhase(Phase::Input);
    RunPhase(Phase::Update, &update_);
    RunPhase(Phase::Timers);
    RunPhase(Phase::Animation, &animate_);
    RunPhase(Phase::Physics);
    RunPhase(Phase::Late, &lateUpdate_);
    RunPhase(Phase::EndOfFrame);
    RunPhase(Phase::BeforeDestruction);
    FreeDoomed();
}

void World::Run(float seconds) {
    // 0.5 s gives 30 steps; 0.01 s is 0.6 of a step and rounds to 1.
    for (long steps = std::lround(seconds * kStepsPerSecond); steps > 0; --steps) Step();
}

void World::RunPhase(Phase phase, StepList* list) {
    // By index, since hooks add to these lists. A component added now waits for the next step.
    for (size_t i = 0, count = list ? list->components.size() : 0; i < count; ++i) {
        Component& component = *list->components[i];
        if (component.running_ && component.started_) (component.*list->call)();
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Run(phase);
    RunStartHooks();
}

void World::RunStartHooks() {
    for (size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].Get();
        // started_ is set only when Start is due to run. A component stopped before that is queued
        // again by Enlist, and a second entry for a started one does nothing.
        if (component && component->running_ && !std::exchange(component->started_, true)) component->Start();
    }
    starting_.clear();
}

void World::Enlist(Component& component) {
    if (!component.started_) starting_.emplace_back(component);
    for (StepList* list : {&update_, &animate_, &lateUpdate_}) {
        // With Update and LateUpdate, hooks_ is 1 + 4 = 5 and the component joins those two lists.
        // Stopped and restarted within a step, it still has listed_ at 5 and is not added twice.
        if (component.hooks_ & ~component.listed_ & list->hook) list->components.push_back(&component);
    }
    component.listed_ = component.hooks_;
}

void World::DropStopped() {
    for (StepList* list : {&update_, &animate_, &lateUpdate_}) {
        std::erase_if(list->components, [](Component* component) {
            if (!component->running_) component->listed_ = 0;
            return !component->running_;
        });
    }
}

void World::FreeDoomed() {
    for (size_t i = 0; i < doomed_.size(); ++i) {
        doomed_[i]->VisitComponents([](Component& component) {
            // Clearing created_ makes OnDestroy run once, even if a descendant is in doomed_ on
            // its own account.
            if (std::exchange(component.created_, false)) component.OnDestroy();
        });
    }
    DropStopped();
    // Get() is null for a descendant already freed with its ancestor, and deleting null does
    // nothing.
    for (const Ref<Object>& object : doomed_) delete object.Get();
    doomed_.clear();
}

void* World::FindService(const void* key) const {
    for (const Service& service : services_) {
        if (service.key == key) return service.instance;
    }
    return nullptr;
}

void World::FailOnMissing(const std::type_info& type) { Fatal("the world was given no {}", TypeName(type)); }

float DeltaTime() { return World::Current().deltaTime_; }
double GameTime() { return World::Current().gameTime_; }
double RealTime() { return static_cast<double>(World::Current().Frame()) / kStepsPerSecond; }

}  // namespace ember
