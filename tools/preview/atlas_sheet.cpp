/*
 * Gives each named atlas a strip and each of its pictures a cell, marked at the origin unless the
 * sheet is clean.
 */
#include "engine/render/atlas.h"
#include "preview/sheets.h"

namespace ember {

Sheet AtlasSheet(const PreviewOptions& options) {
    Sheet sheet;
    for (const std::string& name : options.names) {
        Strip& strip = sheet.emplace_back(name);
        for (const Picture& picture : FindAtlas(name).pictures) {
            const auto draw = [&picture, marked = !options.clean](Painter& painter) {
                painter.DrawPicture(picture, {});
                if (marked) painter.FillRect(Rect::Centered({0, 0}, {2, 2}), Color::Hex(0xff0040));
            };
            // Without a '#', find gives npos, and npos + 1 wraps to 0, so the label is the whole
            // name.
            strip.cells.push_back({picture.name.substr(picture.name.find('#') + 1), draw});
        }
    }
    return sheet;
}

}  // namespace ember
