/*
 * Stores builders by key in the current world and creates objects from them, stopping with a fatal
 * error on a duplicate or unknown key.
 */
#include "core/pools/templates.h"

#include "engine/base/fatal.h"

namespace ember {

void Templates::Add(const TemplateKey& key, Template build) {
    const bool added = World::Current().Use<Templates>().builders_.emplace(key, std::move(build)).second;
    // `emplace` keeps the first builder, so without this check the second would be lost silently.
    if (!added) Fatal("Two templates are registered for {} {}", key.kind, key.name);
}

bool Templates::Has(const TemplateKey& key) { return World::Current().Use<Templates>().builders_.contains(key); }

const Template& Templates::Get(const TemplateKey& key) {
    if (!Has(key)) Fatal("No template is registered for {} {}", key.kind, key.name);
    return World::Current().Use<Templates>().builders_.at(key);
}

Object& Templates::Create(const TemplateKey& key, Vec2 position) { return Instantiate(key.name, Get(key), position); }

}  // namespace ember
