/*
 * Hands out slots with a generation count; a handle is alive while its generation matches its
 * slot's, so reusing a slot does not revive old handles.
 */
#include "engine/scene/ref.h"

#include <vector>

#include "engine/base/fatal.h"
#include "engine/scene/type_name.h"

namespace ember {
namespace {

std::vector<uint32_t> generations;
std::vector<uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(generations.size());
        // Starts at 1, as 0 marks an empty handle.
        generations.push_back(1);
        // The push may have moved the array.
        Lifetime::generations_ = generations.data();
    }
    lifetime_.slot_ = freeSlots.back();
    lifetime_.generation_ = generations[lifetime_.slot_];
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    // A slot that has run through all its generations is retired.
    if (++generations[lifetime_.slot_] != 0) freeSlots.push_back(lifetime_.slot_);
}

void FailOnDeadRef(const std::type_info& pointerType) {
    Fatal("used an empty or dead handle ({})", TypeName(pointerType));
}

}  // namespace ember
