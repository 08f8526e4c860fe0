#pragma once

#include "engine/ui/text.h"

namespace ember {

/// An ember tag that rides beside a stage's name when the stage is fought at the elite difficulty, so that the
/// pause and the result panels tell the two difficulties apart. The name's own text stays as it is.
class EliteTag : public Widget {
public:
    /// `name` is the stage's name, and holds the tag.
    EliteTag(const Place& place, Text& name);

    /// Sets the name, and shows the tag beside it or hides it; the pair stays centred where the name alone was.
    void Mark(std::string_view stageName, bool isElite);

private:
    Ref<Text> name_;
    float nameX_;
};

/// Hidden until marked.
EliteTag& AddEliteTag(Text& name);

}  // namespace ember
