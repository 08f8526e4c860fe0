#pragma once

#include "engine/anim/read/rig_reader.h"

namespace ember {

/// For each channel, the value a pose gives it, if any.
using Keyed = std::vector<std::optional<float>>;

/// A rig's named poses, and the meaning of a pose's fields. Names are bound late: a shared animation that goes through
/// "stance" goes through the stance of whichever rig plays it.
class PoseBook {
public:
    /// Poses to be read in place of others, for one animation.
    using Swaps = std::vector<Layered>;

    PoseBook(const RigSource& source, Rig& rig);

    /// `names` is one pose or a list, laid over one another.
    void ApplyNamed(const Json& names, const Swaps& swaps, Keyed& keyed);
    /// Every member of `fields` but those in `skipped`.
    void ApplyFields(const Json& fields, std::initializer_list<std::string_view> skipped, Keyed& keyed);

    /// The channel of a field that is one number: "lean", "head", "hip.y", "aura.alpha".
    int ChannelOf(std::string_view field, const Json& where) const;

private:
    struct Edit {
        int channel;
        float value;
        bool adds;
    };

    struct Pose {
        std::string name;
        std::optional<Json> base;
        std::vector<Edit> edits;
        bool open = false;  // Being applied: meeting it again means it derives from itself.
    };

    void ReadFields(const Json& fields, std::initializer_list<std::string_view> skipped, std::vector<Edit>& edits);
    void ReadField(std::string_view field, const Json& value, std::vector<Edit>& edits);
    void ReadPlace(int bone, const Json& value, bool adds, std::vector<Edit>& edits) const;
    float PictureNumber(const Json& value);
    void Apply(const std::vector<Edit>& edits, Keyed& keyed) const;

    const RigSource& source_;
    Rig& rig_;
    std::vector<Layered> palette_;
    std::vector<Pose> poses_;
};

}  // namespace ember
