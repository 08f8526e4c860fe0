#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace ember {

struct Picture;

/// One named thing of a rig, as each file that mentions it wrote it. A later layer's field hides an earlier one's,
/// and null takes it away. Nothing is merged, so every error still names the file that holds the fault.
struct Layered {
    std::string name;
    std::vector<Json> layers;

    std::optional<Json> Find(std::string_view key) const;
    Json operator[](std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const std::optional<Json> field = Find(key);
        return field ? field->As<T>() : fallback;
    }

    /// The members of the field `key`, each with its own layers, in the order they were first written.
    std::vector<Layered> Section(std::string_view key) const;

    const Json& Last() const { return layers.back(); }
};

/// A rig's file on top of all those it extends.
class RigSource : public Layered {
public:
    RigSource(std::string_view name, const Json& file);

    /// "#id" is looked for in the drawings of the rig, then of what it extends, the nearest first.
    const Picture& FindPicture(std::string_view picture, const Json& where) const;

private:
    void Include(const std::string& path, const Json& file);

    std::vector<std::string> paths_;
    std::vector<std::string> atlases_;
};

/// A number above zero.
float ReadPositive(const Json& json);

/// The value, or the items of a list.
std::vector<Json> OneOrMany(const Json& json);

}  // namespace ember
