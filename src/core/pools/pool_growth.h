#pragma once

#include <map>

#include "core/pools/templates.h"

namespace ember {

/// How many objects the pools have made, by key, since the world began. Pools only grow, so a fight that is warm
/// leaves these counts as they were; the bench and the tests read them to see which keys were not.
class PoolGrowth : public System {
public:
    static void Count(const TemplateKey& key) { ++World::Current().Use<PoolGrowth>().made_[key]; }
    static const std::map<TemplateKey, int>& Made() { return World::Current().Use<PoolGrowth>().made_; }
    static int Total();

    /// What was made since `before` was read from `Made`, key by key.
    static std::map<TemplateKey, int> Since(const std::map<TemplateKey, int>& before);

private:
    std::map<TemplateKey, int> made_;
};

}  // namespace ember
